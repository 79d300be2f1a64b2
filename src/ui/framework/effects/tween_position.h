// A fly-in that replays on every enable: from `m_vec3From` (an offset from
// the rest position when `beOffestPos`) to the rest position, or the other
// way when not `beMoveForm`.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/data/method_binding.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class TweenPosition : public Component {
public:
    static void describe(Type<TweenPosition>& type);

    float delayTime = 0;  ///< Seconds.
    bool beOffestPos = false;
    bool beMoveForm = true;
    glm::vec3 m_vec3From{0, -1280, 0};
    float duration = 0.8f;  ///< Seconds.
    Ease m_ease = Ease::OutElastic;
    std::vector<MethodBinding> m_eventStart;
    std::vector<MethodBinding> m_eventComplete;
    glm::vec3 m_vec3{0};  ///< Rest local position; taken from the object when zero.

    void init();

private:
    void onCreated() override;
    void onEnabled() override { init(); }
};
