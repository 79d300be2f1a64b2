/*
 * Plays the finish camera's clip and lets its events steer the end of the level. PauseAnimation
 * takes the view over from the main camera and freezes the first frame, and PlayAnimation sets the
 * clip going. ShowStory halts both the clip and the runner until the dialogue calls StoryCallBack,
 * which releases both. GameControl::ResetGame later switches this camera off again.
 */
#include "run/core/camera/win_camera.h"

#include "engine/animation/animation.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/player_control.h"
#include "ui/front/kq_ui_interface.h"

void WinCamera::describe(Type<WinCamera>& type) {
    type.field("isFollowPlayer", &WinCamera::isFollowPlayer);
    type.field("useTarget", &WinCamera::useTarget);
    type.method("PauseAnimation", &WinCamera::PauseAnimation);
    type.method("PlayAnimation", &WinCamera::PlayAnimation);
    type.method("ShowStory", &WinCamera::ShowStory);
    type.method("StoryCallBack", &WinCamera::StoryCallBack);
    type.method("PlayHappy", &WinCamera::PlayHappy);
    type.method("HideNpc", &WinCamera::HideNpc);
    type.method("Account", &WinCamera::Account);
}
RIPPLE_TYPE(WinCamera);

// Called from onStart and from PauseAnimation, so that PauseAnimation doesn't depend on onStart
// having run.
void WinCamera::takeParts() {
    ani = object().getComponent<Animation>();
    cam = object().getComponentInChildren<Camera>();
}

void WinCamera::onStart() {
    takeParts();
    if (isFollowPlayer) {
        if (CameraFollow* rig = CameraFollow::Instance.get()) target = rig->target;
    } else {
        target = object().findChild("target");
    }
}

void WinCamera::onLateUpdate() {
    if (!useTarget) return;
    Camera* camera = cam.get();
    SceneObject* aim = target.get();
    if (!camera || !aim) return;
    SceneObject& eye = camera->object();
    // Turns the camera's own object and leaves its position alone, so the clip can carry the
    // camera while the aim stays on the target.
    eye.setRotation(math::lookRotation(aim->position() - eye.position()));
}

void WinCamera::PauseAnimation() {
    takeParts();
    if (CameraFollow* follow = CameraFollow::Instance.get(); follow && cam) follow->SetCameraParam(*cam);
    // The comparison keeps this camera from switching itself off when it is already the main one,
    // as on a repeated call.
    if (Camera* main = Camera::main(); main && main != cam.get()) main->object().setActive(false);
    Animation* clips = ani.get();
    if (!clips) return;
    // Rewinds first, so that the sample below takes the pose at time 0 even if the clip has played
    // before.
    if (AnimationState* first = clips->state(clips->clip)) first->time = 0;
    clips->play();
    clips->sample();
    // The sampled pose stays after the stop, and the camera stands still until PlayAnimation.
    clips->stop();
}

void WinCamera::PlayAnimation() {
    if (Animation* clips = ani.get()) clips->play();
}

void WinCamera::ShowStory() {
    if (GameControl::isRunFromGame()) return;
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (!level || !level->IsLevelComplete()) return;
    // Speed 0 holds the clip at its current time, where a stop would lose its place; StoryCallBack
    // sets the speed back to 1.
    if (Animation* clips = ani.get())
        if (AnimationState* state = clips->state(clips->clip)) state->speed = 0;
    if (PlayerControl* player = PlayerControl::Instance()) player->StopRun();
    // The closing dialogue goes by the negative level number: level 12 asks for -12 here, while
    // GameControl::ShowStory asks for 12 at the start.
    KqUIInterface::ShowSpeak(-level->levelID, [this] { StoryCallBack(); });
}

void WinCamera::StoryCallBack() {
    if (Animation* clips = ani.get())
        if (AnimationState* state = clips->state(clips->clip)) state->speed = 1;
    if (PlayerControl* player = PlayerControl::Instance()) player->RestRun();
}

void WinCamera::PlayHappy() {
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (!level) return;
    // Marked before the finish animation starts, so whatever that sets off already finds the level
    // finished.
    level->isLevelFinish = true;
    level->PlayFinishAni();
}

void WinCamera::HideNpc() {
    if (!hideNpcEvt) return;
    // The event is moved out and cleared before the call, so a HideNpc made from inside it finds
    // nothing to run.
    HideNpcEvent once = std::move(hideNpcEvt);
    hideNpcEvt = nullptr;
    once();
}
