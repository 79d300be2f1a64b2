/*
 * Drives a deck robot's attack loop and the small robots and missiles it sends down the lanes.
 * While the run is on, time spent in the idle clip fills a cooldown: halfway through, empty slots
 * are restocked, and at its end an attack id and trigger go to the animator. The throw methods are
 * registered by name and release a waiting robot through EnableMove. From then on that robot moves
 * itself and holds a reference back to its thrower. A bomb touched by the player turns round and
 * ends in GetHurt, which at zero health switches the state to Die and starts the wait for
 * BossCtrl::Die.
 */
#include "run/enemies/bosses/robot_boss_ctrl.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/music_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/boss_ctrl.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"

void describe(Enum<RobotBossState>& e) {
    // The names follow the enumerators' values 0 to 5, so a new state has to take the same place
    // in both lists.
    e.sequence({"Show", "MoveToPlayer", "WaitTap", "Attack", "Recover", "Die"});
}

void RobotBossCtrl::describe(Type<RobotBossCtrl>& type) {
    type.field("animator", &RobotBossCtrl::animator);
    type.field("missleBornTr", &RobotBossCtrl::missleBornTr);
    type.field("childPoses", &RobotBossCtrl::childPoses);
    type.field("ChildPrefabs", &RobotBossCtrl::ChildPrefabs);
    type.field("ChildBombPrefabs", &RobotBossCtrl::ChildBombPrefabs);
    type.field("MisslePrefab", &RobotBossCtrl::MisslePrefab);
    type.field("phase2AttackNum", &RobotBossCtrl::phase2AttackNum);
    type.field("throwChildParticle", &RobotBossCtrl::throwChildParticle);
    type.field("beHurtParticle", &RobotBossCtrl::beHurtParticle);
    type.field("getHurtPos", &RobotBossCtrl::getHurtPos);
    type.method("AttackLeft", &RobotBossCtrl::AttackLeft);
    type.method("AttackRight", &RobotBossCtrl::AttackRight);
    type.method("AttackMissle", &RobotBossCtrl::AttackMissle);
    type.method("CreateMissle", &RobotBossCtrl::CreateMissle);
    type.method("GetHurt", &RobotBossCtrl::GetHurt);
}
RIPPLE_TYPE(RobotBossCtrl);

// Copies the tuning out of the boss, so later changes to the boss's fields do not reach a fight
// already begun. The cooldown starts at its longest, MaxCD, and isReady is false so that the first
// half of it stocks the slots.
void RobotBossCtrl::Init(BossCtrl& boss) {
    bossCtrl = &boss;
    attackNum = 0;
    state = RobotBossState::Attack;
    MaxCD = boss.Phase2MaxCD;
    MinCD = boss.Phase2MinCD;
    Health = int(boss.Phase2health);
    Phase3Health = int(boss.Phase3Health);
    RecoverSpeed = boss.Phase2RecoverSpeed;
    Phase2Duration = boss.Phase2Duration;
    attackCD = MaxCD;
    updateTime = 0;
    attackTime = 0;
    isReady = false;
    childRobots = {};
    childThrows = {};
}

void RobotBossCtrl::onStart() {
    if (!animator) animator = getComponent<Animator>();
    state = RobotBossState::Attack;
}

void RobotBossCtrl::onUpdate() {
    // Outside the Running state neither the cooldown nor updateTime advances, so a pause does not
    // bring the bombs or the later attacks closer.
    if (Master::gameState != GameState::Running) return;
    const float dt = Time::delta();
    updateTime += dt;
    attackStep(dt);
    // upTime holds the moment of the collapse here: attackStep returns before it stamps upTime
    // once the state is Die. The wait is measured in real time, but its end is noticed only on a
    // running frame.
    if (state == RobotBossState::Die && Time::realNow() > upTime + kDieWait) {
        if (BossCtrl* boss = bossCtrl.get()) boss->Die();
        setEnabled(false);
    }
}

