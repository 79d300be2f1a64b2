#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/sequence/map_random.h"
#include "run/track/sequence/map_random_manager.h"
#include "run/track/track_fixture.h"

namespace {

MapContent map(int id, float speed = 30) { return MapContent(MapType::指定, id, 1, speed, 0, 1, 1); }
MapContent special(int kind, float count) { return MapContent(MapType::特殊, kind, 0, count, 0, 1, 1); }

/// A run scene's road side: "Grounds" with a first piece, the managers, a
/// content loader holding `copies` of each road and a one-list sequence.
class GroundManagerTest : public TrackTest {
protected:
    void build(std::vector<MapContent> entries, std::vector<std::string> roads = {"Road_1_1", "Road_1_2"},
               int copies = 2) {
        player = &makePlayer({0, 0, 5});
        SceneObject& grounds = SceneObject::create("Grounds");
        Ground& first = straightPiece("First");
        first.object().setParent(&grounds);
        first.trackNode = first.trackNodes[0].nodes;  // the scene's first piece comes with its path
        SceneObject& managers = SceneObject::create("Managers");
        SceneObject& holder = SceneObject::create("GroundManager", &managers);
        sequence = &holder.addComponent<MapRandom>();
        sequence->mapContentArrList = {MapContentArr{std::move(entries), 1, true}};
        sequence->begin();
        manager = &holder.addComponent<GroundManager>();
        manager->mapRandom = sequence;
        manager->roadWidth = {3, 3.5f};
        assets = &SceneObject::create("AssetManager").addComponent<AssetManager>();
        for (const std::string& road : roads)
            for (int i = 0; i < copies; ++i) assets->addObject(straightPiece(road).object());
    }

    /// Moves the player `distance` forward along +z in steps of 1.4, asking
    /// the road where it is each step, as lane running does.
    void run(float distance) {
        for (float done = 0; done < distance; done += 1.4f) {
            player->object().translate({0, 0, 1.4f}, true);
            manager->GetMoveDirection(player->object().position(), true, player);
            world.step();
        }
    }

    ProbeRunner* player = nullptr;
    MapRandom* sequence = nullptr;
    GroundManager* manager = nullptr;
    AssetManager* assets = nullptr;
};

}  // namespace

TEST_F(GroundManagerTest, LaysPiecesAheadOfTheRunnerAndRecyclesThoseBehind) {
    build({map(1, 30), map(2, 35)});
    world.step();
    manager->Initialize(false);
    Ground* first = manager->curGround.get();
    ASSERT_TRUE(first && first->name() == "First");
    Ground* next = manager->nextMapGround.get();
    ASSERT_TRUE(next && next->name() == "Road_1_1");
    EXPECT_EQ(next->object().position(), glm::vec3(0, 0, 200));
    EXPECT_EQ(next->preGround.get(), first);
    EXPECT_EQ(first->nextGround.get(), next);
    EXPECT_EQ(next->sceneID, 1);
    EXPECT_EQ(next->curRoadID, 1);
    EXPECT_TRUE(next->isInScene);

    // Along 1000 units the road is laid piece after piece, end to start, in
    // the order of the sequence, and what lies behind goes back to the pool.
    std::vector<std::string> laid;
    Ground* last = next;
    for (int leg = 0; leg < 25; ++leg) {
        run(40);
        Ground* now = manager->nextMapGround.get();
        if (now != last) {
            ASSERT_TRUE(last->EndPoint() && now->StartPoint());
            EXPECT_LT(glm::distance(last->EndPoint()->position(), now->StartPoint()->position()), 1e-3f);
            laid.push_back(now->name());
            last = now;
        }
        // Always a piece ahead, its end more than 160 away after the append.
        EXPECT_GE(glm::distance(player->object().position(), now->EndPoint()->position()), 159.f);
    }
    EXPECT_EQ(laid, (std::vector<std::string>{"Road_1_2", "Road_1_1", "Road_1_2", "Road_1_1"}));
    EXPECT_EQ(manager->curGround->object().position().z, 1000);
    // The first piece of the scene is destroyed; pieces left behind are parked in their pools.
    EXPECT_FALSE(manager->FirstPlace);
    EXPECT_EQ(assets->pooledCount("Road_1_1") + assets->pooledCount("Road_1_2"), 3);
    for (const auto& [name, list] : assets->dicArrys[0])
        for (const auto& road : list) {
            EXPECT_EQ(road->position(), glm::vec3(0, 1000, 0));
            EXPECT_FALSE(road->getComponent<Ground>()->isInScene);
        }
}

