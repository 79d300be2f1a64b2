// Shakes the local scale and tells `m_event` when each shake completes.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/method_binding.h"
#include "ui/framework/effects/tween_shake.h"

class TweenShakeScale : public TweenShake {
public:
    static void describe(Type<TweenShakeScale>& type);
    TweenShakeScale() {
        duration = 1.5f;
        vibrato = 7;
        delay = 0.3f;
    }
    glm::vec3 strength{0.5f};
    std::vector<MethodBinding> m_event;  ///< Raised when a shake completes.
    glm::vec3 m_vec3Scale{0};            ///< Rest scale; taken from the object when zero.

private:
    void onCreated() override;
    void restore() override;
    void beforeShake() override { restore(); }
    Tween shake() override;
};
