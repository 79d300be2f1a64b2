/*
 * Shows the player's first run weapon on the equip road and, when the player touches it, puts the
 * equipment on and announces it. `equip` holds the shown copy and doubles as the state: while it
 * is set no second copy is made, and without it a touch does nothing. Disabling the object removes
 * the copy, so the next enabling can choose again.
 */
#include "run/obstacles/volumes/create_equip_trigger.h"

#include <string>

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/collection/equipment_manage.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/equip_skill.h"
#include "run/track/ground/ground_manager.h"

namespace {

PlayerModelController* playerModel() {
    PlayerControl* player = PlayerControl::Instance();
    return player ? player->characterModelCtrl.get() : nullptr;
}

/// The template of the player's first run weapon; empty when the player has none.
std::string firstWeaponModel() {
    const PlayerModelController* body = playerModel();
    const EquipModeInfo* sets = body ? body->equipModeInfo.get() : nullptr;
    if (!sets || sets->equip_Game.empty()) return {};
    // Template numbers run one above the ids: `equipId` 0 gives "Equipment/Equipment_1".
    return "Equipment/Equipment_" + std::to_string(sets->equip_Game.front().equipId + 1);
}

}  // namespace

void CreateEquipTrigger::describe(Type<CreateEquipTrigger>& type) {
    type.field("equip", &CreateEquipTrigger::equip);
}
RIPPLE_TYPE(CreateEquipTrigger);

void CreateEquipTrigger::onEnabled() {
    const GroundManager* road = GroundManager::Instance();
    if (!road || !road->isEquipRoad || equip) return;
    const std::string model = firstWeaponModel();
    // An empty name means no weapon, and a name may lack a template; either way nothing is shown
    // and the trigger stays idle.
    if (model.empty() || !content::templateExists(model)) return;
    SceneObject& shown = content::instantiate(model, &object());
    shown.setLocalPosition(kShownAt);
    shown.setLocalRotation(glm::quat(1, 0, 0, 0));
    shown.setLocalScale(glm::vec3(kShownScale));
    shown.setActive(true);
    equip = shown;
}

void CreateEquipTrigger::onDisabled() {
    if (SceneObject* shown = equip.get()) destroy(*shown);
    equip.reset();
}

void CreateEquipTrigger::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player") || !equip) return;
    destroy(*equip);
    // Emptied straight away, so a second player collider arriving later finds nothing to take.
    equip.reset();
    if (PlayerModelController* body = playerModel()) body->PutOnEquipInTutorial();
    const PlayerControl* player = PlayerControl::Instance();
    const Character* c = player ? player->character.get() : nullptr;
    // Tells listeners whether the player is riding; false when there is no player or character.
    EquipCreatedEvent created(c && c->isRide);
    GameEventDispatcher::dispatcherEvent(this, created);
}
