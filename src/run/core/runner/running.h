// Lane running: each frame the runner asks where on the track it is, moves
// its character collider along the current segment at its speed, slides
// sideways toward its lane and turns toward the track. Up and down swipes
// jump and roll; bounces, falls and landings are handled here too.
#pragma once

#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/curve.h"
#include "road/format/records/pleb_data.h"
#include "run/core/runner/character_state.h"
#include "run/track/ground/track_info.h"

class CharacterControl;
class Animator;
class Ground;
template <class T>
class Type;

class Running : public CharacterState {
public:
    static void describe(Type<Running>& type);

    /// Frames a jump lasts at least before ground contact ends it.
    static constexpr int kMinJumpFrames = 6;
    /// Seconds in the air after which the runner counts as having left the ground.
    static constexpr float kLeaveGroundTime = 1;
    /// The model's take-off state: while it plays the runner rises at its full take-off speed.
    static constexpr std::string_view kJumpStartState = "Jump_Start";

    Ref<CharacterControl> playerCtrl;
    TrackInfo groundTrackInfo;             ///< the latest track query
    TrackInfo preTrackInfo, curTrackInfo;  ///< node id and percent before and after the move (player only)
    bool hasPreTrackInfo = false;
    glm::vec3 groundMoveDirection{0};  ///< unit; keeps its value over zero directions
    float rotSpeed = 10;
    glm::vec3 shiftDir{0};
    glm::vec3 verticleDir{0};
    float diveFloor = 0;  ///< in the vehicle: the height of the road's surface under the runner
    glm::quat targetRot{1, 0, 0, 0};
    bool showSpeedEffect = false;
    float bounceSpeed = 0, bounceGravity = 0;
    int groundLayer = -1;
    float shiftTime = 0;
    float sqrRoadWidth = 9;
    glm::vec3 initPos{0};
    float changeTrackTime = 0.1f;  ///< look-ahead of the lane-change wall probe, seconds
    glm::vec3 bounceTarget{0};
    int jumpCount = 0;  ///< frames since take-off
    /// Find the road piece by a probe down instead of asking the ground manager (road runners).
    bool isSelfGround = false;
    bool isFindGround = true;
    Ref<Ground> selfGround;
    bool isDrawNPCFindRoad = false;                  ///< log the own-ground probe
    int groundPoint1Ind = -1, groundPoint2Ind = -1;  ///< nodes around the runner
    float groundPoint1Dis = 0, groundPoint2Dis = 0;
    /// Walking with (正常行走) or against (逆向行走) the node order.
    PlebRunState runState = PlebRunState::正常行走;
    bool isGrounded = true;
    float leaveGroundT = 0;
    glm::vec3 shiftPoint{0}, middlePoint{0};
    /// Lateral speed factor over the squared distance to the lane point / roadWidth².
    Curve shiftCurve;
    float curBalanceX = 0, targetBalanceX = 0, maxBalanceX = 0.8f;
    glm::vec3 bounceStart{0};
    float bounceTime = 0;
    glm::vec3 bounceDiretion{0};
    float bounceSpeedY = 0;

    void Init() override;
    void Reset();
    void Move() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    void StartAcc(float accTime, CameraParameterRecorder* recorder, bool speedUp) override;
    void StopAcc() override;
    void BounceToPosition(glm::vec3 start, glm::vec3 target, float speed, float gravity,
                          CameraParameterRecorder* recorder) override;
    void UpdateLate() override;
    void OnSkiStun() override;
    glm::vec3 GetMoveDirect() override { return groundTrackInfo.direct; }
    float GetDisToGround() override { return 0; }

    /// Distance moved along the road in the last frame (the player's only).
    float GetDeltaDistance() const;
    static float GetGroundDistance(const Ground& ground, int id);
    /// Whether the runner faces along the world's forward axis, either way: within 45 degrees
    /// of it or of its reverse.
    bool isForwardMove() const;
    /// The same for a facing `forward`.
    static bool isForwardMove(glm::vec3 forward);

    void Jump();
    void Roll();
    bool canJump() const;
    bool canRoll() const;
    bool canFall() const;
    void TurnLeft();
    void TurnRight();
    bool CanTurnLeft() const;
    bool CanTurnRight() const;
    void TurnAroundOver();
    void SetRunState(PlebRunState runStateVal) { runState = runStateVal; }
    /// The own-ground search: fills `groundTrackInfo` from the piece under the runner.
    bool GetMoveDirection();
    /// The take-off speed that lands on `target` under `gravity`; 0 for `speed` of 5 or less.
    /// Logs where the world point (0, 0, 235) lies in the runner's own frame (a development aid).
    void Test() const;
    static float GetBounceSpeedY(glm::vec3 start, glm::vec3 target, float speed, float gravity);
    void EndBounce();

private:
    void onOriginShift(glm::vec3 offset) override;
    /// The model's animator: the player's body, another runner's first animator; null for none.
    Animator* modelAnimator() const;
    /// A lane change ends a speed-up that forbids them.
    void endSpeedUp();
    /// The teaching sequence slows the clock toward a standstill; otherwise it runs at 1.
    void UpdateTimeScale();
    void UpdateSpeed();
    void UpdateFlyHeight();
    void MoveForward();
    void Bounce();
    void CheckTrack();
    bool wallAt(glm::vec3 from, glm::vec3 direction, float length) const;
    /// Tilt steering may push on toward that side: no "Ground" wall close by.
    bool canBalanceLeft() const;
    bool canBalanceRight() const;
    void turnBack(bool left);
    /// The two nodes around `p`, walking the nodes by `step` (1 or -1).
    void FindGroundWindow(const Ground& ground, glm::vec3 p, int step);
    void GetGroundPointNormal(const Ground& ground);
    void GetGroundPointReverse(const Ground& ground);
};
