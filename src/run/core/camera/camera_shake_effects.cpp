/*
 * Keeps one timed shake at a time: a request stores its length and strength, and the update spends
 * them frame by frame until the time is up. The light, medium and heavy entries all end in
 * ShakeCamera, the heavy one by way of the distance falloff, so a later request takes over a
 * running shake instead of adding to it. Without a CameraFollow on the same object the timing
 * still runs, but no offset is written.
 */
#include "run/core/camera/camera_shake_effects.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "run/core/camera/camera_follow.h"

namespace {

// The shake's directions come from a sequence of its own: a shake is only seen, and
// the game's generator (which lays the road and moves the rivals) must not hear of it.
float ownRandom(float min, float max) {
    // Xorshift needs a non-zero state, as zero would map to itself for ever.
    static uint32_t state = 2463534242u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, so the fraction runs from 0 to 1 with both ends
    // included.
    return min + (max - min) * float(state >> 8) / float((1u << 24) - 1);
}

// An even height z and an even angle spread the directions evenly over the sphere.
glm::vec3 onUnitSphere() {
    const float z = ownRandom(-1.0f, 1.0f);
    const float a = ownRandom(0.0f, 2 * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

void CameraShakeEffects::describe(Type<CameraShakeEffects>& type) {
    type.field("shakeAmplitudeCurve", &CameraShakeEffects::shakeAmplitudeCurve);
    type.field("distanceAmplitudeCurve", &CameraShakeEffects::distanceAmplitudeCurve);
    type.method("LightCameraShake", &CameraShakeEffects::LightCameraShake);
    type.method("MediumCameraShake", &CameraShakeEffects::MediumCameraShake);
    type.method("HeavyCameraShake", &CameraShakeEffects::HeavyCameraShake);
}
RIPPLE_TYPE(CameraShakeEffects);

void CameraShakeEffects::onStart() { cam = object().getComponent<CameraFollow>(); }

void CameraShakeEffects::ShakeCamera(float intensity, float length, bool) {
    shakeLength = length;
    shakeIntensity = intensity;
    shaking = true;
    timeCounter = 0;
}

void CameraShakeEffects::ShakeCameraByDistance(glm::vec3 source, float maxDistance, float intensity,
                                               float length) {
    const float d = math::distance(object().position(), source);
    // At 50 units of a 200 unit range the curve is read at 0.25; anything beyond the range reads
    // it at 1.
    const float a = distanceAmplitudeCurve.evaluate(math::clamp01(d / maxDistance));
    ShakeCamera(intensity * a, length, false);
}

void CameraShakeEffects::onUpdate() {
    CameraFollow* rig = cam.get();
    if (!shaking) {
        // `target` is kept: the next shake eases on from it.
        if (rig) rig->shakeOffset = glm::vec3(0);
        return;
    }
    const float dt = Time::delta();
    timeCounter += dt;
    const float e = shakeAmplitudeCurve.evaluate(timeCounter / shakeLength);
    // The smoothing time is two frames, 0.04 s at a frame of 0.02 s, which softens the jump
    // between one random direction and the next.
    target = math::smoothDamp(target, onUnitSphere() * (shakeIntensity * e), tVel, 2 * dt, dt);
    // The frame that passes the end still writes its offset; the next update clears it.
    if (timeCounter > shakeLength) shaking = false;
    if (rig) rig->shakeOffset = target;
}