TEST_F(GroundManagerTest, TheOriginFollowsTheRunnerAndTheRoadGoesOnAsBefore) {
    build({map(1, 30), map(2, 35)});
    world.step();
    manager->originShiftDistance = 300;
    manager->Initialize(false);
    // The same 1000 units as above: the same pieces, joined end to start, and
    // every step the runner's track query finds its segment, while the origin
    // is brought back to the runner whenever it is 300 units away.
    std::vector<std::string> laid;
    Ground* last = manager->nextMapGround.get();
    int shifts = 0;
    glm::dvec3 before = world.originShift();
    for (int stepNo = 0; stepNo < 25 * 29; ++stepNo) {  // as 25 legs of `run(40)`
        player->object().translate({0, 0, 1.4f}, true);
        const TrackInfo& info = manager->GetMoveDirection(player->object().position(), true, player);
        ASSERT_GE(info.percent, -0.05f) << stepNo;
        ASSERT_LE(info.percent, 1.05f) << stepNo;
        world.step();
        shifts += world.originShift() != before;
        before = world.originShift();
        ASSERT_LE(glm::length(player->object().position()), 302.f);
        Ground* now = manager->nextMapGround.get();
        if (now != last) {
            EXPECT_LT(glm::distance(last->EndPoint()->position(), now->StartPoint()->position()), 1e-3f);
            laid.push_back(now->name());
            last = now;
        }
    }
    EXPECT_EQ(shifts, 3);
    EXPECT_EQ(laid, (std::vector<std::string>{"Road_1_2", "Road_1_1", "Road_1_2", "Road_1_1"}));
    EXPECT_EQ(manager->curGround->object().position().z + world.originShift().z, 1000);
    EXPECT_EQ(world.originShift().y, 0) << "heights stay as they are";
    EXPECT_NEAR(manager->farthestFromOrigin, 301.f, 1.5f);
    EXPECT_EQ(assets->pooledCount("Road_1_1") + assets->pooledCount("Road_1_2"), 3);
}

TEST_F(GroundManagerTest, AppendsOnlyCloserThanTheAppendDistance) {
    build({map(1), map(2)});
    world.step();
    manager->Initialize(false);
    // The next piece ends at z = 400.
    player->object().setPosition({0, 0, 240});
    world.step();
    EXPECT_EQ(manager->nextMapGround->name(), "Road_1_1");
    player->object().setPosition({0, 0, 240.2f});
    world.step();
    EXPECT_EQ(manager->nextMapGround->name(), "Road_1_2");
}

TEST_F(GroundManagerTest, ASequenceWithNothingToLayLaysNothing) {
    build({map(1)});
    sequence->mapContentArrList = {MapContentArr{{}, 1, true}, MapContentArr{{}, 2, true}};
    sequence->begin();
    world.step();
    LogCapture log;
    manager->Initialize(false);
    EXPECT_FALSE(manager->nextMapGround);
    EXPECT_EQ(manager->curGround->name(), "First");
    EXPECT_EQ(assets->pooledCount("Road_1_1"), 2);
    EXPECT_TRUE(log.contains("场景列表都是空的"));
}

TEST_F(GroundManagerTest, SpecialEntriesSteerTheLaying) {
    // Endless speed: the first marker keeps the pieces' own speeds, later ones the highest so far.
    build({special(GroundManager::Special_Type_Endless, 0), map(1, 30), special(5, 0), map(2, 20)});
    world.step();
    manager->maxSpeed = 0;
    manager->Initialize(false);
    EXPECT_FALSE(manager->changeSpeedInEndlessLevel);
    EXPECT_EQ(manager->nextMapGround->moveSpeed, 30);
    player->object().setPosition({0, 0, 250});
    manager->AddNextRoad();
    EXPECT_TRUE(manager->changeSpeedInEndlessLevel);
    EXPECT_EQ(manager->nextMapGround->name(), "Road_1_2");
    EXPECT_EQ(manager->nextMapGround->moveSpeed, 30);
}

