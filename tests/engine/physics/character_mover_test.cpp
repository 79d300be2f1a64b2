/*
 * Drives a CharacterMover directly against a PhysicsWorld, without scene objects. A test places
 * colliders, calls `move` with a displacement for each step, and then reads the position, the
 * collision flags and the grounded state. At rest the mover floats a skin width from what it
 * touches, so expected positions include that gap.
 */
#include <gtest/gtest.h>

#include "engine/physics/character_mover.h"
#include "engine/physics/collision_mesh.h"
#include "engine/render/models/mesh_data.h"

namespace {

// Seconds per step. `move` takes distances, so the gravity test multiplies its speed by this.
constexpr float kStep = 0.02f;

PhysicsPose at(glm::vec3 position) { return {position, glm::quat(1, 0, 0, 0), glm::vec3(1)}; }

/// A ramp rising `degrees` along +z from z = 0, 20 units long and wide, front face up.
std::shared_ptr<const CollisionMesh> ramp(float degrees) {
    // The far edge is at 20 * tan(degrees), about 16.8 for 40 degrees. The corners are wound so
    // that the cross product of a triangle's edges points up.
    const float rise = 20 * std::tan(glm::radians(degrees));
    MeshData mesh;
    mesh.positions = {{-10, 0, 0}, {-10, rise, 20}, {10, rise, 20}, {10, 0, 0}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return CollisionMesh::build(mesh);
}

struct Mover : testing::Test {
    // Members are built in this order and `runner` is given both the world and the shape, so it
    // has to stay last. The floor is 1 thick and centred at -0.5, which puts its top at y = 0.
    PhysicsWorld world;
    ColliderId floor = world.add(ColliderShape::box({400, 1, 400}), at({0, -0.5f, 0}));
    CharacterShape shape = [] {
        CharacterShape s;
        s.center = {0, 1, 0};  // the position is at the feet
        return s;
    }();
    CharacterMover runner{world, shape, {0, 0.05f, 0}};

    ColliderId box(glm::vec3 size, glm::vec3 center) {
        return world.add(ColliderShape::box(size), at(center));
    }
};

TEST_F(Mover, StaysGroundedOnFlatMovesAndNeverAfterMovingUp) {
    runner.teleport({0, 0.3f, 0});
    // A teleport is followed by a move of nothing, which refreshes the grounded state at the new
    // place.
    runner.move({0, 0, 0});
    EXPECT_FALSE(runner.isGrounded()) << "0.3 above the floor is in the air";
    runner.teleport({0, 0.05f, 0});
    runner.move({0, 0, 0});
    EXPECT_TRUE(runner.isGrounded()) << "a floor within a skin holds it";
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(any(runner.move({0, 0, 1.4f}) & CollisionFlags::Below));
        ASSERT_TRUE(runner.isGrounded()) << "step " << i;
    }
    EXPECT_NEAR(runner.position().z, 70, 1e-3f);
    EXPECT_NEAR(runner.position().y, shape.skinWidth, 0.02f);

    // Even a rise of 0.01, small enough to stay near the floor, must count as leaving it;
    // otherwise the start of a slow jump would be pulled back down.
    for (glm::vec3 up : {glm::vec3(0, 0.01f, 0), glm::vec3(0, 0.3f, 1.4f)}) {
        runner.move({0, 0, 0});
        ASSERT_TRUE(runner.isGrounded());
        const float y = runner.position().y;
        runner.move(up);
        EXPECT_FALSE(runner.isGrounded()) << up.y;
        EXPECT_NEAR(runner.position().y, y + up.y, 1e-3f) << "the rise is not eaten";
        runner.move({0, -1, 0});
        EXPECT_TRUE(runner.isGrounded()) << "lands";
    }
}

TEST_F(Mover, SlidesAlongWallsAndStopsUnderCeilings) {
    box({1, 4, 100}, {2, 2, 0});  // a wall on the right, x 1.5 .. 2.5
    CollisionFlags flags = CollisionFlags::None;
    for (int i = 0; i < 10; ++i) flags = flags | runner.move({0.5f, 0, 1.4f});
    EXPECT_TRUE(any(flags & CollisionFlags::Sides));
    EXPECT_NEAR(runner.position().z, 14, 0.05f) << "no snag on the wall";
    // The wall's near face is at 1.5, and the capsule's side stops a skin short of it.
    EXPECT_NEAR(runner.position().x, 1.5f - shape.radius - shape.skinWidth, 0.02f);
    EXPECT_TRUE(runner.isGrounded());

    box({4, 1, 4}, {0, 3.5f, 20});  // a ceiling at 3
    runner.teleport({0, 0.05f, 20});
    runner.move({0, 0, 0});
    EXPECT_TRUE(any(runner.move({0, 2, 0}) & CollisionFlags::Above));
    // The feet stop near 1 under a ceiling at 3, so the capsule is 2 tall.
    EXPECT_NEAR(runner.position().y, 1 - shape.skinWidth, 0.02f);
}

TEST_F(Mover, ClimbsWalkableSlopesAndSteps) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{20, true}, Case{40, true}, Case{60, false}}) {
        // A fresh world per slope keeps the ramps from overlapping. The small downward part of the
        // move presses the mover onto the ramp, which starts at z = 5; passing z = 6 means it has
        // begun to climb.
        PhysicsWorld w;
        w.add(ColliderShape::box({100, 1, 100}), at({0, -0.5f, 0}));
        w.add(ColliderShape::triangles(ramp(c.degrees)), at({0, 0, 5}));
        CharacterMover m(w, shape, {0, 0.05f, 0});
        for (int i = 0; i < 10; ++i) m.move({0, -0.1f, 1.4f});
        EXPECT_EQ(m.position().z > 6, c.climbs) << c.degrees;
        EXPECT_EQ(m.position().y > 0.5f, c.climbs) << c.degrees;
    }

    box({10, 0.25f, 10}, {0, 0.125f, 10});  // a curb lower than the step offset
    box({10, 0.6f, 10}, {0, 0.3f, -10});    // a ledge higher than it
    // Five moves of 1.4 reach z = 7, on top of the curb, which spans z 5 to 15.
    for (int i = 0; i < 5; ++i) runner.move({0, 0, 1.4f});
    EXPECT_NEAR(runner.position().y, 0.25f + shape.skinWidth, 0.02f);
    EXPECT_TRUE(runner.isGrounded());
    runner.teleport({0, 0.05f, 0});
    for (int i = 0; i < 5; ++i) runner.move({0, 0, -1.4f});
    // The ledge's near face is at z = -5.
    EXPECT_GT(runner.position().z, -5) << "blocked by the ledge";
    EXPECT_LT(runner.position().y, 0.2f);
}

