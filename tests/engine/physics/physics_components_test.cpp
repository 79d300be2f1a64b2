/*
 * Tests the physics components on scene objects: colliders, the character controller, the free
 * body, trigger hooks and the static `Physics` queries. Moves and field changes show in queries at
 * once, while trigger hooks run only in `World::step`. Listeners append the calls they get to one
 * shared log, which a test empties and compares, so the order of calls counts too. The last tests
 * create components by type name and from template files.
 */
#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/data/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/free_body.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/models/mesh_data.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

/// Writes every trigger call it gets as "self>other:phase".
class Listener : public Component {
public:
    explicit Listener(std::string& log) : log_(log) {}
    // Runs after the call is logged, so a hook that destroys objects still leaves its line in the
    // log.
    std::function<void(Collider&)> atEnter;

private:
    void onTriggerEnter(Collider& other) override {
        note(other, "enter");
        if (atEnter) atEnter(other);
    }
    void onTriggerStay(Collider& other) override { note(other, "stay"); }
    void onTriggerExit(Collider& other) override { note(other, "exit"); }
    // Entries are separated by a space, as in "Runner>Gate:enter Gate>Runner:enter", with the
    // object that heard the call first.
    void note(Collider& other, const char* phase) {
        log_ += (log_.empty() ? "" : " ") + name() + ">" + other.name() + ":" + phase;
    }
    std::string& log_;
};

struct PhysicsScene : testing::Test {
    void SetUp() override { Faults::reset(); }
    // Any fault recorded during a test fails it, even when its own checks pass.
    void TearDown() override { EXPECT_EQ(Faults::count(), 0); }

    // Declared before the world and so destroyed after it: listeners keep a reference to this
    // string for as long as they live.
    std::string log;
    World world;

    // The box is 1 thick and centred at -0.5, so the ground's surface is y = 0.
    SceneObject& floor() {
        SceneObject& o = SceneObject::create("Floor");
        o.setPosition({0, -0.5f, 0});
        o.addComponent<BoxCollider>().size = {40, 1, 400};
        o.setLayer(layers::index("Ground"));
        return o;
    }
    // The object's position is at the feet, with the capsule's centre 1 above. By default it
    // starts 0.05 over the floor.
    SceneObject& runner(glm::vec3 at = {0, 0.05f, 0}) {
        SceneObject& o = SceneObject::create("Runner");
        o.setPosition(at);
        auto& c = o.addComponent<CharacterController>();
        c.center = {0, 1, 0};
        o.addComponent<Listener>(log);
        return o;
    }
    // A trigger 1 deep, so a gate at z = 3 spans 2.5 to 3.5. It has a listener of its own, which
    // lets the log show both sides of a contact.
    SceneObject& gate(float z, std::string name = "Gate") {
        SceneObject& o = SceneObject::create(std::move(name));
        o.setPosition({0, 1, z});
        auto& box = o.addComponent<BoxCollider>();
        box.size = {6, 3, 1};
        box.isTrigger = true;
        o.addComponent<Listener>(log);
        return o;
    }
    // Returns the log and empties it, so a check sees only the calls since the last one.
    std::string take() { return std::exchange(log, {}); }
};

TEST_F(PhysicsScene, TriggerHooksReachBothObjectsAndDisabledComponents) {
    floor();
    SceneObject& player = runner();
    SceneObject& obstacle = gate(3);
    obstacle.getComponent<Listener>()->setEnabled(false);  // disabled still hears
    auto& mover = *player.getComponent<CharacterController>();

    world.step();
    EXPECT_EQ(take(), "");
    // The move alone runs no hooks; the step after it delivers them, the runner's before the
    // gate's.
    mover.move({0, 0, 3});
    world.step();
    EXPECT_EQ(take(), "Runner>Gate:enter Gate>Runner:enter");
    world.step();
    EXPECT_EQ(take(), "Runner>Gate:stay Gate>Runner:stay");
    // Now at z = 6, well past the gate's far side at 3.5.
    mover.move({0, 0, 3});
    world.step();
    EXPECT_EQ(take(), "Runner>Gate:exit Gate>Runner:exit");
    EXPECT_TRUE(mover.isGrounded());
}

