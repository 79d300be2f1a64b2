/*
 * Registers the light's two colours and, on enabling, assigns the light as the current world's
 * sun.
 */
#include "engine/render/light.h"

#include "engine/data/type.h"
#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

void Light::describe(Type<Light>& type) {
    type.field("color", &Light::color);
    type.field("shade", &Light::shade);
}
RIPPLE_TYPE(Light);

void Light::onEnabled() { World::current().service<RenderScene>().sun = this; }
