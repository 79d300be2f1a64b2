// The animated camera of the level-end show. The show activates it on the
// player and calls PauseAnimation; the clip's animation events then call the
// story, happy-end and hide-rival operations by name.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Animation;
class Camera;
template <class T>
class Type;

class WinCamera : public Component {
public:
    static void describe(Type<WinCamera>& type);
    using HideNpcEvent = std::function<void()>;

    bool isFollowPlayer = true;  ///< aim at the run camera's target, else at the child "target"
    bool useTarget = false;      ///< keep looking at the target
    Ref<Animation> ani;
    Ref<Camera> cam;
    Ref<SceneObject> target;
    HideNpcEvent hideNpcEvt;  ///< set by the level-end show; called at most once

    /// Stands the camera at its clip's first frame, with the run camera's look.
    void PauseAnimation();
    void PlayAnimation();
    void ShowStory();
    void StoryCallBack();
    void PlayHappy();
    void HideNpc();
    void Account() {}

private:
    void onStart() override;
    void onLateUpdate() override;
    void takeParts();
};
