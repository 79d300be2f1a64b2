// The robot on the chasing boss's deck: phases 2 and 3 of that fight. It
// attacks at a quickening pace; its attack clips throw the small robots
// waiting in the deck's three slots down the lanes, or fire a missile. After
// `Phase2Duration` seconds some small robots carry a bomb: touched by the
// player, such a one flies back and costs the robot one point of health,
// the only way it can be hurt. Beaten, it collapses and 2.5 s later tells
// the chasing boss.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Animation;
class Animator;
class BossCtrl;
class ChildRobotCtrl;
class Collider;
class SceneObject;
template <class T>
class Type;
template <class E>
class Enum;

enum class RobotBossState : int { Show = 0, MoveToPlayer = 1, WaitTap = 2, Attack = 3, Recover = 4, Die = 5 };
void describe(Enum<RobotBossState>& e);

class RobotBossCtrl : public Component {
public:
    static void describe(Type<RobotBossCtrl>& type);
    static constexpr int kSlots = 3;
    /// Real seconds from the collapse to the chasing boss leaving.
    static constexpr double kDieWait = 2.5;

    Ref<BossCtrl> bossCtrl;
    Ref<Animator> animator;
    RobotBossState state = RobotBossState::Attack;
    int Health = 30;
    float attackTime = 0;
    int attackNum = 0;
    float attackCD = 2;
    int attackID = 0;
    bool isReady = false;
    std::array<Ref<ChildRobotCtrl>, kSlots> childThrows;
    std::array<Ref<SceneObject>, kSlots> childRobots;
    Ref<SceneObject> missleBornTr;
    std::vector<Ref<SceneObject>> childPoses;  ///< the deck's slots: left, middle, right
    std::vector<TemplateRef> ChildPrefabs, ChildBombPrefabs;
    TemplateRef MisslePrefab;
    int phase2AttackNum = 10;  ///< after this many attacks a throw may swerve a lane
    TemplateRef throwChildParticle, beHurtParticle;
    glm::vec3 getHurtPos{0, 2, 0};
    double upTime = 0;  ///< real time of the last attack, and of the collapse
    float MaxCD = 2, MinCD = 0.8f, RecoverSpeed = 0.05f, Phase2Duration = 20;
    int Phase3Health = 6;
    float updateTime = 0;  ///< seconds of this fight, run time only

    void Init(BossCtrl& boss);
    void GetHurt();
    void CreateChildRobots();
    void ThrowChildRobot(int dir);
    void AttackLeft();
    void AttackRight();
    void AttackMissle();
    void CreateMissle() {}

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void attackStep(float dt);
    void throwSide(int side);
};

/// A small robot of the deck, or the robot's missile: sent down a lane at the
/// player. A plain one hurts the player it touches; a bomb one flies back to
/// the robot instead.
class ChildRobotCtrl : public Component {
public:
    static void describe(Type<ChildRobotCtrl>& type);

    Ref<RobotBossCtrl> robotBossCtrl;
    Ref<Animator> animator;    ///< optional: "idleID", "attackID", "hurtID"
    Ref<Animation> animation;  ///< clips "bombStart", "bombIdle", "fly"
    Ref<SceneObject> bombHint;
    float speed = 10;  ///< along the road at the player, units a second
    Curve animCurve;   ///< hop: height factor over seconds
    bool isBomb = false;
    float flySpeed = 50;  ///< growth a second of the flight parameter back to the robot
    AssetPath triggerSound;

    bool isMove = false;
    float upTime = 0;
    float height = 1;
    int trackID = 0;
    glm::vec3 bornPosition{0}, tempPosition{0};
    float posY = 0, tempY = 0, moveDistance = 0;
    float t = 0;
    glm::vec3 p0{0}, p1{0}, targetPos{0};
    bool isDie = false;
    float dieDistance = 0;
    bool fly2Boss = false;

    void EnableMove(int trackIDVal, bool randomTrack);
    void Die();
    void DieAnimEnd();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    void runStep(float dt);
    void flightStep(float dt);
    /// The flight back reached the robot: one hit, and this one is gone.
    void strike();
};
