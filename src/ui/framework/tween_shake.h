// Shakes that replay on every enable: of the local position, rotation or
// scale, once or every `cycleTime` seconds, fading out and coming back to the
// rest value. Each kind keeps its own defaults; the loop is shared.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/method_binding.h"
#include "engine/scene/component.h"

template <class T>
class Type;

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
    /// Starts one shake (already delayed and tagged by the caller).
    virtual class Tween shake() = 0;
    /// Before each shake after the first enable.
    virtual void beforeShake();

private:
    void onEnabled() override;
    Routine coroutne_play();
};

class TweenShakePosition : public TweenShake {
public:
    static void describe(Type<TweenShakePosition>& type);
    TweenShakePosition() { strenth = {15, 15, 0}; }
    glm::vec3 strenth{0};
    glm::vec3 position{0};  ///< Rest local position; taken from the object when zero.

private:
    void onCreated() override;
    void restore() override;
    class Tween shake() override;
};

class TweenShakeRotation : public TweenShake {
public:
    static void describe(Type<TweenShakeRotation>& type);
    glm::vec3 strength{0, 0, 45};    ///< Degrees.
    glm::quat rotation{1, 0, 0, 0};  ///< Rest local rotation; taken from the object when identity.

private:
    void onCreated() override;
    void restore() override;
    class Tween shake() override;
};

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
    class Tween shake() override;
};
