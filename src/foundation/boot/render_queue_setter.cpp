/*
 * Applies the wanted queue once at creation, then again in any update that finds it different from
 * the queue last applied.
 */
#include "foundation/boot/render_queue_setter.h"

#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"

void RenderQueueSetter::describe(Type<RenderQueueSetter>& type) {
    type.field("renderQueue", &RenderQueueSetter::renderQueue);
}
RIPPLE_TYPE(RenderQueueSetter);

void RenderQ::describe(Type<RenderQ>& type) { type.base<RenderQueueSetter>(); }
RIPPLE_TYPE(RenderQ);

void RenderQueueSetter::onCreated() { apply(); }

void RenderQueueSetter::onUpdate() {
    if (renderQueue != PrerenderQueue) apply();
}

void RenderQueueSetter::apply() {
    // Recorded before the renderer is looked up, so an object without one does not repeat the
    // search every frame.
    PrerenderQueue = renderQueue;
    Drawable* renderer = object().getComponent<Drawable>();
    if (Material* own = renderer ? renderer->material() : nullptr) own->setQueue(renderQueue);
}
