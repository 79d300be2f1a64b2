// A runner's road checker on the test road: the three lane rays, a dodge in its
// own lane, the way to a prop, the scan that ends at an obstacle seen again,
// and the rays the editor view draws.
#include <algorithm>

#include "../core/run_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/enemy.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/race/base_buff_prop.h"
#include "run/rivals/npc_road_checker.h"
#include "run/rivals/pleb_road_checker.h"

namespace {

struct RoadCheckerTest : RunTest {
    RoadCheckerTest() {
        world.step();
        checker = &player->addComponent<NPCRoadChecker>();
        checker->npcCtrl = control;
        checker->Init();
        checker->AIHideObsProbably = 100;  // every draw dodges
        checker->AIFindPropProbably = 100;
    }
    float reach() const { return std::max(1.0f, control->currentSpeed() * checker->AIWatchDistance); }
    /// A box on the obstacle layer in lane `lane`, halfway along the rays.
    SceneObject& box(int lane) {
        SceneObject& thing = SceneObject::create("Thing");
        thing.setLayer(layers::index("Obstacle"));
        thing.setPosition(glm::vec3(float(lane) * control->roadWidth, height() + 0.5f,
                                    player->position().z + 0.5f + reach() / 2));
        auto& collider = thing.addComponent<BoxCollider>();
        collider.size = {1, 1, 1};
        collider.isTrigger = true;  // in the way of the rays, not of the runner
        return thing;
    }
    ObstacleComponent& obstacle(int lane, bool dodgeRight) {
        ObstacleComponent& rock = box(lane).addComponent<ObstacleComponent>();
        rock.aiType = AIType::普通;
        rock.up = rock.down = rock.left = false;
        rock.right = dodgeRight;
        return rock;
    }
    BaseBuffProp& prop(int lane) { return box(lane).addComponent<BaseBuffProp>(); }
    /// Scans once, then lets the lane change run and the checker's pause end.
    void scan() {
        world.step();
        checker->checkRoadObstacle();
        play(0.6f);
    }
    int lane() const { return character->trackId; }

    NPCRoadChecker* checker = nullptr;
};

}  // namespace

TEST_F(RoadCheckerTest, AnObstacleInItsOwnLaneIsDodgedAndOneInAnotherLaneIsNot) {
    obstacle(1, true);
    scan();
    EXPECT_EQ(lane(), 0) << "another lane's obstacle is no reason to move";
    EXPECT_FALSE(checker->roadObsInfo[2].isHaveObstacle);
    obstacle(0, true);
    scan();
    EXPECT_EQ(lane(), 1) << "dodged the way the obstacle allows";
    // Dodge flags all off give Middle, handed on as it stands: the runner keeps its lane.
    obstacle(1, false);
    scan();
    EXPECT_EQ(lane(), 1);
    EXPECT_EQ(checker->curRoadObsInfo.dir, SwipeDir::Middle);
}

TEST_F(RoadCheckerTest, TheSameObstacleSeenAgainEndsTheScanBeforeTheLanesAfterIt) {
    checker->AIHideObsProbably = -1;  // no draw dodges
    ObstacleComponent& rock = obstacle(0, true);
    world.step();
    checker->checkRoadObstacle();
    prop(1);
    world.step();
    checker->checkRoadObstacle();
    EXPECT_FALSE(checker->roadObsInfo[2].isProp) << "the right lane was not looked at";
    EXPECT_EQ(lane(), 0);
    rock.object().setActive(false);
    scan();
    EXPECT_EQ(lane(), 1) << "once the obstacle is gone, the prop draws the runner";
}

TEST_F(RoadCheckerTest, APropDrawsTheRunnerOneLaneAtATimeItsOwnLaneFirstThenTheLeftmost) {
    swipe(SwipeDirection::Left);
    play(0.6f);
    ASSERT_EQ(lane(), -1);
    BaseBuffProp& far = prop(1);
    scan();
    EXPECT_EQ(checker->targetPath, 1);
    EXPECT_EQ(lane(), 0) << "one lane toward the prop";
    far.object().setActive(false);

    // With props in the left lane and the right: from the middle the left wins, from the right
    // its own lane keeps it (a row of boxes leaves each rival its own).
    BaseBuffProp* left = &prop(-1);
    BaseBuffProp* right = &prop(1);
    scan();
    EXPECT_EQ(checker->targetPath, -1);
    EXPECT_EQ(lane(), -1);
    left->object().setActive(false);
    right->object().setActive(false);
    swipe(SwipeDirection::Right);
    play(0.6f);
    swipe(SwipeDirection::Right);
    play(0.6f);
    ASSERT_EQ(lane(), 1);
    prop(-1);
    prop(1);
    scan();
    EXPECT_EQ(checker->targetPath, 1);
    EXPECT_EQ(lane(), 1);
}

TEST_F(RoadCheckerTest, TheEditorViewDrawsTheLastScansRaysInYellow) {
    editing::Gizmos::clear();
    checker->checkRoadObstacle();
    checker->DrawGizmos();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "drawn only when asked";
    checker->showRayLine = true;
    checker->DrawGizmos();
    const std::vector<editing::Mark> marks = editing::Gizmos::marks();
    editing::Gizmos::clear();
    ASSERT_EQ(marks.size(), 3u);
    const float length = reach();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(marks[i].color, editing::colors::yellow);
        EXPECT_NEAR(marks[i].a.x - x(), float(i - 1) * control->roadWidth, 1e-4f) << i;
        EXPECT_NEAR(marks[i].a.y - height(), 0.5f, 1e-4f);
        EXPECT_NEAR(glm::distance(marks[i].a, marks[i].b), length, 1e-4f);
    }
}

TEST_F(RoadCheckerTest, ARoadRunnerPassesAnEnemyInItsLaneAsTheEnemySaysAndLeavesTheLanesRecord) {
    checker->destroyThis();
    PlebRoadChecker& pleb = player->addComponent<PlebRoadChecker>();
    pleb.npcCtrl = control;
    pleb.Init();
    pleb.AIHideObsProbably = 100;
    SceneObject& rat = box(0);
    rat.setLayer(layers::index("Enemy"));
    rat.addComponent<Enemy>().npcPassType = NPCPassType::Right;
    pleb.roadObsInfo[1].trackId = 7;  // a record that an exchange left with another lane
    world.step();
    pleb.checkRoadObstacle();
    EXPECT_EQ(pleb.curRoadObsInfo.dir, SwipeDir::Right);
    EXPECT_EQ(pleb.curRoadObsInfo.trackId, 0);
    EXPECT_EQ(pleb.roadObsInfo[1].trackId, 7) << "the enemy's record is one of its own";
    play(0.6f);
    EXPECT_EQ(lane(), 1);
}
