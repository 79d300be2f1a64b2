/*
 * Gives animation clips two actions to call by name: a short black flash of the main camera and a
 * stop of the player. The flash runs as a routine that keeps the camera's clear mode in camFlags
 * across its wait.
 */
#include "run/core/shows/prop_match_camera_event_receiver.h"

#include "engine/data/type.h"
#include "run/core/runner/player_control.h"

namespace {
constexpr double kFlashSeconds = 0.3;
}

void PropMatchCameraEventReceiver::describe(Type<PropMatchCameraEventReceiver>& type) {
    type.field("camFlags", &PropMatchCameraEventReceiver::camFlags);
    type.method("playScreenFlash", &PropMatchCameraEventReceiver::playScreenFlash);
}
RIPPLE_TYPE(PropMatchCameraEventReceiver);

void PropMatchCameraEventReceiver::playScreenFlash() { start(doScreenFlash(), "doScreenFlash"); }

Routine PropMatchCameraEventReceiver::doScreenFlash() {
    Camera* camera = Camera::main();
    if (!camera) co_return;
    camFlags = camera->clear;
    camera->clear = CameraClear::Color;
    camera->background = {0, 0, 0, 1};
    co_await seconds(kFlashSeconds);
    // Looked up again because the main camera may have gone or changed during the wait.
    if (Camera* still = Camera::main()) still->clear = camFlags;
}

void CameraOnLevelFinish::describe(Type<CameraOnLevelFinish>& type) {
    type.method("StopPlayer", &CameraOnLevelFinish::StopPlayer);
}
RIPPLE_TYPE(CameraOnLevelFinish);

void CameraOnLevelFinish::StopPlayer() {
    if (PlayerControl* player = PlayerControl::Instance()) player->setCurrentSpeed(0);
}
