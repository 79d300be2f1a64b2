/*
 * Checks the run camera rig: its framing behind the player, the sets that replace or restore it,
 * and its turning, jumping, diving and zooming. The framing lives in fields of the rig that change
 * at once, while the rig's position and the camera's angle and clip plane ease toward them; tests
 * therefore either read the fields directly or play a few seconds first. Other code changes the
 * framing by replaceCameraParam, by attribute events or by a level's record applied before Init.
 * The first set is kept in the rig so that a restore can return to it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/camera/camera_adjust_data.h"
#include "run/core/camera/camera_dolly_zoom_fx.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/camera_param.h"
#include "run/core/game/master.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"

namespace {

class CameraTest : public RunTest {
protected:
    CameraTest() {
        SceneObject::create("cameraTarget", player).setLocalPosition({0, 1, 0});
        SceneObject& box = SceneObject::create("CameraBox");
        SceneObject::create("Main Camera", &box).addComponent<Camera>();
        rig = &box.addComponent<CameraFollow>();
    }
    // Measured from one above the player, the same height at which the constructor places
    // cameraTarget; the two must change together.
    glm::vec3 offset() const { return rig->object().position() - (player->position() + glm::vec3(0, 1, 0)); }

    CameraFollow* rig = nullptr;
};

}  // namespace

TEST_F(CameraTest, TheRigFollowsTenBackAndFiveUpLookingAtThePlayer) {
    play(2);
    EXPECT_NEAR(offset().z, -10, 0.6f);
    EXPECT_NEAR(offset().y, 5, 0.3f);
    EXPECT_NEAR(offset().x, 0, 0.01f);
    const glm::vec3 look = rig->object().forward();
    EXPECT_GT(look.z, 0.8f);
    EXPECT_LT(look.y, -0.2f);

    // A road trigger's framing, then back to normal.
    ChangeCameraAttriEvent closer(0, 0.5f, 0.5f, 0);
    // The two halves scale the rig's own framing: 0.5 * 10 gives 5 back and 0.5 * 5 gives 2.5 up.
    // Factors of 1 bring back the normal view.
    GameEventDispatcher::dispatcherEvent(nullptr, closer);
    play(3);
    EXPECT_NEAR(offset().z, -5, 0.6f);
    EXPECT_NEAR(offset().y, 2.5f, 0.3f);
    ChangeCameraAttriEvent normal(0, 1, 1, 0);
    GameEventDispatcher::dispatcherEvent(nullptr, normal);
    play(3);
    EXPECT_NEAR(offset().z, -10, 0.6f);
}

TEST_F(CameraTest, ASetReplacesTheFramingAndRestoreReturnsToTheFirst) {
    CameraParam wide;
    wide.distance = 20;
    wide.height = 8;
    wide.distanceDamping = wide.heightDamping = 5;
    wide.fileOfView = 70;
    wide.farClipPlane = 300;
    wide.fieldOfViewDamping = wide.farDamping = 5;
    rig->replaceCameraParam(wide, false, 0);
    EXPECT_FLOAT_EQ(rig->distance, 10);  // only the speeds went to the first set
    // The same set with the flag on now changes the framing itself, eased in at the damping of 5.
    rig->replaceCameraParam(wide, true, 0);
    play(3);
    EXPECT_NEAR(offset().z, -20, 1);
    EXPECT_NEAR(rig->cam->fieldOfView, 70, 0.5f);
    EXPECT_NEAR(rig->cam->farClip, 300, 5);
    rig->RestoreCameraParam(nullptr, false);
    play(3);
    EXPECT_NEAR(offset().z, -10, 1);
}

TEST_F(CameraTest, DivingTheRigRisesOnlyPartOfTheWayWithTheRunner) {
    VehicleData ride;
    ride.currentDeepLevel = 2;
    ride.StartVehicle();
    character->vehicleData = &ride;
    character->isFly = true;
    character->flySpeedMultiplier = 1;
    character->flyHeight = 5;
    // Without gravity the flight settles at its height of 5 instead of being pulled down.
    control->gravity = 0;
    const float floor = height();
    play(4);
    ASSERT_NEAR(height() - floor, 5, 0.2f);
    // The runner rises 5 and the rig follows 65 percent of that, 3.25, so the gap shrinks by 1.75
    // from its normal 5.
    EXPECT_NEAR(offset().y, 5 - 0.35f * 5, 0.3f) << "the runner climbs the screen as it rises";
    EXPECT_NEAR(offset().z, -10, 0.6f);
    // The ride is a local object held by a raw pointer, so the pointer is cleared before the ride
    // goes out of scope.
    character->vehicleData = nullptr;
}

TEST_F(CameraTest, TheRigStandsWhileThePlayerIsDead) {
    play(0.5f);
    Master::SetState(GameState::Die);
    const glm::vec3 at = rig->object().position();
    // Moves the player far on by hand, so a rig that still followed would clearly have moved.
    player->setPosition(player->position() + glm::vec3(0, 0, 30));
    play(0.5f);
    EXPECT_EQ(rig->object().position(), at);
}

TEST_F(CameraTest, ADestroyedRigStopsListening) {
    const int before = GameEventDispatcher::listenerCount(ChangeCameraAttriEvent::Name);
    destroyImmediate(rig->object());
    // Lets the world finish the removal before the listeners are counted again.
    world.step();
    EXPECT_EQ(GameEventDispatcher::listenerCount(ChangeCameraAttriEvent::Name), before - 1);
    ChangeCameraAttriEvent change(0, 1, 1, 0);
    GameEventDispatcher::dispatcherEvent(nullptr, change);
}

TEST_F(CameraTest, ALevelsCameraRecordIsAppliedAndBecomesTheFramingToRestore) {
    // Two records share the id 2 and differ in distance, which shows which of them find returns.
    put("data/CameraAdjust.xml", R"(<ArrayOfCameraAdjustData>
  <CameraAdjustData><id>2</id><distance>14</distance><height>6</height><shiftAngle>20</shiftAngle>
    <targetPos><float>0</float><float>1.5</float><float>0</float></targetPos>
    <targetRot><float>0</float><float>0</float></targetRot>
    <fieldOfView>55</fieldOfView><farClipPlane>400</farClipPlane></CameraAdjustData>
  <CameraAdjustData><id>2</id><distance>99</distance></CameraAdjustData>
</ArrayOfCameraAdjustData>)");
    SceneObject& holder = SceneObject::create("Holder", &rig->object());
    // Puts a holder between the rig and its camera and names it as animTrans, before the record is
    // applied to the rig.
    rig->cam->object().setParent(&holder);
    rig->animTrans = holder;

    const std::vector<CameraAdjustData> records = CameraAdjustData::load();
    ASSERT_EQ(records.size(), 2u);
    const CameraAdjustData* record = CameraAdjustData::find(records, 2);
    ASSERT_NE(record, nullptr);
    record->Deserialize(*rig);
    // Init comes after Deserialize, so the record's values are what it stores as the set to
    // restore; the other way round, initParam would hold the old framing.
    rig->Init();
    EXPECT_FLOAT_EQ(rig->distance, 14);   // the first record with the id
    EXPECT_FLOAT_EQ(rig->shiftAngle, 0);  // initialising clears the angle
    // The record's position replaces the height of 1 given by the fixture.
    EXPECT_FLOAT_EQ(rig->target->localPosition().y, 1.5f);
    EXPECT_FLOAT_EQ(rig->cam->fieldOfView, 55);
    EXPECT_FLOAT_EQ(rig->initParam.farClipPlane, 400);
    EXPECT_EQ(CameraAdjustData::find(records, 3), nullptr);

    CameraAdjustData captured;
    captured.Serialize(*rig);
    EXPECT_FLOAT_EQ(captured.distance, 14);
    // Four numbers are written for the rotation, although the record read above had two.
    EXPECT_EQ(captured.targetRot.size(), 4u);
}

TEST_F(CameraTest, AJumpLiftsTheCameraByItsShareOfTheRiseOnly) {
    struct Case {
        float share;
    };
    for (const Case c : {Case{0}, Case{0.4f}}) {
        // With followJump off, jumpFollow alone decides how much of the rise reaches the camera.
        rig->followJump = false;
        rig->jumpFollow = c.share;
        play(1);
        const float before = rig->object().position().y;
        const float ground = player->position().y;
        swipe(SwipeDirection::Up);
        float most = 0, lift = 0;
        for (int i = 0; i < 25; ++i) {
            world.step();
            // Both values are taken in the same frame, the highest so far, so the share is
            // compared at the top of the jump: a rise of 2.5 with a share of 0.4 should lift the
            // camera by 1.
            if (player->position().y - ground > most) {
                most = player->position().y - ground;
                lift = rig->object().position().y - before;
            }
        }
        EXPECT_GT(most, 2) << "the runner is at the top of its jump";
        EXPECT_NEAR(lift, c.share * most, 0.05f) << "share " << c.share;
        play(1);  // landed again
    }
}

TEST_F(CameraTest, AKeptFramingReturnsToTheFirstOnceItsTimeIsUp) {
    CameraParam wide;
    wide.distance = 20;
    wide.height = 8;
    rig->replaceCameraParam(wide, true, 0);
    // The reset runs as a coroutine of the rig; 0.9 s and then 1.1 s in total lie on either side
    // of its one second.
    rig->start(rig->resetParamAfterTime(1));
    play(0.9f);
    EXPECT_FLOAT_EQ(rig->distance, 20);
    play(0.2f);
    EXPECT_FLOAT_EQ(rig->distance, 10);
    EXPECT_FLOAT_EQ(rig->height, 5);
}

// A degree a frame, for three seconds: a half turn is left 30 degrees short.
TEST_F(CameraTest, TheRigTurnsTowardARotationADegreeAFrameForThreeSeconds) {
    rig->Disable();  // the follow would set the rotation itself
    // Starting from no rotation makes the angle of the rig's rotation equal to how far it has
    // turned.
    rig->object().setRotation(glm::quat(1, 0, 0, 0));
    const glm::quat target = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    rig->start(rig->SmoothToPosition(target));
    play(1);
    // Fifty degrees after one second means fifty frames a second; three seconds then give 150, and
    // the fourth second played below adds nothing.
    EXPECT_NEAR(glm::degrees(glm::angle(rig->object().rotation())), 50, 1.5f);
    play(3);
    EXPECT_NEAR(glm::degrees(glm::angle(rig->object().rotation())), 150, 1.5f);
}

// Without turning, the rig keeps its gaze and its height and distance, and slides sideways with the
// followed point; with it but no following, it stays put and only turns.
TEST_F(CameraTest, AFixedGazeSlidesAbreastOfThePlayerAndAFixedPlaceOnlyTurns) {
    for (const bool rotate : {false, true}) {
        SCOPED_TRACE(rotate);
        CameraParam still;
        still.isFollowTarget = false;
        still.isAutoRotate = rotate;
        rig->replaceCameraParam(still, true, 0);
        rig->object().setRotation(glm::quat(1, 0, 0, 0));
        const glm::vec3 from = player->position() + glm::vec3(0, 6, -10);
        rig->object().setPosition(from);
        // The first pass moves the player right and the second moves it back left, so both have a
        // lane to go to.
        swipe(rotate ? SwipeDirection::Left : SwipeDirection::Right);
        play(1);
        // The player must really have changed lane, or a rig that slides and one that stays could
        // not be told apart.
        ASSERT_GT(std::abs(x() - from.x), 1);
        const glm::vec3 at = rig->object().position();
        EXPECT_NEAR(at.x, rotate ? from.x : x(), 1e-3f);
        EXPECT_NEAR(at.y, from.y, 1e-3f);
        // The player has run on for a second, yet in both cases the rig does not go along with it.
        EXPECT_NEAR(at.z, from.z, 1e-3f);
        EXPECT_EQ(glm::degrees(glm::angle(rig->object().rotation())) > 2, rotate);
    }
}

TEST_F(CameraTest, TheSpeedEffectShowsForItsTimeCountedFromTheLastStart) {
    SceneObject& particles = SceneObject::create("AccParticle", &rig->object());
    particles.setActive(false);
    rig->AccParticle = &particles;
    rig->StartSpeedEffect(1);
    play(0.6f);
    EXPECT_TRUE(particles.activeSelf());
    // Restarted at 0.6 s. At 1.2 s the first second is over but the second start is only 0.6 s
    // old; at 1.8 s that one has run out as well.
    rig->StartSpeedEffect(1);
    play(0.6f);
    EXPECT_TRUE(particles.activeSelf());
    play(0.6f);
    EXPECT_FALSE(particles.activeSelf());
}

TEST_F(CameraTest, TheRigsDollyZoomRunsFromItsDepthWhileThePlayerAccelerates) {
    auto& zoom = rig->object().addComponent<CameraDollyZoomFx>();
    rig->dollyZoomFx = &zoom;
    character->acceleratorTime = 0.3f;
    // Called directly, with no world step, so the zoom's start and end are read before anything
    // moves them.
    rig->UpdateDollyZoom();
    ASSERT_TRUE(zoom.FxActive());
    EXPECT_FLOAT_EQ(zoom.dzStart, -2);
    // The zoom closes in to 35 percent of its starting depth, from -2 to -0.7.
    EXPECT_FLOAT_EQ(zoom.dzEnd, -2 * 0.35f);
    character->acceleratorTime = 0;
    // Once the acceleration time is zero, the same update stops the zoom and its return begins.
    rig->UpdateDollyZoom();
    EXPECT_FALSE(zoom.FxActive());
    EXPECT_TRUE(zoom.FxStopping());
}
