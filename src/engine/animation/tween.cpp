/*
 * Moves values over time and writes them to scene objects or through a caller's setters. The
 * factories build a Core, give it a driver unless it is a sequence, list it with the current
 * world's TweenSystem and return a handle that shares it. In each pass, run() hands every playing
 * top-level Core to render(), which turns seconds played into a loop, a progress and an eased
 * value for the driver to write. A sequence has child Cores instead and renders them recursively
 * at their offsets. Killing only sets a flag; the Core leaves the list at the end of a later pass,
 * so callbacks can make and kill tweens while one is under way.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/animation/pose_mixer.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

void describe(Enum<LoopType>& e) {
    e.value("Restart", LoopType::Restart)
        .value("Yoyo", LoopType::Yoyo)
        .value("Incremental", LoopType::Incremental);
}

namespace tween_detail {

/// What a tween moves: reads its start, writes eased values.
struct Driver {
    // Drivers are held by unique_ptr<Driver>, so the destructor must be virtual.
    virtual ~Driver() = default;
    // Reads the start value through the target. render() calls it once, at the first render past
    // the delay, and not at all when from() has already fixed the ends.
    virtual void capture(bool relative) = 0;
    /// From-mode: the present value becomes the end; the given one is shown at once.
    virtual void makeFrom(bool relative) = 0;
    /// `eased` is the eased progress, `raw` the plain one; `loop` counts incremental loops.
    virtual void apply(float eased, float raw, int loop) = 0;
    /// The world's origin moved: a driver of world positions moves its ends
    /// (and the given end unless it is relative) by -offset.
    virtual void shiftOrigin(glm::vec3 offset, bool relative) {}
};

// One entry on a sequence's time line: a tween to render from `at` on, or a call to make when the
// time passes `at`.
struct Child {
    double at = 0;  ///< Seconds from the sequence's start.
    std::shared_ptr<Core> tween;
    std::function<void()> call;
};

// The state behind a handle, shared by every copy of that handle, the system's list and a parent
// sequence's children. It outlives its removal from the list as long as a handle or a sequence
// holds it, which is why the flags stay readable afterwards.
struct Core {
    std::unique_ptr<Driver> driver;
    // `target` and `link` both end the tween when their object goes. `owner` is only a tag for
    // kill, pause and the like, and does not limit its life.
    ObjectId target, link, owner;
    std::string name;
    float duration = 0, delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<Curve> curve;
    // `unscaled` is read only by the system's pass over top-level tweens, so a nested tween
    // follows the clock of its sequence.
    bool fromMode = false, relative = false, unscaled = false, autoKill = true;
    std::function<void()> onStart, onUpdate, onComplete;

    // Set by render() to whatever position it is given, so a sequence can move a child backwards
    // as well as on.
    double position = 0;  ///< Seconds played, delay included.
    // `started` is cleared by a rewind, so onStart fires again on the next play. `captured` is
    // not: a replay uses the same start and end values even if the target has moved since.
    bool started = false, captured = false, playing = true, complete = false, killed = false, nested = false;

    bool sequence = false;
    std::vector<Child> children;
    double length = 0;     ///< Sequence: seconds of one loop.
    double lastAt = 0;     ///< Sequence: where the last appended tween starts, for `join`.
    // -1 lies before every loop time, so a callback placed at 0 still counts as passed on the
    // first render.
    double lastTime = -1;  ///< Sequence: loop time rendered last, for callbacks.
    int lastLoop = -1;

    // Seconds of one loop, delay excluded.
    double loopLength() const;
    /// Delay plus every loop (one loop when endless), as a sequence places it.
    double span() const { return delay + loopLength() * std::max(1, loops); }
    // The object a fault is reported against: the first id that is set, in this order.
    ObjectId faultOwner() const { return target ? target : link ? link : owner; }
};

// A sequence is measured afresh on each call, because a child's delay, duration or loops can still
// change through its handle after it was added. `length` alone would miss that: a 1 s tween
// appended and then given 3 loops makes the sequence 3 s long. It stays the lower bound, since it
// also holds the intervals.
double Core::loopLength() const {
    if (!sequence) return duration;
    double l = length;
    for (const Child& c : children)
        if (c.tween) l = std::max(l, c.at + c.tween->span());
    return l;
}

}  // namespace tween_detail

using tween_detail::Core;

namespace {

constexpr double kEndSlack = 1e-5;  ///< Seconds: steps summed in floats fall a hair short of an end.

// Keeps an exception from user code inside this one call, so the tween goes on. Getters and
// setters run by the drivers are not wrapped here; what they throw reaches run(), which ends the
// tween.
void guarded(const Core& c, const char* where, const std::function<void()>& call) {
    if (!call) return;
    try {
        call();
    } catch (...) {
        Faults::report(std::current_exception(), where, c.faultOwner());
    }
}

// An id that was never set does not count against the tween, so a value tween without a link lives
// until it is killed.
bool alive(const Core& c) {
    if (c.killed) return false;
    if (c.target && !Object::find(c.target)) return false;
    if (c.link && !Object::find(c.link)) return false;
    return true;
}

// Declared ahead because render() and renderChildren() call each other for nested sequences.
void render(Core& c, double position);

// Brings every child to time `t` of loop `loop`. The order of children matters: when two write the
// same value, the later one in the list wins.
void renderChildren(Core& c, int loop, double t) {
    // Yoyo is left out because its loops join up: the next one begins where the last ended, so
    // nothing has to jump back.
    if (c.lastLoop >= 0 && loop != c.lastLoop && c.loopType != LoopType::Yoyo) {
        // A new loop: everything goes back to where it started.
        for (auto it = c.children.rbegin(); it != c.children.rend(); ++it)
            if (it->tween && it->tween->started) render(*it->tween, 0);
        // Back before 0, so the new loop counts as running forward and callbacks at 0 fire again.
        c.lastTime = -1;
    }
    // Callbacks fire only while time runs forward, each when it falls in the half-open span
    // (lastTime, t]. With steps at 0.4 and 0.6, a callback at 0.5 fires once, and one at exactly
    // 0.6 fires now and not in the next step. The way back of a Yoyo loop is silent.
    const bool forward = t >= c.lastTime;
    for (tween_detail::Child& child : c.children) {
        if (child.call) {
            if (forward && c.lastTime < child.at && child.at <= t)
                guarded(c, "sequence callback", child.call);
            continue;
        }
        Core& k = *child.tween;
        // A child whose target is gone is passed over while the rest play on; its time still
        // counts in the sequence's length.
        if (!alive(k)) continue;
        double local = t - child.at;
        if (local < 0) {
            if (k.started && !forward) render(k, 0);
            continue;
        }
        // A finished child is left alone, so it neither repeats onUpdate nor overwrites what later
        // children do to the same value. Once time runs back inside its span it is rendered again.
        if (k.complete && local >= k.span()) continue;
        // Capped at the span so that a large step still lands the child on its end and completes
        // it.
        render(k, std::min(local, k.span()));
    }
    c.lastTime = t;
    c.lastLoop = loop;
}

// Shows the tween at `position` seconds, delay included, whatever was shown before. It may go back
// as well as forward, which is how sequences rewind and replay children. Exceptions from the
// driver pass through to the caller.
void render(Core& c, double position) {
    c.position = position;
    double local = position - c.delay;
    // Still in the delay: the position is kept, but the target is neither read nor written.
    if (local < 0 && !c.started) return;
    // A started tween placed back inside its delay shows its start value; render(k, 0) relies on
    // this.
    local = std::max(local, 0.0);
    if (!c.started) {
        c.started = true;
        // Read here and not when the tween is made, so a tween that waits in a delay or a sequence
        // starts from the value its target has by then.
        if (c.driver && !c.captured) c.driver->capture(c.relative);
        c.captured = true;
        guarded(c, "tween onStart", c.onStart);
    }
    const double L = c.loopLength();
    const bool endless = c.loops < 0;
    // INT_MAX only fills the variable: the endless cases below never multiply by it.
    const int loops = endless ? INT_MAX : std::max(1, c.loops);
    bool done;
    int loop;
    double p;
    if (L <= 0) {
        // A tween of no length shows its end value at once. Endless, it stays there on every
        // render and never completes by itself.
        done = !endless;
        loop = endless ? 0 : loops - 1;
        p = 1;
    } else if (!endless && local >= L * loops - kEndSlack) {
        // The slack catches sums such as 0.9999999 for a 1 s tween, which would otherwise need one
        // more step to finish. Progress is set to exactly 1 so that the end value is reached.
        done = true;
        loop = loops - 1;
        p = 1;
    } else {
        done = false;
        // The slack moves a time just short of a loop's end into the next loop: 0.9999999 s with
        // loops of 0.5 s gives loop 2, not 1. The time is then slightly less than that loop's
        // start, and the clamp below turns the negative progress into 0.
        loop = int(std::floor(local / L + kEndSlack));
        p = std::clamp((local - loop * L) / L, 0.0, 1.0);
    }
    // Odd loops run back. With 1 s loops, 1.25 s is loop 1 at progress 0.25 and shows 0.75. An
    // even number of loops therefore ends on the start value.
    const bool back = c.loopType == LoopType::Yoyo && loop % 2 == 1;
    const float shown = float(back ? 1 - p : p);
    if (c.sequence) {
        renderChildren(c, loop, shown * L);
    } else if (c.driver) {
        // A curve, when set, takes precedence over the named ease.
        float e = c.curve ? c.curve->evaluate(shown) : ease(c.ease, shown);
        c.driver->apply(e, shown, c.loopType == LoopType::Incremental ? loop : 0);
    }
    guarded(c, "tween onUpdate", c.onUpdate);
    if (!done) {
        // Rendering back to an unfinished point clears the flag, so a child in a looping sequence
        // completes, and calls onComplete, once in each loop.
        c.complete = false;
    } else if (!c.complete) {
        c.complete = true;
        guarded(c, "tween onComplete", c.onComplete);
    }
}

// Writes the start value back and forgets the play, delay included, without calling any callbacks.
// A tween that never started has nothing captured and writes nothing.
void rewindCore(Core& c) {
    if (c.sequence) {
        // Last child first, so that where several children drove the same value, the earliest
        // one's start is what remains.
        for (auto it = c.children.rbegin(); it != c.children.rend(); ++it)
            if (it->tween) rewindCore(*it->tween);
        c.lastTime = -1;
        c.lastLoop = -1;
    } else if (c.started && c.driver) {
        float e = c.curve ? c.curve->evaluate(0) : ease(c.ease, 0);
        c.driver->apply(e, 0, 0);
    }
    c.position = 0;
    c.complete = false;
    c.started = false;
}

// Jumps to the end through render(), so a tween that had not begun still captures its start and
// calls onStart, onUpdate and onComplete in turn.
void completeCore(Core& c) {
    if (!alive(c) || c.complete) return;
    if (c.loops >= 0) {
        render(c, c.delay + c.loopLength() * std::max(1, c.loops));
    } else {
        double L = c.loopLength();
        double local = std::max(0.0, c.position - c.delay);
        render(c, c.delay + (L > 0 ? (std::floor(local / L) + 1) * L - kEndSlack : 0));
        // render() never marks an endless tween complete, so the flag is set and the callback made
        // here.
        c.complete = true;
        guarded(c, "tween onComplete", c.onComplete);
    }
    if (c.autoKill) c.killed = true;
}

// The flag is set even when autoKill is off. A second kill returns at once, so completing cannot
// happen twice.
void killCore(Core& c, bool completeFirst) {
    if (c.killed) return;
    if (completeFirst) completeCore(c);
    c.killed = true;
}

/// The tweens of one world, advanced in its routine phase after routines and delayed calls.
class TweenSystem {
public:
    /// Makes a world's tweens, run in its routine phase: `World::service<TweenSystem>()`.
    static std::shared_ptr<TweenSystem> attach(World& world);

    // The list shares ownership, so a tween whose handle is dropped still plays to its end.
    void add(std::shared_ptr<Core> c) { tweens_.push_back(std::move(c)); }
    // Calls `f` on each live top-level tween and counts those for which it returns true. The list
    // is copied because `f` may complete a tween whose callback makes new ones. Nested tweens are
    // skipped: a tag set on one is not found here, so the sequence must carry it.
    template <class F>
    int each(F&& f) {
        int n = 0;
        const auto list = tweens_;
        for (const auto& c : list)
            if (!c->nested && alive(*c) && f(*c)) ++n;
        return n;
    }
    // Paused tweens count, and so do complete ones kept by autoKill(false); killed ones waiting to
    // be removed do not.
    int count() {
        return each([](Core&) { return true; });
    }

private:
    void run();

    void shiftOrigin(glm::vec3 offset);

    std::vector<std::shared_ptr<Core>> tweens_;
};

// The step callback shares ownership of the system, while the origin listener holds it weakly and
// does nothing once it is gone.
std::shared_ptr<TweenSystem> TweenSystem::attach(World& world) {
    std::shared_ptr<TweenSystem> system(new TweenSystem);
    world.addSystem(StepPhase::Routines, "tweens", [system] { system->run(); });
    world.addOriginListener([weak = std::weak_ptr<TweenSystem>(system)](glm::vec3 offset) {
        if (auto s = weak.lock()) s->shiftOrigin(offset);
    });
    return system;
}

/// The current world's tweens.
TweenSystem& tweens() { return World::current().service<TweenSystem>(); }

// Top-level tweens are the entry points and children are reached through their sequence. A tween
// adopted since the last pass is still in the list as well, and skipping nested ones there keeps
// it from being moved twice.
void TweenSystem::shiftOrigin(glm::vec3 offset) {
    std::function<void(Core&)> shift = [&](Core& c) {
        if (c.driver) c.driver->shiftOrigin(offset, c.relative);
        for (tween_detail::Child& child : c.children)
            if (child.tween) shift(*child.tween);
    };
    for (const auto& c : tweens_)
        if (!c->nested) shift(*c);
}

void TweenSystem::run() {
    // Tweens made during the pass are not in the copy and so first play in the next one.
    const auto list = tweens_;  // callbacks may make and kill tweens
    for (const auto& c : list) {
        if (c->nested || !alive(*c)) {
            c->killed = c->killed || !c->nested;
            continue;
        }
        // A complete tween with autoKill off stays listed but idle until it is rewound or
        // restarted.
        if (!c->playing || c->complete) continue;
        float dt = c->unscaled ? Time::realDelta() : Time::delta();
        try {
            render(*c, c->position + dt);
        } catch (...) {
            // The target went away under the tween (a getter threw): it ends here.
            Faults::report(std::current_exception(), "tween", c->faultOwner());
            // An exception from a child also arrives here, through its sequence, and ends the
            // whole sequence.
            c->killed = true;
        }
        if (c->complete && c->autoKill) c->killed = true;
    }
    // Nested tweens leave the list here too; from now on their sequence holds them.
    std::erase_if(tweens_, [](const std::shared_ptr<Core>& c) { return c->killed || c->nested; });
}

// ---------------------------------------------------------------- drivers

template <class V>
class ValueDriver : public tween_detail::Driver {
public:
    ValueDriver(std::function<V()> get, std::function<void(V)> set, V given)
        : get_(std::move(get)), set_(std::move(set)), given_(given) {}
    // Read at 3 with 2 given, the end is 5 when relative and 2 when not.
    void capture(bool relative) override {
        start_ = get_();
        end_ = relative ? start_ + given_ : given_;
    }
    // Writes the start value immediately, so the target is not seen at its old value until the
    // next pass.
    void makeFrom(bool relative) override {
        end_ = get_();
        start_ = relative ? end_ + given_ : given_;
        set_(start_);
    }
    // Progress is not clamped, so an ease that leaves 0..1 overshoots the ends. Incremental loops
    // add whole distances: from 0 to 2, halfway through loop 2, gives 0 + 2 * 2.5 = 5.
    void apply(float eased, float, int loop) override {
        set_(start_ + (end_ - start_) * (eased + float(loop)));
    }
    /// Marks the value as a world position (`axis` -1) or one axis of one.
    void movesWithOrigin(int axis) {
        world_ = true;
        axis_ = axis;
    }
    // Called before or after capture. Before it, only the change to `given_` matters, as capture()
    // sets both ends anew; after it, the ends must move too. With an offset of 100 in x, a given
    // end of 120 becomes 20, while a relative one is a distance and stays.
    void shiftOrigin(glm::vec3 offset, bool relative) override {
        if (!world_) return;
        V by;
        if constexpr (std::is_same_v<V, float>)
            by = axis_ >= 0 && axis_ < 3 ? offset[axis_] : 0.0f;
        else if constexpr (std::is_same_v<V, glm::vec3>)
            by = offset;
        else
            return;
        start_ -= by;
        end_ -= by;
        if (!relative) given_ -= by;
    }

protected:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V given_, start_{}, end_{};
    bool world_ = false;
    int axis_ = -1;
};

/// Only the alpha of a colour.
class FadeDriver : public ValueDriver<glm::vec4> {
public:
    using ValueDriver::ValueDriver;
    // Both ends get the RGB read here, so each write puts that RGB back along with the new alpha.
    void capture(bool relative) override {
        start_ = get_();
        end_ = start_;
        end_.w = relative ? start_.w + given_.w : given_.w;
    }
    void makeFrom(bool relative) override {
        end_ = get_();
        start_ = end_;
        start_.w = relative ? end_.w + given_.w : given_.w;
        set_(start_);
    }
};

// Moves along the straight line from start to end and adds the height of the arcs to y.
class JumpDriver : public ValueDriver<glm::vec3> {
public:
    JumpDriver(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to, float height,
               int jumps)
        : ValueDriver(std::move(get), std::move(set), to), height_(height), jumps_(std::max(1, jumps)) {}
    void apply(float eased, float raw, int loop) override {
        glm::vec3 p = start_ + (end_ - start_) * (eased + float(loop));
        // The plain progress is split into equal jumps, and 4f(1 - f) is 0 at both ends of each
        // and 1 in its middle. With 2 jumps, progress 0.25 gives f = 0.5 and the full height, and
        // 0.5 gives f = 0, the landing between them.
        float f = raw * float(jumps_);
        f -= std::floor(f);
        if (raw >= 1) f = 0;
        p.y += height_ * 4 * f * (1 - f);
        set_(p);
    }

private:
    float height_;
    int jumps_;
};

enum class ShakeKind { Position, Rotation, Scale };

// Follows a path of offsets, fixed on construction, added to the local pose read at capture. The
// written value is that pose plus the offset, not a change to the current one.
class ShakeDriver : public tween_detail::Driver {
public:
    ShakeDriver(Ref<SceneObject> target, ShakeKind kind, float duration, glm::vec3 strength, int vibrato,
                float randomness, bool fadeOut, bool sideStream)
        : target_(target), kind_(kind) {
        // The path is drawn now, from the one generator (or the side stream for a
        // shake that is only seen), so a seed replays it.
        auto draw = [sideStream](float lo, float hi) {
            return sideStream ? Random::sideRange(lo, hi) : Random::range(lo, hi);
        };
        // The number of legs in the path. Vibrato 10 over 0.5 s gives 5 legs and 6 points: zero,
        // four drawn offsets, zero. That takes 3 + 4 * 3 = 15 draws, so on the main generator a
        // change of vibrato or duration also changes what later code draws.
        int n = std::max(2, int(std::lround(float(vibrato) * duration)));
        glm::vec3 dir = math::normalize(glm::vec3(draw(-1.0f, 1.0f), draw(-1.0f, 1.0f), draw(-1.0f, 1.0f)));
        // A zero direction could not be turned, and every later offset would be lost with it.
        if (dir == glm::vec3(0)) dir = {1, 0, 0};
        offsets_.push_back(glm::vec3(0));
        for (int i = 0; i < n - 1; ++i) {
            float turn = draw(-randomness, randomness);
            // The cross product is perpendicular to `dir`, so turning -dir about it swings the new
            // direction by the full `turn` away from straight back.
            glm::vec3 axis =
                math::normalize(glm::cross(dir, glm::vec3(draw(-1.0f, 1.0f), draw(-1.0f, 1.0f), 1.0f)));
            dir = math::normalize(math::rotate(math::angleAxis(turn, axis), -dir));
            if (dir == glm::vec3(0)) dir = {1, 0, 0};
            // With 5 legs the four drawn offsets have strengths 1, 0.8, 0.6 and 0.4.
            float amplitude = fadeOut ? 1 - float(i) / float(n) : 1;
            offsets_.push_back(dir * strength * amplitude);
        }
        // Closing on zero brings the object back to the captured pose at progress 1.
        offsets_.push_back(glm::vec3(0));
    }
    void capture(bool) override {
        SceneObject& o = *target_;
        position_ = o.localPosition();
        rotation_ = o.localRotation();
        scale_ = o.localScale();
    }
    void makeFrom(bool) override {}
    // Uses the plain progress alone, so an ease or curve set on a shake has no effect.
    void apply(float, float raw, int) override {
        float f = std::clamp(raw, 0.0f, 1.0f) * float(offsets_.size() - 1);
        // Held one short of the last point so that i + 1 exists at progress 1. With 6 points,
        // progress 0.5 gives f = 2.5, halfway between points 2 and 3.
        size_t i = std::min(size_t(f), offsets_.size() - 2);
        glm::vec3 off = glm::mix(offsets_[i], offsets_[i + 1], f - float(i));
        SceneObject& o = *target_;
        if (kind_ == ShakeKind::Position)
            o.setLocalPosition(position_ + off);
        else if (kind_ == ShakeKind::Rotation)
            o.setLocalRotation(math::combine(rotation_, math::euler(off)));
        else
            o.setLocalScale(scale_ + off);
    }

private:
    Ref<SceneObject> target_;
    ShakeKind kind_;
    std::vector<glm::vec3> offsets_;
    glm::vec3 position_{0}, scale_{1};
    glm::quat rotation_{1, 0, 0, 0};
};

// Lists the tween with the world current at this moment. A negative duration becomes 0, which
// completes at the first render past the delay.
Tween make(std::unique_ptr<tween_detail::Driver> driver, float duration, ObjectId target) {
    auto c = std::make_shared<Core>();
    c->driver = std::move(driver);
    c->duration = std::max(0.0f, duration);
    c->target = target;
    tweens().add(c);
    return Tween::wrap(std::move(c));
}

constexpr int kNotWorld = -2;    ///< the value is no world position
constexpr int kWorldPoint = -1;  ///< the value is a whole world position

/// `origin`: whether the value is a world position, all of it or one axis (0..2).
template <class V>
Tween makeValue(const Ref<SceneObject>& target, std::function<V()> get, std::function<void(V)> set, V to,
                float duration, int origin = kNotWorld) {
    // Checked here so that an empty reference fails at the call that made the tween and not later
    // in a pass.
    if (!target) throwEmptyRef(typeid(SceneObject));
    auto driver = std::make_unique<ValueDriver<V>>(std::move(get), std::move(set), to);
    if (origin != kNotWorld) driver->movesWithOrigin(origin);
    return make(std::move(driver), duration, target.id());
}

/// A tween of one axis of a vector the object reads and writes.
Tween axis(const Ref<SceneObject>& t, int a, float to, float duration, glm::vec3 (SceneObject::*get)() const,
           void (SceneObject::*set)(const glm::vec3&)) {
    return makeValue<float>(
        t, [t, a, get] { return ((*t).*get)()[a]; },
        [t, a, get, set](float v) {
            // Reads the whole vector again for each write and replaces one component, so tweens of
            // x and y can run on the same object together.
            glm::vec3 now = ((*t).*get)();
            now[a] = v;
            ((*t).*set)(now);
        },
        to, duration, a);
}

}  // namespace

// ---------------------------------------------------------------- Tween

Tween& Tween::ease(Ease curve) {
    // Drops any curve, which would otherwise keep precedence over the new ease.
    if (core_) core_->ease = curve, core_->curve.reset();
    return *this;
}
Tween& Tween::ease(const Curve& curve) {
    // Takes a copy, so the caller's curve need not outlive the tween.
    if (core_) core_->curve = std::make_shared<Curve>(curve);
    return *this;
}
Tween& Tween::delay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::loops(int count, LoopType type) {
    // A count of 0 becomes 1, and any negative count means endless.
    if (core_) core_->loops = count < 0 ? -1 : std::max(1, count), core_->loopType = type;
    return *this;
}
// Acts only once and only before the start value has been read; a sequence has no driver and
// ignores it. It uses `relative` as set at this moment, so relative() has to come before from() in
// the chain.
Tween& Tween::from() {
    if (core_ && core_->driver && !core_->captured && alive(*core_)) {
        core_->fromMode = true;
        core_->driver->makeFrom(core_->relative);
        core_->captured = true;
    }
    return *this;
}
Tween& Tween::relative() {
    if (core_) core_->relative = true;
    return *this;
}
Tween& Tween::id(std::string name) {
    if (core_) core_->name = std::move(name);
    return *this;
}
Tween& Tween::id(const Object& owner) {
    if (core_) core_->owner = owner.id();
    return *this;
}
Tween& Tween::link(const Object& owner) {
    if (core_) core_->link = owner.id();
    return *this;
}
Tween& Tween::unscaled(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::autoKill(bool kill) {
    if (core_) core_->autoKill = kill;
    return *this;
}
Tween& Tween::onStart(std::function<void()> call) {
    if (core_) core_->onStart = std::move(call);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> call) {
    if (core_) core_->onUpdate = std::move(call);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> call) {
    if (core_) core_->onComplete = std::move(call);
    return *this;
}

void Tween::pause() {
    if (core_) core_->playing = false;
}
void Tween::play() {
    if (core_) core_->playing = true;
}
void Tween::rewind() {
    if (!core_ || !alive(*core_)) return;
    rewindCore(*core_);
    core_->playing = false;
}
void Tween::restart() {
    if (!core_ || !alive(*core_)) return;
    rewindCore(*core_);
    core_->playing = true;
}
void Tween::complete() {
    if (core_) completeCore(*core_);
}
void Tween::kill(bool completeFirst) {
    if (core_) killCore(*core_, completeFirst);
}

bool Tween::active() const { return core_ && alive(*core_); }
bool Tween::isPlaying() const { return active() && core_->playing && !core_->complete; }
// Still true after autoKill has removed the tween, since the handle keeps the state.
bool Tween::isComplete() const { return core_ && core_->complete; }
float Tween::duration(bool includeLoops) const {
    if (!core_) return 0;
    double L = core_->loopLength();
    if (!includeLoops) return float(L);
    return core_->loops < 0 ? std::numeric_limits<float>::infinity() : float(L * core_->loops);
}
float Tween::elapsed() const { return core_ ? float(core_->position) : 0; }

// The wait holds the state itself, so it works on a temporary handle. An empty handle ends the
// wait at once, and a kill or a lost target ends it as completion does.
Tween::operator Wait() const {
    std::shared_ptr<Core> c = core_;
    return Wait::until([c] { return !c || c->complete || !alive(*c); });
}

// ---------------------------------------------------------------- Sequence

namespace {
// Puts a tween on the sequence's time line and takes it from the top level. Empty handles and the
// sequence itself are ignored, the latter because it would then render and measure itself without
// end.
void adopt(Core& seq, Tween& t, double at) {
    auto k = t.core();
    if (!k || k.get() == &seq) return;
    k->nested = true;
    seq.children.push_back({at, k, {}});
    seq.length = std::max(seq.length, at + k->span());
}
}  // namespace

Sequence& Sequence::append(Tween t) {
    if (core_) {
        // Measured before the tween is adopted, as adopting lengthens the sequence. After a 1 s
        // tween and a 0.5 s interval, the next one lands at 1.5, and join() then uses 1.5 too.
        double at = core_->loopLength();
        adopt(*core_, t, at);
        core_->lastAt = at;
    }
    return *this;
}
Sequence& Sequence::join(Tween t) {
    if (core_) adopt(*core_, t, core_->lastAt);
    return *this;
}
Sequence& Sequence::insert(float seconds, Tween t) {
    if (core_) adopt(*core_, t, std::max(0.0f, seconds));
    return *this;
}
Sequence& Sequence::prepend(Tween t) {
    // The others must move by the new tween's span first, since it goes in at 0. An endless tween
    // counts as one loop here.
    if (!core_ || !t.core()) return *this;
    double shift = t.core()->span();
    for (auto& c : core_->children) c.at += shift;
    core_->length += shift;
    // Moved along so that a later join() still lines up with the same tween.
    core_->lastAt += shift;
    adopt(*core_, t, 0);
    return *this;
}
Sequence& Sequence::appendInterval(float seconds) {
    // Starts from the measured length, because children may have grown past `length` since they
    // were added. An interval at the end is part of the loop and is waited out.
    if (core_) core_->length = core_->loopLength() + std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::prependInterval(float seconds) {
    if (!core_) return *this;
    double s = std::max(0.0f, seconds);
    for (auto& c : core_->children) c.at += s;
    core_->length += s;
    core_->lastAt += s;
    return *this;
}
Sequence& Sequence::appendCallback(std::function<void()> call) {
    // A callback adds no length of its own: it sits at the present end, and whatever is appended
    // next starts at the same time.
    if (core_) core_->children.push_back({core_->loopLength(), nullptr, std::move(call)});
    return *this;
}
Sequence& Sequence::insertCallback(float seconds, std::function<void()> call) {
    if (core_) core_->children.push_back({std::max(0.0f, seconds), nullptr, std::move(call)});
    return *this;
}

// ---------------------------------------------------------------- factories

namespace tween {

Tween move(const Ref<SceneObject>& t, glm::vec3 to, float d) {
    return makeValue<glm::vec3>(
        t, [t] { return t->position(); }, [t](glm::vec3 v) { t->setPosition(v); }, to, d, kWorldPoint);
}
Tween moveX(const Ref<SceneObject>& t, float to, float d) {
    return axis(t, 0, to, d, &SceneObject::position, &SceneObject::setPosition);
}
Tween moveY(const Ref<SceneObject>& t, float to, float d) {
    return axis(t, 1, to, d, &SceneObject::position, &SceneObject::setPosition);
}
Tween moveZ(const Ref<SceneObject>& t, float to, float d) {
    return axis(t, 2, to, d, &SceneObject::position, &SceneObject::setPosition);
}
Tween moveLocal(const Ref<SceneObject>& t, glm::vec3 to, float d) {
    return makeValue<glm::vec3>(
        t, [t] { return t->localPosition(); }, [t](glm::vec3 v) { t->setLocalPosition(v); }, to, d);
}

namespace {
glm::vec3 localPositionOf(const SceneObject& o) { return o.localPosition(); }
glm::vec3 localScaleOf(const SceneObject& o) { return o.localScale(); }
// Serves both local position and local scale. No origin is passed on, as neither is a world
// position.
Tween localAxis(const Ref<SceneObject>& t, int a, float to, float d, bool scale) {
    return makeValue<float>(
        t, [t, a, scale] { return scale ? localScaleOf(*t)[a] : localPositionOf(*t)[a]; },
        [t, a, scale](float v) {
            glm::vec3 now = scale ? t->localScale() : t->localPosition();
            now[a] = v;
            scale ? t->setLocalScale(now) : t->setLocalPosition(now);
        },
        to, d);
}
}  // namespace

Tween moveLocalX(const Ref<SceneObject>& t, float to, float d) { return localAxis(t, 0, to, d, false); }
Tween moveLocalY(const Ref<SceneObject>& t, float to, float d) { return localAxis(t, 1, to, d, false); }
Tween moveLocalZ(const Ref<SceneObject>& t, float to, float d) { return localAxis(t, 2, to, d, false); }

Tween jumpLocal(const Ref<SceneObject>& t, glm::vec3 to, float height, int jumps, float d) {
    if (!t) throwEmptyRef(typeid(SceneObject));
    return make(std::make_unique<JumpDriver>([t] { return t->localPosition(); },
                                             [t](glm::vec3 v) { t->setLocalPosition(v); }, to, height, jumps),
                d, t.id());
}
Tween jump(const Ref<SceneObject>& t, glm::vec3 to, float height, int jumps, float d) {
    if (!t) throwEmptyRef(typeid(SceneObject));
    auto driver = std::make_unique<JumpDriver>([t] { return t->position(); },
                                               [t](glm::vec3 v) { t->setPosition(v); }, to, height, jumps);
    driver->movesWithOrigin(kWorldPoint);
    return make(std::move(driver), d, t.id());
}

Tween scale(const Ref<SceneObject>& t, glm::vec3 to, float d) {
    return makeValue<glm::vec3>(
        t, [t] { return t->localScale(); }, [t](glm::vec3 v) { t->setLocalScale(v); }, to, d);
}
Tween scale(const Ref<SceneObject>& t, float to, float d) { return scale(t, glm::vec3(to), d); }
Tween scaleX(const Ref<SceneObject>& t, float to, float d) { return localAxis(t, 0, to, d, true); }
Tween scaleY(const Ref<SceneObject>& t, float to, float d) { return localAxis(t, 1, to, d, true); }

// Each angle is interpolated on its own as a plain number, not along the shortest turn: from 350
// to 10 the halfway point is 180.
Tween rotate(const Ref<SceneObject>& t, glm::vec3 to, float d) {
    return makeValue<glm::vec3>(
        t, [t] { return t->eulerAngles(); }, [t](glm::vec3 v) { t->setRotation(math::euler(v)); }, to, d);
}
Tween rotateLocal(const Ref<SceneObject>& t, glm::vec3 to, float d) {
    return makeValue<glm::vec3>(
        t, [t] { return t->localEulerAngles(); }, [t](glm::vec3 v) { t->setLocalRotation(math::euler(v)); },
        to, d);
}

namespace {
Tween shake(const Ref<SceneObject>& t, ShakeKind kind, float d, glm::vec3 strength, int vibrato,
            float randomness, bool fadeOut, bool sideStream) {
    // Must come before the driver is built, which would otherwise draw random numbers for a tween
    // that is never made.
    if (!t) throwEmptyRef(typeid(SceneObject));
    Tween tw =
        make(std::make_unique<ShakeDriver>(t, kind, d, strength, vibrato, randomness, fadeOut, sideStream), d,
             t.id());
    return tw.ease(Ease::Linear);
}
}  // namespace

Tween shakePosition(const Ref<SceneObject>& t, float d, glm::vec3 strength, int vibrato, float randomness,
                    bool fadeOut, bool sideStream) {
    return shake(t, ShakeKind::Position, d, strength, vibrato, randomness, fadeOut, sideStream);
}
Tween shakeRotation(const Ref<SceneObject>& t, float d, glm::vec3 strength, int vibrato, float randomness,
                    bool fadeOut, bool sideStream) {
    return shake(t, ShakeKind::Rotation, d, strength, vibrato, randomness, fadeOut, sideStream);
}
Tween shakeScale(const Ref<SceneObject>& t, float d, glm::vec3 strength, int vibrato, float randomness,
                 bool fadeOut, bool sideStream) {
    return shake(t, ShakeKind::Scale, d, strength, vibrato, randomness, fadeOut, sideStream);
}

namespace {
glm::vec4 tintOf(const Ref<SceneObject>& t) {
    // Opaque white is what a fade or colour tween starts from when readTint() leaves the value
    // untouched.
    glm::vec4 rgba(1);
    readTint(*t, rgba);
    return rgba;
}
}  // namespace

Tween fade(const Ref<SceneObject>& t, float alpha, float d) {
    if (!t) throwEmptyRef(typeid(SceneObject));
    return make(
        std::make_unique<FadeDriver>([t] { return tintOf(t); }, [t](glm::vec4 v) { writeTint(*t, v); },
                                     glm::vec4(0, 0, 0, alpha)),
        d, t.id());
}
Tween color(const Ref<SceneObject>& t, glm::vec4 rgba, float d) {
    return makeValue<glm::vec4>(
        t, [t] { return tintOf(t); }, [t](glm::vec4 v) { writeTint(*t, v); }, rgba, d);
}

// No target is passed, so nothing ends this tween when the objects behind `get` and `set` go away,
// unless link() names one.
Tween value(std::function<float()> get, std::function<void(float)> set, float to, float d) {
    return make(std::make_unique<ValueDriver<float>>(std::move(get), std::move(set), to), d, {});
}
Tween value(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 to, float d) {
    return make(std::make_unique<ValueDriver<glm::vec2>>(std::move(get), std::move(set), to), d, {});
}
Tween value(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to, float d) {
    return make(std::make_unique<ValueDriver<glm::vec3>>(std::move(get), std::move(set), to), d, {});
}
Tween value(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to, float d) {
    return make(std::make_unique<ValueDriver<glm::vec4>>(std::move(get), std::move(set), to), d, {});
}
Tween value(float from, float to, float d, std::function<void(float)> set) {
    // The getter returns the constant, so capture() starts from `from`. Calling from() on such a
    // tween swaps the ends, and it plays from `to` to `from`.
    return make(std::make_unique<ValueDriver<float>>([from] { return from; }, std::move(set), to), d, {});
}

// Listed at once and still empty: with no length it completes and is killed in the next pass, so
// its tweens have to be added before then.
Sequence sequence() {
    auto c = std::make_shared<Core>();
    c->sequence = true;
    c->ease = Ease::Linear;
    tweens().add(c);
    return Sequence(std::move(c));
}

namespace {
bool owns(const Core& c, ObjectId id) { return c.target == id || c.owner == id || c.link == id; }
}  // namespace

// Matches the target, tag or link of top-level tweens. With `complete`, their callbacks run inside
// this call.
int kill(const Object& owner, bool complete) {
    ObjectId id = owner.id();
    return tweens().each([&](Core& c) {
        if (!owns(c, id)) return false;
        killCore(c, complete);
        return true;
    });
}
int kill(std::string_view name, bool complete) {
    return tweens().each([&](Core& c) {
        if (c.name != name) return false;
        killCore(c, complete);
        return true;
    });
}
int pause(const Object& owner) {
    ObjectId id = owner.id();
    // The comma expression yields true after the assignment, so each() counts the tween.
    return tweens().each([&](Core& c) { return owns(c, id) && (c.playing = false, true); });
}
int pause(std::string_view name) {
    return tweens().each([&](Core& c) { return c.name == name && (c.playing = false, true); });
}
int play(const Object& owner) {
    ObjectId id = owner.id();
    return tweens().each([&](Core& c) { return owns(c, id) && (c.playing = true, true); });
}
int play(std::string_view name) {
    return tweens().each([&](Core& c) { return c.name == name && (c.playing = true, true); });
}
// A completed tween is found here only if autoKill(false) kept it.
int rewind(const Object& owner) {
    ObjectId id = owner.id();
    return tweens().each([&](Core& c) {
        if (!owns(c, id)) return false;
        rewindCore(c), c.playing = false;
        return true;
    });
}
int restart(const Object& owner) {
    ObjectId id = owner.id();
    return tweens().each([&](Core& c) {
        if (!owns(c, id)) return false;
        rewindCore(c), c.playing = true;
        return true;
    });
}
int complete(const Object& owner) {
    ObjectId id = owner.id();
    return tweens().each([&](Core& c) {
        if (!owns(c, id)) return false;
        completeCore(c);
        return true;
    });
}
void killAll(bool complete) {
    tweens().each([&](Core& c) {
        killCore(c, complete);
        return true;
    });
}
// False when the owner's tweens are all paused or complete, even though count() still includes
// them.
bool isTweening(const Object& owner) {
    ObjectId id = owner.id();
    return tweens().each([&](Core& c) { return owns(c, id) && c.playing && !c.complete; }) > 0;
}
int count() { return tweens().count(); }

}  // namespace tween
