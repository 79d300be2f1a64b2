/*
 * Checks the camera that keeps an offset behind the runner, and the dolly zoom that shares its
 * depth. Each late position update eases FollowDelta toward targetFollowDelta and places a
 * separate holder, while the lane shift moves the camera object inside that holder. The tests call
 * this update themselves after each world step, through follows. Attribute events reach the follow
 * through the global dispatcher, so it must unregister when destroyed.
 */
#include "run/core/camera/camera_follow_player.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/camera/camera_dolly_zoom_fx.h"
#include "run/core/camera/camera_param.h"
#include "run/core/game/master.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"

namespace {

// Three up and 8.4 back: the runner moves toward +z, so a negative z is behind it.
const glm::vec3 kBehind{0, 3, -8.4f};

// The camera object carries the follow and the zoom; a holder is the moved transform.
class FollowPlayerTest : public RunTest {
protected:
    FollowPlayerTest() {
        SceneObject& holder = SceneObject::create("CameraHolder");
        SceneObject& eye = SceneObject::create("Eye", &holder);
        eye.addComponent<Camera>();
        zoom = &eye.addComponent<CameraDollyZoomFx>();
        follow = &eye.addComponent<CameraFollowPlayer>();
        follow->camTransform = holder;
        // Target and default start equal, so the camera has no offset to ease toward, and the
        // default is what an event without an offset returns to.
        follow->targetFollowDelta = follow->defaultFollowDelta = kBehind;
        follow->shiftSpeed = 5;
        // The holder, offsets and speed are set before these two calls, which start the follow
        // from them.
        follow->Initialize();
        follow->Reset();
        Master::SetState(GameState::Running);
    }
    /// Steps like a driver that follows every late step.
    void follows(float seconds) {
        // Adding 0.5 rounds to the nearest step; plain truncation could lose one when the division
        // comes out just under a whole number.
        for (int i = 0; i < int(seconds / Time::kStep + 0.5f); ++i) {
            world.step();
            // Runs after the step, so it sees where the player has just moved to.
            follow->UpdateCameraPosition();
        }
    }
    glm::vec3 offset() const { return follow->camTransform->position() - player->position(); }

    CameraDollyZoomFx* zoom = nullptr;
    CameraFollowPlayer* follow = nullptr;
};

}  // namespace

TEST_F(FollowPlayerTest, TheCameraKeepsItsOffsetBehindARunningPlayer) {
    follows(2);
    EXPECT_NEAR(offset().z, kBehind.z, 0.5f);
    EXPECT_NEAR(offset().y, kBehind.y, 1.01f);
    EXPECT_NEAR(offset().x, 0, 0.05f);
    EXPECT_GT(follow->camTransform->forward().z, 0.99f);
    EXPECT_FLOAT_EQ(zoom->defaultFollowZ, kBehind.z) << "the zoom's rest depth is this camera's";
}

TEST_F(FollowPlayerTest, AStandingPlayerLeavesTheCameraWhereItIsWhileTheOffsetMoves) {
    follows(1);
    const glm::vec3 at = follow->camTransform->position();
    follow->targetFollowDelta = {0, 3, -4};
    // No run step: the player stands; only the follow updates.
    for (int i = 0; i < 10; ++i) follow->UpdateCameraPosition();
    // Exact equality holds because the updates above ran without a world step, so the player did
    // not move.
    EXPECT_EQ(follow->camTransform->position(), at);
    EXPECT_GT(follow->FollowDelta.z, kBehind.z);
}

TEST_F(FollowPlayerTest, AnAttributeEventWithoutAnOffsetRestoresTheDefault) {
    ChangeCameraAttriEvent closer(10, glm::vec3(0, 2, -5));
    GameEventDispatcher::dispatcherEvent(nullptr, closer);
    EXPECT_EQ(follow->targetFollowDelta, glm::vec3(0, 2, -5));
    EXPECT_FLOAT_EQ(follow->shiftAngle, 10);
    // A zero vector counts as no offset rather than as a camera placed on the player.
    ChangeCameraAttriEvent back(0, glm::vec3(0));
    GameEventDispatcher::dispatcherEvent(nullptr, back);
    EXPECT_EQ(follow->targetFollowDelta, kBehind);
}

TEST_F(FollowPlayerTest, AWarpWithoutAccelerationStartsTheZoomAndStopsItAtOnce) {
    character->warpTime = 1;
    // Short enough for a single step: the warp starts the zoom, and the missing acceleration stops
    // it in the same update.
    follows(0.02f);
    EXPECT_FALSE(zoom->FxActive());
    EXPECT_TRUE(zoom->FxStopping()) << "only the return runs";
    character->warpTime = 0;
    character->acceleratorTime = 0.3f;
    follow->Reset();
    follows(0.5f);
    EXPECT_TRUE(zoom->FxActive());
    // Depths are negative, so less than -4.2 means still more than half the rest depth of 8.4
    // behind the player.
    EXPECT_LT(follow->FollowDelta.z, kBehind.z * 0.5f) << "the zoom takes over the depth";
}

TEST_F(FollowPlayerTest, TheLaneSlidesTheCameraAgainstItsSign) {
    for (int lane : {1, -1, 0}) {
        SCOPED_TRACE(lane);
        character->trackId = lane;
        follows(3);
        // Lane 1 gives -0.4 road widths and lane -1 gives +0.4. Lane 0 comes last, so the camera
        // must also slide back to the middle.
        EXPECT_NEAR(follow->object().localPosition().x, -0.4f * control->roadWidth * lane, 0.05f);
    }
}

TEST_F(FollowPlayerTest, ADestroyedCameraStopsListening) {
    // Compared as a difference, since other listeners may be registered for the same event.
    const int before = GameEventDispatcher::listenerCount(ChangeCameraAttriEvent::Name);
    destroyImmediate(follow->object());
    world.step();
    EXPECT_EQ(GameEventDispatcher::listenerCount(ChangeCameraAttriEvent::Name), before - 1);
    ChangeCameraAttriEvent change(0, glm::vec3(1));
    // Nothing is asserted after this: a listener left behind would be called here on a destroyed
    // camera.
    GameEventDispatcher::dispatcherEvent(nullptr, change);
}
