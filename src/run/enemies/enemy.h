// A road minion of the enemy levels. It flies in under an umbrella along a
// curve, or drops from above, walks to its lane, runs along the road towards
// or ahead of the player, may keep its distance for a while and get angry,
// swings at the player when close, escapes sideways when a new wave comes,
// and dies when the player's shots have taken its hit points, dropping coins.
// Touching the player hurts it, and the minion vanishes. It keeps two road
// cursors: `enemyTrackIn` its target point in its lane, `enemyTrackOut` the
// point where it appeared; most of its motion moves these.
//
// Pooled (kind 小怪 by enemy id): every start sets everything it reads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "run/enemies/enemy_base.h"
#include "run/paths/bezier_util.h"

class Animation;
class Collider;
class Ground;
class UISliderBlood;
template <class E>
class Enum;
enum class SwipeDir : int;

/// How a road enemy moves now.
enum class EnemyMoveType : int {
    Type_None = 0,
    Type_CurveMove = 1,
    Type_Fall = 2,
    Type_Enter = 3,
    Type_Run = 4,
    Type_Dead = 5,
    Type_Throw = 6,
    Type_Line = 7,
    Type_Escape = 8,
};
void describe(Enum<EnemyMoveType>& e);

/// How a road runner passes an enemy.
enum class NPCPassType : int { None = 0, Up = 1, Left = 2, Right = 3 };
void describe(Enum<NPCPassType>& e);

/// Which way an enemy runs against the player.
enum class EnemyDirType : int { 与主角同向 = 0, 与主角反向 = 1 };
void describe(Enum<EnemyDirType>& e);

class Enemy;
class EnemyBase;
/// A boss hears of its minion's removal.
using EnemyCallBack = std::function<void(Enemy&)>;
/// A placement hears of its enemy's removal.
using RemoveEnemyEvent = std::function<void(EnemyBase&, bool isSquare)>;

class Enemy : public EnemyBase {
public:
    static void describe(Type<Enemy>& type);

    static constexpr const char* Ani_State_Fly = "Fly";
    static constexpr const char* Ani_State_Fall = "Fall";
    static constexpr const char* Ani_State_Run = "Run";
    static constexpr const char* Ani_State_Dead = "Dead";
    static constexpr const char* Ani_State_FlyHurt = "FlyHurt";
    static constexpr const char* Ani_State_GroundHurt = "GroundHurt";
    // The left lane's swing is the clip named "Attack_Right", the right lane's "Attack_left":
    // the enemy faces the player, so its right is the player's left.
    static constexpr const char* Ani_State_AttackLeft = "Attack_Right";
    static constexpr const char* Ani_State_AttackRight = "Attack_left";
    static constexpr const char* Ani_State_Angry = "Angry";
    /// Units above the enemy at which a hit's number shows.
    static constexpr float kNumberHeight = 5;

    // ---- state
    EnemyMoveType type = EnemyMoveType::Type_None;
    Ref<BezierUtil> curCurve;

    // ---- tuning of the template
    float gravity = 30;  ///< fall acceleration, units a second squared
    float delay = 0;     ///< seconds the appearance effect plays before the enemy shows
    float deadForwardSpeed = 10, deadHeightSpeed = 5, deadHeightSpeedInBossLevel = 5;  ///< units a second
    float escapeSpeed = 30;
    float distance = 20;   ///< closeness at which a lane changer takes the player's lane
    int probability = 50;  ///< percent chance to change lane
    float attackDistance = 20;
    bool openAttackRandom = false;  ///< damage varies by ±10 %
    float angryEffectTime = 1;      ///< seconds
    Ref<Animation> umbrellaAni, enemyAni;
    Ref<SceneObject> effectObj, angryEffect, glove;
    Ref<UISliderBlood> blood;
    std::vector<EnemyLostCoin> lostCoin;
    std::vector<Ref<SceneObject>> renderers;  ///< seen once all are in view

    // ---- set by the start
    float enterSpeed = 0, runSpeed = 0;  ///< road units a second
    bool lookPlayer = true;
    NPCPassType npcPassType = NPCPassType::None;
    int trackId = 0;
    EnemyDirType dirType = EnemyDirType::与主角同向;
    float shiftTarget = 0, disTarget = 0, shift = 0, totalShift = 0;
    float totalDistance = 0;  ///< from the target point to the appearance point, positive ahead
    float totalHeight = 0;
    int enemyId = 0;
    int curHP = 0;
    std::optional<EnemyLostCoin> curLostCoin;

