// A grow-in that replays on every enable: from `m_scaleFrom` to the rest
// scale (or the other way when not `beForm`), played `loopNum` times.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/data/method_binding.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class TweenScale : public Component {
public:
    static void describe(Type<TweenScale>& type);

    float delayTime = 0;  ///< Seconds.
    bool beForm = true;
    glm::vec3 m_scaleFrom{0};
    float duration = 0.8f;  ///< Seconds.
    Ease m_ease = Ease::OutElastic;
    int loopNum = 1;
    std::vector<MethodBinding> m_eventStart;
    std::vector<MethodBinding> m_eventComplete;
    glm::vec3 m_scale3{0};  ///< Rest scale; taken from the object when zero.

    void init();

private:
    void onCreated() override;
    void onEnabled() override { init(); }
};
