// The animator: plays a controller's state machine on the objects below its own.
//
//     <Animator controller="animation/player_normal.controller.json" model="models/otter.glb"/>
//     animator.setTrigger("IsRunning");
//     if (animator.currentState().isName("Jump0")) ...
//
// Each step (Animators phase) the states playing advance, then the first
// transition whose conditions hold is taken (any-state ones first, then those
// of the current state; while a cross-fade runs only any-state ones), then the
// pose is written and the clip events passed call methods by name on this
// object's components. Triggers stay set until a transition that tests them is
// taken. Parameters of names the controller lacks are ignored.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_component.h"
#include "engine/animation/pose_mixer.h"
#include "engine/data/templates.h"

class AnimationClip;
class AnimatorController;
class ClipSet;
struct ClipEvent;
template <class T>
class Type;

/// A state as the animator plays it.
struct AnimatorStateInfo {
    std::string name;  ///< Empty when the animator has no controller.
    std::string tag;
    std::string clip;  ///< Name of the clip it plays.
    float length = 0;  ///< Seconds of the clip at the state's speed (speed 1 when 0).
    float speed = 1;   ///< The state's speed times the animator's.
    bool loop = false;
    /// Time in lengths, counting past 1: 2.25 is a quarter into the third loop.
    float normalizedTime = 0;

    bool isName(std::string_view n) const { return name == n; }
    bool isTag(std::string_view t) const { return tag == t; }
};

class Animator : public AnimatedComponent {
public:
    static void describe(Type<Animator>& type);
    Animator();
    ~Animator() override;

    /// Loaded when created; empty for none until `setController`.
    AssetPath controller;
    /// The model file whose clips the states play. Empty: the model of a
    /// ModelRenderer on this object, else only the clip set's side file
    /// (property tracks, events).
    AssetPath model;
    /// Multiplies every state's speed.
    float speed = 1;

    /// Swaps the state machine, keeping the values of parameters whose names
    /// and types match, and starts the new default state. Null stops the animator.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeController() const { return controller_; }
    /// Uses these clips in place of the model's.
    void setClips(std::shared_ptr<const ClipSet> clips);

    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    /// False, 0 or 0 for a name the controller lacks.
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    /// Jumps to `state` at once, without a cross-fade. Without a time, a state
    /// that plays already keeps its time; others start at 0. Unknown names are logged.
    void play(std::string_view state);
    void play(std::string_view state, float normalizedTime);
    /// Fades into `state` over `seconds`.
    void crossFade(std::string_view state, float seconds);

    /// The state playing, or during a cross-fade the one it leaves.
    AnimatorStateInfo currentState() const;
    /// During a cross-fade the state it goes to; empty otherwise.
    AnimatorStateInfo nextState() const;
    bool isInTransition() const { return next_.state >= 0; }
    /// The clip of the current state; empty when none.
    std::string currentClipName() const;

    void update(float seconds) override;

private:
    struct Playing {
        int state = -1;
        double time = 0;  ///< Seconds of the clip's time, counting past its length.
        std::shared_ptr<const AnimationClip> clip;
    };
    void onCreated() override;
    void start(Playing& p, int state, double time);
    void beginTransition(int to, float fade);
    bool conditionsHold(int transition) const;
    void consumeTriggers(int transition);
    bool tryTransitions();
    void advance(Playing& p, float seconds, float weight, std::vector<const ClipEvent*>& events);
    AnimatorStateInfo info(const Playing& p) const;
    float normalized(const Playing& p) const;
    float stateSpeed(int state) const;
    void writePose();
    int parameter(std::string_view name) const;
    void setCallable(const std::string& name) { setTrigger(name); }
    void playCallable(const std::string& name) { play(name); }

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const ClipSet> clips_;
    bool ownClips_ = false;      ///< set by `setClips`, so a controller swap keeps them
    std::vector<float> values_;  ///< per controller parameter
    Playing current_;
    Playing next_;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    PoseMixer mixer_;
};