    // ---- motion
    float curTime = 0, startSpeed = 0, curHeight = 0, curDistance = 0;
    bool isChangeRoad = false;
    glm::vec3 initPos{0}, prePos{0}, deadDir{0};
    bool isVisible = false, isAttack = false;

    // ---- thrown by a boss
    glm::vec3 endPos{0};
    float throwTime = 0;
    glm::vec3 throwDir{0};
    float throwDistance = 0, throwGravity = 0;

    // ---- appearance
    bool showEffect = false, showDelay = false;
    float effectTime = 0, curEffectTime = 0;

    // ---- keeping its distance ahead of the player, then getting angry
    float stillDis = 0, stillTime = 0, stillSpeed = 0;
    bool isStillState = false;
    float stillMoveDis = 0;
    bool isStillFront = false;
    float curStillTime = 0;
    bool isAngry = false, hasAngryAni = false;
    float curAngryEffectTime = 0;

    // ---- links
    EnemyCallBack _callback;
    RemoveEnemyEvent removeEnemyEvt;
    bool isSquare = false;

    // ---- the enemy tutorial
    bool isTutorial = false, canUseTutorial = false;

    std::optional<EnemyTrackInfo> enemyTrackIn, enemyTrackOut;

    /// Starts an enemy a placement or a boss has put at its appearance point.
    void Init(const BezierData* curveData, int enemyId, float enterSpeed, float runSpeed, int trackId,
              EnemyDirType dirType, float shiftTarget, float disTarget, float shift, float height,
              float distance, int level, int HP, bool lookPlayer, EnemyCallBack callback);
    /// The two cursors on their pieces (first node path of each); false when a node is off its piece.
    bool SetEnemyControlPos(TrackIndexAndOffset trackPointIn, TrackIndexAndOffset trackPointOut,
                            Ground* in_ground, Ground* out_ground);
    void SetStillState(float stillDis, float stillSpeed, float stillTime, bool isSquare,
                       RemoveEnemyEvent evt);
    /// Starts an enemy a boss throws onto the road, landing at `endPos` after `throwTime`.
    void InitThrow(const EnemyTrackInfo& enemyTrackIn, int enemyId, float runSpeed, float startSpeed,
                   float throwTime, int trackId, glm::vec3 endPos, int dir, int level, int HP,
                   EnemyCallBack callback);
    void OnFinished(BezierUtil& bezier);

    bool CanShoot() override;
    bool CheckDead() override { return type == EnemyMoveType::Type_Dead; }
    void OnHurt() override;
    void OnDead();
    void SetEscapeState() override;
    bool Visible();
    SwipeDir GetNpcPassDir() const;
    bool CheckAnimationExist(const std::string& name) const;
    bool CheckRecycle();
    void Recycle();
    /// The editor view's mark while it moves: its entry curve where it appeared, as it faces.
    void DrawGizmos() const;

    /// The damage of one hit for `attack`: `factor` times it, truncated, doubled on a crit, at least 1.
    static int Damage(float attack, float factor, bool crit);

protected:
    void onCreated() override;
    void onDisabled() override;
    void onLateUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onOriginShift(glm::vec3 offset) override;

private:
    void AfterEffectEvent();
    void StartFall();
    void CheckAnimationState();
    void CurveMove(float dt, float step);
    void Fall(float dt);
    void Enter(float dt, float step);
    void Run(float dt, float step);
    void RunStill(float dt, float step);
    void Throw(float dt);
    void Line(float dt, float step);
    void CheckTrack(const EnemyTrackInfo& trackInfo, float dt);
    /// The cursor's road point plus the right axis times (piece's lane spacing × lane + `extra`).
    glm::vec3 LanePoint(const EnemyTrackInfo& cursor, float extra) const;
    float Sign() const { return dirType == EnemyDirType::与主角反向 ? -1.0f : 1.0f; }
    void PlayBody(const char* clip, bool loop);
    void PlayUmbrella(const char* clip, bool loop);
    bool BodyPlaying(const char* clip) const;
    void LookAtPlayer();
    void LeaveTutorial();
    bool removed_ = false;  ///< `Recycle` ran for this start
};
