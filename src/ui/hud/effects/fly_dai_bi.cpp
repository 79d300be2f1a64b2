/*
 * Hides a token's sprite and destroys the whole token once its flash has had time to play.
 */
#include "ui/hud/effects/fly_dai_bi.h"

#include "engine/data/type.h"
#include "engine/render/renderers/particle_system.h"

void FlyDaiBi::describe(Type<FlyDaiBi>& type) { type.method("FlyAniEnd", &FlyDaiBi::FlyAniEnd); }
RIPPLE_TYPE(FlyDaiBi);

void FlyDaiBi::FlyAniEnd() { start(end()); }

Routine FlyDaiBi::end() {
    if (SceneObject* sprite = object().findChild("daibi_sprite")) sprite->setActive(false);
    float flash = 0;
    if (SceneObject* light = object().findChild("flashlight"))
        if (ParticleSystem* particles = light->getComponent<ParticleSystem>()) flash = particles->duration;
    // The flash's particle duration sets the wait; without the child or its particle system it is
    // 0.
    co_await seconds(flash);
    destroy(object());
}