TEST_F(PhysicsScene, DeactivationSendsNoExitAndReactivationEntersAgain) {
    SceneObject& player = runner({0, 0, 3});
    SceneObject& obstacle = gate(3);
    world.step();
    EXPECT_EQ(take(), "Runner>Gate:enter Gate>Runner:enter");
    // Deactivating drops the contact silently. It is also forgotten, which is why the return gives
    // "enter" and not "stay".
    obstacle.setActive(false);
    world.step();
    EXPECT_EQ(take(), "");
    obstacle.setActive(true);
    world.step();
    EXPECT_EQ(take(), "Runner>Gate:enter Gate>Runner:enter");
    // Switching off just the collider behaves the same. The log isn't read between these two
    // steps, so an exit in the first would show up in the comparison below.
    obstacle.getComponent<BoxCollider>()->setEnabled(false);
    world.step();
    obstacle.getComponent<BoxCollider>()->setEnabled(true);
    world.step();
    EXPECT_EQ(take(), "Runner>Gate:enter Gate>Runner:enter");
    (void)player;
}

TEST_F(PhysicsScene, FastRunnerMissesNoGateButATeleportSkipsIt) {
    floor();
    SceneObject& player = runner({0, 0.05f, 0});
    player.getComponent<CharacterController>()->radius = 0.1f;
    gate(5, "Near");
    gate(20, "Far");
    world.step();
    // Strides of 1.4 stop at z = 4.2 and 5.6, either side of the near gate's 4.5 to 5.5. The
    // centre never rests inside it, so the path between the stops has to count.
    for (int i = 0; i < 8; ++i) {
        player.getComponent<CharacterController>()->move({0, 0, 1.4f});
        world.step();
    }
    EXPECT_NE(take().find("Runner>Near:enter"), std::string::npos);
    player.setPosition({0, 0.05f, 25});  // straight past "Far"
    // The small move sweeps from the new place at z = 25, not from where the runner stood before
    // the teleport.
    player.getComponent<CharacterController>()->move({0, 0, 0.1f});
    world.step();
    EXPECT_EQ(take().find("Far"), std::string::npos);
}

TEST_F(PhysicsScene, QueriesSeeObjectsMovedEarlierInTheStep) {
    SceneObject& ground = floor();
    SceneObject& enemy = SceneObject::create("Enemy");
    enemy.setLayer(layers::index("Enemy"));
    enemy.addComponent<SphereCollider>().radius = 1;
    enemy.setPosition({0, 1, 10});
    // Limits the rays to the enemy, so the floor can't be what they hit.
    const LayerMask enemies = layers::mask({"Enemy"});

    auto hit = Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, enemies);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->object(), &enemy);
    // Distances are to the surface: the centre is 10 away and the radius is 1.
    EXPECT_NEAR(hit->distance, 9, 1e-3f);
    enemy.setPosition({0, 1, 5});
    // No step runs anywhere in this test, so the query itself has to see the new position.
    EXPECT_NEAR(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, enemies)->distance, 4, 1e-3f);
    enemy.setLocalScale(glm::vec3(2));
    // Scaling by 2 doubles the radius, and 5 - 2 leaves 3.
    EXPECT_NEAR(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, enemies)->distance, 3, 1e-3f);
    SceneObject& holder = SceneObject::create("Holder");
    // The holder is still at the origin here, so attaching the enemy doesn't shift it.
    enemy.setParent(&holder);
    holder.setPosition({0, 0, 2});  // a parent's move carries the collider
    // The centre is now at z = 7 with a radius of 2, hence 5.
    EXPECT_NEAR(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, enemies)->distance, 5, 1e-3f);
    holder.setPosition({0, 0, 0});  // and back where it was
    EXPECT_NEAR(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, enemies)->distance, 3, 1e-3f);
    EXPECT_NEAR(enemy.getComponent<SphereCollider>()->bounds().center().z, 5, 1e-3f);

    auto down = Physics::raycast({3, 10, 3}, {0, -1, 0}, 100, layers::mask({"Ground"}));
    ASSERT_TRUE(down);
    EXPECT_EQ(&down->object(), &ground);
    // The enemy reaches from z = 3 to 7, and the probe covers 6 to 8.
    EXPECT_EQ(Physics::overlapSphere({0, 1, 7}, 1, enemies).size(), 1u);
    // A new layer takes effect at once: the old mask misses the enemy and the new one finds it.
    enemy.setLayer(layers::index("Obstacle"));
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, enemies));
    EXPECT_TRUE(Physics::raycast({0, 1, 0}, {0, 0, 1}, 100, layers::mask({"Obstacle"})));
}

TEST_F(PhysicsScene, FieldsSetJustAfterAddingCountAtOnce) {
    floor();
    SceneObject& player = runner();
    SceneObject& o = SceneObject::create("Fresh");
    o.setPosition({0, 1, 3});
    auto& box = o.addComponent<BoxCollider>();
    box.size = {6, 3, 0.5f};
    box.isTrigger = true;
    o.setLayer(layers::index("Obstacle"));
    // The near face is at 3 - 0.25 = 2.75, which needs the size set after the component was added.
    // The box is a trigger, so this also shows that a ray hits triggers unless told otherwise.
    EXPECT_NEAR(Physics::raycast({0, 1, 0}, {0, 0, 1}, 10, layers::mask({"Obstacle"}))->distance, 2.75f,
                1e-3f);
    player.getComponent<CharacterController>()->move({0, 0, 4});
    EXPECT_NEAR(player.position().z, 4, 1e-3f) << "a trigger stops nothing";
}

