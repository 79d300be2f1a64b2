/*
 * Turns the player's entry into a volume into a mode-change event, and spawns a particle when a
 * ground collider touches a hit volume. The mode volumes are armed on enabling and disarmed by a
 * successful entry, so repeated contacts send no second event. The snowball volume can also open a
 * tilt hint, which its update closes after enough tilt changes. The save store remembers that the
 * hint was shown, beyond the life of one volume.
 */
#include "run/track/volumes/pendra_changer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/platform/input.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "ui/teach/gesture.h"

namespace {

bool isThePlayer(const Collider& other) {
    return other.object().hasTag("Player") && other.object().name() == "Player";
}

/// 2 × the sideways tilt; the keys' tilt stands in for the phone's.
float currentTilt() { return 2 * Input::tilt(); }

}  // namespace

void PendraChanger::describe(Type<PendraChanger>& type) { type.field("isPendra", &PendraChanger::isPendra); }
RIPPLE_TYPE(PendraChanger);

void PendraChanger::onTriggerEnter(Collider& other) {
    if (!isEnable || !isThePlayer(other)) return;
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    Console::info("PendraChangerTrigger:{}", isPendra);
    // Disarmed only once the player control is found, so an entry without one does not use up the
    // volume.
    isEnable = false;
    // Set before the event goes out, so listeners that read the player already see the new mode.
    player->isPendra = isPendra;
    PendraChangeEvent change(isPendra, player);
    GameEventDispatcher::dispatcherEvent(this, change);
}

void SnowBallTrigger::describe(Type<SnowBallTrigger>& type) {
    type.field("isSnowBall", &SnowBallTrigger::isSnowBall);
    type.field("scaleSize", &SnowBallTrigger::scaleSize);
    type.field("rollSpeed", &SnowBallTrigger::rollSpeed);
}
RIPPLE_TYPE(SnowBallTrigger);

// A missing key reads as 0 and so counts as the first time; the setter stores the inverse, 1 for
// "not first".
bool SnowBallTrigger::isFirstBalance() { return SaveStore::current().getInt(kFirstKey, 0) == 0; }

void SnowBallTrigger::setFirstBalance(bool first) { SaveStore::current().setInt(kFirstKey, first ? 0 : 1); }

// Children are deactivated as well as hidden, but the object passed in only loses its meshes. The
// trigger's own object thus stays active and can still react to the player.
void SnowBallTrigger::activeChildRender(SceneObject& tr, bool isShow) {
    for (MeshRenderer* mesh : tr.getComponents<MeshRenderer>()) mesh->setEnabled(isShow);
    for (SkinnedMeshRenderer* mesh : tr.getComponents<SkinnedMeshRenderer>()) mesh->setEnabled(isShow);
    for (SceneObject* child : tr.children()) {
        child->setActive(isShow);
        activeChildRender(*child, isShow);
    }
}

void SnowBallTrigger::onEnabled() {
    isEnable = true;
    activeChildRender(object(), isSnowBall);
}

void SnowBallTrigger::onTriggerEnter(Collider& other) {
    if (!isEnable || !isThePlayer(other)) return;
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    Console::info("SnowBallTrigger:{}", isSnowBall);
    isEnable = false;
    SnowBallChangeEvent change(isSnowBall, scaleSize, rollSpeed, player);
    GameEventDispatcher::dispatcherEvent(this, change);
    TutorialManager* tutorial = TutorialManager::instance.get();
    if (!tutorial) return;
    if (isFirstBalance()) {
        tutorial->ShowTutorial(Gesture::River, nullptr);
        // The tilt at this moment is the baseline, so a device already held at an angle does not
        // score a change.
        curHoriz = currentTilt();
        setFirstBalance(false);
        isTutorial = true;
    }
    if (!isSnowBall) tutorial->hideCurTutorialTip();
}

void SnowBallTrigger::onUpdate() {
    if (!isTutorial) return;
    const float tilt = currentTilt();
    // The baseline moves only when a change counts, so slow drift adds up too. From 0, readings of
    // 0.15, 0.25, 0.5 and 0.2 count at the last three, which ends the hint.
    if (std::abs(tilt - curHoriz) > kShakeStep) {
        curHoriz = tilt;
        ++shakeCount;
    }
    if (shakeCount < kShakesToEnd) return;
    if (TutorialManager* tutorial = TutorialManager::instance.get()) tutorial->hideCurTutorialTip();
    isTutorial = false;
}

void OnHitGround::describe(Type<OnHitGround>& type) { type.field("particle", &OnHitGround::particle); }
RIPPLE_TYPE(OnHitGround);

void OnHitGround::onTriggerEnter(Collider& other) {
    Console::info("{}", other.object().name());
    const int ground = layers::find("Ground");
    // A negative index means no such layer, and it must be rejected before a bit mask is built
    // from it.
    if (ground < 0 || other.object().layer() != ground || !particle) return;
    // The ray looks straight down for ground only, which puts the particle on the surface rather
    // than at this object's centre. No hit means no particle.
    if (auto hit = Physics::raycast(object().position(), glm::vec3(0, -1, 0), INFINITY, layers::bit(ground)))
        particle.instantiate(hit->point, glm::quat(1, 0, 0, 0));
}
