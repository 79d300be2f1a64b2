// The carrot boss: it floats down under its umbrella ahead of the player,
// keeps pace facing the player, and works through a schedule from the boss
// tables: it summons minions that fly in along paths, throws minions from its
// hands onto the lanes, and rests. Only while it rests can it be hurt; then
// a marker and the display's finger show where to shoot, and it sinks back
// towards the player. Below a share of its health it turns angry once and
// takes its angry schedule. Beaten, it stops the player, plays its death on
// its own camera, leaves its treasure and goes back to the pool.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "run/enemies/bosses/boss_tables.h"
#include "run/enemies/enemy.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_control.h"
#include "run/paths/animation_expend.h"
#include "run/paths/bezier_util.h"

class Animation;
class Enemy;
class Ground;
class SceneObject;

template <class T>
class Type;

class CarrotBoss : public EnemyBase {
public:
    static void describe(Type<CarrotBoss>& type);

    static constexpr const char* Ani_Fly = "Fly";
    static constexpr const char* Ani_Angry = "Angry";
    static constexpr const char* Ani_Hurt1 = "Hurt1";
    static constexpr const char* Ani_Hurt2 = "Hurt2";
    static constexpr const char* Ani_Call = "Call";
    static constexpr const char* Ani_ThrowRight = "Throw_RightHand";
    static constexpr const char* Ani_ThrowLeft = "Throw_LeftHand";
    static constexpr const char* Ani_Dead = "Dead";
    static constexpr int Rest_State_Start = 1, Rest_State_Still = 2, Rest_State_End = 3;
    static constexpr int State_Fall = 1, State_Attack = 2, State_Angry = 3;

    // Set on the template.
    Ref<Animation> umbrellaAni, bossAni, clothesAni;
    Ref<SceneObject> leftHand, rightHand;
    Ref<SceneObject> camera;  ///< the death scene's camera, a child with its own clip
    Ref<SceneObject> deadEffect, recycleEffect, sightEffect, invincibleEffect;
    AnimationKeyFrame invincibleKeyframe, leftKeyFrame, rightKeyFrame;
    float startHeight = 6, endHeight = 1, fallTime = 2;
    std::vector<BossTimeLineData> timeLine;
    float restMoveDistance = 8, restMoveHeight = 1, restMoveTime = 1;
    int angryProbability = 50;  ///< health percent below which it turns angry
    bool openAttackRandom = false;

    // The fight.
    int curState = State_Fall;
    float curTime = 0;
    int HP = 0, curHP = 0;
    std::vector<BossAttackData> attackData, angryData;
    int attackIndex = 0, attackSubIndex = 0;
    float curSubTime = 0, curRestTime = 0;
    float bossTime = 0;
    int timeLineIndex = 0;
    EnemyTrackInfo trackInfo;
    int trackId = 0;
    std::vector<Ref<Enemy>> enemyList;
    int restState = Rest_State_Start;
    float leftTime = 0, rightTime = 0;
    bool isLeftHand = false, startAngry = false;
    std::vector<std::optional<BezierData>> curveData;
    std::optional<BezierData> curCurveData;
    Ref<BezierUtil> curCurve;
    float curCurveTime = 0;
    glm::vec3 initPos{0};
    glm::vec3 curveOffset{0};
    float curveSubTime = 0;
    Ref<Animation> cameraAni;
    int enemyHpIndex = 0;
    std::vector<BossReward> bossReward;
    bool isInvincibleFrame = true;
    bool isShowFinger = false;

    void Init(std::vector<std::optional<BezierData>> curveDataVal, std::vector<BossAttackData> attackDataVal,
              std::vector<BossAttackData> angryDataVal, int trackIdVal, int HPVal,
              std::vector<BossReward> bossRewardVal);
    bool SetEnemyControlPos(TrackIndexAndOffset trackPoint, Ground* ground);
    bool CanShoot() override { return true; }
    bool CheckDead() override { return curHP < 1; }
    void OnHurt() override;
    /// The entry in force is a rest: only then can the boss be hurt.
    bool CheckRest() const;
    void PlayAnimation(const std::string& name, bool loop, bool isCrossFade);
    void HideModel();
    void PlayDeadEffect();
    void PlayRecycleEffect();
    void ShowTreasure() {}

protected:
    void onCreated() override;
    void onEnabled() override;
    void onLateUpdate() override;
    void onOriginShift(glm::vec3 offset) override;

private:
    const std::vector<BossAttackData>& schedule() const {
        return curState == State_Angry ? angryData : attackData;
    }
    /// Moves the boss and its base point by a displacement along the road.
    void carry(glm::vec3 moved);
    void speedStep(float dt);
    void stateStep(float dt);
    void scheduleStep(const std::vector<BossAttackData>& s, float dt);
    void beginEntry(const BossAttackData& e, bool rest);
    void throwStep(const BossAttackData& entry, float dt);
    void callStep(const BossAttackData& entry, float dt);
    void restStep(const BossAttackData& entry, float dt);
    /// The entry's throws and summons are done and none of its minions is ahead of the player.
    void endEntryWhenClear();
    void throwMinions(const BossThrowData& data, glm::vec3 from);
    void callMinion(const BossCallData& data);
    /// The current tier's level and the health of minion `id` in it.
    std::pair<int, int> tier(int id) const;
    EnemyCallBack minionEnded();
    void deadStep();
    void die();
    /// The shield shows once "Angry" has played up to its key frame.
    void shieldStep();
    bool bodyPlaying(const char* clip) const;
    bool bodyIdle() const;
    void showSight(bool on);
    void hideFinger();
    bool dead_ = false;
};

/// On the death camera: its clip's events reach the boss.
class CarrotBossCameraEvent : public Component {
public:
    static void describe(Type<CarrotBossCameraEvent>& type);
    void PlayDeadEffect();
    void HideModel();
    void PlayRecycleEffect();
    void ShowTreasure();

private:
    CarrotBoss* boss() const;
};
