// A developer tool for shaping interface paths: a chain of marker images laid
// along a Bezier curve through a list of control objects.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class BezierPath : public Component {
public:
    static void describe(Type<BezierPath>& type);
    static constexpr const char* kDefaultMarker = "UI/PathDefault";

    float m_pathInterval = 0.05f;  ///< step of the curve parameter between markers
    std::vector<glm::vec3> m_pathControlVec3List;
    std::vector<Ref<SceneObject>> m_pathPrefabList;
    std::vector<Ref<SceneObject>> m_pathControlList;  ///< in curve order
    TemplateRef m_pathPrefab;
    Ref<SceneObject> m_pathParents;
    int m_prefabOldDepth = 0;

    /// The curve at f in 0..1, in the control objects' local space.
    glm::vec3 getBezierPoint(float f) const;
    /// n!; 1 for 0; logs "n<0" and gives 0 for a negative n.
    static long long calculate(int n);
    TemplateRef getPrefab();
    SceneObject& getPathParents();
    /// Markers at f = k × interval for every k with f < 1; one at f = 0 for an interval of 0 or less.
    void showPrefabPath();
    void deletePathPrefabPoint();
    void showPathControlPoint(bool isShow, glm::vec4 c);
    void switchingMode(bool isRealTime);
    void realtimeChangePosition();
    void showPath(bool) {}
};
