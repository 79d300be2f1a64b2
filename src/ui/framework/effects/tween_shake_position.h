// Shakes the local position.
#pragma once

#include <glm/glm.hpp>
#include "ui/framework/effects/tween_shake.h"

class TweenShakePosition : public TweenShake {
public:
    static void describe(Type<TweenShakePosition>& type);
    TweenShakePosition() { strenth = {15, 15, 0}; }
    glm::vec3 strenth{0};
    glm::vec3 position{0};  ///< Rest local position; taken from the object when zero.

private:
    void onCreated() override;
    void restore() override;
    Tween shake() override;
};
