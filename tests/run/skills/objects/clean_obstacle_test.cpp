/*
 * Moves trigger volumes into obstacles, step by step through the physics, and checks which
 * obstacles are hidden, knocked away or left alone. Rocks and the things that clear them come from
 * the same box builder; the clearing side also gets a body. Each test then adds the component
 * under test and lets world steps deliver the contacts.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/free_body.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/obstacles/obstacle_types.h"
#include "run/skills/objects/clean_obstacle_item.h"
#include "run/skills/objects/clean_obstacle_triggers.h"

namespace {

class CleanObstacleTest : public ObstacleTest {
protected:
    SceneObject& trigger(const std::string& name, glm::vec3 at, bool body) {
        SceneObject& o = SceneObject::create(name);
        o.setPosition(at);
        auto& box = o.addComponent<BoxCollider>();
        box.size = {3, 3, 1};
        box.isTrigger = true;
        // Without gravity the volume stays at the height it was given, so any travel comes from
        // its component or from the test.
        if (body) o.addComponent<FreeBody>().useGravity = false;
        return o;
    }
    ObstacleComponent& rock(glm::vec3 at) {
        SceneObject& o = trigger("Rock", at, false);
        o.setTag("Obstacle");
        auto& obstacle = o.addComponent<ObstacleComponent>();
        obstacle.Init();
        return obstacle;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
};

}  // namespace

TEST_F(CleanObstacleTest, AWaveTravelsItsWorldForwardForItsLifeAndThenGoes) {
    // Turned a quarter about y, the wave must leave along world +x, not at twice the angle.
    SceneObject& wave = trigger("Wave", glm::vec3(0), true);
    wave.setLocalEulerAngles({0, 90, 0});
    Ref<SceneObject> alive = wave;
    wave.addComponent<CleanObstacleItem>();
    // Fifty steps of 0.02 s make 1 s, and 20 units in that time is a speed of 20 units a second.
    // The two steps after it push the age past the limit, and the Ref then reads false.
    steps(50);  // an age of exactly 1 s does not exceed its life
    ASSERT_TRUE(alive);
    EXPECT_NEAR(wave.position().x, 20, 0.01f);
    EXPECT_NEAR(wave.position().z, 0, 0.01f);
    steps(2);
    EXPECT_FALSE(alive);
}

TEST_F(CleanObstacleTest, AWaveTakesOutTheHurtingObstaclesItMeets) {
    ObstacleComponent& ahead = rock({0, 0, 6});
    ObstacleComponent& harmless = rock({0, 0, 9});
    harmless.triggerResult = TriggerResult::加速;  // a speed-up zone hurts nobody
    ASSERT_FALSE(harmless.CheckPlayerHurt());
    SceneObject& wave = trigger("Wave", glm::vec3(0), true);
    wave.addComponent<CleanObstacleItem>();
    // 40 steps are 0.8 s, or 16 units of travel, so the wave has passed both rocks, at 6 and 9.
    // The harmless one was met and spared, not just out of reach.
    steps(40);
    EXPECT_FALSE(ahead.object().activeSelf());
    EXPECT_TRUE(harmless.object().activeSelf());
}

TEST_F(CleanObstacleTest, AShipsMouthSwallowsObstaclesAndAPloughKnocksThemFlying) {
    ObstacleComponent& a = rock({0, 0, 0});
    SceneObject& mouth = trigger("Mouth", {0, 0, -5}, true);
    mouth.addComponent<CleanObstacleShipEatTrigger>();
    // A first step with the boxes 5 units apart, each 1 deep, settles them as separate; the move
    // then makes the overlap begin within the next step.
    steps(1);
    mouth.setPosition({0, 0, 0});
    steps(1);
    EXPECT_FALSE(a.object().activeSelf());

    ObstacleComponent& b = rock({10, 0, 0});
    SceneObject& plough = trigger("Plough", {10, 0, -5}, true);
    plough.addComponent<CleanObstacleTrigger>();
    steps(1);
    plough.setPosition({10, 0, 0});
    steps(1);
    EXPECT_TRUE(b.CheckHitFly());
}
