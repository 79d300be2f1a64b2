// Road runners on the test road: what they snatch, what the player takes from
// them, what bad numbers and lists in the road file do, and the placements'
// trigger and paths.
#include <memory>

#include "../core/run_fixture.h"
#include "engine/core/log.h"
#include "engine/math/spline_interpolator.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "road/editing/editing.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pleb_data.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/obstacles/obstacle_debuff_info.h"
#include "run/rivals/pleb_control.h"
#include "run/rivals/pleb_manager.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"
#include "run/track/splines/hermite_spline.h"
#include "run/track/splines/path_run.h"

namespace {

// Makes a fresh record on each call, so two entries of the same kind in a list stay separate
// objects.
std::shared_ptr<PlebDataPickupVO> item(PlebDataPickupType type, int num) {
    auto vo = std::make_shared<PlebDataPickupVO>();
    vo->type = type;
    vo->num = num;
    return vo;
}

struct RoadRunnerTest : RunTest {
    RoadRunnerTest() {
        // The managers below are member initializers and exist by now, so the step runs with them
        // and the flags in place but before any runner is made.
        flags = &SceneObject::create("Flags").addComponent<PlayerFlags>();
        world.step();
    }
    /// Runner `id`, standing `ahead` units in front of the player.
    PlebControl& runner(int id, float ahead, float side = 0) {
        // Makes a runner without ShowPleb: Init is called by hand and the list is filled directly,
        // so a test needs neither a prefab nor a frame before using it. A later call with the same
        // id takes over the slot.
        PlebControl& pleb = SceneObject::create("Pleb" + std::to_string(id)).addComponent<PlebControl>();
        pleb.plebId = id;
        pleb.Init();
        pleb.object().setPosition(player->position() + glm::vec3(side, 0, ahead));
        // The list is indexed by id and grows only when too short. Runner 2 in an empty list makes
        // it three long, with slots 0 and 1 left empty.
        if (int(plebs.plebList.size()) <= id) plebs.plebList.resize(size_t(id) + 1);
        plebs.plebList[size_t(id)] = &pleb;
        return pleb;
    }
    // The running total, which may not start at zero, so the tests compare it before and after.
    static int coins() { return GameDataManager::getVali(PickUpType::金币); }

