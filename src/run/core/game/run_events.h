// The run core's events. Each record is a `GameEvent` made with its fixed tag
// (also its `Name`). Pointers in a record are good during the dispatch only;
// a listener reads them in its call and keeps nothing. Records that nothing
// raises yet are declared for the parts that will.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "foundation/events/game_event.h"
#include "run/core/runner/run_types.h"

class CharacterControl;
class CameraParameterRecorder;
class Ground;

/// An acceleration or slow-down zone starts (`isAcc`) or ends.
struct CharacterAccEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_ACC_EVT";
    explicit CharacterAccEvent(bool acc) : GameEvent(std::string(Name)), isAcc(acc) {}
    CharacterAccEvent(bool acc, CharacterControl* runner, float time, CameraParameterRecorder* camera,
                      bool up)
        : GameEvent(std::string(Name)),
          isAcc(acc),
          characterCtrl(runner),
          accTime(time),
          recorder(camera),
          speedUp(up) {}
    bool isAcc = false;
    CharacterControl* characterCtrl = nullptr;  ///< null from the one-argument form
    float accTime = 0;                          ///< seconds
    CameraParameterRecorder* recorder = nullptr;
    bool speedUp = false;  ///< a speed-up (true) or a slow-down zone
};

/// A bounce obstacle throws the runner from `startPos` to `target`.
struct CharacterBounceEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_BOUNCE_EVT";
    CharacterBounceEvent(glm::vec3 to, glm::vec3 from, float speed, float fall, CharacterControl* runner,
                         CameraParameterRecorder* camera)
        : GameEvent(std::string(Name)),
          target(to),
          startPos(from),
          gravity(fall),
          speedX(speed),
          playerControl(runner),
          recorder(camera) {}
    glm::vec3 target{0}, startPos{0};
    float gravity = 0;  ///< units a second squared
    float speedX = 0;   ///< horizontal speed, units a second
    CharacterControl* playerControl = nullptr;
    CameraParameterRecorder* recorder = nullptr;
};

/// Moves a runner to a lane at lane-change speed 15.
struct CharacterChangeTrackEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_CHNAGE_TRACK_EVT";
    CharacterChangeTrackEvent(int track, CharacterControl* runner)
        : GameEvent(std::string(Name)), targetTrackId(track), characterCtrl(runner) {}
    int targetTrackId = 0;
    CharacterControl* characterCtrl = nullptr;
};

struct CharacterCleanObstacleEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_INVINCIBLE_EVT";
    CharacterCleanObstacleEvent() : GameEvent(std::string(Name)) {}
};

/// The player's life reached 0.
struct CharacterDieEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_DIE_EVT";
    CharacterDieEvent() : GameEvent(std::string(Name)) {}
};

struct CharacterEnterGroundEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_ENTER_GROUND_EVT";
    explicit CharacterEnterGroundEvent(Ground* piece) : GameEvent(std::string(Name)), ground(piece) {}
    Ground* ground = nullptr;
    CharacterControl* playerControl = nullptr;  ///< not set by the constructor
};

struct CharacterFlyByItemEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_USE_FLY_EVT";
    CharacterFlyByItemEvent() : GameEvent(std::string(Name)) {}
};

struct CharacterFlyByPetEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_FLY_BY_PET_EVT";
    explicit CharacterFlyByPetEvent(float time) : GameEvent(std::string(Name)), duration(time) {}
    float duration = 0;
};

/// A death volume or trigger kills the player.
struct CharacterGetDeathEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_GET_DEATH_EVT";
    explicit CharacterGetDeathEvent(DeathType type) : GameEvent(std::string(Name)), deathType(type) {}
    DeathType deathType = DeathType::Normal;
};

/// A bomb or a boss minion hurts the player.
struct CharacterGetHurtEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_GET_HURT_EVT";
    explicit CharacterGetHurtEvent(float amount) : GameEvent(std::string(Name)), damage(amount) {}
    float damage = 1;  ///< always 1; not read
};

/// A runner met an obstacle or enemy. The sender is the obstacle.
struct CharacterGetObstacleEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_GET_OBSTACLE_EVT";
    /// Result kinds.
    static constexpr int kHurtAndRemove = 0, kHurtAndKeep = 1, kDeath = 2;
    CharacterGetObstacleEvent(const Object* obstacle, CharacterControl* runner, int kind, int lane,
                              DeathType death)
        : GameEvent(std::string(Name)),
          obstacleComp(obstacle),
          playerControl(runner),
          type(kind),
          trackId(lane),
          deathType(death) {}
    const Object* obstacleComp = nullptr;  ///< the obstacle component, or an enemy
    CharacterControl* playerControl = nullptr;
    int type = kHurtAndRemove;
    int trackId = 0;
    DeathType deathType = DeathType::Normal;
};

