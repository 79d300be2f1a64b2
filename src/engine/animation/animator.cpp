/*
 * Runs a controller's state machine and blends the clips of its states into a pose. One state
 * plays as current_; while next_ holds a valid state, a cross-fade towards it is under way. Each
 * update moves the clips, collects the events they passed, tries the transitions, writes the pose
 * and sends the events last. Parameters of every type live as floats in values_, index for index
 * with the controller's parameter list, so the two must be replaced together.
 */
#include "engine/animation/animator.h"

#include <any>
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/render/models/model_renderer.h"

namespace {
/// Float noise in accumulated step times must not delay an exit by a step.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void Animator::describe(Type<Animator>& type) {
    type.field("controller", &Animator::controller);
    type.field("model", &Animator::model);
    type.field("speed", &Animator::speed);
    type.field("unscaledTime", &Animator::unscaledTime);
    type.method("SetTrigger", &Animator::setCallable);
    type.method("Play", &Animator::playCallable);
}
RIPPLE_TYPE(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

// With no path set, a controller already given by code stays as it is.
void Animator::onCreated() {
    if (!controller.path.empty()) setController(AnimatorController::load(controller.path));
}

// Clips given here take precedence over those a controller names, until null is passed, after
// which the next setController loads a set again. The current state keeps its time and looks up
// its clip anew; a running fade is dropped.
void Animator::setClips(std::shared_ptr<const ClipSet> clips) {
    clips_ = std::move(clips);
    ownClips_ = clips_ != nullptr;
    mixer_.reset();
    if (current_.state >= 0) start(current_, current_.state, current_.time);
    next_ = {};
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    std::vector<float> values;
    if (c) {
        for (const AnimatorParameter& p : c->parameters) {
            // A value survives the swap when the old controller has a parameter of the same name
            // and type, a pending trigger included; otherwise it starts at its default. This has
            // to read the old controller and values_ before both are replaced below.
            float v = p.defaultValue;
            if (controller_) {
                int old = controller_->findParameter(p.name);
                if (old >= 0 && controller_->parameters[size_t(old)].type == p.type) v = values_[size_t(old)];
            }
            values.push_back(v);
        }
    }
    // A model placed by a renderer on this object brings its own clips.
    if (model.path.empty())
        if (auto* r = getComponent<ModelRenderer>()) model = r->model;
    // Skips the load when the new controller names the same clip set and one is already held. The
    // comparison needs the old controller, so it comes before the move.
    if (c && !ownClips_ && (!controller_ || controller_->clips != c->clips || !clips_))
        clips_ = ClipSet::load(model.path, c->clips);
    // Copies of this object load the same controller.
    if (c && !c->asset.empty()) controller.path = c->asset;
    controller_ = std::move(c);
    values_ = std::move(values);
    mixer_.reset();
    // Clearing both first means that a null controller leaves no state behind that could index
    // into it.
    current_ = {};
    next_ = {};
    if (controller_) start(current_, controller_->defaultState, 0);
}

// Enters a state at a given time in seconds. A clip name the set lacks leaves the clip null: the
// state still runs and can be left, but adds nothing to the pose and fires no events. `state` must
// be a valid index of the current controller.
void Animator::start(Playing& p, int state, double time) {
    p.state = state;
    p.time = time;
    p.clip = clips_ ? clips_->find(controller_->states[size_t(state)].clip) : nullptr;
}

// Gives -1 for an unknown name or without a controller; the setters then do nothing and the
// getters return false or 0.
int Animator::parameter(std::string_view name) const {
    return controller_ ? controller_->findParameter(name) : -1;
}

// The setters also ignore a parameter of another type, so setFloat on an integer parameter changes
// nothing.
void Animator::setBool(std::string_view name, bool value) {
    int i = parameter(name);
    if (i >= 0 && controller_->parameters[size_t(i)].type == ParameterType::Bool) values_[size_t(i)] = value;
}

void Animator::setInteger(std::string_view name, int value) {
    int i = parameter(name);
    if (i >= 0 && controller_->parameters[size_t(i)].type == ParameterType::Int)
        values_[size_t(i)] = float(value);
}

void Animator::setFloat(std::string_view name, float value) {
    int i = parameter(name);
    if (i >= 0 && controller_->parameters[size_t(i)].type == ParameterType::Float) values_[size_t(i)] = value;
}

// Stays set until a transition with a condition on it is taken or resetTrigger clears it. Setting
// it twice before that counts once.
void Animator::setTrigger(std::string_view name) {
    int i = parameter(name);
    if (i >= 0 && controller_->parameters[size_t(i)].type == ParameterType::Trigger) values_[size_t(i)] = 1;
}

void Animator::resetTrigger(std::string_view name) {
    int i = parameter(name);
    if (i >= 0 && controller_->parameters[size_t(i)].type == ParameterType::Trigger) values_[size_t(i)] = 0;
}

bool Animator::getBool(std::string_view name) const {
    int i = parameter(name);
    return i >= 0 && values_[size_t(i)] != 0;
}

// Reads a parameter of whatever type, dropping the fraction: 2.7 gives 2.
int Animator::getInteger(std::string_view name) const {
    int i = parameter(name);
    return i >= 0 ? int(values_[size_t(i)]) : 0;
}

float Animator::getFloat(std::string_view name) const {
    int i = parameter(name);
    return i >= 0 ? values_[size_t(i)] : 0;
}

bool Animator::hasParameter(std::string_view name) const { return parameter(name) >= 0; }

void Animator::play(std::string_view state) {
    int s = controller_ ? controller_->findState(state) : -1;
    if (s < 0) {
        Console::warning("{}: no animator state {}", object().path(), state);
        return;
    }
    // A state that already plays alone keeps its time. During a fade the call restarts the state
    // at 0, even if it is the one being left.
    bool keep = current_.state == s && next_.state < 0;
    next_ = {};
    if (!keep) start(current_, s, 0);
}

void Animator::play(std::string_view state, float normalizedTime) {
    int s = controller_ ? controller_->findState(state) : -1;
    if (s < 0) {
        Console::warning("{}: no animator state {}", object().path(), state);
        return;
    }
    next_ = {};
    start(current_, s, 0);
    // Unlike the overload above, this restarts a playing state too. The time is set after start
    // because the length comes from the clip found there: 0.5 in a 2 s clip is 1 s.
    current_.time = double(normalizedTime) * (current_.clip ? current_.clip->length : 0);
}

void Animator::crossFade(std::string_view state, float seconds) {
    int s = controller_ ? controller_->findState(state) : -1;
    if (s < 0) {
        Console::warning("{}: no animator state {}", object().path(), state);
        return;
    }
    // Goes straight to the fade, so no conditions are checked and no triggers are used up.
    beginTransition(s, seconds);
}

float Animator::stateSpeed(int state) const { return controller_->states[size_t(state)].speed * speed; }

// Not capped at 1: 3 s into a 2 s clip gives 1.5. A state without a clip, or with one of zero
// length, counts as finished once its time is above 0, so exit times up to 1 can still be met.
float Animator::normalized(const Playing& p) const {
    float length = p.clip ? p.clip->length : 0;
    if (length <= 0) return p.time > 0 ? 1.0f : 0.0f;
    return float(p.time / length);
}

AnimatorStateInfo Animator::info(const Playing& p) const {
    AnimatorStateInfo i;
    if (!controller_ || p.state < 0) return i;
    const AnimatorStateDef& s = controller_->states[size_t(p.state)];
    i.name = s.name;
    i.tag = s.tag;
    i.clip = s.clip;
    i.speed = stateSpeed(p.state);
    float clipLength = p.clip ? p.clip->length : 0;
    // Seconds for one pass at the state's own speed: a 2 s clip at speed 2 or -2 reports 1. The
    // animator's overall speed is left out here, though `speed` above includes it.
    i.length = s.speed != 0 ? clipLength / std::fabs(s.speed) : clipLength;
    i.loop = p.clip && p.clip->loop;
    i.normalizedTime = normalized(p);
    return i;
}

AnimatorStateInfo Animator::currentState() const { return info(current_); }

AnimatorStateInfo Animator::nextState() const { return info(next_); }

std::string Animator::currentClipName() const { return current_.clip ? current_.clip->name : std::string(); }

// Every condition must hold, so a transition without conditions always passes.
bool Animator::conditionsHold(int transition) const {
    using Op = AnimatorCondition::Op;
    for (const AnimatorCondition& k : controller_->transitions[size_t(transition)].conditions) {
        float v = values_[size_t(k.parameter)];
        bool ok = false;
        switch (k.op) {
            case Op::Set:
                ok = v != 0;
                break;
            case Op::Unset:
                ok = v == 0;
                break;
            case Op::Equal:
                ok = v == k.value;
                break;
            case Op::NotEqual:
                ok = v != k.value;
                break;
            case Op::Greater:
                ok = v > k.value;
                break;
            case Op::Less:
                ok = v < k.value;
                break;
            case Op::GreaterEqual:
                ok = v >= k.value;
                break;
            case Op::LessEqual:
                ok = v <= k.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called only once the whole transition is accepted; a trigger therefore stays pending while
// another condition or the exit time still holds the transition back.
void Animator::consumeTriggers(int transition) {
    for (const AnimatorCondition& k : controller_->transitions[size_t(transition)].conditions)
        if (controller_->parameters[size_t(k.parameter)].type == ParameterType::Trigger)
            values_[size_t(k.parameter)] = 0;
}

void Animator::beginTransition(int to, float fade) {
    // Interrupting a cross-fade: the state that weighs most is the one left.
    if (next_.state >= 0 && fadeDuration_ > 0 && fadeElapsed_ * 2 >= fadeDuration_) current_ = next_;
    // No fade means a direct switch. It also ensures that fadeDuration_ is above 0 whenever next_
    // is set, which update relies on when dividing.
    if (fade <= 0) {
        next_ = {};
        start(current_, to, 0);
        return;
    }
    start(next_, to, 0);
    fadeElapsed_ = 0;
    fadeDuration_ = fade;
}

// Takes the first transition in list order that qualifies, at most one per call, so the order in
// the controller is the priority.
bool Animator::tryTransitions() {
    const bool fading = next_.state >= 0;
    const int here = fading ? next_.state : current_.state;
    for (size_t i = 0; i < controller_->transitions.size(); ++i) {
        const AnimatorTransition& t = controller_->transitions[i];
        // A negative `from` matches every state. Only such transitions may interrupt a fade; those
        // tied to a state wait until it is over.
        if (t.from >= 0 && (fading || t.from != current_.state)) continue;
        // Without this, a transition from every state would restart its own target each step for
        // as long as its conditions hold.
        if (t.from < 0 && t.to == here && !t.toSelf) continue;
        // A negative exit time means none. The time tested keeps growing over loops, so an exit
        // time of 0.9 stays met after the first pass instead of only near the end of each loop.
        if (t.exitTime >= 0) {
            const Playing& from = fading ? next_ : current_;
            if (normalized(from) + kTimeSlack < t.exitTime) continue;
        }
        if (!conditionsHold(int(i))) continue;
        consumeTriggers(int(i));
        beginTransition(t.to, t.fade);
        return true;
    }
    return false;
}

// Time moves even at weight 0, but events are collected only from a clip that has weight. The
// pointers refer into the clip, so the caller must keep it alive until they are sent.
void Animator::advance(Playing& p, float seconds, float weight, std::vector<const ClipEvent*>& events) {
    if (p.state < 0) return;
    double before = p.time;
    p.time += double(seconds) * stateSpeed(p.state);
    if (p.clip && weight > 0) {
        // Same choice as in writePose, so events and pose agree. Time runs on past the end of a
        // clip that does not loop, yet its end event fires only on the step that reaches the end.
        WrapMode wrap = p.clip->loop ? WrapMode::Loop : WrapMode::ClampForever;
        forEachPassedEvent(*p.clip, before, p.time, wrap, [&](const ClipEvent& e) { events.push_back(&e); });
    }
}

void Animator::writePose() {
    mixer_.restoreRest = true;  // a state's pose never outlives the states that key it
    mixer_.begin(object());
    // Share of the incoming state: 0.1 s into a 0.4 s fade gives 0.25, leaving 0.75 for the
    // current one. A fade begun in this same update starts at 0.
    float w = next_.state >= 0 && fadeDuration_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeDuration_) : 0;
    auto add = [&](const Playing& p, float weight) {
        if (!p.clip || weight <= 0) return;
        WrapMode wrap = p.clip->loop ? WrapMode::Loop : WrapMode::ClampForever;
        mixer_.add(p.clip, wrapClipTime(p.time, p.clip->length, wrap), weight);
    };
    add(current_, 1 - w);
    add(next_, w);
    mixer_.apply();
}

void Animator::update(float seconds) {
    if (!controller_ || current_.state < 0) return;
    std::vector<const ClipEvent*> events;
    // Hold the clips whose events are pending: an event may swap the controller.
    std::shared_ptr<const AnimationClip> holdA = current_.clip, holdB = next_.clip;
    if (next_.state >= 0) {
        float w = std::min(1.0f, fadeElapsed_ / fadeDuration_);
        advance(current_, seconds, 1 - w, events);
        advance(next_, seconds, w, events);
        // Follows the animator's speed but not the states' own: speed 0 freezes the fade, and a
        // negative speed still completes it.
        fadeElapsed_ += seconds * std::fabs(speed);
        if (fadeElapsed_ + kTimeSlack >= fadeDuration_) {
            // The incoming state carries on with the time it has reached. Doing this before the
            // transitions are tried lets those tied to the new state apply in the same step.
            current_ = next_;
            next_ = {};
        }
    } else {
        advance(current_, seconds, 1, events);
    }
    // Runs after the clips have moved, so exit times see this step's time, and before the pose, so
    // a direct switch shows at once.
    tryTransitions();
    // Comes before the events, so what a called method changes on this animator shows in the next
    // pose written.
    writePose();
    for (const ClipEvent* e : events)
        object().sendMessage(e->name, e->argument.empty() ? std::any() : std::any(e->argument));
}
