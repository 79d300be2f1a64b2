/*
 * Hangs its object on the main camera and switches a trail renderer on and off, so the trail moves
 * with the view.
 */
#include "run/modes/melon/screen_line_render.h"

#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/trail_renderer.h"
#include "engine/scene/scene_object.h"

void ScreenLineRender::describe(Type<ScreenLineRender>& type) {
    type.field("trail", &ScreenLineRender::trail);
}
RIPPLE_TYPE(ScreenLineRender);

void ScreenLineRender::startTrail() {
    if (Camera* eye = Camera::main()) {
        object().setParent(&eye->object(), false);
        object().setLocalPosition({0, 0, kDepth});
    }
    if (!trail) trail = getComponent<TrailRenderer>();
    if (TrailRenderer* t = trail.get()) t->setEnabled(true);
    isStart = true;
}

void ScreenLineRender::stopTrail() {
    if (TrailRenderer* t = trail.get()) t->setEnabled(false);
}

void ScreenLineRender::destroyThis() {
    isStart = false;
    // Destroyed on its own, because a trail that was already set may sit on another object than
    // this one.
    if (TrailRenderer* t = trail.get()) destroy(*t);
    destroy(object());
}
