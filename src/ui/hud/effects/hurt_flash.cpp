/*
 * Play() finds the one live edge through the static `instance`, and flash() shows it and restarts
 * its fade.
 */
#include "ui/hud/effects/hurt_flash.h"

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void HurtFlash::describe(Type<HurtFlash>& type) {
    type.field("duration", &HurtFlash::duration);
    type.field("strength", &HurtFlash::strength);
    type.method("Play", &HurtFlash::Play);
}
RIPPLE_TYPE(HurtFlash);

void HurtFlash::onCreated() {
    instance = this;
    object().setActive(false);
}

void HurtFlash::onDestroyed() {
    // An edge created later may have taken the slot, so only its own entry is cleared.
    if (instance == this) instance = nullptr;
}

void HurtFlash::Play() {
    if (HurtFlash* edge = instance.get()) edge->flash();
}

void HurtFlash::flash() {
    // A fade still running would hide the edge at its end, in the middle of the new flash.
    tween::kill(*this);
    Ref<SceneObject> self(&object());
    self->setActive(true);
    if (Graphic* edge = self->getComponent<Graphic>()) edge->color.w = strength;
    tween::fade(self, 0, duration).ease(Ease::InQuad).unscaled().id(*this).onComplete([self] {
        if (self) self->setActive(false);
    });
}
