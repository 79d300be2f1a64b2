/*
 * Turns trigger contacts into pickups: a head reports to PowerupManager, which may start the ride
 * within that same call, and each pickup then switches itself off.
 */
#include "run/modes/boat/ride_heads.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/modes/boat/powerup_manager.h"

void SharkRide::describe(Type<SharkRide>&) {}
RIPPLE_TYPE(SharkRide);

void DolphinRide::describe(Type<DolphinRide>&) {}
RIPPLE_TYPE(DolphinRide);

void PowerUp::describe(Type<PowerUp>&) {}
RIPPLE_TYPE(PowerUp);

void SharkRide::onTriggerEnter(Collider&) {
    if (PowerupManager* manager = PowerupManager::instance.get()) manager->GetRideSharkProp();
    object().setActive(false);
}

void DolphinRide::onTriggerEnter(Collider&) {
    if (PowerupManager* manager = PowerupManager::instance.get()) manager->GetRideDolphinProp();
    object().setActive(false);
}

void PowerUp::onTriggerEnter(Collider& other) {
    // Contacts from objects without the Player tag leave it in place.
    if (other.object().hasTag("Player")) object().setActive(false);
}
