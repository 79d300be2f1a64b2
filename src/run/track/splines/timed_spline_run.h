// The timed variant of spline running: the runner follows a timed curve (a
// `HermiteSpline` a scene gives it) at the curve's own pace, moved through its
// collider, keeps its lane as an offset, and switches itself back to lane
// running once the curve's time is up. No road piece selects it.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "run/core/runner/character_state.h"

class CharacterControl;
class HermiteSpline;
template <class T>
class Type;

class SplineRun11 : public CharacterState {
public:
    static void describe(Type<SplineRun11>& type);

    /// Curve seconds already run when the ride begins.
    static constexpr float kStartTime = 0.05f;
    /// Higher than this above the curve on entry counts as airborne.
    static constexpr float kAirborne = 0.2f;
    /// The last stretch of the curve in which the camera takes the end node's heading, seconds.
    static constexpr float kEndStretch = 0.1f;

    Ref<CharacterControl> playerCtrl;
    glm::quat targetRot{1, 0, 0, 0};
    float y = 0;  ///< a vertical speed that jumps, rolls and gravity change; nothing reads it
    Ref<HermiteSpline> splineCtrl;
    float updateTime = 0;
    Ref<SceneObject> playerTransform;
    float rotSpeed = 10;
    glm::vec3 camMoveDirect{0};
    glm::vec3 splinePosition{0}, preSplinePosition{0}, moveDirect{0};
    float shift = 0, height = 0, curBalanceX = 0;
    glm::vec3 shiftPoint{0};
    float jumpTime = 0;
    bool isInAir = false;

    void Init() override;
    void Reset(HermiteSpline& curve);
    void Move() override;
    void UpdateSpeedMultiper(float target) override;
    void HandleSwipe(SwipeDir swipeDir) override;
    glm::vec3 GetMoveDirect() override;
    void Jump();
    void Roll();

private:
    void onOriginShift(glm::vec3 offset) override;
    void MoveForward();
    float duration() const;
    /// The last node the curve passes: its position and heading.
    glm::vec3 endPoint() const;
    glm::vec3 endForward() const;
};
