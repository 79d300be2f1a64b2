/*
 * Moves a darkness value towards its target on each update, turns it into a colour between white
 * and black, and on the late update passes that colour through the material to the scene's screen
 * tint.
 */
#include "run/core/graphics/screen_effects.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

void ScreenEffects::describe(Type<ScreenEffects>& type) {
    type.field("shader", &ScreenEffects::shader);
    type.method("StartIn", &ScreenEffects::StartIn);
    type.method("StartOut", &ScreenEffects::StartOut);
}
RIPPLE_TYPE(ScreenEffects);

Material& ScreenEffects::material() {
    if (!curMaterial) curMaterial = std::make_shared<Material>(shader);
    return *curMaterial;
}

void ScreenEffects::onUpdate() {
    // Each step covers a share of what is left: from 0 towards 1 with a delta of 0.1, the value
    // goes to 0.1 and then 0.19.
    darkPercent = math::lerp(darkPercent, targetPercent, Time::delta());
    color = math::lerp(glm::vec4(1), glm::vec4(0, 0, 0, 1), darkPercent);
}

void ScreenEffects::onLateUpdate() {
    // The picture is drawn through the material: the renderer multiplies it by the screen tint.
    if (shader.empty()) return;
    material().setColor("_Color", color);
    World::current().service<RenderScene>().environment.screenTint = material().getVector("_Color");
}

void ScreenEffects::onDisabled() {
    curMaterial.reset();
    // The tint lives in the scene's environment, so the last dark value would stay on the picture
    // without this.
    if (!shader.empty()) World::current().service<RenderScene>().environment.screenTint = glm::vec4(1);
}
