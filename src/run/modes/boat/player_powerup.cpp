/*
 * Seats the boat assembly on a mount's head and brings it back, and hangs or removes the shield
 * bubble. PowerupManager drives it: this object registers there on start, the manager calls in
 * when a power-up begins or runs out, and the bubble and mounts come from the manager's Create
 * calls. The first ride saves the assembly's parent and local pose, the dismount restores them,
 * and mounted_ guards both ends. The per-frame work only switches the mount's splash.
 */
#include "run/modes/boat/player_powerup.h"

#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/core/game/game_control.h"
#include "run/core/graphics/quality_manager.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_flags.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/modes/boat/powerup_manager.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/humans/humans_anims.h"

void PlayerPowerup::describe(Type<PlayerPowerup>& type) {
    type.field("ship", &PlayerPowerup::ship);
    type.field("shipControl", &PlayerPowerup::shipControl);
    type.field("rider", &PlayerPowerup::rider);
    type.field("boardName", &PlayerPowerup::boardName);
}
RIPPLE_TYPE(PlayerPowerup);

namespace {
// Local offsets: the shield and the mount are measured from the ship (or this object without one),
// the rider from the mount's head.
const glm::vec3 kShieldAt{0, 1.24f, 0};
const glm::vec3 kMountAt{0, -0.5f, 0};
const glm::vec3 kRiderAt{-0.578842f, -1.44f, 0};
const glm::vec3 kRiderAngles{-8.873444f, 101.9415f, 178.1065f};
}  // namespace

void PlayerPowerup::onStart() {
    // The manager reaches the player's side only through this reference; while it is unset, flags
    // and timers still change but nothing is hung or seated.
    if (PowerupManager* manager = PowerupManager::instance.get()) manager->powerUp = this;
    if (!shipControl) shipControl = getComponent<ShipsControl>();
    SorvikLog::Log("PlayerPowerup");
}

SceneObject& PlayerPowerup::assembly() {
    if (SceneObject* seated = rider.get()) return *seated;
    ShipsControl* ships = shipControl.get();
    return ships ? ships->object() : object();
}

SceneObject* PlayerPowerup::boat() {
    if (!boardName.empty()) return PlayerModelController::FindChildByName(&assembly(), boardName);
    ShipsControl* ships = shipControl.get();
    return ships ? ships->Boat.get() : nullptr;
}

void PlayerPowerup::EquipShield() {
    PowerupManager* manager = PowerupManager::instance.get();
    // Equipping again while a bubble exists reuses it; DestroyShield clears the reference, so the
    // next shield gets a new one.
    if (!shield && manager) shield = manager->CreateBubbleShield();
    SceneObject* bubble = shield.get();
    if (!bubble) return;
    bubble->setParent(ship ? ship.get() : &object(), false);
    bubble->setLocalPosition(kShieldAt);
    bubble->setLocalRotation({1, 0, 0, 0});
    bubble->setActive(true);
}

void PlayerPowerup::DestroyShield() {
    if (SceneObject* bubble = shield.get()) destroy(*bubble);
    shield = nullptr;
}

void PlayerPowerup::RideShark() {
    PowerupManager* manager = PowerupManager::instance.get();
    if (!shark && manager) shark = manager->CreateSharkRide();
    // Seat the assembly on the new mount before destroying the other one: during a swap it still
    // hangs under the old mount's head and would be destroyed with it.
    ride(shark.get());
    if (SceneObject* other = dolphin.get()) destroy(*other);
    dolphin = nullptr;
}

void PlayerPowerup::RideDolphin() {
    PowerupManager* manager = PowerupManager::instance.get();
    if (!dolphin && manager) dolphin = manager->CreateDolphinRide();
    ride(dolphin.get());
    if (SceneObject* other = shark.get()) destroy(*other);
    shark = nullptr;
}

void PlayerPowerup::ride(SceneObject* mount) {
    if (!mount) return;
    mount->setParent(ship ? ship.get() : &object(), false);
    mount->setLocalPosition(kMountAt);
    mount->setLocalRotation({1, 0, 0, 0});
    mount->setActive(true);
    rideWaterObj = mount->findChild(kSplash);
    if (SceneObject* splash = rideWaterObj.get()) splash->setActive(!QualityManager::isLow);
    SceneObject* head = mount->findChild(kHeadPath);
    // Without a head the mount is shown, but the assembly stays where it is and mounted_ is left
    // unchanged.
    if (!head) return;
    SceneObject& rider = assembly();
    // Where the assembly goes back to when the ride ends; a ride that replaces
    // another keeps the place from before the first.
    if (!mounted_) {
        formerParent_ = rider.parent();
        formerPosition_ = rider.localPosition();
        formerRotation_ = rider.localRotation();
    }
    mounted_ = true;
    if (SceneObject* hull = boat()) hull->setActive(false);
    rider.setParent(head, false);
    rider.setLocalPosition(kRiderAt);
    rider.setLocalRotation(math::euler(kRiderAngles));
    setHumansState(static_cast<int>(humansState::RideShark));
}

void PlayerPowerup::dismount() {
    // A second call does nothing, so the saved place is restored once per ride, however many
    // mounts were swapped in between.
    if (!mounted_) return;
    mounted_ = false;
    SceneObject& rider = assembly();
    // The saved position and rotation are local to the former parent, so it has to be back in
    // place when they are applied.
    rider.setParent(formerParent_.get(), false);
    rider.setLocalPosition(formerPosition_);
    rider.setLocalRotation(formerRotation_);
    formerParent_ = nullptr;
    if (SceneObject* hull = boat()) hull->setActive(true);
    setHumansState(static_cast<int>(humansState::Game));
}

void PlayerPowerup::setHumansState(int state) {
    // A legacy human model has the component; a role model's animator takes its ride pose, and
    // runs again after it.
    if (HumansAnims* humans = assembly().getComponentInChildren<HumansAnims>(Inactive::Include)) {
        humans->HumansState = static_cast<humansState>(state);
        return;
    }
    if (PlayerModelController* body = assembly().getComponentInChildren<PlayerModelController>())
        if (AnimatorControl* animator = body->aniControl.get()) {
            if (static_cast<humansState>(state) == humansState::RideShark)
                animator->playRide(-1);
            else
                animator->SetTrigger("IsRunning");
        }
}

void PlayerPowerup::onUpdate() {
    SceneObject* splash = rideWaterObj.get();
    if (!splash || QualityManager::isLow) return;
    PendraBoatControl* boat = PendraBoatControl::instance.get();
    PlayerFlags* flags = PlayerFlags::instance.get();
    // A jump hides the splash, and it returns after landing only while isRideShark is set, which
    // the manager does for both kinds of mount. On low quality this is never reached, so the
    // splash stays off as ride() left it.
    if (boat && boat->IfJump)
        splash->setActive(false);
    else if (flags && flags->isRideShark)
        splash->setActive(true);
}
