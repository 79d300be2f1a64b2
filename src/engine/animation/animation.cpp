/*
 * Plays named clips on an object and blends the ones that run together. Each clip has an
 * AnimationState with its time, weight and fade; play and crossFade only set these, and update
 * later moves them on, writes the pose through mixer_, starts what is queued and sends clip
 * events. Clips load on creation or at the first lookup by name, whichever comes first, so code
 * may ask for a clip before onCreated has run. An enabled state counts as playing, even while it
 * fades out.
 */
#include "engine/animation/animation.h"

#include <any>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/render/models/model_renderer.h"

void describe(Enum<WrapMode>& e) {
    e.value("Default", WrapMode::Default)
        .value("Once", WrapMode::Once)
        .alias("Clamp", WrapMode::Once)
        .value("Loop", WrapMode::Loop)
        .value("PingPong", WrapMode::PingPong)
        .value("ClampForever", WrapMode::ClampForever);
}

void Animation::describe(Type<Animation>& type) {
    type.field("model", &Animation::model);
    type.field("clipSet", &Animation::clipSet);
    type.field("clip", &Animation::clip);
    type.field("playAutomatically", &Animation::playAutomatically);
    type.field("wrapMode", &Animation::wrapMode);
    type.field("unscaledTime", &Animation::unscaledTime);
    type.method("Play", &Animation::playByName);
    type.method("CrossFade", &Animation::crossFadeByName);
    type.method("Stop", &Animation::stopAll);
}
RIPPLE_TYPE(Animation);

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::onCreated() {
    if (!clipsLoaded_) loadClips();
}

void Animation::loadClips() {
    // Set before loading, because setClips reaches state() through addClip, and state() calls back
    // here while the flag is false; setting it later would recurse without end.
    clipsLoaded_ = true;
    // A model placed by a renderer on this object brings its own clips.
    if (model.path.empty())
        if (auto* r = getComponent<ModelRenderer>()) model = r->model;
    if (!model.path.empty() || !clipSet.empty()) setClips(ClipSet::load(model.path, clipSet));
}

void Animation::onStart() {
    // A clip that code started before this point is left running.
    if (playAutomatically && !clip.empty() && !isPlaying()) play(clip);
}

void Animation::setClips(const std::shared_ptr<const ClipSet>& set) {
    if (!set) return;
    for (const auto& c : set->clips()) addClip(c);
}

void Animation::addClip(std::shared_ptr<const AnimationClip> c, std::string name) {
    if (!c) return;
    if (name.empty()) name = c->name;
    // A known name gets the new clip but keeps its state, so its time, weight and wrap mode carry
    // over and pointers handed out earlier still lead to it.
    if (AnimationState* s = state(name)) {
        s->clip_ = std::move(c);
        return;
    }
    auto s = std::make_unique<AnimationState>();
    s->name_ = std::move(name);
    s->clip_ = std::move(c);
    s->wrapMode = wrapMode;
    states_.push_back(std::move(s));
}

AnimationState* Animation::state(std::string_view name) {
    if (!clipsLoaded_) loadClips();
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    // Even this const lookup may load the clips, which fills states_.
    return const_cast<Animation*>(this)->state(name);
}

std::vector<AnimationState*> Animation::states() {
    std::vector<AnimationState*> out;
    for (auto& s : states_) out.push_back(s.get());
    return out;
}

AnimationState* Animation::require(std::string_view name) {
    AnimationState* s = state(name.empty() ? std::string_view(clip) : name);
    if (!s)
        Console::warning("{}: no clip {} to play", object().path(), name.empty() ? clip : std::string(name));
    return s;
}

// Cuts to the clip at once: all others are stopped and rewound. A clip already running is not
// restarted but goes on from its time at full weight, and queue_ is left as it is.
bool Animation::play(std::string_view name) {
    AnimationState* s = require(name);
    if (!s) return false;
    for (auto& o : states_)
        if (o.get() != s) o->enabled = false, o->time = 0, o->weight = 0, o->fadeRate_ = 0;
    // A stopped clip is at its start (time 0), or wherever code set it; one
    // that plays backwards from its start begins at its end.
    if (!s->enabled && s->speed < 0 && s->time <= 0) s->time = s->length();
    s->enabled = true;
    s->weight = 1;
    s->fadeTarget_ = 1;
    s->fadeRate_ = 0;
    return true;
}