/// A road prop was picked up.
struct CharacterGetPropEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_GET_PROP_EVT";
    CharacterGetPropEvent(CharacterControl* runner, int prop, int item, float time)
        : GameEvent(std::string(Name)), characterCtrl(runner), propType(prop), duration(time), itemID(item) {}
    CharacterControl* characterCtrl = nullptr;
    int propType = 0;  ///< a `PropSpawnType`
    float duration = 0;
    int itemID = 0;
};

struct CharacterGrowUpEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_GROW_UP_EVT";
    explicit CharacterGrowUpEvent(float time) : GameEvent(std::string(Name)), duration(time) {}
    float duration = 0;
};

/// The player came back to life; raised from the player.
struct CharacterResurrectionEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_RESURRECTION_EVT";
    CharacterResurrectionEvent() : GameEvent(std::string(Name)) {}
};

struct CharacterScoffEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_SCOFF_EVT";
    explicit CharacterScoffEvent(CharacterControl* runner)
        : GameEvent(std::string(Name)), characterCtrl(runner) {}
    CharacterControl* characterCtrl = nullptr;
};

/// A runner switches movement state. The sender is the ground manager (spline)
/// or the road runner a path follows.
struct CharacterStateChangeEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_STATE_CHANGE_EVT";
    CharacterStateChangeEvent(CharacterStateType type, CharacterControl* runner)
        : GameEvent(std::string(Name)), characterStateType(type), playerControl(runner) {}
    CharacterStateType characterStateType = CharacterStateType::Running;
    CharacterControl* playerControl = nullptr;
};

struct CharacterUseMagnetEvent : GameEvent {
    static constexpr std::string_view Name = "CHARACTER_US_MANET_EVT";
    explicit CharacterUseMagnetEvent(float time) : GameEvent(std::string(Name)), duration(time) {}
    float duration = 0;
};

struct ClimbChangeEvent : GameEvent {
    static constexpr std::string_view Name = "CLIMB_CHANGE_EVT";
    ClimbChangeEvent(bool climb, CharacterControl* runner)
        : GameEvent(std::string(Name)), isClimb(climb), characterCtrl(runner) {}
    bool isClimb = false;
    CharacterControl* characterCtrl = nullptr;
};

/// The player's loadout changed during the run (weapon, gun, backpack).
struct GameDataChangeEvent : GameEvent {
    static constexpr std::string_view Evt_tag = "GameDataChangeEvent";
    GameDataChangeEvent() : GameEvent(std::string(Evt_tag)) {}
};

struct ModelLevelCompleteEvent : GameEvent {
    static constexpr std::string_view Name = "MODEL_LEVEL_COMPLETE_EVT";
    ModelLevelCompleteEvent() : GameEvent(std::string(Name)) {}
};

/// The runner starts or stops paddling.
struct PendraChangeEvent : GameEvent {
    static constexpr std::string_view Name = "PENDRA_CHANGE_EVT";
    PendraChangeEvent(bool pendra, CharacterControl* runner)
        : GameEvent(std::string(Name)), isPendra(pendra), characterCtrl(runner) {}
    bool isPendra = false;
    CharacterControl* characterCtrl = nullptr;
};

/// The runner starts or stops rolling as a snowball.
struct SnowBallChangeEvent : GameEvent {
    static constexpr std::string_view Name = "SNOW_CHANGE_EVT";
    SnowBallChangeEvent(bool snowBall, float scale, float roll, CharacterControl* runner)
        : GameEvent(std::string(Name)),
          isSnowBall(snowBall),
          scaleSize(scale),
          rollSpeed(roll),
          characterCtrl(runner) {}
    bool isSnowBall = false;
    float scaleSize = 2;
    float rollSpeed = 1;
    CharacterControl* characterCtrl = nullptr;
};

enum class SpecialGameType : int { CUT_MELON = 1 };

struct SpecialGameEvent : GameEvent {
    static constexpr std::string_view Name = "SPECIAL_GAME_EVT";
    SpecialGameEvent(SpecialGameType type, int value)
        : GameEvent(std::string(Name)), eventType(type), param(value) {}
    SpecialGameType eventType = SpecialGameType::CUT_MELON;
    int param = 0;
};
