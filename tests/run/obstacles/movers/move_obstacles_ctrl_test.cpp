/*
 * Checks a swimming obstacle that follows scene points and flies off when bumped, and a motor that
 * carries a child between two ends. The swimmer's tests call Step with their own time slices, so
 * their outcome follows from the number of calls, while the motor's movement is driven by the
 * world's steps. Bumps are reported straight to the object, without moving colliders into each
 * other. The path drawing writes to a shared list of marks, which has to be cleared around its
 * test.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/movers/move_obstacles_ctrl.h"
#include "run/track/track_fixture.h"

namespace {

class MoveObstaclesCtrlTest : public TrackTest {
protected:
    // The boat stands 20 behind the duck, which itself lies at the origin, so distances to the
    // points below can be read from their coordinates.
    MoveObstaclesCtrlTest() {
        putTemplate("Effects/Splash");
        SceneObject& root = SceneObject::create("Duck");
        SceneObject::create("Model", &root);
        duck = &root.addComponent<MoveObstaclesCtrl>();
        duck->waterSplash = TemplateRef("Effects/Splash");
        boat = &SceneObject::create("Boat");
        boat->setPosition({0, 0, -20});
        duck->boat = *boat;
    }
    // Makes one root object for each position and keeps the order given, so an index in the result
    // is the index in the list passed in.
    std::vector<Ref<SceneObject>> points(std::vector<glm::vec3> at) {
        std::vector<Ref<SceneObject>> out;
        for (glm::vec3 p : at) {
            SceneObject& point = SceneObject::create("Point");
            point.setPosition(p);
            out.push_back(point);
        }
        return out;
    }
    MoveObstaclesCtrl* duck = nullptr;
    SceneObject* boat = nullptr;
};

}  // namespace

// In the first list the nearest point is index 1, yet the answer is 0: points behind are not
// compared, and 0 is the fallback. In the second, index 0 is closest but behind, while (3,0,4),
// (0,0,5) and (-3,0,4) all lie 5 away, so index 1 wins the tie.
TEST_F(MoveObstaclesCtrlTest, TheNearestPointAheadIsTheFirstTargetAndTheLowerIndexWinsATie) {
    EXPECT_EQ(duck->GetNearestPoint(points({{0, 0, -5}, {0, 0, -1}})), 0) << "all behind: point 0";
    EXPECT_EQ(duck->GetNearestPoint(points({{0, 0, -1}, {3, 0, 4}, {0, 0, 5}, {-3, 0, 4}})), 1);
}

// It sets out for index 1 at z 10 and, after 200 steps of 0.02 (4 seconds), must be aiming at
// index 0 and lie within 0.2 of z 2. Two more seconds must not move the index below 0 or turn it
// back to 1.
TEST_F(MoveObstaclesCtrlTest, ItSwimsPointToPointAndKeepsTheLastPointOfItsDirection) {
    duck->scenePoints = points({{0, 0, 2}, {0, 0, 10}});
    duck->targetId = 1;
    duck->target = duck->scenePoints[1];
    duck->speedAcc = 1;
    for (int i = 0; i < 200; ++i) duck->Step(0.02f);
    EXPECT_EQ(duck->targetId, 0) << "lower indexes first";
    EXPECT_NEAR(duck->object().position().z, 2, 0.2f);
    for (int i = 0; i < 100; ++i) duck->Step(0.02f);
    EXPECT_EQ(duck->targetId, 0) << "the last point of its way stays the target";
}

// The flight is started by hand. 49 steps of 0.02 make 0.98 seconds, just short of the reset; the
// last step of 0.04 takes it to 1.02 and the duck is back at its local origin.
TEST_F(MoveObstaclesCtrlTest, ABumpSendsItFlyingWithOneSplashAndItIsBackASecondLater) {
    duck->scenePoints = points({{0, -1, 30}});
    duck->target = duck->scenePoints[0];
    SceneObject& other = SceneObject::create("Hull");
    other.addComponent<BoxCollider>().isTrigger = true;
    duck->object().addComponent<BoxCollider>().isTrigger = true;
    duck->fly = true;
    int splashes = 0;
    for (int i = 0; i < 49; ++i) {
        duck->Step(0.02f);
        if (duck->splash) splashes = 1;
    }
    EXPECT_TRUE(duck->fly);
    EXPECT_EQ(splashes, 1);
    duck->Step(0.04f);
    EXPECT_FALSE(duck->fly) << "reset after a second";
    EXPECT_EQ(duck->object().localPosition(), glm::vec3(0));
}

// The layer that matters is the duck's own, not that of the collider touching it: the hull stays
// the same in both halves and only the duck's layer changes.
TEST_F(MoveObstaclesCtrlTest, AnythingBumpingItSendsItFlyingUnlessItLiesOnTheObstacleLayer) {
    SceneObject& hull = SceneObject::create("Hull");
    Collider& other = hull.addComponent<BoxCollider>();
    duck->object().setLayer(layers::index("Obstacle"));
    duck->object().notifyTrigger(Contact::Enter, other);
    EXPECT_FALSE(duck->fly);
    duck->object().setLayer(layers::kDefault);
    duck->object().notifyTrigger(Contact::Enter, other);
    EXPECT_TRUE(duck->fly) << "no tag test: any collider";
}

TEST_F(MoveObstaclesCtrlTest, TheMotorFacesTheEndItMovesAwayFrom) {
    SceneObject& holder = SceneObject::create("Holder");
    SceneObject& moving = SceneObject::create("Moving", &holder);
    ObstacleMotorCS& motor = holder.addComponent<ObstacleMotorCS>();
    motor.child = moving;
    motor.PointB = {0, 0, 4};
    // A turn this quick is as good as finished within the five steps run below, so the facing can
    // be checked while the child is still on its way to B.
    motor.RoationSmooth = 1000;
    world.run(5);
    // On its way to B (ahead, +z) it looks back towards A.
    EXPECT_LT((moving.rotation() * glm::vec3(0, 0, 1)).z, -0.9f);
    EXPECT_GT(moving.position().z, 0);
    // Switching the motor off does more than stop it: a single step puts the child back on its
    // holder, wherever it was on the path.
    motor.Enabled = false;
    world.run(1);
    EXPECT_EQ(moving.position(), holder.position()) << "unseen, it waits at its holder";
}

// A turn of 90 degrees about y carries local +z to world +x, so PointB (0,0,4) becomes (4,0,0),
// and from the holder at (1,0,10) the line ends at (5,0,10). Without the turn it would end at
// (1,0,14).
TEST_F(MoveObstaclesCtrlTest, TheEditorViewDrawsTheMotorsPathFromWhereItsHolderStands) {
    editing::Gizmos::clear();
    SceneObject& holder = SceneObject::create("Holder");
    holder.setPosition({1, 0, 10});
    holder.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    ObstacleMotorCS& motor = holder.addComponent<ObstacleMotorCS>();
    motor.PointB = {0, 0, 4};
    motor.DrawGizmos();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "nothing to move, nothing drawn";
    motor.child = SceneObject::create("Moving", &holder);
    motor.DrawGizmos();
    ASSERT_EQ(editing::Gizmos::marks().size(), 1u);
    const editing::Mark& line = editing::Gizmos::marks()[0];
    EXPECT_EQ(line.color, editing::colors::yellow);
    EXPECT_EQ(line.a, glm::vec3(1, 0, 10));
    EXPECT_NEAR(glm::distance(line.b, glm::vec3(5, 0, 10)), 0, 1e-5f) << "along the holder's turn";
    // The marks are static, so the line drawn here would otherwise still be there for whoever
    // reads them next.
    editing::Gizmos::clear();
}
