#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/obstacles/volumes/trigger_result_data.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"
#include "run/track/obstacle_groups/spline_obstacle_attribute.h"
#include "run/track/splines/hermite_spline.h"
#include "run/track/track_fixture.h"

namespace {

glm::vec3 kSquare[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};

/// A spline mover as its template makes it: the obstacle, its interpolator and
/// its moving child.
class SplineMoverTest : public TrackTest {
protected:
    SplineMoverTest() {
        root = &SceneObject::create("DuckFloat");
        root->setTag("Obstacle");
        root->addComponent<HermiteSpline>();
        body = &SceneObject::create("Body", root);
        obstacle = &root->addComponent<ObstacleComponent>();
        obstacle->type = ObstacleType::曲线移动;
        obstacle->obstacleTrans = *body;
        obstacle->splineAttribute.Duration = 8;
        player = &makePlayer({0, 0, -100});
        ObstacleComponent::playerTrans = player->object();
    }
    ~SplineMoverTest() override { ObstacleComponent::playerTrans.reset(); }

    /// A placement at `at` along the square's points (closed, looping) or a
    /// trigger start with a box of `boxSize` when `boxSize` is not zero.
    static ObstacleComponentFieldInfo placement(glm::vec3 at, int points, glm::vec3 boxSize = glm::vec3(0)) {
        ObstacleComponentFieldInfo info;
        info.localPosition = at;
        info.localScale = glm::vec3(1);
        info.moveSpeed = 2;
        info.isLoop = true;
        info.AutoClose = true;
        info.activeDistance = 50;
        info.splineNodePos = std::make_shared<std::vector<glm::vec3>>(kSquare, kSquare + points);
        if (boxSize != glm::vec3(0)) {
            info.activeType = 1;
            info.triggerTargetInfo = std::make_shared<TriggerTargetInfo>();
            info.triggerTargetInfo->localPosition = {0, 0, -20};
            info.triggerTargetInfo->center = {0, boxSize.y / 2, 0};
            info.triggerTargetInfo->size = boxSize;
        }
        return info;
    }

    /// Shows the obstacle with a placement, as its group does.
    void show(const ObstacleComponentFieldInfo& info) {
        root->setActive(false);
        obstacle->Deserialize(info, true);
        root->setActive(true);
        obstacle->Init();
    }

    std::vector<SceneObject*> childrenNamed(const std::string& name) const {
        std::vector<SceneObject*> found;
        for (SceneObject* c : root->children())
            if (c->name() == name) found.push_back(c);
        return found;
    }

    SceneObject* root = nullptr;
    SceneObject* body = nullptr;
    ObstacleComponent* obstacle = nullptr;
    ProbeRunner* player = nullptr;
};

}  // namespace

TEST_F(SplineMoverTest, AClosedCurveOfFourPointsPassesThemEveryTwoSecondsAndLoopsItsTime) {
    player->object().setPosition({10, 0, -10});  // near enough: it starts by distance
    show(placement({10, 0, 0}, 4));
    const SplineObstacleAttribute& a = obstacle->splineAttribute;
    ASSERT_EQ(a.mTransforms.size(), 4u);
    EXPECT_EQ(a.mTransforms[0]->name(), "pivot01");
    EXPECT_EQ(a.mTransforms[3]->name(), "pivot04");
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(glm::distance(a.getPointAtTime(2.0f * float(i)), glm::vec3(10, 0, 0) + kSquare[i]), 1e-3f)
            << i;
    EXPECT_LT(glm::distance(a.getPointAtTime(8), glm::vec3(10, 0, 0)), 1e-3f);  // closed: back at the first

    // The first step puts the child on the first point before the time moves;
    // then it runs at two curve seconds a second and wraps at 8.
    world.step();
    EXPECT_TRUE(obstacle->Enabled);
    EXPECT_LT(glm::distance(body->position(), glm::vec3(10, 0, 0)), 1e-3f);
    world.run(224);  // 4.5 s in all
    EXPECT_NEAR(a.updateTime, 1, 1e-3f);
}

TEST_F(SplineMoverTest, TheLastPointOfAnOpenCurveFacesAlongTheSegmentBeforeIt) {
    ObstacleComponentFieldInfo info = placement({0, 0, 0}, 0);
    info.AutoClose = false;
    info.splineNodePos =
        std::make_shared<std::vector<glm::vec3>>(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 4}, {4, 0, 8}});
    show(info);
    const glm::quat end = obstacle->splineAttribute.GetQuaternionAtTime(8);
    EXPECT_TRUE(math::approx(end, math::lookRotation({4, 0, 4}), 0.5f));
}

