/*
 * Checks the effects that act on the run camera: shakes, recorded parameter sets, the dolly zoom,
 * the screen flash, knocked obstacles and the win camera. The fixture puts the follow and the
 * shake on one box with the camera as its child, so a shake reaches the picture through the rig's
 * shakeOffset. Tests start an effect by a direct call, step the world and read the rig, camera or
 * effect fields. Where the follow would overwrite what a test sets by hand, the test disables the
 * rig first. The banner test stands apart, with its own world and content loaded from disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "run/core/camera/camera_dolly_zoom_fx.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/camera/camera_shake_effects.h"
#include "run/core/camera/on_collide_camera.h"
#include "run/core/camera/win_camera.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/player_control.h"
#include "run/core/shows/prop_match_camera_event_receiver.h"
#include "run/obstacles/obstacle_component.h"

namespace {

class CameraEffectsTest : public RunTest {
protected:
    CameraEffectsTest() {
        SceneObject::create("cameraTarget", player).setLocalPosition({0, 1, 0});
        SceneObject& box = SceneObject::create("CameraBox");
        camera = &SceneObject::create("Main Camera", &box).addComponent<Camera>();
        rig = &box.addComponent<CameraFollow>();
        shake = &box.addComponent<CameraShakeEffects>();
        // A constant amplitude of 1 leaves the shake at full intensity for its whole length, so
        // the intensity itself bounds the offset.
        shake->shakeAmplitudeCurve = Curve::constant(1);
        // Falls from 1 at no distance to 0 at the full range: half the range away halves a shake.
        shake->distanceAmplitudeCurve = Curve::linear(0, 1, 1, 0);
    }

    Camera* camera = nullptr;
    CameraFollow* rig = nullptr;
    CameraShakeEffects* shake = nullptr;
};

TEST(KnockedBanner, ACopyBackFromThePoolStandsAtRestAgain) {
    const char* env = std::getenv("RIPPLE_CONTENT");
    // An unset or empty variable falls back to the relative folder "content", which then depends
    // on the working directory.
    content::setRoot(env && *env ? env : "content");
    content::clearCache();
    World world;
    SceneObject& banner = content::instantiate("Obstacle/BannerCanyon");
    auto* knock = banner.getComponentInChildren<OnCollideCamera>();
    ASSERT_TRUE(knock);
    auto* clips = banner.getComponentInChildren<Animation>();
    ASSERT_TRUE(clips);
    SceneObject* piece = nullptr;
    std::function<void(SceneObject&)> find = [&](SceneObject& o) {
        // Searches the children depth first and does not descend below a match; with several
        // matches the last one found wins. The cast to void gives both branches of the conditional
        // the same type.
        for (SceneObject* c : o.children()) c->name() == "Piece" ? void(piece = c) : find(*c);
    };
    find(clips->object());
    ASSERT_TRUE(piece) << "the banner's model turns on a bone of its own";
    ASSERT_TRUE(clips->play(knock->fallClip));
    for (int i = 0; i < 40; ++i) world.step();
    EXPECT_LT(piece->localScale().x, 0.2f) << "the fall shrinks it away";
    // Switching off and on again plays the part of a trip through the pool. The step after it lets
    // the banner settle before its pose is read.
    banner.setActive(false);
    banner.setActive(true);
    world.step();
    EXPECT_EQ(knock->anim.get(), clips);
    EXPECT_NEAR(piece->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(glm::length(piece->localPosition() - glm::vec3(0, 1.4f, 0)), 0, 1e-3f);
}

}  // namespace

TEST_F(CameraEffectsTest, AShakeMovesTheRigUntilItsLengthIsPassedThenTheOffsetIsZero) {
    play(0.1f);
    EXPECT_EQ(rig->shakeOffset, glm::vec3(0));
    rig->ShakeCamera();  // the rig's own light shake
    EXPECT_FLOAT_EQ(shake->shakeIntensity, 0.2f);
    EXPECT_FLOAT_EQ(shake->shakeLength, 0.8f);
    float largest = 0;
    int frames = 0;
    // The cap of 1000 frames keeps a shake that fails to end from hanging the test.
    while (shake->shaking && frames < 1000) {
        world.step();
        ++frames;
        largest = std::max(largest, glm::length(rig->shakeOffset));
        EXPECT_LE(glm::length(rig->shakeOffset), 0.2f + 1e-4f);
    }
    EXPECT_GT(largest, 0.05f);
    // It ends in the first frame whose counter exceeds the length; that frame still moves.
    EXPECT_EQ(frames, int(0.8f / Time::kStep) + 1);
    EXPECT_NE(rig->shakeOffset, glm::vec3(0));
    // One more step is needed because the offset is cleared in the frame after the last shaking
    // one.
    world.step();
    EXPECT_EQ(rig->shakeOffset, glm::vec3(0));
    EXPECT_NE(shake->target, glm::vec3(0));  // kept for the next shake to ease on from
}

TEST_F(CameraEffectsTest, AHeavyShakeIsWeakenedByTheRigsDistanceFromTheOrigin) {
    // With the follow running, the next positions would not stay as set, and the distances below
    // depend on them.
    rig->Disable();
    rig->object().setPosition({0, 0, 100});
    shake->HeavyCameraShake(1);
    // 100 from the origin leaves half the strength, which fits the falling curve over a range of
    // 200: 1 - 100 / 200 = 0.5.
    EXPECT_NEAR(shake->shakeIntensity, 0.5f, 1e-5f);
    rig->object().setPosition({0, 300, 0});
    shake->ShakeCameraByDistance(glm::vec3(0), 200, 1, 1);
    // 300 against a range of 200 lies beyond the curve's end, so nothing is left of the shake.
    EXPECT_NEAR(shake->shakeIntensity, 0, 1e-5f);
    shake->MediumCameraShake(0.5f);
    // The rig is still 300 away, yet the medium shake is not weakened by distance; it also
    // restarts the counter.
    EXPECT_FLOAT_EQ(shake->shakeIntensity, 0.75f);
    EXPECT_FLOAT_EQ(shake->timeCounter, 0);
}

TEST_F(CameraEffectsTest, ARecorderAppliesItsSetOrRestoresTheFirstAtItsOwnSpeeds) {
    SceneObject& holder = SceneObject::create("Recorder");
    auto& recorder = holder.addComponent<CameraParameterRecorder>();
    recorder.distance = 20;
    recorder.fileOfView = 75;
    recorder.farClipPlane = 400;
    recorder.TriggerResult();
    EXPECT_FLOAT_EQ(rig->distance, 20);
    // The test sets no height, so this is the recorder's own default, applied along with the
    // fields that were set.
    EXPECT_FLOAT_EQ(rig->height, 3.45f);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 75);
    EXPECT_FLOAT_EQ(rig->farClipPlane, 400);

    // With both flags on, the framing comes from the rig's first set, 10 back and 5 up, while the
    // damping is still the recorder's 7.
    recorder.restorePreParam = recorder.restoreDemping = true;
    recorder.distanceDamping = 7;
    recorder.TriggerResult();
    EXPECT_FLOAT_EQ(rig->distance, 10);
    EXPECT_FLOAT_EQ(rig->height, 5);
    EXPECT_FLOAT_EQ(rig->distanceDamping, 7);

    CameraFollow::Instance = nullptr;
    recorder.restorePreParam = false;
    recorder.TriggerResult();  // no run camera: nothing happens
    // The recorder still holds a distance of 20, so a value of 10 shows that it did not reach the
    // rig.
    EXPECT_FLOAT_EQ(rig->distance, 10);
}

TEST_F(CameraEffectsTest, TheDollyZoomWidensTheViewAsItClosesInAndEasesBackForTwoSeconds) {
    rig->Disable();
    auto& zoom = camera->object().addComponent<CameraDollyZoomFx>();
    const float rest = zoom.defaultFOV;
    zoom.StartFx(10, 5, 0.3f);
    zoom.StartFx(20, 1, 1);  // ignored while it runs
    EXPECT_FLOAT_EQ(zoom.dzEnd, 5);
    play(2);
    EXPECT_NEAR(zoom.DzDistance(), 5, 0.05f);
    // The zoom keeps the height of the view at the start distance constant. Halving the distance
    // from 10 to 5 doubles the tangent of the half angle: a rest angle of 60 degrees would become
    // about 98.
    const float wide = CameraDollyZoomFx::FOVForHeightAndDistance(
        CameraDollyZoomFx::FrustumHeightAtDistance(10, rest), zoom.DzDistance());
    EXPECT_GT(wide, rest);
    // The camera gets the widened angle only up to the rig's MaxFOV.
    EXPECT_FLOAT_EQ(camera->fieldOfView, std::min(wide, float(rig->MaxFOV)));

    zoom.StopFx();
    EXPECT_TRUE(zoom.FxStopping());
    // 1.9 s and then 0.2 s more lie on either side of the two-second return.
    play(1.9f);
    EXPECT_TRUE(zoom.FxStopping());
    EXPECT_NEAR(zoom.DzDistance(), 10, 0.1f);
    play(0.2f);
    EXPECT_FALSE(zoom.FxStopping());
    EXPECT_FLOAT_EQ(camera->fieldOfView, rest);
}

TEST_F(CameraEffectsTest, TheFlashClearsToBlackForAMomentAndTheLevelEndStopsThePlayer) {
    camera->clear = CameraClear::Sky;
    auto& flash = SceneObject::create("Flash").addComponent<PropMatchCameraEventReceiver>();
    flash.playScreenFlash();
    play(0.1f);
    EXPECT_EQ(camera->clear, CameraClear::Color);
    EXPECT_EQ(camera->background, glm::vec4(0, 0, 0, 1));
    play(0.3f);
    EXPECT_EQ(camera->clear, CameraClear::Sky);

    // Without a moving player the zero speed below would prove nothing; no step follows
    // StopPlayer, so it must act at once.
    ASSERT_GT(control->currentSpeed(), 0);
    flash.object().addComponent<CameraOnLevelFinish>().StopPlayer();
    EXPECT_EQ(control->currentSpeed(), 0);
}

TEST_F(CameraEffectsTest, AKnockedObstacleFliesToAScreenPointAndFallsThere) {
    SceneObject& point = SceneObject::create("collidePoint", &rig->object());
    point.setLocalPosition({1, 0, 2});
    // A single point leaves no choice of where the obstacle flies, so the distance check below has
    // one known goal.
    rig->collidePoints = {&point};
    play(0.5f);
    SceneObject& obstacle = SceneObject::create("Obstacle");
    obstacle.setPosition(player->position() + glm::vec3(0, 0, 15));
    auto& record = obstacle.addComponent<ObstacleComponent>();
    auto& knock = SceneObject::create("knock", &obstacle).addComponent<OnCollideCamera>();
    knock.StartCollide();
    EXPECT_TRUE(knock.showEffect);
    EXPECT_TRUE(record.isPause);
    EXPECT_NEAR(obstacle.forward().z, -1, 1e-4f);  // turned against the running direction
    EXPECT_GT(knock.totalTime, 0);
    int frames = 0;
    while (!knock.isFall && frames++ < 200) world.step();
    // Stops the test if the loop above ran out of its 200 frames without a fall.
    ASSERT_TRUE(knock.isFall);
    EXPECT_LT(frames, 60);
    // Placed on the point before the rig's late update moved it on by one frame of running.
    EXPECT_LT(glm::distance(knock.object().position(), point.position()), 0.6f);
    world.step();
    EXPECT_FALSE(knock.showEffect);  // no fall clip to wait for
    // The mark is set on the record of the parent obstacle, not on the knocked child.
    EXPECT_TRUE(record.isRecycle);
}

TEST_F(CameraEffectsTest, TheWinCameraHidesTheRivalOnceAndResumesTheStory) {
    auto& win = SceneObject::create("WinCamera").addComponent<WinCamera>();
    int hidden = 0;
    win.hideNpcEvt = [&] { ++hidden; };
    win.HideNpc();
    win.HideNpc();
    EXPECT_EQ(hidden, 1);
    // The run is stopped first so that the story callback has something to undo.
    control->StopRun();
    win.StoryCallBack();
    EXPECT_FALSE(control->isStopRun);
}
