/*
 * Turns the player's touch into a fall death: it raises the death event, empties the health value
 * and the health display, calls the player's own death, and last hands over the point where the
 * player comes back. Without a player instance only the event goes out.
 */
#include "run/obstacles/volumes/dead_trigger.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "ui/front/kq_ui_interface.h"

void DeadTrigger::describe(Type<DeadTrigger>& type) {
    type.field("resurrectPosition", &DeadTrigger::resurrectPosition);
}
RIPPLE_TYPE(DeadTrigger);

glm::vec3 DeadTrigger::GetResurrectPosition() const {
    // Turned with the volume but not stretched with its box.
    return object().position() + object().rotation() * resurrectPosition;
}

void DeadTrigger::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Player")) return;
    CharacterGetDeathEvent death(DeathType::Fall);
    GameEventDispatcher::dispatcherEvent(this, death);
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    if (Healthy* life = Healthy::instance.get()) life->setHealthyValue(0);
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->OnPlayerHurt(0);
    player->OnDead(DeathType::Fall);
    // The player keeps a point, not the zone: a child standing where it comes back.
    SceneObject* point = object().findChild("ResurrectPoint");
    // Made at the first fall and found by name at later ones, so the zone keeps one point; its
    // position is set anew each time because the zone may have moved since.
    if (!point) point = &SceneObject::create("ResurrectPoint", &object());
    point->setPosition(GetResurrectPosition());
    player->SetResurrectDistance(point);
}