TEST_F(SplineMoverTest, APooledTriggerMoverKeepsOneBoxAndStartsOverOnItsNextPlacement) {
    show(placement({0, 0, 0}, 4, {9, 3, 2}));
    ASSERT_EQ(childrenNamed(kActiveTriggerBoxName).size(), 1u);
    SceneObject* box = childrenNamed(kActiveTriggerBoxName)[0];
    world.run(10);
    EXPECT_FALSE(obstacle->Enabled);  // only its box starts it
    obstacle->ActiveTriggerResult();
    world.run(50);
    EXPECT_GT(obstacle->splineAttribute.updateTime, 1);

    // Back to the pool and out again elsewhere, with another box and fewer points.
    show(placement({0, 0, 300}, 3, {6, 2, 1}));
    ASSERT_EQ(childrenNamed(kActiveTriggerBoxName).size(), 1u);
    EXPECT_EQ(childrenNamed(kActiveTriggerBoxName)[0], box);
    EXPECT_EQ(box->getComponents<BoxCollider>().size(), 1u);
    EXPECT_EQ(box->getComponents<ActiveTrigger>().size(), 1u);
    EXPECT_EQ(box->getComponent<BoxCollider>()->size, glm::vec3(6, 2, 1));
    EXPECT_TRUE(box->getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(childrenNamed("pivot01").size(), 1u);
    EXPECT_TRUE(childrenNamed("pivot04").empty());

    // It waits for its box again, then starts from the new first point.
    world.run(10);
    EXPECT_FALSE(obstacle->Enabled);
    obstacle->ActiveTriggerResult();
    world.step();
    EXPECT_LT(glm::distance(body->position(), glm::vec3(0, 0, 300)), 1e-3f);
}

TEST_F(SplineMoverTest, TheEditorPlacesAndDrawsAClosedCurveAsTheMoverRunsIt) {
    show(placement({10, 0, 0}, 4));
    SplineObstacleAttribute& a = obstacle->splineAttribute;  // closed, 8 curve seconds, speed 2
    root->setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Met after one second of travel (the look-ahead and the clip's start): curve time 2, the
    // second point, stored in the mover's own frame.
    a.keyframeAttribute->time = 1 - KeyframeAnimAttribute::RespondTime();
    ASSERT_GE(a.keyframeAttribute->time, 0);
    a.KeyFrameAnimLogic(*root, nullptr);
    EXPECT_LT(glm::distance(a.keyframeAttribute->position, kSquare[1]), 1e-3f);

    editing::setPlaying(false);
    editing::Gizmos::clear();
    a.DrawGizmos(*root);
    editing::setPlaying(true);
    const auto& marks = editing::Gizmos::marks();
    ASSERT_EQ(marks.size(), 800u);  // every 0.01 of the curve's 8 seconds
    EXPECT_EQ(marks[0].color, editing::colors::green);
    EXPECT_LT(glm::distance(marks[199].b, root->position() + root->rotation() * kSquare[1]), 1e-3f);
    EXPECT_LT(glm::distance(marks.back().b, root->position()), 1e-3f) << "closed: back at the first point";
    editing::Gizmos::clear();
}

TEST(SplineObstacleAttribute, SortOrdersPointsByTheirSceneNumber) {
    World world;
    SplineObstacleAttribute a;
    SceneObject& parent = SceneObject::create("mover");
    for (const char* name : {"ScenePoint__12", "ScenePoint__3", "ScenePoint__7"})
        a.mTransforms.push_back(SceneObject::create(name, &parent));
    a.Sort();
    EXPECT_EQ(a.mTransforms[0]->name(), "ScenePoint__3");
    EXPECT_EQ(a.mTransforms[2]->name(), "ScenePoint__12");
    a.Inverse();
    a.RenameChildren();
    EXPECT_EQ(a.mTransforms[0]->name(), "pivot01");
    EXPECT_EQ(SplineObstacleAttribute::CompareString("ScenePoint__9", "ScenePoint__2"), 1);
    EXPECT_EQ(SplineObstacleAttribute::CompareString("ScenePoint__2", "ScenePoint__9"), -1);
}
