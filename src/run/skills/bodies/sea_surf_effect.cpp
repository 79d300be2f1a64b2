/*
 * Runs the surf wave as a short sequence followed by a per-frame loop. Creation hides the wave
 * parts and starts a routine that slides the first part in, then shows the loop part and raises
 * startGeneratCoin. That flag gates onUpdate, which times the coin bursts and feeds the finger
 * trail. Disabling or destroying the component lowers the flag and hides the trail.
 */
#include "run/skills/bodies/sea_surf_effect.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/spawn/spawn_type.h"
#include "ui/hud/game_run_ui.h"

namespace {
/// The rolling-in wave starts this far behind its place, and takes this long to arrive.
constexpr float kRollInDistance = 6, kRollInSeconds = 1;
/// Pickup template of the slide coin among the collectibles.
constexpr int kSlideCoinTemplate = 2;
/// A slide coin starts up to this far to either side of its point, units.
constexpr float kCoinSpread = 1;
}  // namespace

void SeaSurfEffect::describe(Type<SeaSurfEffect>& type) {
    type.field("startPart", &SeaSurfEffect::startPart);
    type.field("loopPart", &SeaSurfEffect::loopPart);
    type.field("endPart", &SeaSurfEffect::endPart);
    type.field("coinGeneratPoint", &SeaSurfEffect::coinGeneratPoint);
    type.field("minCreateTime", &SeaSurfEffect::minCreateTime);
    type.field("maxCreateTime", &SeaSurfEffect::maxCreateTime);
}
RIPPLE_TYPE(SeaSurfEffect);

void SeaSurfEffect::onCreated() {
    if (SceneObject* part = startPart.get()) part->setActive(false);
    if (SceneObject* part = loopPart.get()) part->setActive(false);
    StartShow();
}

void SeaSurfEffect::StartShow() {
    startGeneratCoin = false;
    start(DoStartShow(), "DoStartShow");
}

Routine SeaSurfEffect::DoStartShow() {
    if (SceneObject* part = startPart.get()) {
        // The resting place is read before the shift: a part at z 2 is moved to -4, shown there,
        // and tweened back to 2.
        const glm::vec3 at = part->localPosition();
        part->setLocalPosition(at - glm::vec3(0, 0, kRollInDistance));
        part->setActive(true);
        tween::moveLocalZ(startPart, at.z, kRollInSeconds);
    }
    // Lasts as long as the tween, so the loop part appears as the wave arrives. The wait also runs
    // when there is no start part.
    co_await seconds(kRollInSeconds);
    if (SceneObject* part = loopPart.get()) part->setActive(true);
    nextCreateTime = Random::range(minCreateTime, maxCreateTime);
    startGeneratCoin = true;
}

void SeaSurfEffect::onUpdate() {
    if (!startGeneratCoin) return;
    // With frames of 0.1 s and a next time of 0.35, the burst comes on the fourth frame; the
    // overshoot is dropped because the timer restarts at 0.
    if ((createTime += Time::delta()) >= nextCreateTime) CreateSlideCoin();
    // The mouse is a finger: the trail follows it while it is down.
    GameRunUI* hud = GameRunUI::instance.get();
    if (hud && Input::pointerHeld()) {
        const glm::vec2 at = Input::pointerPosition();
        hud->ShowFingerSliderEffect(true, glm::vec3(at, 0));
    }
}

void SeaSurfEffect::CreateSlideCoin() {
    // The timer is reset before the pool is checked, so a missing pool skips this burst instead of
    // retrying on every frame.
    createTime = 0;
    nextCreateTime = Random::range(minCreateTime, maxCreateTime);
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool) return;
    for (const Ref<SceneObject>& point : coinGeneratPoint) {
        SceneObject* from = point.get();
        // A dead point takes nothing from the pool, and a failed request skips only that point.
        SceneObject* coin = from ? pool->GetSpawnObject(SpawnType::收集物, kSlideCoinTemplate) : nullptr;
        if (!coin) continue;
        coin->setParent(from, false);
        coin->setLocalPosition({Random::range(-kCoinSpread, kCoinSpread), 0, 0});
        coin->setActive(true);
    }
}

// Lowering the flag keeps onUpdate from showing the trail again until DoStartShow raises it.
void SeaSurfEffect::hideTrail() {
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowFingerSliderEffect(false, glm::vec3(0));
    startGeneratCoin = false;
}

void SeaSurfEffect::onDisabled() { hideTrail(); }
void SeaSurfEffect::onDestroyed() { hideTrail(); }
