/*
 * Dresses a skill's pet copy in the look of the player's current pet level and reports when the
 * copy ends. Enabling places the copy through the base and shows one dress; SetTrackID later sets
 * its lane and the end callback, which OnSkillDestroy calls before it destroys the object.
 */
#include "run/skills/objects/skill_pet.h"

#include <string>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/ships_control.h"

namespace {
/// The player's pet model, whose dress a copy wears.
const PetModelController* petModel() {
    PlayerControl* player = PlayerControl::Instance();
    const ShipsControl* ship =
        player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
    return ship ? ship->petModelCtrl.get() : nullptr;
}
}  // namespace

void SkillPet::describe(Type<SkillPet>& type) { type.base<SkillBase>(); }
RIPPLE_TYPE(SkillPet);

void SkillPet::onEnabled() {
    Initalization();
    const PetModelController* model = petModel();
    // The looks are gathered once and kept, so later enablings only change which one shows. A
    // maxSkinCount of 3 gives four entries, levels 0 to 3.
    if (!dressed_) {
        dressed_ = true;
        SceneObject* look = object().childCount() > 0 ? object().child(0) : nullptr;
        const int levels = model ? model->maxSkinCount : 0;
        for (int i = 0; i <= levels; ++i)
            petDress.emplace_back(look ? PetModelController::dressOf(*look, i) : nullptr);
    }
    const int level = model ? model->petLevel : 0;
    for (size_t i = 0; i < petDress.size(); ++i)
        if (SceneObject* dress = petDress[i].get()) dress->setActive(int(i) == level);
}

void SkillPet::SetTrackID(int lane, RemoveSkillPet evt) {
    trackId = lane;
    removeEvent = std::move(evt);
    Initalization();
}

void SkillPet::OnSkillDestroy() {
    if (RemoveSkillPet call = std::move(removeEvent)) {
        // A moved-from std::function has no guaranteed state, so it is emptied by hand before the
        // handler runs.
        removeEvent = nullptr;
        call(&object());
    }
    destroy(object());
}
