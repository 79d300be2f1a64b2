// The cat boss: it drops onto the road ahead, keeps pace with the player and,
// on its schedule from the boss tables, throws detonators and bells into the
// lanes. A thrown thing arcs to its landing point and runs back at the player:
// a detonator that touches the player hurts; a bell flies back to the cat and
// takes one point of its health. Beaten, it leaves its treasure and goes back
// to the pool. Beside the player run two escort cats, a lane width to each
// side (`CatFollowManager`).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "run/enemies/bosses/boss_tables.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_control.h"

class Animation;
class AudioSource;
class BezierUtil;
class Collider;
class Ground;
class SceneObject;

template <class T>
class Type;

class CatBoss : public EnemyBase {
public:
    static void describe(Type<CatBoss>& type);
    static constexpr const char* Ani_Move = "move";
    static constexpr const char* Ani_Throw = "Throw";
    static constexpr const char* Ani_Hurt = "Hurt";
    static constexpr int State_Fall = 1, State_Throw = 2, State_Dead = 3;

    Ref<Animation> bossAni;
    Ref<SceneObject> start;  ///< where thrown things leave
    Ref<SceneObject> hitEffect, deadEffect, model;
    float startHeight = 6, endHeight = 0, fallTime = 1.5f;
    int bombID = 1, bellID = 2;  ///< minion ids of the detonator and the bell

    int curState = State_Fall;
    float curTime = 0;
    EnemyTrackInfo trackInfo;
    std::vector<BossCallInterval> attackData;
    int trackId = 0;
    int HP = 0;
    int curAttackIndex = 0;
    float curEffectTime = 0, curDeadTime = 0;
    std::vector<BossReward> bossReward;

    void Init(std::vector<BossCallInterval> attackDataVal, int trackIdVal, int HPVal,
              std::vector<BossReward> bossRewardVal);
    bool SetEnemyControlPos(TrackIndexAndOffset trackPoint, Ground* ground);
    void OnHurt() override;
    bool CheckDead() override { return HP < 1; }
    void PlayHitEffect();
    void UpdateEffect();

protected:
    void onCreated() override;
    void onUpdate() override;
    void onOriginShift(glm::vec3 offset) override { trackInfo.shiftOrigin(offset); }

private:
    void throwOne(const CommonBossThrowTrackData& d);
    /// The death effect's wait; false once the cat is back in the pool.
    bool deadStep(float dt);
};

/// A detonator or a bell the cat throws.
class EnemyAttackBoss : public EnemyBase {
public:
    static void describe(Type<EnemyAttackBoss>& type);
    static constexpr int State_Throw = 1, State_Move = 2, State_Attack = 3;

    float flySpeed = 30;      ///< units a second on the way back to the cat
    bool attackBoss = false;  ///< a bell: the player sends it back to the cat
    Ref<Animation> ani;
    Ref<SceneObject> effect;

    int curState = State_Throw;
    EnemyTrackInfo enemyTrackIn;
    float runSpeed = 0, startSpeed = 0, throwTime = 1;
    int trackId = 0;
    float curTime = 0;
    float throwGravity = 0;
    glm::vec3 throwDir{0};
    float throwDistance = 0;
    Ref<CatBoss> catBoss;
    bool isEnemyVisible = true;
    glm::vec3 targetPos{0};
    Ref<AudioSource> aduioSource;

    void Init(CatBoss& cat, const EnemyTrackInfo& cursor, float runSpeedVal, float startSpeedVal,
              float throwTimeVal, int trackIdVal, glm::vec3 endPos);

protected:
    void onCreated() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onOriginShift(glm::vec3 offset) override;

private:
    /// The centre of the cat's collider, or none.
    std::optional<glm::vec3> catCentre() const;
    void recycle();
};

/// The two escort cats of an enemy level, a lane width left and right of the player.
class CatFollowManager : public MovementBehaviour {
public:
    static void describe(Type<CatFollowManager>& type);
    static inline Ref<CatFollowManager> instance;

    Ref<SceneObject> cat1, cat2;
    Ref<BezierUtil> curveLeft, curveRight;
    float distance = 0;  ///< along the road from the player; negative is behind
    bool showCurveLfet = false, showCurveRight = false;
    float curTime = 0;
    glm::vec3 preLeftPos{0}, preRightPos{0};

    /// After the player has moved: the cats take their places.
    void Logic();
    /// Shows or hides both escorts (a shown pair swings in along its curves again).
    static void ShowEscorts(bool show);

protected:
    void onCreated() override;
    void onEnabled() override;

private:
    void listenForCurveEnds();
};
