// Tweens: values moved over time, for motion that needs no clip.
//
//     co_await tween::moveLocalY(model, -2, 0.3f).ease(Ease::InCubic);
//     tween::scale(icon, 1.2f, 0.2f).loops(2, LoopType::Yoyo).id(*this);
//     tween::pause(*this);                       // every tween tagged with this component
//     Sequence s = tween::sequence();
//     s.append(tween::moveX(a, 3, 1)).join(tween::fade(a, 0, 1)).appendCallback([] { ... });
//
// A tween starts in the step it is made: the step's tween pass (after
// routines and delayed calls) reads the start value and advances it by the
// step's game time (unscaled with `.unscaled()`). It runs while its target is
// inactive and dies, silently, with it. By default it eases OutQuad, plays
// once and is killed when complete. A `Tween` is a handle: copies share the
// tween, and it stays safe to use after the tween is gone (calls do nothing).
// A callback that throws is a fault of that call only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class Curve;
class SceneObject;

enum class LoopType : uint8_t {
    Restart,      ///< Each loop starts again from the start value.
    Yoyo,         ///< Every other loop runs back.
    Incremental,  ///< Each loop goes on from where the last ended.
};

template <class E>
class Enum;
void describe(Enum<LoopType>& e);

namespace tween_detail {
struct Core;
}

class Tween {
public:
    Tween() = default;

    // Settings; each returns the tween for chaining.
    Tween& ease(Ease curve);
    /// Progress 0..1 through `curve` (time 0..1 to value 0..1).
    Tween& ease(const Curve& curve);
    /// Seconds before the first loop.
    Tween& delay(float seconds);
    /// `count` loops, -1 for ever.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    /// Plays from the given value to the one the target has now, which it takes at once.
    Tween& from();
    /// The given value is an offset from the start value.
    Tween& relative();
    /// Tags for `kill`, `pause` and the like.
    Tween& id(std::string name);
    Tween& id(const Object& owner);
    /// Also dies with `owner` (value tweens over a component's fields).
    Tween& link(const Object& owner);
    Tween& unscaled(bool unscaledTime = true);
    /// False keeps a complete tween for `rewind` and `restart`.
    Tween& autoKill(bool kill);
    Tween& onStart(std::function<void()> call);
    Tween& onUpdate(std::function<void()> call);
    Tween& onComplete(std::function<void()> call);

    // Control.
    void pause();
    void play();
    /// Back to the start values, paused.
    void rewind();
    /// From the start, playing.
    void restart();
    /// Jumps to the end (of the current loop when it loops for ever) and completes.
    void complete();
    /// Removes it; with `complete`, jumps to the end first.
    void kill(bool complete = false);

    /// Not yet killed.
    bool active() const;
    bool isPlaying() const;
    bool isComplete() const;
    /// Seconds of one loop, or of all of them (infinite for endless loops); delay excluded.
    float duration(bool includeLoops = true) const;
    /// Seconds played, delay included.
    float elapsed() const;

    explicit operator bool() const { return active(); }
    /// A routine waits until the tween completes or dies.
    operator Wait() const;

protected:
    explicit Tween(std::shared_ptr<tween_detail::Core> core) : core_(std::move(core)) {}
    friend class Sequence;
    friend struct tween_detail::Core;
    std::shared_ptr<tween_detail::Core> core_;

public:
    /// For the factories.
    static Tween wrap(std::shared_ptr<tween_detail::Core> core) { return Tween(std::move(core)); }
    const std::shared_ptr<tween_detail::Core>& core() const { return core_; }
};

/// Tweens and callbacks on one time line. Tweens added to it leave the top
/// level: the sequence plays them.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// After everything so far.
    Sequence& append(Tween tween);
    /// At the start of the last one appended (or joined).
    Sequence& join(Tween tween);
    /// At `seconds` from the start.
    Sequence& insert(float seconds, Tween tween);
    /// Before everything, moving the rest later.
    Sequence& prepend(Tween tween);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> call);
    Sequence& insertCallback(float seconds, std::function<void()> call);

    /// For the factory.
    explicit Sequence(std::shared_ptr<tween_detail::Core> core) : Tween(std::move(core)) {}
};

namespace tween {

/// World position.
Tween move(const Ref<SceneObject>& target, glm::vec3 to, float duration);
Tween moveX(const Ref<SceneObject>& target, float to, float duration);
Tween moveY(const Ref<SceneObject>& target, float to, float duration);
Tween moveZ(const Ref<SceneObject>& target, float to, float duration);
/// Local position.
Tween moveLocal(const Ref<SceneObject>& target, glm::vec3 to, float duration);
Tween moveLocalX(const Ref<SceneObject>& target, float to, float duration);
Tween moveLocalY(const Ref<SceneObject>& target, float to, float duration);
Tween moveLocalZ(const Ref<SceneObject>& target, float to, float duration);
/// Local position in `jumps` arcs `height` high (world units); the ease acts on the way, not the arcs.
Tween jumpLocal(const Ref<SceneObject>& target, glm::vec3 to, float height, int jumps, float duration);
Tween jump(const Ref<SceneObject>& target, glm::vec3 to, float height, int jumps, float duration);
/// Local scale.
Tween scale(const Ref<SceneObject>& target, glm::vec3 to, float duration);
Tween scale(const Ref<SceneObject>& target, float to, float duration);
Tween scaleX(const Ref<SceneObject>& target, float to, float duration);
Tween scaleY(const Ref<SceneObject>& target, float to, float duration);
/// Euler degrees, interpolated as angles (a turn of 360 spins once).
Tween rotate(const Ref<SceneObject>& target, glm::vec3 to, float duration);
Tween rotateLocal(const Ref<SceneObject>& target, glm::vec3 to, float duration);
/// Shakes about the start value and comes back to it: `strength` per axis
/// (units, degrees or scale), `vibrato` shakes a second, direction changes
/// up to `randomness` degrees from straight back, amplitude fading out.
/// A shake that is only seen (`sideStream`) draws its path from the side
/// stream, so it never changes what a run does.
Tween shakePosition(const Ref<SceneObject>& target, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true, bool sideStream = false);
Tween shakeRotation(const Ref<SceneObject>& target, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true, bool sideStream = false);
Tween shakeScale(const Ref<SceneObject>& target, float duration, glm::vec3 strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true, bool sideStream = false);
/// Alpha (0..1) or RGBA of the target's graphic, canvas group or renderer
/// (see Tintable); does nothing on an object with no colour.
Tween fade(const Ref<SceneObject>& target, float alpha, float duration);
Tween color(const Ref<SceneObject>& target, glm::vec4 rgba, float duration);
/// Any value through a getter and a setter; `link` it to the owner of what they touch.
Tween value(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween value(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to, float duration);
Tween value(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to, float duration);
Tween value(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to, float duration);
/// `from` to `to`, handed to `set` each step.
Tween value(float from, float to, float duration, std::function<void(float)> set);
Sequence sequence();

/// Tweens whose target or id is `owner` (or whose id is `name`); returns how many.
int kill(const Object& owner, bool complete = false);
int kill(std::string_view name, bool complete = false);
int pause(const Object& owner);
int pause(std::string_view name);
int play(const Object& owner);
int play(std::string_view name);
int rewind(const Object& owner);
int restart(const Object& owner);
int complete(const Object& owner);
void killAll(bool complete = false);
bool isTweening(const Object& owner);
/// Live top-level tweens of the current world.
int count();

}  // namespace tween