    // Must stay declared above plebs: members are initialized in order of declaration, and plebs
    // is created under this object.
    SceneObject& managers = SceneObject::create("Managers");
    PlebManager& plebs = SceneObject::create("PlebManager", &managers).addComponent<PlebManager>();
    PlayerFlags* flags = nullptr;
};

TEST_F(RoadRunnerTest, BadNumbersAreLoggedAndIgnored) {
    EXPECT_EQ(plebs.ShowPleb(-1), nullptr);
    EXPECT_TRUE(plebs.plebList.empty()) << "a negative number grows nothing";
    runner(2, 30);
    // One id for each way to miss in a list of three: -1 lies below it, 1 is an empty slot inside
    // it, and 3 is the first past its end.
    for (int id : {-1, 1, 3}) {
        EXPECT_FALSE(plebs.HasPleb(id)) << id;
        EXPECT_EQ(plebs.GetPleb(id), nullptr) << id;
        plebs.HidePleb(id);  // logged, nothing else
    }
    EXPECT_TRUE(plebs.HasPleb(2));
    plebs.HidePleb(2);
    // A hidden runner keeps its slot, so GetPleb still finds it. Hiding only makes its object
    // inactive.
    EXPECT_FALSE(plebs.GetPleb(2)->object().activeSelf());
}

TEST_F(RoadRunnerTest, SnatchesOnlyListedKindsWithinReach) {
    PlebControl& pleb = runner(0, 30);
    pleb.hitSpawnIdList = {1};
    const glm::vec3 at = pleb.object().position();
    const std::vector<PickupData> coin{{PickUpType::金币, 1}};
    // The first two cases put the reach between 1.9 and 2.1 units. The third is well within it at
    // 0.5, so only its kind, 7, which is not in hitSpawnIdList, can refuse it.
    struct Case {
        float off;
        int kind;
        bool taken;
    } cases[] = {{1.9f, 1, true}, {2.1f, 1, false}, {0.5f, 7, false}};
    for (const Case& c : cases)
        EXPECT_EQ(plebs.HitItem(at + glm::vec3(c.off, 0, 0), c.kind, coin), c.taken)
            << c.off << " kind " << c.kind;
    // The item lies right at the runner and is of a listed kind, so the flag alone decides.
    pleb.isHitFly = true;
    EXPECT_FALSE(plebs.HitItem(at, 1, coin)) << "a runner knocked flying snatches nothing";
    // Of the four tries only the first succeeded, so one coin and one entry are all that may be
    // recorded.
    EXPECT_EQ(pleb.pickList[PickUpType::金币], 1);
    EXPECT_EQ(pleb.hitPickupList.size(), 1u);
}

TEST_F(RoadRunnerTest, ThePlayerTakesAllTheFirstRunnerCarriesDoubledCoinsIncluded) {
    PlebData own;
    own.selfSpawnDataList->push_back(item(PlebDataPickupType::积分, 50));
    own.selfSpawnDataList->push_back(item(PlebDataPickupType::金币, 2));
    own.selfSpawnDataList->push_back(item(PlebDataPickupType::金币, 3));  // a kind given twice counts both
    own.selfSpawnDataList->push_back(item(PlebDataPickupType::桃子, 9));  // names no game value: left out
    // Both runners stand close to the player, half a unit ahead and the second half a unit aside,
    // so that a single update could take from either.
    PlebControl& first = runner(0, 0.5f);
    PlebControl& second = runner(1, 0.5f, 0.5f);
    first.SetSelfSpawn(own);
    first.InitPickList();
    second.SetSelfSpawn(own);
    second.InitPickList();
    // Four were given and the one without a game value is dropped. The two coin entries stay apart
    // here and are only summed in pickList, to 2 + 3 = 5.
    EXPECT_EQ(first.selfSpawnDataList.size(), 3u);
    first.hitSpawnIdList = {1};
    // On only while the item is snatched and off again before the player collects. The doubling
    // therefore has to be settled at the snatch.
    flags->isDoubleCoin = true;
    ASSERT_TRUE(plebs.HitItem(first.object().position(), 1, {{PickUpType::金币, 4}}));
    flags->isDoubleCoin = false;

    const int coinsBefore = coins();
    const float scoreBefore = DynamicData::RunScore();
    plebs.UpdateHitPlayer();
    // The runner's own coins count once and the 4 snatched count twice: 2 + 3 + 8 = 13.
    EXPECT_EQ(coins() - coinsBefore, 2 + 3 + 4 * 2);
    EXPECT_FLOAT_EQ(DynamicData::RunScore() - scoreBefore, 50);
    EXPECT_TRUE(first.isHitFly);
    EXPECT_FALSE(second.isHitFly) << "one runner a frame";
    // Two kinds, score and coins. The snatched 8 are gone and the 5 coins of its own are back, so
    // a runner that is hit starts over from its own list.
    EXPECT_EQ(first.pickList.size(), 2u) << "it carries its own items again";
    EXPECT_EQ(first.pickList[PickUpType::金币], 5);
    EXPECT_TRUE(first.hitPickupList.empty());
    EXPECT_GT(first.hitFlySpeed.y, 0);
}

TEST_F(RoadRunnerTest, TheEditorViewDrawsThePoisonsReachAroundAPoisonedRunner) {
    PlebControl& pleb = runner(0, 30);
    pleb.isDrawDebuff = true;
    editing::Gizmos::clear();
    pleb.DrawGizmos();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "no poison, no mark";
    // Only the distance is set, as that is what the mark has to show. The flag is then tried
    // without poison, the poison without the flag, and at last both together.
    ObstacleComponentDebuffVO poison;
    poison.debuffOtherRemoveDistance = 12;
    ASSERT_TRUE(pleb.characterData.debuffInfo);
    pleb.characterData.debuffInfo->HitDebuff(poison);
    pleb.isDrawDebuff = false;
    pleb.DrawGizmos();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "drawn only when asked";
    pleb.isDrawDebuff = true;
    pleb.DrawGizmos();
    // Copied before clear(), since the marks are shared by the whole program and must not be left
    // for the next test.
    const std::vector<editing::Mark> marks = editing::Gizmos::marks();
    editing::Gizmos::clear();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].kind, editing::Mark::Kind::Sphere);
    EXPECT_EQ(marks[0].color, editing::colors::red);
    EXPECT_EQ(marks[0].a, pleb.object().position());
    // A sphere mark carries its centre in a and its radius in b.x.
    EXPECT_EQ(marks[0].b.x, 12);
}

