// Shakes the local rotation (strength in degrees).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include "ui/framework/effects/tween_shake.h"

class TweenShakeRotation : public TweenShake {
public:
    static void describe(Type<TweenShakeRotation>& type);
    glm::vec3 strength{0, 0, 45};    ///< Degrees.
    glm::quat rotation{1, 0, 0, 0};  ///< Rest local rotation; taken from the object when identity.

private:
    void onCreated() override;
    void restore() override;
    Tween shake() override;
};
