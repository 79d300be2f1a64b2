// Spline running: on a road piece laid along a spline path the runner is
// placed on the path by the distance travelled, keeps its lane as a sideways
// offset, works out its own jump and roll heights, and at the path's end hands
// the run back to the ground manager, which moves on to the next piece.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "road/geometry/chunks/spline.h"
#include "run/core/runner/character_state.h"

class CharacterControl;
class CameraParameterRecorder;
template <class T>
class Type;

class SplineRun : public CharacterState {
public:
    static void describe(Type<SplineRun>& type);

    /// Lanes ease toward their target at this rate, a second.
    static constexpr float kShiftRate = 6;
    /// Tilt steering: the offset reaches this many lane widths.
    static constexpr float kBalanceWidths = 1.5f;
    static constexpr float kBalanceGain = 2, kBalanceRate = 10;

    Ref<CharacterControl> playerCtrl;
    glm::quat targetRot{1, 0, 0, 0};
    Ref<Spline> spline;     ///< the current piece's path, set by `Reset`
    float curDistance = 0;  ///< along the path
    Ref<SceneObject> playerTransform;
    float rotSpeed = 10;
    glm::vec3 splinePosition{0}, preSplinePosition{0};
    glm::vec3 moveDirect{0};
    float shift = 0;        ///< eased lane, in lanes
    float height = 0;       ///< above the path; never below 0 after a landing
    float curBalanceX = 0;  ///< tilt-steering offset
    int jumpCount = 0;      ///< frames since take-off
    SplineTrackInfo trackInfo;
    glm::vec3 shiftPoint{0};
    bool isInAir = false;

    void Init() override;
    /// Starts on `path` at distance 0, keeping the runner's height and jump.
    void Reset(Spline& path);
    void Move() override;
    /// Sets the shared multiplier directly. A runner whose target speed is 0
    /// (stopped) gets 1, so it stands still rather than travelling NaN.
    void UpdateSpeedMultiper(float target) override;
    void StartAcc(float accTime, CameraParameterRecorder* recorder, bool speedUp) override;
    void StopAcc() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    glm::vec3 GetMoveDirect() override;
    void Jump();
    void Roll();
    bool canJump() const;
    bool canRoll() const;
    void CheckTrack() {}

private:
    void onOriginShift(glm::vec3 offset) override;
    void MoveForward();
    /// `value` over the target speed; 1 while that is 0 or less.
    float ratio(float value) const;
    bool busy() const;
};