TEST_F(RoadRunnerTest, DropsWithNothingToDrawFromDropNothing) {
    PlebControl& pleb = runner(0, 30);
    PlebData drops;
    // Drops are asked for, three in total, but dropPropId is still null. SetDropProp has to turn
    // the request down on the runner itself.
    drops.isDropProp = true;
    drops.dropPropCountTotal = 3;
    pleb.SetDropProp(drops);
    EXPECT_FALSE(pleb.isDropProp) << "an absent list";
    drops.dropPropId = std::make_shared<std::vector<int32_t>>();
    pleb.SetDropProp(drops);
    EXPECT_FALSE(pleb.isDropProp) << "an empty list";
    // Runs some frames after the refusal, so that a drop tried with nothing to draw from would
    // happen within the test.
    play(0.2f);
}

TEST_F(RoadRunnerTest, ADropThePoolLacksIsLoggedWithThePoolsName) {
    PlebControl& pleb = runner(0, 30);
    // The list is set straight on the runner, past SetDropProp, and the id 7 is its only entry, so
    // the draw can have no other result.
    pleb.dropPropId = {7};
    LogCapture log;
    // The flag is static and outlives the test, so its old value is put back right after the call,
    // before the check that could fail.
    const bool shown = Log::isShownDebug;
    Log::isShownDebug = true;
    pleb.DropProp();
    Log::isShownDebug = shown;
    EXPECT_TRUE(log.contains("NPC 找不到物品收集物 7"));
}

struct PlacementTest : RoadRunnerTest {
    // The points are relative to the placement, so its position has to be added to get a place on
    // the road. They are written into the list that a new record already owns.
    PlebObstacle& point(glm::vec3 at, std::vector<glm::vec3> points, float seconds = 2) {
        PlebObstacle& p = SceneObject::create("NPC").addComponent<PlebObstacle>();
        p.object().setPosition(at);
        *p.plebData.points = std::move(points);
        p.plebData.splineTime = seconds;
        return p;
    }
};

TEST_F(PlacementTest, PathsAreCoveredEvenlyAndAPathOfNoLengthHoldsAtTheStart) {
    const glm::vec3 at = player->position() + glm::vec3(0, 0, 20);
    SplineInterpolator curve;
    // The legs are 4 and 8 units long, 12 in all. Half of the 2 seconds must give z + 6; a curve
    // that spent equal time on each leg would be at the middle point, z + 4.
    point(at, {{0, 0, 0}, {0, 0, 4}, {0, 0, 12}}).InitSpline(curve);
    EXPECT_NEAR(curve.getHermiteAtTime(1).z, at.z + 6, 0.3f) << "half the time, half the length";
    // Two ways to have no length: a single point, and two points in the same place. Spreading time
    // by length has nothing to divide by here, so the curve has to give the start at every time.
    for (const std::vector<glm::vec3>& still : {std::vector<glm::vec3>{{1, 0, 2}}, {{1, 0, 2}, {1, 0, 2}}}) {
        SplineInterpolator held;
        point(at, still).InitSpline(held);
        for (float t : {0.0f, 1.0f, 2.0f}) {
            const glm::vec3 p = held.getHermiteAtTime(t);
            EXPECT_NEAR(glm::distance(p, at + glm::vec3(1, 0, 2)), 0, 1e-4f)
                << still.size() << " points, t " << t;
        }
    }
    SplineInterpolator self;
    // InitSplineSelf starts from the placement's own origin, so one point is enough for a path: 0
    // to 8 units, and 4 at half the time.
    point(at, {{0, 0, 8}}).InitSplineSelf(self);
    EXPECT_NEAR(self.getHermiteAtTime(1).z, at.z + 4, 0.3f) << "a runner on the road runs from the point";
}

