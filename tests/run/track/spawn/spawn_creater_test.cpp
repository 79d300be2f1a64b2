/*
 * Lays coins along an author's curve and checks where they stand, how many there are and what the
 * editor draws of them. The fixture puts a pickup group and a creator on one object and registers
 * a pool whose coin template the group's number picks. Tests set the control points, which appear
 * as children of that object, and then lay, clear, hide or draw. Points are local to the creator
 * at (0, 1, 20), so an expected world position is the point plus that offset. Quality and the
 * editor's playing state are global, so what a test changes there is set back.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/core/graphics/quality_manager.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/track/spawn/spawn_creater.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/track_fixture.h"

namespace {

/// A coin group with its line creator, and a pool whose first collectible is a coin.
class SpawnCreaterTest : public TrackTest {
protected:
    SpawnCreaterTest() {
        putTemplate("Pickups/Coin");
        SceneObject& managers = SceneObject::create("Managers");
        SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>().pickups = {
            TemplateRef("Pickups/Coin")};
        SceneObject& holder = SceneObject::create("金币");
        holder.setPosition({0, 1, 20});
        group = &holder.addComponent<PickupSpawnGroup>();
        group->spawnID = 1;
        creator = &holder.addComponent<SpawnCreater>();
    }
    // isLow is static and outlives the test, so it is cleared here too: a failed ASSERT leaves the
    // test body early, and the next test would then get half its coins.
    ~SpawnCreaterTest() override { QualityManager::isLow = false; }

    /// Shows `points` as the author's control points.
    void points(std::vector<glm::vec3> at) {
        // The positions have to be stored first, since showing builds the point children from
        // them.
        creator->splinePointsPos = std::move(at);
        creator->ShowSpineController();
    }

    PickupSpawnGroup* group = nullptr;
    SpawnCreater* creator = nullptr;
};

}  // namespace

TEST_F(SpawnCreaterTest, CoinsStandEvenlyInCurveTimeFromTheFirstPointToTheEnd) {
    points({{0, 0, 0}, {0, 2, 10}, {3, 0, 20}, {3, 0, 30}});
    creator->goldNum = 5;
    ASSERT_TRUE(creator->CreateSpawn());
    ASSERT_EQ(creator->golds.size(), 5u);
    // Five coins leave four gaps in the curve's ten seconds, so coin i stands at 2.5 * i: 0, 2.5,
    // 5, 7.5 and 10.
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(glm::distance(creator->golds[size_t(i)]->position(),
                                creator->splineController.getPointAtTime(2.5f * float(i))),
                  1e-4f)
            << i;
    EXPECT_LT(glm::distance(creator->golds[0]->position(), glm::vec3(0, 1, 20)), 1e-4f);
    EXPECT_LT(glm::distance(creator->golds[4]->position(), glm::vec3(3, 1, 50)), 1e-4f);
    EXPECT_EQ(creator->golds[2]->parent(), &creator->object());
    EXPECT_TRUE(creator->isCreatedGold);
}

TEST_F(SpawnCreaterTest, TwoPointsAreTooFewForTheCurveAndEveryCoinStandsAtTheCreator) {
    points({{0, 0, 0}, {0, 0, 10}});
    creator->goldNum = 5;
    ASSERT_TRUE(creator->CreateSpawn());
    for (const Ref<SceneObject>& coin : creator->golds) EXPECT_EQ(coin->position(), glm::vec3(0, 1, 20));
}

TEST_F(SpawnCreaterTest, LowQualityHalvesTheCountAndNothingIsLaidWithoutACoinOrACount) {
    points({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    QualityManager::isLow = true;
    // Halving is whole-number division: 7 gives 3 coins, and the 1 set further down gives 0, which
    // makes CreateSpawn return false.
    creator->normalGoldCount = 7;
    ASSERT_TRUE(creator->CreateSpawn());
    EXPECT_EQ(creator->golds.size(), 3u);
    creator->ClearSpawns();
    EXPECT_TRUE(creator->object().children().empty());  // the points went with the coins
    creator->normalGoldCount = 1;
    EXPECT_FALSE(creator->CreateSpawn());
    QualityManager::isLow = false;
    // Numbers count from 1, so 0 names nothing and 2 is past the one template in the pool.
    for (int id : {0, 2}) {
        group->spawnID = id;
        EXPECT_FALSE(creator->CreateSpawn()) << id;
    }
}

TEST_F(SpawnCreaterTest, HidingKeepsThePointsInTheGroupAndRebuildingBringsThemBack) {
    points({{0, 0, 0}, {1, 0, 8}, {0, 0, 16}});
    EXPECT_EQ(creator->object().findChild("point_1")->localPosition(), glm::vec3(1, 0, 8));
    // Four positions against three control points, so the goldNum of 4 found later can come from
    // the positions alone.
    group->position = {{0, 0, 0}, {0, 0, 4}, {0, 0, 8}, {0, 0, 12}};
    creator->object().sendMessage("HideSplineController");
    EXPECT_TRUE(creator->isHideSpline);
    EXPECT_TRUE(creator->GetSplinePoints().empty());
    EXPECT_EQ(creator->object().findChild("point_1"), nullptr);
    // The point children are gone by now, so the group's copy is what a later creator rebuilds the
    // curve from.
    ASSERT_EQ(group->splinePointsPos.size(), 3u);
    EXPECT_EQ(group->splinePointsPos[1], glm::vec3(1, 0, 8));

    SpawnCreater& again = SceneObject::create("金币2").addComponent<SpawnCreater>();
    PickupSpawnGroup& copy = again.object().addComponent<PickupSpawnGroup>();
    copy.splinePointsPos = group->splinePointsPos;
    copy.position = group->position;
    // Called after the group is filled, because the coin count and the points are taken from
    // there.
    again.CreateSpawnCreater();
    EXPECT_EQ(again.goldNum, 4);
    again.ShowSpineController();
    EXPECT_EQ(again.GetSplinePoints().size(), 3u);
}

TEST_F(SpawnCreaterTest, GoldsAreFoundByNumberWithGapsLeftEmpty) {
    SceneObject::create("Gold1", &creator->object());
    SceneObject::create("Gold3", &creator->object());
    SceneObject::create("Other", &creator->object());
    const auto golds = creator->GetGolds();
    // The list is as long as the highest number, 3, and Gold n sits at index n - 1. The missing
    // Gold2 leaves an empty entry so that the others keep their places, and Other is passed over.
    ASSERT_EQ(golds.size(), 3u);
    EXPECT_TRUE(golds[0]);
    EXPECT_FALSE(golds[1]);
    EXPECT_TRUE(golds[2]);
}

TEST_F(SpawnCreaterTest, AClosedCurveOfFourPointsReachesThemEveryTwoSecondsOfEight) {
    // Closing adds a fourth stretch from the last point back to the first, so eight seconds over
    // four stretches make two each: time 2 is the second point, 6 the fourth and 8 the first
    // again.
    creator->splineController.AutoClose = true;
    creator->splineController.Duration = 8;
    points({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}});
    const glm::vec3 base(0, 1, 20);
    EXPECT_LT(glm::distance(creator->splineController.getPointAtTime(2), base + glm::vec3(4, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(creator->splineController.getPointAtTime(6), base + glm::vec3(0, 0, 4)), 1e-4f);
    EXPECT_LT(glm::distance(creator->splineController.getPointAtTime(8), base), 1e-4f);
}

TEST_F(SpawnCreaterTest, TheEditorShowsTheCoinsAlongTheCurveWhileThePointsAreShown) {
    using editing::Mark;
    // Starts from no marks and returns one kind from a single step. The full set stays in Gizmos
    // afterwards, which the last check relies on.
    auto marks = [this](Mark::Kind kind) {
        editing::Gizmos::clear();
        creator->MarkStep();
        std::vector<Mark> out;
        for (const Mark& mark : editing::Gizmos::marks())
            if (mark.kind == kind) out.push_back(mark);
        return out;
    };
    editing::setPlaying(false);
    points({{0, 0, 0}, {0, 0, 10}});
    creator->goldNum = 5;
    // Two points are enough for the view, though not for laying the coins.
    const auto coins = marks(Mark::Kind::Icon);
    ASSERT_EQ(coins.size(), 5u);
    EXPECT_EQ(coins[0].text, "coin.png");
    EXPECT_LT(glm::distance(coins[0].a, glm::vec3(0, 1, 20)), 1e-4f);
    EXPECT_LT(glm::distance(coins[4].a, glm::vec3(0, 1, 30)), 1e-4f);
    const auto curve = marks(Mark::Kind::Line);
    EXPECT_NEAR(double(curve.size()), 1000.0, 1.0) << "a line per hundredth of the curve's ten seconds";
    EXPECT_EQ(curve.front().a, glm::vec3(0, 1, 20));
    EXPECT_EQ(curve.front().color, editing::colors::yellow);
    EXPECT_LT(glm::distance(curve.back().b, glm::vec3(0, 1, 30)), 1e-4f);
    // Spacing by count minus one would divide by zero for a single coin, so it has a place of its
    // own, the creator's position.
    creator->goldNum = 1;
    const auto one = marks(Mark::Kind::Icon);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].a, creator->object().position());
    creator->HideSplineController();
    EXPECT_TRUE(marks(Mark::Kind::Icon).empty());
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "hidden points show nothing";
    editing::setPlaying(true);
    editing::Gizmos::clear();
}
