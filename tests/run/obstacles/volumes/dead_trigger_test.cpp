/*
 * Runs the player, and then a stranger, into a trigger that kills by falling, and checks the death
 * and the resurrection point it leaves on the player's control. The zone's offset is given in its
 * own frame, and the tests compare it with the world position that results. The player's run is
 * advanced with play(), while the stranger is moved by hand.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/volumes/dead_trigger.h"

namespace {

/// A kill zone across the road ahead, its resurrection point 10 back and 2 up.
SceneObject& killZone(glm::vec3 at) {
    SceneObject& zone = SceneObject::create("gap");
    zone.setPosition(at);
    zone.setLayer(layers::index("Obstacle"));
    BoxCollider& box = zone.addComponent<BoxCollider>();
    box.size = {12, 3, 4};
    box.isTrigger = true;
    // The offset follows the zone's place and rotation: a zone at (0, 1, z) that is not turned
    // gives (0, 3, z - 10).
    zone.addComponent<DeadTrigger>().resurrectPosition = {0, 2, -10};
    return zone;
}

using DeadTriggerTest = RunTest;

}  // namespace

TEST_F(DeadTriggerTest, FallingIntoAKillZoneIsAFallDeathWithAResurrectionPoint) {
    const float ahead = player->position().z + 8;
    killZone({0, 1, ahead});
    play(0.6f);
    EXPECT_EQ(life->HealthyValue(), 0);
    EXPECT_EQ(control->deathType, DeathType::Fall);
    EXPECT_TRUE(control->isDeadTrigger);
    EXPECT_EQ(control->resurrectPosition, glm::vec3(0, 3, ahead - 10));
}

TEST_F(DeadTriggerTest, TheResurrectionPointTurnsWithAStretchedZoneButIsNotStretchedWithIt) {
    const float ahead = player->position().z + 8;
    SceneObject& zone = killZone({0, 1, ahead});
    zone.setLocalScale({3, 2, 0.5f});
    // Half a turn about the vertical takes the offset (0, 2, -10) to (0, 2, 10), so the point lies
    // beyond the zone. Had the scale counted too, it would have been (0, 4, 5).
    zone.setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    // The scale brings it back to 12 x 3 x 4: 4 * 3, 1.5 * 2 and 8 * 0.5.
    zone.getComponent<BoxCollider>()->size = {4, 1.5f, 8};  // the same box in the world as before
    // The half turn is not exact in floats, hence a distance with a tolerance and not an equality.
    EXPECT_NEAR(
        glm::distance(zone.getComponent<DeadTrigger>()->GetResurrectPosition(), glm::vec3(0, 3, ahead + 10)),
        0, 1e-4f);
    play(0.6f);
    EXPECT_TRUE(control->isDeadTrigger);
    EXPECT_NEAR(glm::distance(control->resurrectPosition, glm::vec3(0, 3, ahead + 10)), 0, 1e-4f);
}

TEST_F(DeadTriggerTest, OnlyWhatIsTaggedPlayerFalls) {
    // This object gets no "Player" tag, which is the one thing meant to keep it from setting off
    // the zone.
    SceneObject& rival = SceneObject::create("Rival");
    rival.setPosition({0, 0.05f, 200});
    auto& mover = rival.addComponent<CharacterController>();
    mover.center = {0, 1, 0};
    killZone({0, 1, 204});
    world.step();
    // Eight moves of one unit take it from z 200 to 208, right through the zone, which spans 202
    // to 206.
    for (int i = 0; i < 8; ++i) {
        mover.move({0, 0, 1});
        world.step();
    }
    EXPECT_EQ(life->HealthyValue(), 3);
    EXPECT_FALSE(control->isDeadTrigger);
}
