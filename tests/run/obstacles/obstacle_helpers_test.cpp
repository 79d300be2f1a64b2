/*
 * Exercises the small components that accompany obstacles: weighted clip choice, a sweeper that
 * switches obstacles off, a clip effect, a kickable body and a trigger mesh that follows a skinned
 * pose. Contacts are sent by hand with notifyTrigger instead of arranging real collisions, while
 * the physics world is stepped where time, gravity or a refresh interval matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/box_collider.h"
#include "engine/physics/free_body.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/mesh_data.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "obstacle_fixture.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_helpers.h"

namespace {
class ObstacleHelpersTest : public ObstacleTest {};
}  // namespace

TEST_F(ObstacleHelpersTest, RandomClipsAreDrawnByWeightBands) {
    RandomAnimation& random = SceneObject::create("Totem").addComponent<RandomAnimation>();
    random.anims = {"a", "b"};
    random.p = {50, 50};
    random.totalP = 100;
    struct Case {
        // Weights 50 and 50 give clip 0 the values between 0 and 50 and clip 1 those between 50
        // and 100, ends excluded. A draw of 50 lies in neither band and falls back to clip 0,
        // while 75 lies in the second.
        int r, clip;
    } cases[] = {{0, 0}, {30, 0}, {50, 0}, {75, 1}, {99, 1}};  // 0 and the boundary qualify for none
    for (const Case& c : cases) EXPECT_EQ(random.Draw(c.r), c.clip) << "r " << c.r;
    random.p = {0, 0};
    random.totalP = 0;
    EXPECT_EQ(random.Draw(60), 0) << "all weights 0: clip 0";
}

TEST_F(ObstacleHelpersTest, ATroublemakerTakesOnlyObstaclesOutOfPlay) {
    SceneObject& sweeper = SceneObject::create("Sweeper");
    sweeper.addComponent<Troublemaker>();
    SceneObject& rock = SceneObject::create("Rock");
    rock.addComponent<ObstacleComponent>();
    SceneObject& part = SceneObject::create("Collider", &rock);
    // The tag sits on the child that holds the collider and the ObstacleComponent on its parent,
    // so the sweeper has to go from the touched part up to the rock and deactivate the whole
    // object.
    part.setTag("Obstacle");
    Collider& collider = part.addComponent<BoxCollider>();
    SceneObject& coin = SceneObject::create("Coin");
    // Has the component but not the tag, which shows that the tag decides.
    coin.addComponent<ObstacleComponent>();
    Collider& coinCollider = coin.addComponent<BoxCollider>();
    sweeper.notifyTrigger(Contact::Enter, coinCollider);
    EXPECT_TRUE(coin.activeSelf()) << "untagged";
    sweeper.notifyTrigger(Contact::Enter, collider);
    EXPECT_FALSE(rock.activeSelf());
}

TEST_F(ObstacleHelpersTest, ATroublemakerMovesOnABodyThatDoesNotFall) {
    SceneObject& sweeper = SceneObject::create("Sweeper");
    sweeper.setPosition({0, 2, 0});
    sweeper.addComponent<Troublemaker>();
    const FreeBody* body = sweeper.getComponent<FreeBody>();
    ASSERT_NE(body, nullptr) << "given one, so it meets obstacles that stand still";
    // Ten steps are 0.2 s, enough for a body under gravity to leave y = 2 visibly.
    world.run(10);
    EXPECT_FLOAT_EQ(sweeper.position().y, 2) << "it does not fall";

    SceneObject& carried = SceneObject::create("Carried");
    FreeBody& own = carried.addComponent<FreeBody>();
    carried.addComponent<Troublemaker>();
    EXPECT_EQ(carried.getComponents<FreeBody>().size(), 1u) << "keeps its own";
    // An existing body keeps its settings too; gravity is off only on the body that Troublemaker
    // adds itself.
    EXPECT_TRUE(own.useGravity);
}

TEST_F(ObstacleHelpersTest, AClipEffectWithoutATemplateSpawnsNothing) {
    SceneObject& obj = SceneObject::create("Splash");
    OnAnimationEnd& effect = obj.addComponent<OnAnimationEnd>();
    effect.animClip = "hit";
    world.run(3);
    EXPECT_FALSE(effect.isCreate);
}

TEST_F(ObstacleHelpersTest, AKickedObjectStartsToFall) {
    SceneObject& ball = SceneObject::create("Ball");
    ball.setPosition({0, 5, 0});
    ball.addComponent<BoxCollider>().isTrigger = true;
    FreeBody& body = ball.addComponent<FreeBody>();
    body.useGravity = false;
    ball.addComponent<CanbeKick>();
    world.run(5);
    EXPECT_EQ(ball.position(), glm::vec3(0, 5, 0));
    SceneObject& foot = SceneObject::create("Foot");
    // Only the contact is simulated: the foot is never moved to the ball, so the push and the fall
    // come from CanbeKick's reaction to the trigger.
    ball.notifyTrigger(Contact::Enter, foot.addComponent<BoxCollider>());
    world.run(25);
    EXPECT_TRUE(body.useGravity);
    EXPECT_LT(ball.position().y, 5);
    EXPECT_GT(ball.position().z, 0) << "pushed forward";
    // Back from the pool and laid again, it floats at rest until kicked anew.
    ball.setActive(false);
    // Switching the object off and on stands for a trip through the pool. Both gravity and the
    // velocity left from the kick must be cleared, or the ball would drift off its new place.
    ball.setActive(true);
    ball.setPosition({0, 5, 0});
    world.run(5);
    EXPECT_FALSE(body.useGravity);
    EXPECT_EQ(body.velocity, glm::vec3(0));
    EXPECT_EQ(ball.position(), glm::vec3(0, 5, 0));
}

TEST_F(ObstacleHelpersTest, AMeshTriggerTakesTheSkinnedPoseEveryRefreshWhileEnabled) {
    SceneObject& crab = SceneObject::create("Crab");
    crab.setPosition({5, 0, 0});
    SceneObject& model = SceneObject::create("Model", &crab);
    model.setLocalPosition({0, 1, 0});
    SceneObject& bone = SceneObject::create("Claw", &model);
    MeshData shape;
    shape.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    shape.indices = {0, 1, 2};
    // All three vertices hang fully on bone 0, so the whole triangle moves rigidly with the claw
    // and the expected points can be worked out by hand.
    shape.skin.assign(3, BoneWeights{glm::u8vec4(0), glm::vec4(1, 0, 0, 0)});
    SkinnedMeshRenderer& skinned = model.addComponent<SkinnedMeshRenderer>();
    skinned.mesh = std::make_shared<Mesh>(shape);
    skinned.bones = {&bone};
    skinned.bindPoses = {glm::mat4(1)};
    RealTimeMeshCollider& follower = crab.addComponent<RealTimeMeshCollider>();
    auto seconds = [&](float s) {
        for (int i = 0; i < int(s / 0.02f + 0.5f); ++i) world.step();
    };
    seconds(0.02f);
    ASSERT_TRUE(follower.collider);
    EXPECT_TRUE(follower.collider->isTrigger);
    ASSERT_TRUE(follower.colliderMesh);
    EXPECT_TRUE(follower.colliderMesh->empty());
    EXPECT_FALSE(follower.collider->mesh()) << "no triangles before the first refresh";

    bone.setLocalPosition({0, 0, 2});  // the claw reaches out
    seconds(0.6f);
    // 0.62 s have passed since the start and no refresh has come; the next 0.12 s bring the total
    // to 0.74 s, and the first refresh falls in between.
    EXPECT_FALSE(follower.collider->mesh());
    seconds(0.12f);
    ASSERT_EQ(follower.collider->mesh(), follower.colliderMesh);
    ASSERT_EQ(follower.collider->mesh()->positions.size(), 3u);
    // Vertex (0, 1, 0) moves by the claw's (0, 0, 2) and the model's (0, 1, 0) to (0, 2, 2). The
    // crab's own x of 5 must not appear, because the collider sits on the crab and would add it
    // again.
    EXPECT_EQ(follower.collider->mesh()->positions[1], glm::vec3(0, 2, 2)) << "in the crab's space";
    EXPECT_TRUE(follower.collider->mesh()->skin.empty());

    // Disabled, it keeps the last pose.
    follower.setEnabled(false);
    bone.setLocalPosition({0, 0, 0});
    // Longer than one refresh interval, so a follower that was still running would have picked up
    // the claw's return.
    seconds(1);
    EXPECT_EQ(follower.collider->mesh()->positions[1], glm::vec3(0, 2, 2));
    follower.setEnabled(true);
    seconds(0.8f);
    EXPECT_EQ(follower.collider->mesh()->positions[1], glm::vec3(0, 2, 0));
}
