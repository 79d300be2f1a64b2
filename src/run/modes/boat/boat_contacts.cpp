/*
 * Turns what the boat touches into game effects, and bends the time scale over a drop.
 * ObstacleManager sorts a touched object by tag into damage, a jump, a camera effect or a pickup,
 * with obstacles and bombs sharing one hit path. StartFalloff works as a pair of triggers: one
 * with isFalloff on starts a routine that slows and then speeds up time, and one with it off stops
 * that routine and sets the scale back to 1. The falling reference tells which trigger owns the
 * running routine.
 */
#include "run/modes/boat/boat_contacts.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/modes/boat/camera_effect.h"
#include "run/modes/boat/camera_follow_sc.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/modes/boat/powerup_manager.h"
#include "run/obstacles/movers/move_obstacles_ctrl.h"
#include "ui/hud/game_run_ui.h"

namespace {
/// The fall-off's slow-down and speed-up: steps, scale changes and waits (scaled seconds).
constexpr float kSlowStep = 0.05f, kSlowScale = 0.025f, kSlowWait = 0.01f;
// At a time scale of about 0.5 this lasts about 0.6 real seconds.
constexpr float kHoldWait = 0.3f;
constexpr float kFastStep = 0.02f, kFastScale = 0.05f, kFastWait = 0.015f;
/// The player's runner or the boat, not an escort that shares the player's tag.
bool isPlayersCollider(const Collider& other) {
    const SceneObject& o = other.object();
    return o.hasTag("Player") &&
           (o.getComponentInParent<PlayerControl>() || o.getComponentInParent<PendraBoatControl>());
}
}  // namespace

void ObstacleManager::describe(Type<ObstacleManager>& type) {
    type.field("boatCtrl", &ObstacleManager::boatCtrl);
    type.field("healthy", &ObstacleManager::healthy);
}
RIPPLE_TYPE(ObstacleManager);

void ObstacleManager::onCreated() { instance = this; }

void ObstacleManager::onDestroyed() {
    // A newer manager may have taken instance over, so it is cleared only while it still points
    // here.
    if (instance.get() == this) instance.reset();
}

void ObstacleManager::DisableObstacleWithSmoke(SceneObject& obstacle) {
    // The smoke rises where a swimmer's model is, else where the obstacle stands.
    glm::vec3 at = obstacle.position();
    if (const MoveObstaclesCtrl* swimmer = obstacle.getComponent<MoveObstaclesCtrl>())
        if (SceneObject* model = swimmer->object().child(0)) at = model->position();
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowBrokenSmoke(at);
    obstacle.setActive(false);
}

// A shield or a shark ride breaks the obstacle for score, and a ride leaves the shield unspent.
// Otherwise blood is lost if HasHit allows it, and the obstacle stays. The camera effects follow
// in each case but one: a plain obstacle broken under protection returns early.
void ObstacleManager::hit(SceneObject& obstacle, bool bomb) {
    PlayerFlags* flags = PlayerFlags::instance.get();
    const bool shark = flags && flags->isRideShark;
    const bool shield = flags && flags->isShield;
    if (shield || shark) {
        if (!shark)
            if (PowerupManager* powerups = PowerupManager::instance.get()) powerups->DestroyShield();
        DisableObstacleWithSmoke(obstacle);
        DynamicData::setRunScore(DynamicData::RunScore() + kBreakScore);
        if (!bomb) return;
    } else if (Healthy* life = healthy.get(); life && life->HasHit(kHitGuard)) {
        life->LostBlood();
    }
    if (CameraFollowSc* camera = CameraFollowSc::self.get()) camera->EnabledPingPong = true;
    if (CameraEffect* lens = CameraEffect::instance.get()) lens->CamEffect();
}

void ObstacleManager::onTriggerEnter(Collider& other) {
    SceneObject& touched = other.object();
    hitObj = touched;
    if (touched.hasTag("Obstacle")) {
        hit(touched, false);
    } else if (touched.hasTag("Springboard")) {
        if (SceneObject* boat = boatCtrl.get()) boat->sendMessage("Jump", std::string("jump"));
        if (CameraFollowSc* camera = CameraFollowSc::self.get()) camera->StartSpeedEffect(1);
        if (CameraEffect* lens = CameraEffect::instance.get()) lens->CamEffect();
    } else if (touched.hasTag("Bomb")) {
        Console::info("被炸到");
        hit(touched, true);
    } else if (touched.hasTag("Bomb_Trigger") || touched.hasTag("Waterfall")) {
        if (CameraEffect* lens = CameraEffect::instance.get()) lens->CamEffect();
    } else if (touched.hasTag("Shield")) {
        // Switched off at once so the same pickup isn't collected twice; the magnet below works
        // alike.
        touched.setActive(false);
        if (PowerupManager* powerups = PowerupManager::instance.get()) powerups->EquipShield();
    } else if (touched.hasTag("Magnet")) {
        touched.setActive(false);
        if (PowerupManager* powerups = PowerupManager::instance.get()) powerups->EquipMagnet();
    }
}

void StartFalloff::describe(Type<StartFalloff>& type) {
    type.field("isFalloff", &StartFalloff::isFalloff);
    type.field("speed", &StartFalloff::speed);
}
RIPPLE_TYPE(StartFalloff);

void StartFalloff::onTriggerEnter(Collider& other) {
    // Only the boat counts: any other collider, or a second drop at once,
    // would take the time scale down to where its waits never end.
    if (!isPlayersCollider(other)) return;
    if (PendraBoatControl* boat = PendraBoatControl::instance.get()) boat->StartFalloff(isFalloff, speed);
    if (isFalloff) {
        if (falling) return;
        falling = this;
        start(slowThenFast(), "slowThenFast");
        return;
    }
    // The routine belongs to the trigger that started it, so it is stopped there, and before the
    // reset; still running, it would move the scale away from 1 again.
    if (StartFalloff* drop = falling.get()) drop->stop("slowThenFast");
    falling.reset();
    Time::setScale(1);
    if (CameraFollowSc* camera = CameraFollowSc::self.get()) camera->StopSpeedEffect();
}

Routine StartFalloff::slowThenFast() {
    upTime = 0;
    while (upTime < 1) {
        upTime += kSlowStep;
        Time::setScale(Time::scale() - kSlowScale);
        co_await seconds(kSlowWait);
    }
    co_await seconds(kHoldWait);
    upTime = 0;
    while (upTime < 1) {
        upTime += kFastStep;
        Time::setScale(Time::scale() + kFastScale);
        co_await seconds(kFastWait);
    }
    // Lets a later drop start its own routine.
    falling.reset();
}