void RobotBossCtrl::attackStep(float dt) {
    Animator* anim = animator.get();
    // Only idle time counts towards the next attack, so a long attack or hurt clip does not eat
    // into the cooldown.
    if (!anim || !anim->currentState().isName("idle")) return;
    attackTime += dt;
    if (!isReady) {
        // With attackCD at 2, the slots are filled once attackTime passes 1 and the attack follows
        // once it passes 2. isReady limits this to one restock per attack.
        if (attackTime <= attackCD * 0.5f) return;
        CreateChildRobots();
        isReady = true;
    }
    if (attackTime <= attackCD || state != RobotBossState::Attack) return;
    attackTime = 0;
    attackNum += 1;
    // Each attack shortens the next wait: with a step of 0.05 from 2 it goes 1.95, 1.9 and so on,
    // and stops at MinCD. std::clamp requires MinCD to be no greater than MaxCD.
    attackCD = std::clamp(attackCD - RecoverSpeed, MinCD, MaxCD);
    isReady = false;
    upTime = Time::realNow();
    // Integer ranges leave out their upper bound, as the list index in CreateChildRobots relies
    // on. So the ids are 1 to 4 before Phase2Duration, then 3 or 4, with 5 added once Health is
    // below Phase3Health.
    if (updateTime < Phase2Duration)
        attackID = Random::range(1, 5);
    else
        attackID = Health < Phase3Health ? Random::range(3, 6) : Random::range(3, 5);
    // The id is set before the trigger, so the transition that the trigger starts finds the new
    // value.
    anim->setInteger("attackID", attackID);
    anim->setTrigger("attackTrigger");
}

// Restocks empty slots only; a robot that was not thrown keeps its place. A slot without a pose
// object, or a draw from an empty prefab list, leaves that slot empty until the next restock.
void RobotBossCtrl::CreateChildRobots() {
    const SceneObject* deck = object().parent();
    for (int i = 0; i < kSlots && size_t(i) < childPoses.size(); ++i) {
        if (childRobots[size_t(i)]) continue;
        const SceneObject* slot = childPoses[size_t(i)].get();
        if (!slot) continue;
        Console::warning("CreateChildRobot : {}", i);
        // After Phase2Duration a slot has one chance in three of a bomb, the draw being 0, 1 or 2.
        // With no bomb prefabs it falls back to a plain robot.
        const bool bomb =
            updateTime > Phase2Duration && Random::range(0, 3) == 1 && !ChildBombPrefabs.empty();
        const std::vector<TemplateRef>& list = bomb ? ChildBombPrefabs : ChildPrefabs;
        if (list.empty()) continue;
        const TemplateRef& prefab = list[size_t(Random::range(0, int(list.size())))];
        SceneObject& child =
            prefab.instantiate(slot->position(), slot->rotation(), const_cast<SceneObject*>(deck));
        child.setPosition(slot->position());
        child.setRotation(slot->rotation());
        // The small robot needs this reference: without it, its first moving frame destroys it.
        if (ChildRobotCtrl* ctrl = child.getComponent<ChildRobotCtrl>()) ctrl->robotBossCtrl = this;
        childRobots[size_t(i)] = &child;
    }
}

// One draw in three prefers the middle slot, provided a robot waits there and the one last thrown
// from it no longer exists. Otherwise the clip's own side is thrown, which does nothing if that
// slot is empty.
void RobotBossCtrl::throwSide(int side) {
    const ChildRobotCtrl* middleThrown = childThrows[1].get();
    if (Random::range(1, 4) == 1 && !middleThrown && childRobots[1])
        ThrowChildRobot(1);
    else
        ThrowChildRobot(side);
}

void RobotBossCtrl::AttackLeft() { throwSide(0); }
void RobotBossCtrl::AttackRight() { throwSide(2); }

// The missile runs on the same ChildRobotCtrl as the small robots, but it uses no slot and is not
// entered in childThrows. Lane 0 with the random shift gives -1, 0 or 1 with equal chance.
void RobotBossCtrl::AttackMissle() {
    if (!MisslePrefab) return;
    const SceneObject* born = missleBornTr.get();
    SceneObject& missile = born ? MisslePrefab.instantiate(born->position(), born->rotation())
                                : MisslePrefab.instantiate(object().position(), object().rotation());
    if (ChildRobotCtrl* ctrl = missile.getComponent<ChildRobotCtrl>()) {
        ctrl->robotBossCtrl = this;
        ctrl->EnableMove(0, true);
    }
}