TEST_F(GroundManagerTest, ABossEntryLoopsItsMapsInOrder) {
    build({special(GroundManager::Special_Type_Boss, 3), map(1), map(2), map(3)},
          {"Road_1_1", "Road_1_2", "Road_1_3"}, 3);
    world.step();
    manager->Initialize(false);
    EXPECT_EQ(manager->groundType, GroundType::Boss);
    EXPECT_TRUE(manager->openBossAppear);
    std::vector<int> maps{manager->mapConfig->mapID};
    for (int i = 0; i < 4; ++i) {
        manager->AddNextRoad();
        maps.push_back(manager->mapConfig->mapID);
    }
    EXPECT_EQ(maps, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST_F(GroundManagerTest, TrackQueriesAnswerTheSegmentAndSwitchPieces) {
    build({map(1), map(2)});
    world.step();
    manager->Initialize(false);
    Ground* first = manager->curGround.get();
    Ground* next = manager->nextMapGround.get();

    // On the first piece, 1.2 to the right of the centre line: segment 1 (z 40 to 80), a quarter along.
    TrackInfo& answer = manager->GetMoveDirection({1.2f, 0, 50}, true, player);
    EXPECT_EQ(answer.id, 1);
    EXPECT_FLOAT_EQ(answer.percent, 0.25f);
    EXPECT_EQ(answer.direct, glm::vec3(0, 0, 40));
    EXPECT_EQ(&answer, &manager->trackInfo);

    // Without changeCurGround the next piece answers, the lane spacing follows
    // its scene, and the current piece stays.
    player->spacing = 0;
    manager->GetMoveDirection({0, 0, 210}, false, player);
    EXPECT_EQ(manager->trackInfo.start.z, 200);
    EXPECT_EQ(player->spacing, 3);
    EXPECT_EQ(manager->curGround.get(), first);

    // With it the next piece becomes current, the old one is marked old and the
    // player takes the run speed.
    player->object().setPosition({0, 0, 210});
    manager->GetMoveDirection({0, 0, 210}, true, player);
    EXPECT_EQ(manager->curGround.get(), next);
    EXPECT_TRUE(first->isOld);
    EXPECT_EQ(player->moveSpeed, 25);

    // Past the end with no piece laid after: the previous answer stands.
    manager->nextMapGround->nextGround = nullptr;
    const TrackInfo before = manager->trackInfo;
    manager->GetMoveDirection({0, 0, 450}, true, player);
    EXPECT_EQ(manager->trackInfo.start, before.start);
    EXPECT_EQ(manager->trackInfo.percent, before.percent);
}

TEST_F(GroundManagerTest, APieceOverAGapIsNotEntered) {
    build({map(9)}, {});
    assets->addObject(straightPiece("Road_1_9", 200, false).object());
    world.step();
    manager->Initialize(false);
    ASSERT_EQ(manager->nextMapGround->name(), "Road_1_9");
    manager->GetMoveDirection({0, 0, 210}, true, player);
    EXPECT_EQ(manager->curGround->name(), "First");
}

TEST_F(GroundManagerTest, OnlyThePlayersOwnQuerySetsItsLaneOnAStartPositionPiece) {
    build({special(GroundManager::Special_Type_StartPosition, 0), map(1)});
    world.step();
    manager->Initialize(false);
    Ground* next = manager->nextMapGround.get();
    ASSERT_TRUE(next && next->name() == "Road_1_1");
    next->isStartPos = true;  // its pool copy has no start child, so set it as a laid start piece would be

    SceneObject& rivalObject = SceneObject::create("Rival");
    ProbeRunner& rival = rivalObject.addComponent<ProbeRunner>();
    rivalObject.setPosition({-3, 0, 210});
    player->object().setPosition({0, 0, 190});
    player->currentLane = 0;
    manager->GetMoveDirection(rivalObject.position(), true, &rival);
    EXPECT_EQ(manager->curGround.get(), next);
    EXPECT_EQ(player->currentLane, 0);  // the rival's place says nothing about the player's lane

    manager->curGround = next->preGround;
    next->isOld = false;
    player->object().setPosition({3, 0, 212});
    manager->GetMoveDirection(player->object().position(), true, player);
    EXPECT_EQ(player->currentLane, 1);
}

TEST_F(GroundManagerTest, ARestartRebuildsTheRoadAtTheBackPoint) {
    build({map(1), special(GroundManager::Special_Type_Back, 0), map(2), map(1)});
    world.step();
    manager->Initialize(false);
    manager->AddNextRoad();  // the back marker: the piece it lays records the back point
    ASSERT_TRUE(manager->backTrans);
    EXPECT_EQ(manager->backTrans->position(), glm::vec3(0, 0, 200));
    manager->backTrans->setPosition({50, 0, 600});

    manager->Reset();
    Ground* current = manager->curGround.get();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->name(), "Road_1_2");
    EXPECT_EQ(current->object().position(), glm::vec3(50, 0, 600));
    ASSERT_TRUE(manager->nextMapGround);
    EXPECT_EQ(manager->nextMapGround->name(), "Road_1_1");
    EXPECT_EQ(manager->nextMapGround->preGround.get(), current);
    EXPECT_EQ(manager->nextMapGround->object().position(), glm::vec3(50, 0, 800));
}

TEST_F(GroundManagerTest, AStoryRoadIsLaidUntilItsKeyIsSet) {
    build({special(GroundManager::Special_Type_SkipStory, 1), map(1), map(2)});
    world.step();
    manager->Initialize(false);
    EXPECT_EQ(manager->nextMapGround->name(), "Road_1_1");
    EXPECT_EQ(manager->nextMapGround->key, "Level0_1_1");

    PlayerUtils::Save("Level0_1_1", 1);
    sequence->ResetMapRandom();
    manager->AddNextRoad();
    EXPECT_EQ(manager->nextMapGround->name(), "Road_1_2");
    EXPECT_EQ(manager->nextMapGround->key, "");
}

// The hub's run begins in the current home's world and, once that world's list is used up, goes on
// in another unlocked one; a home whose world has no list yet begins on the first.
TEST_F(GroundManagerTest, ALevelStartsInItsStartSceneAndMovesOnAmongTheUnlocked) {
    build({map(1)}, {"Road_1_1", "Road_2_1", "Road_3_1"});
    SceneObject& level = SceneObject::create("Level1", &manager->object());
    MapRandom& worlds = level.addComponent<MapRandom>();
    worlds.mapContentArrList = {MapContentArr{{map(1)}, 1, false}, MapContentArr{{map(1)}, 2, false},
                                MapContentArr{{map(1)}, 3, false},
                                MapContentArr{{}, 4, false}};  // the last list is never changed to
    GameDataManager::SetUnlockSceneIds({0, 2});
    struct Case {
        int start, first, then;
    } cases[] = {{3, 3, 1}, {1, 1, 3}, {4, 1, 3}, {0, 1, 3}};
    for (const Case& c : cases) {
        manager->startSceneId = c.start;
        world.step();  // the sequence's own first frame must not undo the start scene
        manager->InitLevelModel(1);
        world.step();
        auto first = worlds.GetNextMapContent();
        auto then = worlds.GetNextMapContent();
        ASSERT_TRUE(first && then) << "start " << c.start;
        EXPECT_EQ(first->sceneID, c.first) << "start " << c.start;
        EXPECT_EQ(then->sceneID, c.then) << "start " << c.start;
        EXPECT_TRUE(then->newScene);
        EXPECT_FALSE(manager->startsInVehicle);
    }
    // Beginning in the reef, the run starts in the vehicle.
    worlds.mapContentArrList[1].SceneID = 7;
    manager->startSceneId = 2;
    manager->InitLevelModel(1);
    EXPECT_TRUE(manager->startsInVehicle);
    GameDataManager::SetUnlockSceneIds({});
}

namespace {
struct ForkCase {
    int path;                       ///< the path the runner took on the fork's piece
    std::vector<std::string> laid;  ///< the pieces laid after the fork's piece
    int sequenceId;                 ///< the sequence then active: -1 the level's own
};
class GroundManagerForkTest : public GroundManagerTest, public testing::WithParamInterface<ForkCase> {};
}  // namespace

TEST_P(GroundManagerForkTest, AForkGoesOnInTheSequenceOfThePathTaken) {
    const ForkCase& c = GetParam();
    MapContent fork(MapType::分叉路, 0, 0, 0, 0, 1, 1);
    fork.info = "-1,0";  // path 1: the level's own list; path 2: the first fork sequence
    build({map(1), fork, map(2), map(1)}, {"Road_1_1", "Road_1_2", "Road_1_3"});
    SceneObject& forks = SceneObject::create("Forks");
    MapRandom& channel = SceneObject::create("Channel", &forks).addComponent<MapRandom>();
    channel.mapContentArrList = {MapContentArr{{map(3), map(3)}, 1, true}};
    channel.begin();
    MapRandomManager& alternatives = forks.addComponent<MapRandomManager>();
    alternatives.mapRandomList.emplace_back(&channel);
    manager->mapRandomManager = &alternatives;
    manager->mapRandomLevelMode = sequence;
    manager->mapRandomID = -1;
    world.step();
    manager->Initialize(false);
    ASSERT_EQ(manager->nextMapGround->name(), "Road_1_1");
    manager->nextMapGround->curRoadID = c.path;
    std::vector<std::string> laid;
    for (int i = 0; i < 2; ++i) {
        manager->AddNextRoad();
        laid.push_back(manager->nextMapGround->name());
    }
    EXPECT_EQ(laid, c.laid) << "the entry after the fork is the list's own; then the path's sequence";
    EXPECT_EQ(manager->mapRandomID, c.sequenceId);
    EXPECT_EQ(manager->mapRandom.get(), c.sequenceId < 0 ? sequence : &channel);
}

INSTANTIATE_TEST_SUITE_P(Paths, GroundManagerForkTest,
                         testing::Values(ForkCase{1, {"Road_1_2", "Road_1_1"}, -1},
                                         ForkCase{2, {"Road_1_2", "Road_1_3"}, 0}));
