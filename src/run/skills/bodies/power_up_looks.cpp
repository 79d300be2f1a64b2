/*
 * Polls the power-up state each frame and switches the two looks to match, so nothing has to tell
 * this component when a power-up starts or ends.
 */
#include "run/skills/bodies/power_up_looks.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_flags.h"

namespace {
// Compares with the current state first, so setActive runs on a change and not every frame; an
// unset look is skipped.
void show(const Ref<SceneObject>& look, bool on) {
    if (SceneObject* o = look.get(); o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

void PowerUpLooks::describe(Type<PowerUpLooks>& type) {
    type.field("magnetLook", &PowerUpLooks::magnetLook);
    type.field("doubleCoinLook", &PowerUpLooks::doubleCoinLook);
}
RIPPLE_TYPE(PowerUpLooks);

void PowerUpLooks::onUpdate() {
    const CharacterControl* runner = getComponent<CharacterControl>();
    const Character* c = runner ? runner->character.get() : nullptr;
    const PlayerFlags* flags = PlayerFlags::instance.get();
    show(magnetLook, c && c->isMagnet);
    // The double coin flag is global, so the IsPlayer test keeps the glow off other runners.
    show(doubleCoinLook, flags && flags->isDoubleCoin && runner && runner->IsPlayer());
}