void RobotBossCtrl::ThrowChildRobot(int dir) {
    if (dir < 0 || dir >= kSlots) return;
    SceneObject* child = childRobots[size_t(dir)].get();
    if (!child) return;
    if (throwChildParticle)
        throwChildParticle.instantiate(child->position() + glm::vec3(0, 1.8f, 0), child->rotation());
    // Detached from the deck first, so that the deck's movement no longer carries it while it runs
    // down the lane.
    child->setParent(nullptr);
    ChildRobotCtrl* ctrl = child->getComponent<ChildRobotCtrl>();
    childThrows[size_t(dir)] = ctrl;
    // Slots 0, 1 and 2 become lanes -1, 0 and 1. With phase2AttackNum at 10, swerving begins with
    // the 11th attack.
    if (ctrl) ctrl->EnableMove(dir - 1, phase2AttackNum < attackNum);
    // Emptying the slot is what lets CreateChildRobots fill it again.
    childRobots[size_t(dir)].reset();
}

// Going from 2 to 1 still plays a hurt reaction; going from 1 to 0 starts the collapse. From then
// on the state stops new attacks and halts the robots still running in the lanes.
void RobotBossCtrl::GetHurt() {
    Health -= 1;
    Animator* anim = animator.get();
    if (Health >= 1) {
        if (beHurtParticle) beHurtParticle.instantiate(object().position() + getHurtPos, object().rotation());
        if (anim) {
            anim->setInteger("hurtID", Random::range(1, 4));
            anim->setTrigger("hurtTrigger");
        }
        return;
    }
    if (anim) anim->setInteger("health", Health);
    upTime = Time::realNow();
    state = RobotBossState::Die;
}

// ---------------------------------------------------------------- small robots

void ChildRobotCtrl::describe(Type<ChildRobotCtrl>& type) {
    type.field("animator", &ChildRobotCtrl::animator);
    type.field("animation", &ChildRobotCtrl::animation);
    type.field("bombHint", &ChildRobotCtrl::bombHint);
    type.field("speed", &ChildRobotCtrl::speed);
    type.field("animCurve", &ChildRobotCtrl::animCurve);
    type.field("isBomb", &ChildRobotCtrl::isBomb);
    type.field("flySpeed", &ChildRobotCtrl::flySpeed);
    type.field("triggerSound", &ChildRobotCtrl::triggerSound);
    type.method("Die", &ChildRobotCtrl::Die);
    type.method("DieAnimEnd", &ChildRobotCtrl::DieAnimEnd);
}
RIPPLE_TYPE(ChildRobotCtrl);

void ChildRobotCtrl::onStart() {
    if (Animator* anim = animator.get()) anim->setInteger("idleID", Random::range(1, 3));
    isDie = false;
    if (isBomb) {
        if (SceneObject* hint = bombHint.get()) hint->setActive(false);
        if (Animation* clips = animation.get()) {
            clips->play("bombStart");
            clips->playQueued("bombIdle");
        }
    }
}

void ChildRobotCtrl::EnableMove(int trackIDVal, bool randomTrack) {
    // The shift is -1, 0 or 1 and the clamp folds the outside back in: from lane -1 the results
    // are -2, -1 and 0, so two times in three it stays at -1.
    if (randomTrack) trackIDVal += Random::range(-1, 2);
    trackID = std::clamp(trackIDVal, -1, 1);
    tempPosition = object().position();
    const RobotBossCtrl* robot = robotBossCtrl.get();
    const PlayerControl* player = PlayerControl::Instance();
    const float width = player ? player->roadWidth : 3;
    const SceneObject* body = robot ? &robot->object() : &object();
    // Lanes are measured sideways from the throwing robot, not from the small one: with a width of
    // 3, lane 1 lies 3 units to its right.
    bornPosition = body->position() + math::normalize(body->right()) * width * float(trackID);
    // The road's height: where the chasing boss runs on the water, else the piece's.
    const BossCtrl* boss = robot ? robot->bossCtrl.get() : nullptr;
    GroundManager* manager = GroundManager::Instance();
    const Ground* ground = manager ? manager->curGround.get() : nullptr;
    posY = boss ? boss->object().position().y : ground ? ground->object().position().y : tempPosition.y;
    isMove = true;
    upTime = 0;
    height = 3;
    if (Animator* anim = animator.get()) anim->setInteger("attackID", 1);
    if (isBomb)
        if (SceneObject* hint = bombHint.get()) hint->setActive(true);
}

// Marks the robot and starts its animation; the object itself goes in DieAnimEnd. With isDie set,
// strike no longer costs the boss any health.
void ChildRobotCtrl::Die() {
    isDie = true;
    if (const PlayerControl* player = PlayerControl::Instance())
        dieDistance = object().position().z - player->object().position().z;
    if (Animator* anim = animator.get()) anim->setInteger("hurtID", 2);
}