TEST_F(PhysicsScene, LayerMatrixDecidesWhatStopsAndWhatTouches) {
    floor();
    SceneObject& player = runner();
    player.setLayer(layers::index("Player"));
    SceneObject& wall = SceneObject::create("Wall");
    wall.setLayer(layers::index("Pet"));
    wall.setPosition({0, 1, 3});
    wall.addComponent<BoxCollider>().size = {6, 3, 1};
    auto& mover = *player.getComponent<CharacterController>();
    mover.move({0, 0, 4});
    // The wall's near face is at z = 2.5, and the capsule has to stop before it.
    EXPECT_LT(player.position().z, 2.5f);
    EXPECT_TRUE(any(mover.collisionFlags() & CollisionFlags::Sides));
    // With the pair switched off, the same move goes straight through the wall that just stopped
    // it.
    Physics::setLayersCollide("Player", "Pet", false);
    mover.move({0, 0, 4});
    EXPECT_GT(player.position().z, 4);
    Physics::setLayersCollide("Player", "Pet", true);
}

TEST_F(PhysicsScene, CollidersBelowACharacterBelongToItsBody) {
    SceneObject& player = runner();
    // A child of the player, so its collider joins the player's body instead of forming one of its
    // own.
    SceneObject& sensor = SceneObject::create("Sensor", &player);
    auto& box = sensor.addComponent<BoxCollider>();
    box.isTrigger = true;
    sensor.addComponent<Listener>(log);
    gate(3);
    world.step();
    EXPECT_EQ(take(), "") << "the sensor does not touch its own capsule";
    player.getComponent<CharacterController>()->move({0, 0, 3});
    world.step();
    // The sensor's own object hears, and so does the body's.
    EXPECT_EQ(take(),
              "Runner>Gate:enter Gate>Runner:enter Sensor>Gate:enter Runner>Gate:enter Gate>Sensor:enter");

    // Put back behind the gate, then moved on: nobody swept through it.
    player.setPosition({0, 0, -3});
    world.step();
    // Drops what the jump back produced, so only the next jump is judged.
    take();
    player.setPosition({0, 0, 8});
    player.getComponent<CharacterController>()->move({0, 0, 0.5f});
    world.step();
    EXPECT_EQ(take(), "");
}

TEST_F(PhysicsScene, FreeBodyFallsTakesForcesAndPassesThrough) {
    floor();
    SceneObject& ball = SceneObject::create("Ball");
    ball.setPosition({0, 10, 0});
    ball.addComponent<SphereCollider>();
    ball.addComponent<Listener>(log);
    auto& body = ball.addComponent<FreeBody>();
    // Moved to y = 5, the zone spans 3.5 to 6.5, and the ball is inside it when the 50 steps end.
    gate(0, "Zone").setPosition({0, 5, 0});
    world.run(50);
    // Semi-implicit steps of 0.02 s: 9.81 × 0.02² × (1 + 2 + … + 50) below the start.
    EXPECT_NEAR(ball.position().y, 10 - 9.81f * 0.0004f * 1275, 1e-3f);
    // 50 steps of 0.02 s make one second of gravity.
    EXPECT_NEAR(body.velocity.y, -9.81f, 1e-4f);
    EXPECT_NE(take().find("Ball>Zone:enter"), std::string::npos) << "a falling body reports triggers";

    // Put out of the zone, then through it in one jump: teleports touch nothing on the way.
    ball.setPosition({0, 20, 0});
    // Stops the ball, so that the exit comes from the jump and not from its fall.
    body.velocity = {0, 0, 0};
    world.step();
    EXPECT_NE(take().find("Ball>Zone:exit"), std::string::npos);
    // The zone and the floor both lie between 20 and -10.
    ball.setPosition({0, -10, 0});
    world.step();
    EXPECT_EQ(take(), "");

    body.useGravity = false;
    body.velocity = {};
    body.mass = 2;
    // The force is held until the next step, where it adds 100 / 2 * 0.02 = 1 to the velocity.
    body.addForce({100, 0, 0});
    world.step();
    EXPECT_NEAR(body.velocity.x, 100 / 2.f * 0.02f, 1e-4f);
    world.step();
    EXPECT_NEAR(body.velocity.x, 1, 1e-4f) << "a force lasts one step";
}

