#include "foundation/sorvik/trail_renderer_clear.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/render/renderers/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

/// The duration that wipes the old points within a step.
constexpr float kWipeSeconds = 0.01f;
/// How long the wipe lasts before the trail's own duration comes back.
constexpr float kWipeHold = 0.02f;

}  // namespace

void TrailRendererClear::describe(Type<TrailRendererClear>& type) {
    type.field("time", &TrailRendererClear::time);
    type.field("isUpdate", &TrailRendererClear::isUpdate);
    type.field("hideTime", &TrailRendererClear::hideTime);
}
RIPPLE_TYPE(TrailRendererClear);

void TrailRendererClear::onCreated() {
    rend = object().getComponent<TrailRenderer>();
    if (!rend) {
        setEnabled(false);
        return;
    }
    time = rend->time;
    isUpdate = false;
}

void TrailRendererClear::onDisabled() {
    isUpdate = false;
    hideTime = static_cast<float>(Time::now());
}

void TrailRendererClear::onEnabled() {
    if (!rend) return;
    float now = static_cast<float>(Time::now());
    // Back while the old trail could still show.
    if (time > now - hideTime) {
        rend->time = kWipeSeconds;
        isUpdate = true;
        hideTime = now - time + kWipeHold;
    }
}

void TrailRendererClear::onUpdate() {
    if (!isUpdate || !rend) return;
    if (time < static_cast<float>(Time::now()) - hideTime) {
        rend->time = time;
        isUpdate = false;
    }
}