TEST_F(PlacementTest, APointActsOnceAndNotAtAllOncePassed) {
    PlebControl& pleb = runner(0, 12);
    // One unit behind the player. With isOut set, acting would take runner 0 off the road, so a
    // runner still active shows that the placement was switched off without acting.
    PlebObstacle& behind = point(player->position() - glm::vec3(0, 0, 1), {});
    behind.plebData.plebId = 0;
    behind.plebData.isHitPlayer = true;
    behind.plebData.isOut = true;
    behind.CheckHit();
    EXPECT_FALSE(behind.enabled());
    EXPECT_TRUE(pleb.object().activeSelf()) << "passed before it was reached";

    // The runner is 12 ahead of the player and the placement 15, so the runner is 3 away and
    // within the 5 of hitDistance, while the player is not. Only isHitNpc can set it off.
    PlebObstacle& ahead = point(player->position() + glm::vec3(0, 0, 15), {});
    ahead.plebData.plebId = 0;
    ahead.plebData.hitDistance = 5;
    ahead.plebData.isHitNpc = true;
    ahead.plebData.isHitPlayer = true;
    ahead.plebData.isChangeSpeed = true;
    ahead.plebData.speedScale = 0.5f;
    // The placement is not handed a manager, so this makes sure that the shared instance is the
    // fixture's, where runner 0 is listed.
    ASSERT_EQ(PlebManager::Instance(), &plebs);
    ahead.CheckHit();
    EXPECT_FALSE(ahead.enabled()) << "the runner came within reach first";
    // The scale applies to the player's speed, not to the one the runner had before.
    EXPECT_FLOAT_EQ(pleb.currentSpeed(), control->currentSpeed() * 0.5f);
}

TEST_F(PlacementTest, ARunnerBroughtInCarriesWhatItsPointGivesIt) {
    // The prefab holds just a PlebControl, and the list is empty, so the runner in slot 0 can only
    // come from the placement.
    putTemplate("NPC/Snatcher", "<PlebControl/>");
    plebs.prefab = TemplateRef("NPC/Snatcher");
    PlebObstacle& in = point(player->position() + glm::vec3(0, 0, 15), {});
    in.plebData.plebId = 0;
    in.plebData.isIn = true;
    in.plebData.isHitPlayer = true;
    in.plebData.hitDistance = 30;
    in.plebData.isSelfProp = true;
    in.plebData.selfSpawnDataList->push_back(item(PlebDataPickupType::金币, 7));
    in.CheckHit();
    PlebControl* pleb = plebs.GetPleb(0);
    ASSERT_TRUE(pleb);
    EXPECT_EQ(pleb->pickList[PickUpType::金币], 7) << "made by the point, it carries the point's items";
    // Put on the player so that the next update counts as a hit. The coins are read after the
    // runner is made, so only what the hit hands over is measured.
    pleb->object().setPosition(player->position());
    const int before = coins();
    plebs.UpdateHitPlayer();
    EXPECT_EQ(coins() - before, 7);
}

TEST_F(PlacementTest, APathOfFewerThanTwoPointsIsNotRun) {
    struct Case {
        std::vector<glm::vec3> points;
        bool isOut;
        bool runsThePath;
        bool staysOnTheRoad;
    };
    const Case cases[] = {
        {{}, false, false, true},          // the point's origin alone: plain running
        {{}, true, false, false},          // ...or straight off the road
        {{{0, 0, 8}}, false, true, true},  // from the origin to one point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points.size() << " points, isOut " << c.isOut);
        PlebControl& pleb = runner(0, 12);
        // runner() adds only a PlebControl. The character and the path run are bound here by hand,
        // before CheckHit may need them to start a path.
        pleb.character = pleb.object().addComponent<Character>();
        pleb.pathRun = pleb.object().addComponent<PathRun>();
        PlebObstacle& p = point(player->position() + glm::vec3(0, 0, 15), c.points);
        p.plebData.plebId = 0;
        p.plebData.isHitPlayer = true;
        p.plebData.hitDistance = 30;
        p.plebData.isSpline = true;
        p.plebData.isOut = c.isOut;
        p.CheckHit();
        EXPECT_FALSE(p.enabled());
        // The runner's current state is compared by identity with its path run: they are the same
        // object only while it follows a path.
        EXPECT_EQ(pleb.characterState.get() == pleb.pathRun.get(), c.runsThePath);
        EXPECT_EQ(pleb.object().activeSelf(), c.staysOnTheRoad);
        // Destroyed at once and not at the end of a frame, as the next case puts a new runner in
        // slot 0 and a new placement on the same spot.
        destroyImmediate(pleb.object());
        destroyImmediate(p.object());
    }
}

