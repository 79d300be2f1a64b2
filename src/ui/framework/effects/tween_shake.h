// Shakes that replay on every enable: of the local position, rotation or
// scale, once or every `cycleTime` seconds, fading out and coming back to the
// rest value. Each kind keeps its own defaults; the loop is shared here.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class Tween;

class TweenShake : public Component {
public:
    static void describe(Type<TweenShake>& type);

    float delay = 0.2f;     ///< Seconds before each shake.
    float duration = 0.3f;  ///< Seconds.
    int vibrato = 50;       ///< Shakes a second.
    float randomess = 90;   ///< Degrees of direction change.
    bool oneTime = false;
    float cycleTime = 4;  ///< Seconds between shakes.

protected:
    /// Puts the rest value back on the object.
    virtual void restore() = 0;
    /// Starts one shake; the caller delays and tags it.
    virtual Tween shake() = 0;
    /// Before each shake: pauses this component's tweens.
    virtual void beforeShake();

private:
    void onEnabled() override;
    Routine coroutne_play();
};
