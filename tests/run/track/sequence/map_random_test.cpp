/*
 * Checks how a run's track is put together: drawing from weighted map libraries, stepping through
 * numbered scene lists, filtering libraries by a stored distance, and collecting a map node's end
 * points. The sequence tests share one path: `sequence` builds and begins a component, then
 * repeated GetNextMapContent calls, often through `maps`, move it on. An answer depends on the
 * asks before it, so their order within a test matters. Public state is compared too, since a map
 * number alone does not show which list it came from.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "run/track/sequence/map_difficulty.h"
#include "run/track/sequence/map_node.h"
#include "run/track/sequence/map_random.h"
#include "run/track/track_fixture.h"

namespace {

MapContent map(int id) { return MapContent(MapType::指定, id, 1, 30, 0, 1, 1); }

class MapRandomTest : public TrackTest {
protected:
    // Adds a new component at each call, so one test can hold two independent sequences. The lists
    // must be in place before `begin`, which is called by hand here.
    MapRandom& sequence(std::vector<MapContentArr> lists) {
        MapRandom& s = SceneObject::create("Sequence").addComponent<MapRandom>();
        s.mapContentArrList = std::move(lists);
        s.begin();
        return s;
    }
    // Moves the sequence on by `count` asks; an ask without an answer is recorded as -1, so the
    // result has `count` elements either way.
    static std::vector<int> maps(MapRandom& s, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            auto answer = s.GetNextMapContent();
            out.push_back(answer ? answer->mapID : -1);
        }
        return out;
    }
};

}  // namespace

TEST_F(MapRandomTest, LibraryDrawsMakeTheLastMapLessLikely) {
    Random::seed(7);
    MapLib one("5_2", "one");
    EXPECT_EQ(one.RandomIndex(), 0);
    // With one map the weight stays 1 after the draw; taking one off, as happens to the drawn map
    // below, would leave it at 0.
    EXPECT_EQ(one.randomList, std::vector<int>{1});

    MapLib three("1,2,3", "three");
    three.ParseData();
    EXPECT_EQ(three.randomList, (std::vector<int>{3, 3, 3}));
    const int first = three.RandomIndex();
    // Weights start at the number of maps. A draw takes one from the drawn map and adds one to the
    // others, so drawing index 1 turns {3, 3, 3} into {4, 2, 4}.
    std::vector<int> expected{4, 4, 4};
    expected[first] = 2;
    EXPECT_EQ(three.randomList, expected);

    // The path is the fourth number of an entry. A short entry such as 3_15 falls back to path 1
    // and decoration 0.
    MapLib paths("3_15,3_15_2_1,3_15_2_4", "paths");
    EXPECT_EQ(paths.GetPathID(0), 1);
    EXPECT_EQ(paths.GetPathID(1), 1);
    EXPECT_EQ(paths.GetPathID(2), 4);
    EXPECT_EQ(paths.GetDecorationID(0), 0);
}

TEST_F(MapRandomTest, EntryTextsAndGroups) {
    MapContent boss("Boss:4");
    EXPECT_EQ(boss.type, MapType::特殊);
    EXPECT_EQ(boss.speed, 4);
    MapContent specified("A:3_15:12.5");
    EXPECT_EQ(specified.type, MapType::指定);
    EXPECT_EQ(specified.mapID, 3);
    EXPECT_EQ(specified.obstacleID, 15);
    EXPECT_EQ(specified.speed, 12.5f);

    // The default group "1_16,1_17" plays map 1 with obstacles 16, then 17, then the next entry.
    MapRandom& s = sequence({{{MapContent(MapType::打组, 1, 0, 20, 0, 1, 1), map(8)}, 1, true}});
    std::vector<std::pair<int, int>> played;
    for (int i = 0; i < 3; ++i) {
        auto a = s.GetNextMapContent();
        played.emplace_back(a->mapID, a->obstacleID);
    }
    // The group entry answers once per member before the sequence moves on, so two entries take
    // three asks.
    EXPECT_EQ(played, (std::vector<std::pair<int, int>>{{1, 16}, {1, 17}, {8, 1}}));
}

TEST_F(MapRandomTest, AUsedUpListMovesToAnotherUnlockedScene) {
    // Only the current list unlocked: scene list 1 again, flagged as a new scene.
    MapRandom& s = sequence({{{map(1), map(2)}, 1, true}, {{map(7)}, 2, false}});
    EXPECT_EQ(s.mapIndexTable, nullptr);
    EXPECT_EQ(maps(s, 2), (std::vector<int>{1, 2}));
    // This is an address inside the sequence's own mapContentArrList, so replacing or growing that
    // vector would invalidate it.
    EXPECT_EQ(s.mapIndexTable, &s.mapContentArrList[0].mapContents);
    auto again = s.GetNextMapContent();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->mapID, 1);
    EXPECT_TRUE(again->newScene);
    // Scene numbers start at 1 but this count is indexed from 0: one restart of scene 1 shows up
    // in element 0.
    EXPECT_EQ(s.sceneLoopCount[0], 1);

    EXPECT_FALSE(s.GotoNewScene(0));
    EXPECT_EQ(s.SceneMapId, 1);
    EXPECT_FALSE(s.GotoNewSceneAndMap(2, 1));  // the last list is only for GotoNewScene
    EXPECT_EQ(s.SceneID, 1);
    // List 2 was made with its unlocked flag false, yet asking for it by number still enters it.
    auto last = s.GotoNewScene(2);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->mapID, 7);
    EXPECT_EQ(s.mapIndexTable, &s.mapContentArrList[1].mapContents) << "the list the answer came from";
}

TEST_F(MapRandomTest, EmptyListsEndInNoAnswerInsteadOfAskingForEver) {
    MapRandom& s = sequence({{{}, 1, true}, {{}, 2, true}, {{}, 3, true}});
    // Capturing starts after `sequence` has returned, so the single error counted comes from the
    // ask and not from `begin`.
    LogCapture log;
    EXPECT_FALSE(s.GetNextMapContent());
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    // A list that is used up and leads only to empty lists answers none too.
    MapRandom& t = sequence({{{map(4)}, 1, true}, {{}, 2, true}, {{}, 3, false}});
    t.mapContentArrList[0].unlocked = false;
    EXPECT_EQ(maps(t, 2), (std::vector<int>{4, 4}));
}

TEST_F(MapRandomTest, LoadTableCountsMapsThatFollowThemselves) {
    MapRandom& s = sequence({{{map(3), map(3), map(5), map(6), map(5)}, 1, true}, {{map(2)}, 2, false}});
    auto table = s.GetAllMapID();
    // Map 3 follows itself and needs two copies at once; map 5 also occurs twice, but with map 6
    // between, so one copy is enough.
    EXPECT_EQ(table[1][3].num, 2);
    EXPECT_EQ(table[1][5].num, 1);
    EXPECT_EQ(table[1][6].num, 1);
    EXPECT_EQ(table[2][2].num, 1);
    EXPECT_EQ(s.GetRoadCount(1), 5);

    // A train of one car followed by its own map: that map can follow itself.
    MapRandom& train =
        sequence({{{MapContent(MapType::火车专用, 1, 0, 0, 0, 1, 1), map(8), map(8)}, 1, true}});
    EXPECT_EQ(train.GetAllMapID()[1][8].num, 2);
    EXPECT_EQ(train.GetRoadCount(1), 2);
    EXPECT_EQ(s.GetSceneMapCount(1), 5);
    // The load table above holds map 2 of this locked list, while the scene's map count is 0.
    EXPECT_EQ(s.GetSceneMapCount(2), 0);
}

TEST_F(MapRandomTest, TheStoredDistancePicksTheLibrariesARandomEntryMayDraw) {
    MapDifficulty& difficulty = SceneObject::create("Difficulty").addComponent<MapDifficulty>();
    // Both ends of a row belong to it: 999 is still easy and 1000 is already hard. Where rows
    // overlap, the earlier one wins.
    difficulty.voList = {{"easy", 0, 999, {1}}, {"hard", 1000, 5000, {2, 3}}, {"again", 1000, 9000, {1}}};
    struct Case {
        std::optional<int> stored;
        std::vector<int> allowed, refused;
    };
    // The case with nothing stored has to stay first, because a stored distance carries over into
    // the later passes. A stored 0 lies in the easy row's range but still allows the three
    // libraries, just like no stored value.
    const Case cases[] = {
        {std::nullopt, {1, 2, 3}, {}},  // nothing stored: every library
        {0, {1, 2, 3}, {}},
        {999, {1}, {2, 3}},
        {1000, {2, 3}, {1}},  // the first row that holds it
        {5001, {1}, {2}},
        {9001, {1, 2, 3}, {}},  // no row: every library
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored.value_or(-1));
        if (k.stored) MapDifficulty::SetPreDistance(*k.stored);
        difficulty.Init();
        EXPECT_EQ(difficulty.mPreDistance, k.stored.value_or(0));
        for (int ind : k.allowed) EXPECT_TRUE(difficulty.HasMapDifficulty(ind)) << ind;
        for (int ind : k.refused) EXPECT_FALSE(difficulty.HasMapDifficulty(ind)) << ind;
    }

    // Installed as a sequence's filter, a refused library's entry is passed over.
    MapDifficulty::SetPreDistance(1500);
    difficulty.Init();
    MapRandom& s = sequence({MapContentArr{{MapContent(MapType::随机, 1, 1, 30, 0, 1, 1), map(7)}, 1, true}});
    s.mapLib = {MapLib("4_1", "")};
    // The filter holds `difficulty` by reference, so that component must live as long as the
    // sequence is asked. At 1500 the hard row allows libraries 2 and 3, so the entry for library 1
    // gives way to map 7.
    s.SetMapDifficulty([&](int ind) { return difficulty.HasMapDifficulty(ind); });
    EXPECT_EQ(maps(s, 1), std::vector<int>{7});
}

TEST_F(MapRandomTest, AMapNodeTakesItsPointsWhenMade) {
    for (int transition : {0, 1}) {
        SceneObject& node = SceneObject::create("Node");
        // The node takes its points on becoming active, so it stays inactive until its children
        // and transitionType are set.
        node.setActive(false);
        SceneObject& start = SceneObject::create("Start", &node);
        BoxCollider& door = start.addComponent<BoxCollider>();
        door.setEnabled(false);
        SceneObject& end = SceneObject::create("End", &node);
        SceneObject& second = SceneObject::create("End2", &node);
        MapNode& marked = node.addComponent<MapNode>();
        marked.transitionType = transition;
        node.setActive(true);
        EXPECT_EQ(marked.StartPoint.get(), &start);
        EXPECT_EQ(marked.EndPoint.get(), &end);
        // End2 exists in both passes; only a transitionType above 0 makes the node take it.
        EXPECT_EQ(marked.EndPoint2.get(), transition > 0 ? &second : nullptr);
        marked.EnableStartPoint();
        EXPECT_TRUE(door.enabled());
    }
}
