// The boat camera: a new speed effect replaces the running one, the enemy close-up takes only the
// distant preset, and the lens droplets fade in and out at their speeds.
#include <gtest/gtest.h>

#include "../obstacles/obstacle_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/master.h"
#include "run/core/runner/healthy.h"
#include "run/enemies/enemy_parts.h"
#include "run/modes/boat/camera_effect.h"
#include "run/modes/boat/camera_follow_sc.h"

namespace {

// Tests index the four presets by position: StartEnemyClose lands on the second, the normal view
// is the first, and the distant one is the fourth, so their order in the constructor matters.
class BoatCameraTest : public ObstacleTest {
protected:
    BoatCameraTest() {
        Master::SetState(GameState::Running);
        SceneObject& rig = SceneObject::create("Rig");
        camera = &rig.addComponent<CameraFollowSc>();
        particles = &SceneObject::create("Speed");
        particles->setActive(false);
        camera->AccParticle = particles;
        for (float d : {10.0f, 6.0f, 14.0f, 20.0f}) camera->attributes.push_back({.distance = d});
        world.step();
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest step, so a quotient that floating point leaves just
        // under a whole number does not lose a step.
        for (int i = 0; i < int(s / float(Time::kStep) + 0.5f); ++i) world.step();
    }
    CameraFollowSc* camera = nullptr;
    SceneObject* particles = nullptr;
};

TEST_F(BoatCameraTest, TwoSpringboardsKeepTheSpeedEffectOnForTheSecondsFullLength) {
    camera->StartSpeedEffect(1);
    seconds(0.5f);
    camera->StartSpeedEffect(1);
    // The second start is now 0.9 s old, and after the next wait 1.1 s. An effect still timed from
    // the first start would already have ended here.
    seconds(0.9f);
    EXPECT_TRUE(particles->activeSelf()) << "1.4 s after the first";
    seconds(0.2f);
    EXPECT_FALSE(particles->activeSelf());
    camera->StartSpeedEffect(5);
    camera->StopSpeedEffect();
    EXPECT_FALSE(particles->activeSelf());
    EXPECT_FALSE(camera->openEffect);
}

TEST_F(BoatCameraTest, TheCloseUpTakesOnlyTheDistantPreset) {
    camera->StartEnemyClose();
    EXPECT_FLOAT_EQ(camera->curAttribute.distance, 6);
    // Preset 2 has distance 14, so an unchanged 6 shows that the close-up refused it.
    camera->SetCameraAttri(2);
    EXPECT_FLOAT_EQ(camera->curAttribute.distance, 6);
    camera->SetCameraAttri(3);
    EXPECT_FLOAT_EQ(camera->curAttribute.distance, 20);
    EXPECT_FLOAT_EQ(camera->heightDamping, 1);
    // Longer than the close-up lasts, so it ends by itself without a stop call.
    seconds(6.1f);
    EXPECT_FALSE(camera->openEnemy);
    EXPECT_FLOAT_EQ(camera->curAttribute.distance, 10) << "back to the normal view";
    camera->SetCameraAttri(2);
    EXPECT_FLOAT_EQ(camera->heightDamping, 2);
}

TEST_F(BoatCameraTest, TheCloseUpEnemyEatsOnlyOnceTheBoatHasNoLifeLeft) {
    SceneObject& shark = SceneObject::create("Shark");
    shark.setActive(false);
    camera->Enemy = &shark;
    EnemyAnimSc& animation = SceneObject::create("SharkClips").addComponent<EnemyAnimSc>();
    camera->enemyAnim = &animation;
    Healthy& life = SceneObject::create("Boat").addComponent<Healthy>();
    camera->healthy = &life;
    for (auto [value, expected] : {std::pair{3, EnemyAnimSc::kSwim}, {0, EnemyAnimSc::kEat}}) {
        life.setHealthyValue(value);
        // Clears the clip left by the previous pass, so each life value has to choose its own.
        animation.PlayID = 0;
        camera->StartEnemyClose();
        world.step();
        EXPECT_TRUE(shark.activeSelf());
        EXPECT_EQ(animation.PlayID, expected) << "life " << value;
    }
    camera->HideEnemy();
    EXPECT_FALSE(shark.activeSelf());
}

TEST_F(BoatCameraTest, DropletsReachHalfAlphaInAnEighthOfASecondAndFadeOut) {
    CameraEffect& lens = SceneObject::create("Lens").addComponent<CameraEffect>();
    world.step();
    lens.CamEffect();
    seconds(0.14f);
    EXPECT_GE(lens.time, 0.5f);
    // Half alpha in an eighth of a second is a speed of 4 a second, so one step adds 4 * kStep.
    // The value may overshoot 0.5 by less than that.
    EXPECT_LT(lens.time, 0.5f + 4 * float(Time::kStep));
    seconds(1.0f);
    EXPECT_TRUE(lens.Enabled);
    seconds(0.5f);
    EXPECT_FALSE(lens.Enabled);
    EXPECT_FLOAT_EQ(lens.time, 0);
    EXPECT_TRUE(lens.Timer);
}

}  // namespace
