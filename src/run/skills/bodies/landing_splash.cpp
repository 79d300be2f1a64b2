/*
 * Compares the runner's jump and bounce flags with those of the previous update and replays the
 * splash when they drop.
 */
#include "run/skills/bodies/landing_splash.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"

void LandingSplash::describe(Type<LandingSplash>& type) {
    type.field("splash", &LandingSplash::splash).required();
}
RIPPLE_TYPE(LandingSplash);

void LandingSplash::onUpdate() {
    const CharacterControl* runner = getComponent<CharacterControl>();
    const Character* c = runner ? runner->character.get() : nullptr;
    const bool up = c && (c->isJump || c->isBounce);
    if (c && wasUp && !up && !c->isFly && Master::IsGameRun())
        if (SceneObject* o = splash.get()) {
            // Switching it off first restarts a splash still active from the last landing.
            o->setActive(false);
            o->setActive(true);
        }
    wasUp = up;
}
