/*
 * Checks ray casts, sphere overlaps, collider ids, trigger contacts and the layer table through
 * their public calls. GoogleTest builds a fresh fixture for each World test, so colliders and
 * contact history never carry over from one to the next. Contact tests alternate between changing
 * the world and running a pass; a pass compares against the state left by the one before, so the
 * order and number of passes are part of what is tested. Layer names are looked up without a
 * world, so tests that alter the table or collision matrix use names of their own.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/render/models/mesh_data.h"

namespace {

// Scale comes before rotation here, the reverse of the order in the returned pose, because tests
// set scale more often. glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
PhysicsPose at(glm::vec3 position, glm::vec3 scale = glm::vec3(1),
               glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    return {position, rotation, scale};
}

/// A square floor of `half` around the origin at y = 0, front face up.
std::shared_ptr<const CollisionMesh> floorMesh(float half) {
    MeshData mesh;
    mesh.positions = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    // Both triangles share the diagonal 0-2 and wind so that the cross product of their edges from
    // corner 0 points to +y. Reversing the order would turn the front face down and fail the
    // one-sided mesh test.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return CollisionMesh::build(mesh);
}

struct World : testing::Test {
    PhysicsWorld world;
    std::vector<TriggerContact> contacts;

    // Each call makes a new body, so two colliders made here never share one and can report
    // contacts with each other.
    ColliderId body(const ColliderShape& shape, glm::vec3 position) {
        ColliderId id = world.add(shape, at(position));
        world.setBody(id, world.newBody());
        return id;
    }
    // The trigger gets no body, so a contact with it depends on the other collider having one.
    ColliderId trigger(const ColliderShape& shape, glm::vec3 position) {
        ColliderId id = world.add(shape, at(position));
        world.setTrigger(id, true);
        return id;
    }
    /// The phases reported for the pair (a, b) in one contact pass.
    std::string pass(ColliderId a, ColliderId b) {
        // Every call advances the contact state by one step, even when the result is ignored.
        // Phases are appended, so a pair reported twice would show up as "enterenter" and fail the
        // comparison.
        world.updateContacts(contacts);
        std::string phases;
        for (const TriggerContact& c : contacts) {
            if ((c.a == a && c.b == b) || (c.a == b && c.b == a)) {
                phases += c.phase == ContactPhase::Enter  ? "enter"
                          : c.phase == ContactPhase::Stay ? "stay"
                                                          : "exit";
            }
        }
        return phases;
    }
};

TEST_F(World, RayHitsNearestByMaskAndSeesMovesAtOnce) {
    const int ground = layers::index("Ground"), enemy = layers::index("Enemy");
    ColliderId near = world.add(ColliderShape::box(glm::vec3(1)), at({0, 0, 5}));
    ColliderId far = world.add(ColliderShape::sphere(0.5f), at({0, 0, 10}));
    world.setLayer(near, enemy);
    world.setLayer(far, ground);

    // The direction has length 2, yet the distance is in world units: the box face lies at 5 - 0.5
    // = 4.5.
    auto hit = world.raycast({0, 0, 0}, {0, 0, 2}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);

    hit = world.raycast({0, 0, 0}, {0, 0, 1}, 100, layers::mask({"Ground"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-3f);
    // The sphere's surface is at 9.5, just past the limit of 9.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 1}, 9, layers::mask({"Ground"})));

    // Moved, then asked in the same breath.
    world.setPose(near, at({0, 0, 2}));
    EXPECT_NEAR(world.raycast({0, 0, 0}, {0, 0, 1}, 100)->distance, 1.5f, 1e-3f);
    world.setEnabled(near, false);
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1}, 100)->collider, far);
    // A zero direction gives no hit rather than an error.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 0}, 100));
}

TEST_F(World, RaySkipsWhatItStartsInsideAndTriggersOnRequest) {
    // The last argument lays the capsule along z. With height 4 it spans z -2..2, so a ray from -5
    // meets it after 3 units.
    ColliderId around = world.add(ColliderShape::capsule(1, 4, 2), at({0, 0, 0}));
    ColliderId gate = trigger(ColliderShape::box({4, 4, 1}), {0, 0, 6});
    ColliderId wall = world.add(ColliderShape::box({4, 4, 1}), at({0, 0, 8}));
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1}, 100)->collider, gate);
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1}, 100, layers::kAll, Triggers::Ignore)->collider, wall);
    // From outside the capsule is met.
    EXPECT_EQ(world.raycast({0, 0, -5}, {0, 0, 1}, 100)->collider, around);
    EXPECT_NEAR(world.raycast({0, 0, -5}, {0, 0, 1}, 100)->distance, 3, 1e-3f);
}

TEST_F(World, ScaledRotatedShapes) {
    // A unit box scaled 4 wide, turned 90 degrees about y: 4 deep along z.
    const glm::quat quarter = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    ColliderId box =
        world.add(ColliderShape::box(glm::vec3(1), {0.5f, 0, 0}), at({0, 0, 10}, {4, 1, 1}, quarter));
    auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    // Centre offset (0.5, 0, 0) scaled by 4 and turned onto -z: the box spans z 6..10.
    EXPECT_NEAR(hit->distance, 6, 1e-3f);
    const Aabb b = world.bounds(box);
    EXPECT_NEAR(b.center().z, 8, 1e-3f);
    EXPECT_NEAR(b.size().z, 4, 1e-3f);

    // Flattened to nothing on one axis a box still stops a ray.
    ColliderId plate = world.add(ColliderShape::box(glm::vec3(2)), at({0, 0, -10}, {1, 1, 0}));
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, -1}, 100)->collider, plate);

    // A sphere takes its largest scale; a zero scale touches nothing.
    ColliderId ball = world.add(ColliderShape::sphere(1), at({0, 20, 0}, {1, 3, 0.5f}));
    // The largest scale, 3, gives radius 3, so the surface is at 20 - 3 = 17.
    EXPECT_NEAR(world.raycast({0, 0, 0}, {0, 1, 0}, 100)->distance, 17, 1e-3f);
    world.setPose(ball, at({0, 20, 0}, {0, 0, 0}));
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 1, 0}, 100));
}

TEST_F(World, MeshFromTheFrontOnlyUnderScale) {
    ColliderId road = world.add(ColliderShape::triangles(floorMesh(1)), at({0, -1, 0}, {10, 1, 10}));
    // The floor lies at y = -1 and reaches 10 units each way after scaling, so a ray from y = 10
    // travels 11 and one at x = 15 misses.
    auto hit = world.raycast({5, 10, 5}, {0, -1, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, road);
    EXPECT_NEAR(hit->distance, 11, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
    EXPECT_FALSE(world.raycast({5, -5, 5}, {0, 1, 0}, 100));    // from beneath: the back
    EXPECT_FALSE(world.raycast({15, 10, 5}, {0, -1, 0}, 100));  // past the scaled edge
}

TEST_F(World, SphereOverlapByMask) {
    const int obstacle = layers::index("Obstacle");
    ColliderId a = world.add(ColliderShape::box(glm::vec3(1)), at({2, 0, 0}));
    ColliderId b = trigger(ColliderShape::sphere(1), {0, 0, 2.5f});
    world.add(ColliderShape::box(glm::vec3(1)), at({5, 0, 0}));
    world.setLayer(a, obstacle);
    // Box and sphere both begin 1.5 from the origin, inside radius 2 but outside 1.2; the third
    // box begins at 4.5. The vector comparison also fixes the order of the results.
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 2), (std::vector<ColliderId>{a, b}));
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 2, layers::mask({"Obstacle"})), (std::vector<ColliderId>{a}));
    EXPECT_EQ(world.overlapSphere({0, 0, 0}, 2, layers::kAll, Triggers::Ignore),
              (std::vector<ColliderId>{a}));
    EXPECT_TRUE(world.overlapSphere({0, 0, 0}, 1.2f).empty());
}

TEST_F(World, StaleIdsThrowAndSlotsAreReused) {
    ColliderId a = world.add(ColliderShape::sphere(1));
    world.remove(a);
    EXPECT_FALSE(world.contains(a));
    EXPECT_THROW(world.setPose(a, at({1, 0, 0})), std::logic_error);
    EXPECT_THROW(world.tag(ColliderId{}), std::logic_error);
    ColliderId b = world.add(ColliderShape::sphere(1));
    // The slot is the same but the ids differ, so an old id can't reach the collider that took its
    // place.
    EXPECT_EQ(b.slot, a.slot);
    EXPECT_NE(b, a);
    world.remove(a);  // stale: nothing happens
    EXPECT_TRUE(world.contains(b));
}

TEST_F(World, TriggerEnterStayExitNeedsABody) {
    ColliderId gate = trigger(ColliderShape::box({4, 4, 1}), {0, 0, 5});
    ColliderId wall = world.add(ColliderShape::box({1, 1, 1}), at({0, 0, 5}));
    EXPECT_EQ(pass(gate, wall), "");  // no body in the pair

    ColliderId runner = body(ColliderShape::capsule(0.5f, 2), {0, 0, 0});
    EXPECT_EQ(pass(gate, runner), "");
    world.setPose(runner, at({0, 0, 5}));
    EXPECT_EQ(pass(gate, runner), "enter");
    EXPECT_EQ(pass(gate, runner), "stay");
    world.setPose(runner, at({0, 0, 9}));
    // The path from z = 5 to 9 starts inside the gate, but the pass still reports the exit at once
    // instead of another stay.
    EXPECT_EQ(pass(gate, runner), "exit");
    EXPECT_EQ(pass(gate, runner), "");
}

TEST_F(World, TriggerAgainstTriggerAndLayerMatrix) {
    const int a = layers::index("PhysicsTestA"), b = layers::index("PhysicsTestB");
    ColliderId zone = trigger(ColliderShape::sphere(1), {0, 0, 0});
    ColliderId probe = body(ColliderShape::sphere(1), {0.5f, 0, 0});
    world.setTrigger(probe, true);
    EXPECT_EQ(pass(zone, probe), "enter");
    world.setLayer(zone, a);
    world.setLayer(probe, b);
    // Set as (a, b) and read as (b, a): the matrix is symmetric. Unlike disabling a collider,
    // switching off the layer pair ends the contact with an exit.
    world.setLayersCollide(a, b, false);
    EXPECT_FALSE(world.layersCollide(b, a));
    EXPECT_EQ(pass(zone, probe), "exit");
    world.setLayersCollide(b, a, true);
    EXPECT_EQ(pass(zone, probe), "enter");
}

TEST_F(World, DisablingSendsNoExitAndEnablingEntersAgain) {
    ColliderId gate = trigger(ColliderShape::box({4, 4, 1}), {0, 0, 0});
    ColliderId runner = body(ColliderShape::sphere(0.5f), {0, 0, 0});
    EXPECT_EQ(pass(gate, runner), "enter");
    world.setEnabled(gate, false);
    EXPECT_EQ(pass(gate, runner), "");
    world.setEnabled(gate, true);
    EXPECT_EQ(pass(gate, runner), "enter");
    world.remove(runner);
    world.updateContacts(contacts);
    // The vector still held the last enter, so this also shows that updateContacts replaces its
    // contents.
    EXPECT_TRUE(contacts.empty());
}

TEST_F(World, ContactsAreSweptButTeleportsAreNot) {
    // A runner's step of 1.4 units jumps clean over a 1-unit gate.
    ColliderId gate = trigger(ColliderShape::box({6, 4, 1}), {0, 0, 2});
    ColliderId runner = body(ColliderShape::box({0.2f, 0.2f, 0.2f}), {0, 0, 1.2f});
    EXPECT_EQ(pass(gate, runner), "");
    world.setPose(runner, at({0, 0, 2.8f}));
    // The gate spans z 1.5..2.5 and the runner ends at 2.7..2.9, so only the path between the two
    // poses touches it. The next pass has no movement to sweep and reports the exit.
    EXPECT_EQ(pass(gate, runner), "enter");
    EXPECT_EQ(pass(gate, runner), "exit");

    world.setPose(runner, at({0, 0, 1.2f}), Motion::Teleport);
    // This pass takes in the first teleport, so the second is judged from z = 1.2, on the other
    // side of the gate.
    world.updateContacts(contacts);
    world.setPose(runner, at({0, 0, 2.8f}), Motion::Teleport);
    EXPECT_EQ(pass(gate, runner), "");

    // Two moves in one step: the path bends round, the gate sits on the bend.
    ColliderId side = trigger(ColliderShape::box({1, 1, 1}), {3, 0, 0});
    world.setPose(runner, at({0, 0, 0}), Motion::Teleport);
    world.updateContacts(contacts);
    world.setPose(runner, at({5, 0, 0}));
    // A straight line from (0, 0, 0) to (5, 0, 5) would miss the side gate; only the leg along x
    // crosses it.
    world.setPose(runner, at({5, 0, 5}));
    EXPECT_EQ(pass(side, runner), "enter");
}

TEST_F(World, OneBodyNeverTouchesItself) {
    ColliderId capsule = body(ColliderShape::capsule(0.5f, 2), {0, 0, 0});
    ColliderId sensor = world.add(ColliderShape::box(glm::vec3(1)), at({0, 0, 0}));
    world.setTrigger(sensor, true);
    // The two overlap completely and one is a trigger, so the shared body is the only thing that
    // keeps them silent.
    world.setBody(sensor, world.body(capsule));
    EXPECT_EQ(pass(capsule, sensor), "");
}

}  // namespace

TEST(Layers, NamesAtFixedIndicesOrTheNextFree) {
    EXPECT_EQ(layers::index("Default"), 0);
    layers::define(29, "LayersTestFixed");
    layers::define(29, "LayersTestFixed");  // again: nothing changes
    EXPECT_EQ(layers::find("LayersTestFixed"), 29);
    EXPECT_EQ(layers::name(29), "LayersTestFixed");
    EXPECT_THROW(layers::define(29, "LayersTestOther"), std::logic_error);
    // One name can't hold two indices, just as one index can't hold two names.
    EXPECT_THROW(layers::define(0, "LayersTestFixed"), std::logic_error);
    EXPECT_THROW(layers::define(32, "LayersTestFar"), std::out_of_range);
    const int free = layers::index("LayersTestFree");
    EXPECT_NE(free, 29);
    EXPECT_EQ(layers::mask({"LayersTestFixed", "LayersTestFree"}), layers::bit(29) | layers::bit(free));
    // Unlike index, find doesn't give an unknown name a slot; it returns -1.
    EXPECT_EQ(layers::find("LayersTestNobody"), -1);
}
