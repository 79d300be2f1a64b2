// The in-run tutorial panel ("TutorialPanel"): the hint for one gesture, or a
// text tip. The run's gesture tutorial shows a hint for the gesture it expects
// and hides it when that gesture is made. Every hint begins by hiding all
// groups; a hint stays until `Hide`. Back goes through it to the run.
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "ui/teach/gesture.h"

template <class T>
class Type;
class Text;

class TutorialUI : public Component {
public:
    static void describe(Type<TutorialUI>& type);
    static constexpr const char* PanelName = "TutorialPanel";

    Ref<SceneObject> leftPanel, rightPanel, upPanel, downPanel;
    Ref<SceneObject> riderPanel;  ///< Gesture `River`.
    /// The up and down groups' two faces: the swipe's pictures, and a sling shot's own while its
    /// hint stands. Each may be empty.
    Ref<SceneObject> upSwipe, upSling, downSwipe, downSling;
    Ref<SceneObject> darkPanel;
    Ref<SceneObject> otherPanel;  ///< The text tip group.
    Ref<Text> contentLabel;
    Ref<SceneObject> cur;  ///< The hint shown last; may be empty.
    float duration = 0;    ///< Seconds of the current hint's wait.
    bool showClick = false;
    int type = 0;
    int path = 0;
    bool showTip = false;
    float showTipTime = 0;  ///< Seconds given with the tip.

    /// `clickTarget` is not read.
    void ShowWithDuration(Gesture id, SceneObject* clickTarget, float seconds);
    void ShowTip(const std::string& tipString, float time);
    void Hide();
    void ShowLeft() { showGroup(leftPanel, false); }
    void ShowRight() { showGroup(rightPanel, false); }
    void ShowUp() { showGroup(upPanel, false); }
    void ShowDown() { showGroup(downPanel, false); }
    void ShowDark() { showGroup(darkPanel, false); }
    void ShowRiver() { showGroup(riderPanel, false); }
    void ShowSlingshot(int step);
    void ShowClick() { showClick = true; }
    void ShowMeshRoom() {}
    /// Back while a hint stands over the run: the overlay has no back of its own, so the run's
    /// display beneath pauses, as its pause button does.
    void OnClose();
    void SetData(int t, int p) {
        type = t;
        path = p;
    }

private:
    void onEnabled() override;
    /// Shows `group` with the sling shot's faces of the up and down groups, or their swipe ones.
    void showGroup(const Ref<SceneObject>& group, bool sling);
    Routine hint(Gesture id);
};
