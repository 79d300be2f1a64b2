// Scripted operations of the race and level-end clips, called by name from
// animation events: a black screen flash, and stopping the player.
#pragma once

#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class PropMatchCameraEventReceiver : public Component {
public:
    static void describe(Type<PropMatchCameraEventReceiver>& type);

    CameraClear camFlags = CameraClear::Color;  ///< the main camera's, saved during a flash

    /// The main camera clears to black for 0.3 s.
    void playScreenFlash();

private:
    Routine doScreenFlash();
};

class CameraOnLevelFinish : public Component {
public:
    static void describe(Type<CameraOnLevelFinish>& type);
    /// The player's current speed := 0.
    void StopPlayer();
};
