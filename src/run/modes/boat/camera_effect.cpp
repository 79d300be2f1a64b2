/*
 * Plays a lens splash as one timed fade. CamEffect shows the plane and restarts the fade; onUpdate
 * then moves `time` up and back down and hides the plane once it reaches zero. `time` is both the
 * fade's clock and the alpha written into the tint, so the two speeds are alpha per second.
 * `Enabled` says that a fade is running and `Timer` which way it goes.
 */
#include "run/modes/boat/camera_effect.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "run/core/camera/camera_effect_plane.h"
#include "run/core/graphics/quality_manager.h"

void CameraEffect::describe(Type<CameraEffect>& type) {
    type.field("TempColor", &CameraEffect::TempColor);
    type.field("AppearSpeed", &CameraEffect::AppearSpeed);
    type.field("DisappearSpeed", &CameraEffect::DisappearSpeed);
    type.field("maxAlpha", &CameraEffect::maxAlpha);
    type.field("camPlane", &CameraEffect::camPlane);
    type.field("Sun", &CameraEffect::Sun);
    type.method("CamEffect", &CameraEffect::CamEffect);
}
RIPPLE_TYPE(CameraEffect);

void CameraEffect::onCreated() {
    instance = this;
    if (DropletMat) DropletMat->setColor("_TintColor", TempColor);
}

void CameraEffect::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void CameraEffect::onStart() {
    // The droplet plane's own material serves when none is given.
    if (!DropletMat)
        if (CameraEffectPlane* plane = camPlane.get()) DropletMat = plane->WaterDropletMat;
    if (QualityManager::isLow)
        if (SceneObject* sun = Sun.get()) sun->setActive(false);
}

SceneObject* CameraEffect::droplet() const {
    CameraEffectPlane* plane = camPlane.get();
    return plane ? plane->WaterDroplet.get() : nullptr;
}

// A call during a fade starts it again from alpha 0 instead of stacking a second one.
void CameraEffect::CamEffect() {
    if (!WaterDroplets.empty()) {
        ID = Random::range(0, static_cast<int>(WaterDroplets.size()));
        if (DropletMat) DropletMat->setTexture("_MainTex", WaterDroplets[static_cast<size_t>(ID)]);
    }
    if (SceneObject* plane = droplet()) plane->setActive(true);
    Enabled = true;
    Timer = true;
    time = 0;
}

void CameraEffect::onUpdate() {
    const float dt = Time::delta();
    if (Enabled) {
        // With the defaults the alpha climbs by 4 a second and reaches 0.5 after about 0.125 s,
        // then falls by 0.4 a second for about 1.25 s. The clamp at the end holds `time` at 1, so
        // a `maxAlpha` above 1 would never start the fade-out.
        if (time >= maxAlpha) {
            Timer = false;
            time -= dt * DisappearSpeed;
        } else {
            time += Timer ? dt * AppearSpeed : -dt * DisappearSpeed;
        }
        if (time <= 0) {
            Enabled = false;
            Timer = true;
            if (SceneObject* plane = droplet()) plane->setActive(false);
        }
        TempColor.w = time;
        if (DropletMat) DropletMat->setColor("_TintColor", TempColor);
    } else {
        Timer = true;
    }
    time = std::clamp(time, 0.0f, 1.0f);
}
