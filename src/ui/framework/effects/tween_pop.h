// Entrance and attention effects that replay whenever their object is shown:
// a pop from (0.8, 0.8, 1) to the rest scale. The tweens are tagged with the
// component, which pauses them all before it starts again.
#pragma once

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class TweenPop : public Component {
public:
    static void describe(Type<TweenPop>& type);

    float delay = 0;        ///< Seconds before each pop.
    float duration = 0.8f;  ///< Seconds.
    Ease easeType = Ease::OutElastic;
    float cycleTime = 4;  ///< Seconds between pops unless `oneTime`.
    bool oneTime = true;
    glm::vec3 m_vec3Scale{0};  ///< Rest scale; taken from the object when zero.
    bool autoPlay = true;      ///< Restart on every enable ("auto" in templates).

    void init();
    void init(float delaySeconds) {
        delay = delaySeconds;
        init();
    }
    /// `init` on a pop when there is one (screens hold these as optional).
    static void init(TweenPop* pop) {
        if (pop) pop->init();
    }

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    Routine coroutne_play();
};