void ChildRobotCtrl::DieAnimEnd() { destroy(object()); }

void ChildRobotCtrl::onUpdate() {
    if (!isMove || Master::gameState != GameState::Running) return;
    if (fly2Boss)
        flightStep(Time::delta());
    else
        runStep(Time::delta());
}

void ChildRobotCtrl::runStep(float dt) {
    const RobotBossCtrl* robot = robotBossCtrl.get();
    // Once its robot is gone nothing will ever take it off the road.
    if (!robot) {
        destroy(object());
        return;
    }
    // Robots in the lanes stand still once the boss leaves Attack. flightStep has no such check,
    // so a bomb already on its way back flies on.
    if (robot->state != RobotBossState::Attack) return;
    upTime += dt;
    // Eases from the slot to the lane by closing dt * 3 of the gap per frame, about 5% at 60
    // frames a second. The cap at 1 keeps a long frame from overshooting. Progress along the road
    // is kept apart in moveDistance, so the easing does not pull it back.
    tempPosition = glm::mix(tempPosition, bornPosition, std::min(1.0f, dt * 3));
    tempY = animCurve.evaluate(upTime) * height;
    moveDistance += speed * dt;
    glm::vec3 at = tempPosition - math::normalize(object().forward()) * moveDistance;
    at.y = posY + tempY;
    object().setPosition(at);
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    const SceneObject& runner = player->object();
    // The dot product is the signed distance ahead of the runner; below -10 the robot is more than
    // ten units behind and is removed.
    if (glm::dot(object().position() - runner.position(), runner.forward()) < -10) destroy(object());
}

void ChildRobotCtrl::flightStep(float dt) {
    const RobotBossCtrl* robot = robotBossCtrl.get();
    if (!robot) {
        destroy(object());
        return;
    }
    // The flight ends at the robot: a frame that would carry it past hits there.
    t = std::min(1.0f, t + dt * flySpeed);
    const SceneObject& body = robot->object();
    // Read again every frame, so the curve's end follows a moving robot. flySpeed is a rate of t,
    // not of distance: at 2 the flight lasts half a second however far it is.
    targetPos = body.position() + math::normalize(body.up()) * 2.0f;
    const float u = 1 - t;
    // A quadratic Bézier curve: it starts at p0, bends towards p1 and ends on targetPos. Halfway,
    // the weights are 0.25, 0.5 and 0.25.
    object().setPosition(u * u * p0 + 2 * t * u * p1 + t * t * targetPos);
    if (t >= 1) strike();
}

// Both the end of the flight and contact with the robot lead here; isDie is set first so that the
// two together cost one point.
void ChildRobotCtrl::strike() {
    if (isDie) return;
    isDie = true;
    if (RobotBossCtrl* robot = robotBossCtrl.get()) robot->GetHurt();
    destroy(object());
}

void ChildRobotCtrl::onTriggerEnter(Collider& other) {
    const SceneObject& toucher = other.object();
    Console::warning("ChildRobotCtrl contact {}", toucher.name());
    if (toucher.name() == "RobotBoss") {
        if (isBomb && fly2Boss) strike();
        return;
    }
    if (toucher.name() != "Player" || !toucher.hasTag("Player")) return;
    if (!isBomb) {
        destroy(object());
        CharacterGetHurtEvent hurt(1);
        GameEventDispatcher::dispatcherEvent(PlayerControl::Instance(), hurt);
        return;
    }
    // Further contact with the player during the flight must not restart the curve.
    if (fly2Boss) return;
    if (Animation* clips = animation.get()) clips->play("fly");
    fly2Boss = true;
    if (SceneObject* hint = bombHint.get()) hint->setActive(false);
    if (MusicManager* music = MusicManager::instance.get(); music && !triggerSound.path.empty())
        music->Play(triggerSound);
    p0 = object().position();
    const RobotBossCtrl* robot = robotBossCtrl.get();
    targetPos = robot ? robot->object().position() : p0;
    // The bend lies 30 to 50 percent of the way to the robot and is raised by 4 * b / 10, which is
    // 4 units for b = 10 and 7.6 for b = 19.
    const float a = float(Random::range(3, 6)), b = float(Random::range(10, 20));
    p1 = p0 + (targetPos - p0) * a / 10.0f + glm::vec3(0, 4 * b / 10, 0);
}
