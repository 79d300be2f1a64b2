// Turns shake requests into the rig's `shakeOffset`: each frame of a shake the
// offset eases towards a random direction scaled by the amplitude curve, and
// is zero between shakes.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class CameraFollow;
template <class T>
class Type;

class CameraShakeEffects : public Component {
public:
    static void describe(Type<CameraShakeEffects>& type);

    Curve shakeAmplitudeCurve;     ///< amplitude over the shake's normalised time
    Curve distanceAmplitudeCurve;  ///< factor over normalised distance from the source
    Ref<CameraFollow> cam;         ///< the rig's follow, taken on the first frame
    float timeCounter = 0;         ///< seconds since the shake started
    float shakeLength = 0;         ///< seconds
    float shakeIntensity = 0;      ///< peak offset length, units
    glm::vec3 target{0};
    glm::vec3 tVel{0};
    bool shaking = false;

    /// A new request restarts the time and replaces intensity and length.
    void ShakeCamera(float intensity, float length, bool vibrate = false);
    void LightCameraShake(float length) { ShakeCamera(0.2f, length, false); }
    void MediumCameraShake(float length) { ShakeCamera(0.75f, length, false); }
    void HeavyCameraShake(float length) { ShakeCameraByDistance(glm::vec3(0), 200, 1, length); }
    /// Weakened by the rig's distance from `source` over `maxDistance`.
    void ShakeCameraByDistance(glm::vec3 source, float maxDistance, float intensity, float length);

private:
    void onStart() override;
    void onUpdate() override;
};