TEST_F(PhysicsScene, MeshColliderUnderAScaledMovingObject) {
    auto mesh = std::make_shared<MeshData>();
    // A flat square from -1 to 1, wound to face up toward the rays. The scale of 5 stretches it to
    // 5 either way, so a ray at x = 4, z = 4 hits only if the scale reaches the mesh.
    mesh->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    SceneObject& piece = SceneObject::create("Piece");
    piece.setLocalScale({5, 1, 5});
    auto& collider = piece.addComponent<MeshCollider>();
    collider.setMesh(mesh);
    EXPECT_TRUE(Physics::raycast({4, 5, 4}, {0, -1, 0}, 10));
    piece.setPosition({0, 2, 100});
    EXPECT_FALSE(Physics::raycast({4, 5, 4}, {0, -1, 0}, 10));
    // From y = 5 down to the piece at y = 2.
    EXPECT_NEAR(Physics::raycast({4, 5, 104}, {0, -1, 0}, 10)->distance, 3, 1e-3f);
    // Without a mesh the collider has no shape left to hit.
    collider.setMesh(nullptr);
    EXPECT_FALSE(Physics::raycast({4, 5, 104}, {0, -1, 0}, 10));
}

TEST_F(PhysicsScene, HooksMayDestroyWhatTheyTouch) {
    SceneObject& player = runner({0, 0, 3});
    SceneObject& a = gate(3, "A");
    gate(3, "B");
    // Both gates stand in the same place, so one step enters both, and each is destroyed inside
    // its own enter call. Its listener is gone before its turn, so the log has no
    // "A>Runner:enter", and the next step sends no exit.
    player.getComponent<Listener>()->atEnter = [&](Collider& other) { destroyImmediate(other.object()); };
    world.step();
    EXPECT_EQ(take(), "Runner>A:enter Runner>B:enter");
    world.step();
    EXPECT_EQ(take(), "");
    (void)a;
}

TEST_F(PhysicsScene, ComponentsAreAddedByNameWithTheirFields) {
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    // The names under which types and fields are registered. Renaming one in the code without
    // changing it here fails the test.
    const Case cases[] = {
        {"BoxCollider", {"isTrigger", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
        {"MeshCollider", {"isTrigger"}},
        {"CharacterController", {"center", "radius", "height", "slopeLimit", "stepOffset", "skinWidth"}},
        {"FreeBody", {"velocity", "mass", "useGravity"}},
    };
    SceneObject& o = SceneObject::create("Holder");
    for (const Case& c : cases) {
        const TypeInfo* type = TypeRegistry::find(c.type);
        ASSERT_TRUE(type) << c.type;
        for (const char* field : c.fields) EXPECT_TRUE(type->findField(field)) << c.type << "." << field;
        // All the types go onto one object, so they must also tolerate each other there.
        EXPECT_TRUE(o.addComponent(c.type)) << c.type;
    }
}

TEST_F(PhysicsScene, CollidersComeFromTemplates) {
    // The fixtures are found from the source directory named by the environment, or from the
    // current directory if it isn't set.
    const char* source = std::getenv("RIPPLE_SOURCE");
    const std::string before = content::root();
    content::setRoot(std::string(source ? source : ".") + "/tests/engine/physics/fixtures");
    // The content root outlives this test, so the destructor puts it back, also when an ASSERT
    // returns early.
    struct Restore {
        std::string root;
        ~Restore() { content::setRoot(root); }
    } restore{before};
    SceneObject& gate = content::instantiate("PhysicsGate");
    const Aabb b = gate.getComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.center().y, 1.5f, 1e-4f);
    EXPECT_NEAR(b.size().x, 6, 1e-4f);
    // Asks the physics world and not the component, which shows that the template's field got that
    // far.
    EXPECT_TRUE(
        World::current().service<Physics>().world().isTrigger(gate.getComponent<BoxCollider>()->physicsId()));
    // Triggers are ignored so that only solid colliders can stop the ray. It starts at x = -4 and
    // travels 7.75, so the post's near side is at 3.75.
    auto post = Physics::raycast({-4, 1, 10}, {1, 0, 0}, 20, layers::kAll, Triggers::Ignore);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->object().name(), "Post");
    EXPECT_NEAR(post->distance, 7.75f, 1e-3f);

    SceneObject& runner = content::instantiate("PhysicsRunner");
    auto* controller = runner.getComponent<CharacterController>();
    // 0.25 has an exact binary form, so equality holds without a tolerance.
    EXPECT_EQ(controller->stepOffset, 0.25f);
    EXPECT_NEAR(controller->bounds().size().y, 1.8f, 1e-4f);
}

}  // namespace