TEST_F(PlacementTest, TheEditorLaysThePathPointByPointOnThePointsOwnCurve) {
    const glm::vec3 at = player->position() + glm::vec3(2, 0, 20);
    PlebObstacle& p = point(at, {}, 1);
    // A quarter turn about y takes +z to +x, so the own point (0, 0, 4) lies at (4, 0, 0) from the
    // placement.
    p.object().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // along +x
    p.PathPointRemove();                                                              // nothing to remove
    EXPECT_TRUE(p.plebData.points->empty());
    p.PathPointAdd();
    // Each added point lies 4 units further along the placement's own z, counted from the last
    // point, or from its origin when the list is empty. The turn does not enter the stored values.
    EXPECT_EQ(p.plebData.points->back(), glm::vec3(0, 0, 4));
    EXPECT_FALSE(p.object().getComponent<HermiteSpline>()) << "one point is no path yet";
    p.PathPointAdd();
    p.PathPointAdd();
    EXPECT_EQ(*p.plebData.points, (std::vector<glm::vec3>{{0, 0, 4}, {0, 0, 8}, {0, 0, 12}}));
    HermiteSpline* own = p.object().getComponent<HermiteSpline>();
    ASSERT_TRUE(own);
    // A reference into the component, so the checks after each removal see the curve as it was
    // laid again without fetching it anew. The path time is 1, which makes time 1 its end.
    const SplineInterpolator& curve = own->interpolator;
    // The points are the point's own: turned with it, they run along +x.
    EXPECT_NEAR(glm::distance(curve.getHermiteAtTime(0), at + glm::vec3(4, 0, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(curve.getHermiteAtTime(1), at + glm::vec3(12, 0, 0)), 0, 1e-3f);
    // Takes the last point off, leaving 4 and 8, so the end moves from 12 back to 8.
    p.PathPointRemove();
    EXPECT_NEAR(glm::distance(curve.getHermiteAtTime(1), at + glm::vec3(8, 0, 0)), 0, 1e-3f)
        << "laid again over the two left";
    p.PathPointRemove();
    EXPECT_NEAR(glm::distance(curve.getHermiteAtTime(1), at + glm::vec3(8, 0, 0)), 0, 1e-3f)
        << "one point left: the path stays as it was";
    EXPECT_EQ(p.plebData.points->size(), 1u);
    p.plebData.points = nullptr;  // a record without a list
    // Adding has to make the list first, and the new one then holds just this point.
    p.PathPointAdd();
    ASSERT_TRUE(p.plebData.points);
    EXPECT_EQ(p.plebData.points->size(), 1u);
}

TEST_F(PlacementTest, ALookAtTheRunnerStandsItAtTheStartAndTheEditorDestroysItAfter) {
    putTemplate("NPC/Snatcher", "<PlebControl/>");
    plebs.prefab = TemplateRef("NPC/Snatcher");
    const glm::vec3 at = player->position() + glm::vec3(0, 0, 25);
    // The first point is well off the placement's origin and the second right on it, so a runner
    // stood at the origin or at the path's end would fail the check below.
    PlebObstacle& p = point(at, {{6, 1, -4}, {0, 0, 0}});
    p.plebData.plebId = 1;
    p.ShowTemp();
    PlebControl* shown = plebs.GetPleb(1);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(glm::distance(shown->object().position(), at + glm::vec3(6, 1, -4)), 0, 1e-4f);
    p.HideTemp();
    EXPECT_FALSE(shown->object().activeSelf()) << "in play a runner taken off waits to come back";
    EXPECT_TRUE(plebs.HasPleb(1));

    {
        // Restores play mode in its destructor, because a failed ASSERT returns from the test at
        // once and would otherwise leave the mode switched for the tests after it.
        struct Editing {
            Editing() { editing::setPlaying(false); }
            ~Editing() { editing::setPlaying(true); }
        } editor;
        p.ShowTemp();
        // Runner 1 was only hidden, so showing it again must bring back the same object and not
        // make a second one.
        ASSERT_EQ(plebs.GetPleb(1), shown);
        EXPECT_TRUE(shown->object().activeSelf());
        p.HideTemp();
    }
    EXPECT_FALSE(plebs.HasPleb(1)) << "outside play it goes at once";
    p.ShowTemp();
    ASSERT_TRUE(plebs.GetPleb(1));
    EXPECT_NE(plebs.GetPleb(1), shown) << "and the next look makes a new one";
}

}  // namespace
