// The clip player: named clips played directly, without a state machine.
//
//     <Animation model="models/treasure_box.glb" clipSet="box" clip="idle"/>
//     anim.crossFade("open", 0.2f);
//     if (!anim.isPlaying("open")) ...
//
// Each clip has a state with its own time, speed (negative plays backwards),
// weight and wrap mode. Playing a clip that plays already keeps its time.
// Events of every playing clip call methods by name on this object's
// components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_component.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_mixer.h"
#include "engine/data/templates.h"

template <class T>
class Type;

/// One clip's playback in a clip player.
class AnimationState {
public:
    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    /// Seconds.
    float length() const { return clip_->length; }

    /// Seconds of running time; outside 0..length once it has wrapped or clamped.
    double time = 0;
    /// 1 is the clip's own pace; negative runs backwards.
    float speed = 1;
    /// Blend weight, 0..1.
    float weight = 0;
    /// Playing.
    bool enabled = false;
    /// Default: the clip's own (Loop when it loops, else Once).
    WrapMode wrapMode = WrapMode::Default;

    /// Time in lengths: 1.5 is halfway through the second loop. 0 for an empty clip.
    float normalizedTime() const { return clip_->length > 0 ? float(time / clip_->length) : 0; }
    void setNormalizedTime(float t) { time = double(t) * clip_->length; }
    WrapMode effectiveWrap() const { return wrapMode == WrapMode::Default ? clip_->defaultWrap() : wrapMode; }

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;  ///< weight per second; 0 when not fading
};

/// When a queued clip starts.
enum class QueueMode : uint8_t {
    CompleteOthers,  ///< Once every other clip has stopped.
    PlayNow,         ///< At once.
};

class Animation : public AnimatedComponent {
public:
    static void describe(Type<Animation>& type);
    Animation();
    ~Animation() override;

    /// The model file whose clips are played. Empty: the model of a
    /// ModelRenderer on this object, else `clipSet` must hold them all.
    AssetPath model;
    /// The clip set's side file ("box": animation/box.clips.json); empty for none.
    std::string clipSet;
    /// Played by `play()` without a name, and on enable when `playAutomatically`.
    std::string clip;
    bool playAutomatically = true;
    /// Given to each state when the clips load.
    WrapMode wrapMode = WrapMode::Default;

    /// Makes every clip of `set` a state, replacing those of the same name.
    void setClips(const std::shared_ptr<const ClipSet>& set);
    void addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    int clipCount() const { return int(states_.size()); }

    /// The state of a clip, or null when there is none of that name. Asked before this
    /// component's created hook (by an owner higher up waking first), it loads the clips then.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    std::vector<AnimationState*> states();

    /// Plays `name` (or `clip`) alone at full weight and stops the others. A
    /// clip keeps its time (0 once stopped, or what code set), except that one
    /// playing backwards from 0 starts at its end. False when there is no such clip.
    bool play(std::string_view name = {});
    /// Fades `name` in over `seconds` and the others out, which stop at weight 0.
    bool crossFade(std::string_view name, float seconds = 0.3f);
    /// Plays `name` once the others have stopped (or at once).
    bool playQueued(std::string_view name, QueueMode mode = QueueMode::CompleteOthers);
    bool crossFadeQueued(std::string_view name, float seconds = 0.3f,
                         QueueMode mode = QueueMode::CompleteOthers);
    /// Stops every clip (or one), rewinding it; the pose stays where it is.
    void stop();
    void stop(std::string_view name);
    void rewind(std::string_view name);

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    /// Seconds; 0 when there is no such clip.
    float length(std::string_view name) const;

    /// Writes the pose of the playing clips at their current times, now.
    void sample();
    void update(float seconds) override;

private:
    void onCreated() override;
    void onStart() override;
    void loadClips();
    AnimationState* require(std::string_view name);
    // For events and buttons bound by name.
    void playByName(const std::string& name) { play(name); }
    void crossFadeByName(const std::string& name) { crossFade(name); }
    void stopAll() { stop(); }
    void fire(const ClipEvent& e);

    struct Queued {
        std::string name;
        float fade = 0;
    };
    bool clipsLoaded_ = false;
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Queued> queue_;
    PoseMixer mixer_;
};
