// The start and the step that the kinds which step one value of an object
// (its scale, its position) share: a phase runs from one end towards the
// other by a step that grows each step, and its kind says when it arrives.
#pragma once

#include <glm/glm.hpp>

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/anima/kq_animation.h"

namespace kq_steps {

/// The value a kind animates.
struct Scale {
    static glm::vec3 get(const SceneObject& object) { return object.localScale(); }
    static void set(SceneObject& object, glm::vec3 value) { object.setLocalScale(value); }
};
struct Position {
    static glm::vec3 get(const SceneObject& object) { return object.localPosition(); }
    static void set(SceneObject& object, glm::vec3 value) { object.setLocalPosition(value); }
};

/// A kind's members for the running phase.
struct Phase {
    glm::vec3& origin;
    glm::vec3& destination;
    glm::vec3& current;
    glm::vec3& direct;  ///< Unit, origin to destination.
    float& speed;       ///< A step.
};

/// Origin and destination of the phase: an intro runs start to end, an outro
/// back; in any other state they stay.
inline void phaseEnds(AnimaStatus status, glm::vec3 start, glm::vec3 end, glm::vec3& origin,
                      glm::vec3& destination) {
    if (status == AnimaStatus::INTRO) {
        origin = start;
        destination = end;
    } else if (status == AnimaStatus::OUTRO) {
        origin = end;
        destination = start;
    }
}

/// Begins a phase at its origin with the start speed; `target` may be null.
template <class Value>
void begin(AnimaStatus status, glm::vec3 start, glm::vec3 end, float startSpeed, SceneObject* target,
           Phase phase) {
    phaseEnds(status, start, end, phase.origin, phase.destination);
    phase.current = phase.origin;
    phase.speed = startSpeed;
    phase.direct = math::normalize(phase.destination - phase.origin);
    if (target) Value::set(*target, phase.origin);
}

/// One step: the speed grows by `accelerate` and the value moves by it. True
/// when `arrived(value)` holds for the new value, which then stands at the
/// destination.
template <class Value, class Arrived>
bool step(SceneObject& target, float accelerate, Phase phase, Arrived arrived) {
    phase.speed *= 1 + accelerate;
    const glm::vec3 candidate = Value::get(target) + phase.direct * phase.speed;
    phase.current = candidate;
    const bool done = arrived(candidate);
    Value::set(target, done ? phase.destination : candidate);
    return done;
}

}  // namespace kq_steps
