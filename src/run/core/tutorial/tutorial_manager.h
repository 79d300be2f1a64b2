// The gesture tutorial of a run. Trigger volumes on the road put up a swipe
// hint; while it is up the player slows towards a stop and only the shown
// swipe is taken, which lets the run go on at its former speed. An end
// trigger closes the tutorial, stores that it is done and, in level mode,
// starts the level's count from zero.
//
// A component of the run scene. Hints show only in a normal game (with the
// panel manager); `IsTutorial` reads false whatever happens, so the screens
// and the skill buttons never see the tutorial as running. Nothing waits for a
// swipe that is not shown: a hint opens the overlay again when the last run or
// another screen closed it, and a wait whose hint cannot be shown ends.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/teach/gesture.h"

class SceneObject;
template <class T>
class Type;
template <class E>
class Enum;

class TutorialManager : public Component {
public:
    static void describe(Type<TutorialManager>& type);
    /// The run scene's; set when it is created.
    static inline Ref<TutorialManager> instance;

    static constexpr std::string_view kDoneKey = "IsTutorial";
    /// The level whose run teaches shooting.
    static constexpr int kEnemyTutorialLevel = 2;
    /// Seconds a hint shows, and a road tip.
    static constexpr float kHintTime = 2;

    bool isTutorial = false;     ///< the tutorial runs in this run (scene setting)
    bool isEnableInput = false;  ///< a hint is up and takes the swipes
    bool isShowUI = false;       ///< a hint is shown
    Gesture curGesture = Gesture::Left;
    Gesture inputGesture = Gesture::Left;
    float playerSpeed = 0;  ///< the player's target speed when the hint appeared

    /// In a normal game switches the tutorial off; stand-alone keeps the scene's setting.
    void Init();
    static bool IsTutorial() { return false; }
    /// Stores whether the tutorial is done, saved at once.
    static void setIsTutorial(bool value);
    /// True in level mode when the level is the shooting lesson.
    static bool IsEnemyTutorial();

    /// Whether the tutorial runs and a hint waits for its swipe.
    bool isWaiting() const { return isTutorial && isEnableInput; }
    /// Puts up the hint of `gesture` and waits for its swipe; false, and no wait,
    /// when the hint cannot be put on screen.
    bool ShowTutorial(Gesture gesture, SceneObject* target);
    /// Whether the hint being waited for is on screen.
    bool hintShown() const;
    /// Accepts the awaited swipe, if it is the one given.
    void Logic();
    void hideCurTutorialTip();
    void ShowTutorialTip(const std::string& tipString, float time);
    void EndTutorial();
    void EndTutorialNotSave();

private:
    void onCreated() override;
    /// A hint whose overlay another screen closed is put back; one that cannot be stops the wait.
    void onUpdate() override;
    void releaseHint();
    void onDestroyed() override;
    static bool normalGame();
    void hideOverlay();
};
