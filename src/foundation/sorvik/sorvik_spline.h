// A spline component: the anchors are scene objects in path order, the path
// is a `SorvikSplineLogic` built by `Init`.
//
//     spline.Init();
//     fish.setPosition(spline.GetPos(t));
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/sorvik/sorvik_spline_logic.h"

class SorvikSplineDraw;

class SorvikSpline : public Component {
public:
    static void describe(Type<SorvikSpline>& type);

    static constexpr float TIME_GAP = 0.02f;  ///< sampling step of the path drawing, seconds

    /// Builds the path when there are two or more anchors; leaves it alone otherwise.
    void Init();
    glm::vec3 GetPos(float time) const { return logic.GetPos(time); }
    glm::quat GetRot(float time) const { return logic.GetRot(time); }
    glm::vec3 GetScale(float time) const { return logic.GetScale(time); }

    /// The anchors become the object's children, sorted by name.
    void AutoAddPoint1();
    /// Names the anchors "P_00", "P_01", ...
    void RenameChildren();

    bool AutoAddPoint1Bln = false;
    float distance = 0;  ///< length of the path, refreshed when drawn
    float duration = 1;  ///< seconds
    bool isClose = false;
    bool isLoop = false;
    SorvikSplineLogic logic;
    Ref<SorvikSplineDraw> splineDraw;
    SorvikSplineTimeType timeType = SorvikSplineTimeType::距离;
    std::vector<Ref<SceneObject>> transList;
};

/// Drawing switches of a spline in the level editor's view; the game draws
/// no paths.
class SorvikSplineDraw : public Component {
public:
    static void describe(Type<SorvikSplineDraw>& type);

    static constexpr float TIME_GAP = 0.02f;
    bool isDrawControl = false;
    bool isDrawDirection = false;
    bool isDrawLine = true;
    bool isDrawScenePos = false;
    bool isDrawSceneRot = false;
    bool isDrawTrans = false;
};
