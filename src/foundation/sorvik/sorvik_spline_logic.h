// A timed path through anchors: one cubic Bézier segment between each pair of
// neighbouring anchors, with control points derived from the neighbours.
// Sampled by time for position, rotation and scale.
//
// Point list: anchors at 0, 3, 6, ...; between two anchors the control point
// after the first, then the one before the second. A path of s segments holds
// 3s + 1 points; a closed one ends on a copy of its first anchor.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"

class SceneObject;

/// How anchor times are given.
enum class SorvikSplineTimeType : int {
    空 = 0,    ///< left as they are: the user of the path sets them
    点 = 1,    ///< every segment takes the same time
    距离 = 2,  ///< time proportional to the straight distance between anchors
};
void describe(Enum<SorvikSplineTimeType>& e);

struct SorvikSplinePointVO {
    static void describe(Type<SorvikSplinePointVO>& type);

    SorvikSplinePointVO() = default;
    /// An anchor at the object's world position and rotation and its local scale.
    explicit SorvikSplinePointVO(const SceneObject& object);

    float distance = 0;     ///< anchors: straight distance from the first, summed; controls: 0
    bool isControl = true;  ///< a new empty point is a control point
    glm::vec3 pos{0};       ///< world space
    glm::quat quat{1, 0, 0, 0};
    glm::vec3 scale{1};
    float time = 0;  ///< anchors: when the path passes them; controls: 0
};

class SorvikSplineLogic {
public:
    static void describe(Type<SorvikSplineLogic>& type);

    static constexpr float LERP = 0.3f;       ///< control-point distance factor
    static constexpr float LERP_ROT = 0.25f;  ///< control-point rotation factor

    /// `SetInitData`, `InitPointList`, `AddPointTime`.
    void Init(bool isCloseVal, bool isLoopVal, float durationVal, SorvikSplineTimeType timeTypeVal,
              const std::vector<Ref<SceneObject>>& transList);
    /// Clears the points and sets the four settings.
    void SetInitData(bool isCloseVal, bool isLoopVal, float durationVal, SorvikSplineTimeType timeTypeVal);
    void InitPointList(const std::vector<Ref<SceneObject>>& transList);
    /// Builds the list from two or more anchors.
    void InitPointList(const std::vector<SorvikSplinePointVO>& anchors);
    /// Appends the control point before `center`, `center`, and the one after it.
    void AddTransControl(const SorvikSplinePointVO& pre, const SorvikSplinePointVO& center,
                         const SorvikSplinePointVO& last);
    /// The first anchor and the control after it, or (`lastPoint`) the control
    /// before the last anchor and the anchor.
    void AddTransControl(const SorvikSplinePointVO& center, const SorvikSplinePointVO& other, bool lastPoint);
    /// Distances and times of the anchors.
    void AddPointTime();

    /// At any time once there are two anchors; before the start the first
    /// anchor, after `duration` the last.
    glm::vec3 GetPos(float time) const;
    glm::quat GetRot(float time) const;
    glm::vec3 GetScale(float time) const;

    float duration = 1;  ///< seconds for the whole path
    bool isClose = false;
    bool isLoop = false;
    std::vector<SorvikSplinePointVO> pointList;
    SorvikSplineTimeType timeType = SorvikSplineTimeType::距离;

private:
    /// The segment holding `time` (index of its first anchor) and the place in it; -1 before, -2 after.
    int locate(float& time, float& t) const;
};
