// A runner's record of lane, motion flags, timers and speed limits, beside
// its controller on the same object. The movement states, skills and
// power-ups read and write it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/core/runner/run_types.h"
#include "run/skills/control/save_partner_skill_info.h"

class CharacterControl;
class CharacterController;
class Healthy;
struct TrackInfo;
struct VehicleData;
template <class T>
class Type;

class Character : public Component {
public:
    static void describe(Type<Character>& type);

    /// A coarse stand, kept by `CheckTrack`.
    enum class Position : int { Middle = 0, Left = 1, Right = 2 };

    Ref<CharacterControl> playerCtrl;
    Ref<CharacterController> characterController;  ///< found on the first frame when unset
    Position positionStand = Position::Middle;
    SwipeDir directInput = SwipeDir::Up;  ///< last lateral input
    TurnDir turnInput = TurnDir::None;    ///< read by junction triggers
    float y = 0;                          ///< vertical speed of `MoveToPoint`
    /// On the ground, a vertical speed of `MoveToPoint` below this is forgotten.
    static constexpr float kLowestFall = -5;
    Ref<Healthy> healthy;
    int trackId = 0;  ///< target lane within [minTrackIndex, maxTrackIndex]

    // Power-up, skill and mount flags.
    bool isInvicinble = false, isGrowUp = false, isRideShark = false, isShield = false, isMagnet = false;
    bool isMusic = false, isSkillEquip = false, isRide = false, isRideStop = false, isClimp = false;
    bool isSpeedUp = false, isTeach = false, isShipEat = false, isShipFire = false, isSnowing = false;
    bool isDriverTiger = false, isSurf = false;
    bool invisible = true;

    // Motion flags of the states.
    bool isJump = false, isRoll = false, isFly = false, isFall = false, isBounce = false, isShot = false;
    bool isStunt = false;
    bool isAcc = false, isAccUp = false;  ///< an acceleration zone; speeds up or slows down
    bool isCanShift = true;               ///< lateral shift applies during a bounce
    bool isCanControl = true;             ///< swipes reach lane running

    float rollTime = 0, MaxRollTime = 1;           ///< seconds
    float acceleratorTime = 0, MaxAccTime = 0.6f;  ///< seconds
    float warpTime = 0;  ///< seconds of the current warp; the follow camera's zoom reads it
    float flyHeight = 0, flySpeedMultiplier = 0, flySpeed = 0;
    float MaxSpeed = 70, MinSpeed = 20;  ///< speeds of speed-up and slow-down zones
    float AccSpeedDamp = 5, DecSpeedDamp = 5;
    float magnetDis = 25;
    float jumpTime = 0;           ///< seconds since take-off
    float jump_y = 0, cur_y = 0;  ///< camera-target height and own height at take-off
    /// A depth-level vehicle taken from a prop; empty when none.
    VehicleData* vehicleData = nullptr;
    int minTrackIndex = -1, maxTrackIndex = 1;
    float surfDuration = 10, surfHeight = 5.5f;
    bool doubleChangeTrack = false;
    bool canChangeTrackAtSpeedUp = true;
    bool isTurnAround = false;
    float stunYSpeed = 0, stunGravy = 0;        ///< take-off speed and gravity of a ski stunt
    SavePartnerSkillInfo savePartnerSkillInfo;  ///< the rescue or teaching swipe sequence
    float GlobleRunSpeed = 0;                   ///< run speed of the speed ramp, units a second
    float changeTrackTime = 0.5f;               ///< look-ahead of `MoveToPoint`, seconds
    glm::vec3 moveDir{0};

    /// 0 goes to the centre lane; ±1 one lane (and records the input); the
    /// result is clamped to the lane bounds.
    void ChangeTrack(int track);
    void SetTurnInput(TurnDir input) { turnInput = input; }
    /// The ground manager's track query for `position`.
    TrackInfo& GetMoveDirection(glm::vec3 position);
    void CheckTrack();
    void JumpSeccond();
    /// One frame's steering of a runner moved by its collider toward the boat run's guide point, kept
    /// `trackId` lanes aside of the way there; nothing without a boat run or once there.
    void MoveToPoint();
    int GetCurrrentTrackIdByPos() const { return 0; }
    /// Whether a depth-level vehicle is active.
    bool isVehicling() const;

private:
    void onStart() override;
};