bool Animation::crossFade(std::string_view name, float seconds) {
    AnimationState* s = require(name);
    if (!s) return false;
    if (seconds <= 0) return play(s->name_);
    // The rate is weight per second: a fade of 0.25 seconds gives 4, so a step of 0.05 seconds
    // moves the weight by 0.2 and a full fade takes about five steps.
    float rate = 1 / seconds;
    for (auto& o : states_) {
        if (o.get() == s || !o->enabled) continue;
        o->fadeTarget_ = 0;
        o->fadeRate_ = rate;
    }
    // A clip that is still running, perhaps fading out, keeps its weight and time, so turning a
    // fade round causes no jump.
    if (!s->enabled) {
        if (s->speed < 0 && s->time <= 0) s->time = s->length();
        s->weight = 0;
    }
    s->enabled = true;
    s->fadeTarget_ = 1;
    s->fadeRate_ = rate;
    return true;
}

bool Animation::playQueued(std::string_view name, QueueMode mode) {
    if (mode == QueueMode::PlayNow || !isPlaying()) return play(name);
    if (!require(name)) return false;
    queue_.push_back({std::string(name), 0});
    return true;
}

bool Animation::crossFadeQueued(std::string_view name, float seconds, QueueMode mode) {
    if (mode == QueueMode::PlayNow || !isPlaying()) return crossFade(name, seconds);
    if (!require(name)) return false;
    queue_.push_back({std::string(name), seconds});
    return true;
}

void Animation::stop() {
    for (auto& s : states_) s->enabled = false, s->time = 0, s->weight = 0, s->fadeRate_ = 0;
    queue_.clear();
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) s->enabled = false, s->time = 0, s->weight = 0, s->fadeRate_ = 0;
}

void Animation::rewind(std::string_view name) {
    if (AnimationState* s = state(name)) s->time = 0;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->enabled) return true;
    return false;
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = state(name);
    return s && s->enabled;
}

float Animation::length(std::string_view name) const {
    const AnimationState* s = state(name);
    return s ? s->length() : 0;
}

void Animation::sample() {
    mixer_.begin(object());
    // State time runs on past the clip's length and is wrapped here for the pose.
    for (auto& s : states_)
        if (s->enabled)
            mixer_.add(s->clip_, wrapClipTime(s->time, s->length(), s->effectiveWrap()), s->weight);
    mixer_.apply();
}

void Animation::fire(const ClipEvent& e) {
    object().sendMessage(e.name, e.argument.empty() ? std::any() : std::any(e.argument));
}

void Animation::update(float seconds) {
    // Events are gathered here and sent last, since a handler may play, stop or add clips, which
    // would change states_ while the loop walks it.
    std::vector<const ClipEvent*> events;
    std::vector<AnimationState*> ended;
    std::vector<std::shared_ptr<const AnimationClip>> held;
    for (auto& p : states_) {
        AnimationState& s = *p;
        if (!s.enabled) continue;
        double before = s.time;
        s.time += double(seconds) * s.speed;
        WrapMode wrap = s.effectiveWrap();
        if (s.weight > 0) {
            size_t count = events.size();
            forEachPassedEvent(s.clip(), before, s.time, wrap,
                               [&](const ClipEvent& e) { events.push_back(&e); });
            // An event may swap the clips: keep the ones whose events are pending.
            if (events.size() > count) held.push_back(s.clip_);
        }
        if (s.fadeRate_ > 0) {
            float step = s.fadeRate_ * seconds;
            // The min and max stop the weight exactly on its target, so the equality test below
            // can end the fade.
            s.weight = s.fadeTarget_ > s.weight ? std::min(s.fadeTarget_, s.weight + step)
                                                : std::max(s.fadeTarget_, s.weight - step);
            if (s.weight == s.fadeTarget_) s.fadeRate_ = 0;
        }
        // Steps summed in floats fall a hair short of the end they should reach.
        constexpr double kSlack = 1e-5;
        // With a length of 1, a forward clip at 0.999995 counts as ended, as the limit is 0.99999;
        // a backward clip ends near 0.
        bool pastEnd = s.speed >= 0 ? s.time >= s.length() - kSlack : s.time <= kSlack;
        // In wrap modes other than Once, reaching the end does not stop a clip, so anything queued
        // behind it waits until it has faded out or is stopped by name.
        if ((wrap == WrapMode::Once && pastEnd) || (s.fadeTarget_ == 0 && s.weight <= 0)) ended.push_back(&s);
    }
    // Clips that ended show their last pose, then stop and rewind.
    sample();
    for (AnimationState* s : ended) s->enabled = false, s->time = 0, s->weight = 0, s->fadeRate_ = 0;
    // At most one clip leaves the queue per update. The pose was already written above, so the new
    // clip starts to show in the next update.
    if (!queue_.empty() && !isPlaying()) {
        Queued next = queue_.front();
        queue_.erase(queue_.begin());
        if (next.fade > 0)
            crossFade(next.name, next.fade);
        else
            play(next.name);
    }
    for (const ClipEvent* e : events) fire(*e);
}
