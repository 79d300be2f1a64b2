// The opening of a run: once the run scene has built the player it plays a
// short show (a camera clip, a scene clip and the player's "OpenningShow"),
// then starts the run and shows the HUD. Switched off, the run starts at
// once. A race level skips the show and starts at once too.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Animation;
class Animator;
class Camera;
template <class T>
class Type;

class StartCGCtrl : public Component {
public:
    static void describe(Type<StartCGCtrl>& type);

    bool isPlayCG = true;
    /// The opening camera clip of `anim`; also the coat's state of that name.
    std::string CGAnim;
    Ref<Animation> anim;
    Ref<Animation> sceneAni;       ///< plays its default clip with the opening; may be empty
    Ref<Animator> palyerAnimator;  ///< the player's model animator, taken when the show starts
    Ref<Camera> mainCamera;        ///< switched off during the show

    void StartCG();
    /// Starts the run: Running, the run animation, skills allowed, the HUD.
    void gameStart();
    Routine PlayCG();

private:
    bool cameraKnown_ = false;
};