TEST_F(Mover, FallsThroughTriggersButReportsThem) {
    ColliderId gate = box({10, 4, 1}, {0, 2, 5});
    world.setTrigger(gate, true);
    std::vector<TriggerContact> contacts;
    world.updateContacts(contacts);
    int enters = 0;
    for (int i = 0; i < 8; ++i) {
        runner.move({0, 0, 1.4f});
        world.updateContacts(contacts);
        for (const TriggerContact& c : contacts) enters += c.phase == ContactPhase::Enter;
    }
    // The full 8 * 1.4 = 11.2 shows that the gate held nothing back.
    EXPECT_NEAR(runner.position().z, 11.2f, 1e-3f);
    EXPECT_EQ(enters, 1);

    // While disabled, a move changes nothing and reports no contact.
    runner.setEnabled(false);
    EXPECT_EQ(runner.move({0, 0, 5}), CollisionFlags::None);
    EXPECT_NEAR(runner.position().z, 11.2f, 1e-3f);
}

TEST_F(Mover, FallsUnderGravityAndLandsAtSpeed) {
    runner.teleport({0, 20, 0});
    float speedY = 0;
    int steps = 0;
    // Speed grows by 0.6 a step, so the drop of 20 takes about 58 steps and ends at about 0.7 per
    // step. The step limit only stops the loop if the mover never lands.
    while (!runner.isGrounded() && steps++ < 500) {
        speedY -= 30 * kStep;
        runner.move({0, speedY * kStep, 1.4f});
        ASSERT_GT(runner.position().y, -0.01f) << "fell through at step " << steps;
    }
    EXPECT_TRUE(runner.isGrounded());
    EXPECT_NEAR(runner.position().y, shape.skinWidth, 0.02f);
}

TEST_F(Mover, PushedOutOfWhatItWasPutInto) {
    box({2, 2, 2}, {0, 1, 10});
    // The feet are put 0.5 inside the box's face at z = 9, its nearest way out. A move of nothing
    // must still push the whole capsule clear.
    runner.teleport({0, 0.05f, 9.5f});
    runner.move({0, 0, 0});
    EXPECT_LT(runner.position().z, 9 - shape.radius + 0.01f);
    EXPECT_TRUE(runner.isGrounded());
}

}  // namespace
