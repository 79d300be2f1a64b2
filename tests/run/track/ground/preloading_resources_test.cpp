/*
 * Walks a level's map sequence offline and checks how many copies of each obstacle and building
 * the preloading file asks for. The fixture writes small pieces to disk, fills a sequence and lets
 * Calculate read the pieces and write an XML result, which the tests load again. Other tests drive
 * single steps of the walk directly on the tool's public lists. The last test covers the merging
 * of several sequences into one.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/format/data_serializer.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/xml_reader.h"
#include "road/geometry/chunks/segment.h"
#include "run/track/ground/preloading_data.h"
#include "run/track/ground/preloading_resources.h"
#include "run/track/sequence/combine_map_random.h"
#include "run/track/sequence/map_random.h"
#include "run/track/track_fixture.h"

namespace fs = std::filesystem;

namespace {

MapContent designated(int map) { return MapContent(MapType::指定, map, 1, 25, 0, 1, 1); }
// The count goes into the same argument where an ordinary entry carries its speed, hence the
// float.
MapContent special(int kind, int count) { return MapContent(MapType::特殊, kind, 1, float(count), 0, 1, 1); }

/// Straight pieces in a content folder of their own, and a sequence to walk over them.
class PreloadingTest : public TrackTest {
protected:
    PreloadingTest() {
        // The output root is static and outlives the test, so the destructor has to clear it or a
        // later test would write into this test's folder.
        PreloadingResources::outputRoot = dir.string();
        holder = &SceneObject::create("GroundManager");
        tool = &holder->addComponent<PreloadingResources>();
        sequence = &SceneObject::create("Level1", holder).addComponent<MapRandom>();
    }
    ~PreloadingTest() override { PreloadingResources::outputRoot.clear(); }

    /// Piece "Road_1_<map>", `length` long, whose one scheme lays `obstacles` (id, distance along).
    void piece(int map, float length, const std::vector<std::pair<int, float>>& obstacles) {
        // The piece goes through the real serialiser because Calculate finds pieces by file name,
        // not through objects in memory.
        auto segment = SegmentSequence::GenerateStraightSegment(length, nullptr);
        auto scheme = std::make_shared<ObstacleGroupData>();
        scheme->obstacleInfoList = makeDataList<std::shared_ptr<ObstacleComponentFieldInfoData>>();
        for (auto [id, at] : obstacles) {
            auto o = std::make_shared<ObstacleComponentFieldInfoData>();
            o->obstacleID = id;
            o->localPosition = {0, 0, at};
            scheme->obstacleInfoList->push_back(o);
        }
        segment->obstacles->push_back(scheme);
        auto bytes = DataSerializer::Serialize(*segment, SegmentFactory::Instance());
        fs::create_directories(dir / "Segments");
        std::ofstream(dir / "Segments" / ("Road_1_" + std::to_string(map) + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    }
    void entries(std::vector<MapContent> contents) {
        MapContentArr list;
        // Scene 1 matches the "Road_1_" prefix that piece() writes, so map 2 in an entry leads to
        // the file Road_1_2.bytes.
        list.SceneID = 1;
        list.mapContents = std::move(contents);
        sequence->mapContentArrList = {list};
    }
    std::shared_ptr<PreloadingData> result() {
        // Read afresh from disk on each call, and null when no file was written; the failure tests
        // rely on that.
        return XMLReader<PreloadingData>(dir.string() + "/PreloadingData", "Level1.xml")
            .ImportXMLDataInEditorMode();
    }
    int copiesOf(const PreloadingData& data, int id) {
        for (const auto& o : data.obstacleDataList)
            if (o.obstacleID == id) return o.count;
        // An id that is not listed counts as zero copies, so a missing obstacle shows up as a
        // wrong count.
        return 0;
    }

    SceneObject* holder = nullptr;
    PreloadingResources* tool = nullptr;
    MapRandom* sequence = nullptr;
};

}  // namespace

TEST_F(PreloadingTest, CopiesCountWhatIsOutOfThePoolAtOnce) {
    // One rock twice, 100 apart: both are out at once. A log once in each of two pieces
    // 400 apart: the first is back before the second shows.
    piece(1, 400, {{1, 50}, {1, 150}, {2, 200}});
    piece(2, 400, {{2, 200}});
    entries({designated(1), designated(2)});
    ASSERT_TRUE(tool->Calculate(sequence, "Level1", false));
    auto data = result();
    ASSERT_TRUE(data);
    // The rocks at 50 and 150 are out together, which takes 2 copies. The logs lie at 200 and at
    // 400 + 200 = 600, so one copy serves both.
    EXPECT_EQ(copiesOf(*data, 1), 2);
    EXPECT_EQ(copiesOf(*data, 2), 1);
    // In the order first counted.
    ASSERT_EQ(data->obstacleDataList.size(), 2u);
    EXPECT_EQ(data->obstacleDataList[0].obstacleID, 1);
    // The collections are empty again afterwards.
    EXPECT_TRUE(tool->obstacleList.empty());
    EXPECT_TRUE(tool->segmentList.empty());
}

TEST_F(PreloadingTest, AnObstacleLevelWithThePlayerIsNeverReturned) {
    // Only the direction of travel decides, not the distance. From the origin the obstacle's
    // offset (500, 0, 0) has a dot product of 0 with +z, so it stays; from z 1 the product is -1
    // and it is given back.
    tool->obstacleCloseList.push_back({3, glm::vec3(500, 0, 0), glm::quat(1, 0, 0, 0)});
    tool->CalculateObstacles(glm::vec3(0), glm::vec3(0, 0, 1));
    EXPECT_EQ(tool->obstacleCloseList.size(), 1u);
    tool->CalculateObstacles(glm::vec3(0, 0, 1), glm::vec3(0, 0, 1));  // now it is behind
    EXPECT_TRUE(tool->obstacleCloseList.empty());
}

TEST_F(PreloadingTest, StaticBuildsNeedTheirCopiesOfTwoPiecesTogether) {
    // Every record is a separate object with the same name, so the count has to go by name.
    auto builds = [](int n) {
        auto list = std::make_shared<std::vector<std::shared_ptr<BuildInfoData>>>();
        for (int i = 0; i < n; ++i) {
            auto b = std::make_shared<BuildInfoData>();
            b->buildName = "palm";
            list->push_back(b);
        }
        return list;
    };
    auto three = builds(3), two = builds(2);
    tool->CalculateBuildsStatic(three.get(), two.get());
    // The stored number is a peak over neighbouring pairs: 3 + 2 = 5 for the first pair. The
    // second pair needs only 2 + 2 = 4, which must not lower it.
    EXPECT_EQ(*tool->buildList.find("palm"), 5);
    tool->CalculateBuildsStatic(two.get(), two.get());
    EXPECT_EQ(*tool->buildList.find("palm"), 5);  // all back in the pool before: nothing new
}

TEST_F(PreloadingTest, SkippableBlocksGiveEveryWayOn) {
    // X, a skippable block of one, another of one, Y.
    entries({designated(1), special(0, 1), designated(2), special(2, 1), designated(3), designated(4)});
    tool->mapContentArrList = &sequence->mapContentArrList;
    // From the marker at 1 the walk can enter the first block (2), skip it and enter the second
    // (4), or skip both (5). An ordinary entry gives just itself, and an index past the end gives
    // nothing.
    EXPECT_EQ(tool->GetNextMapIndexBySpecial(1), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(tool->GetNextMapIndexBySpecial(0), (std::vector<int>{0}));
    EXPECT_TRUE(tool->GetNextMapIndexBySpecial(9).empty());
    // The tool only borrows the list from the sequence, so the pointer is dropped before the scene
    // is torn down.
    tool->mapContentArrList = nullptr;
}

TEST_F(PreloadingTest, ASequenceTheWalkCannotGoThroughWritesNothing) {
    piece(1, 200, {{1, 50}});
    struct Case {
        const char* what;
        std::vector<MapContent> contents;
    };
    // In order: a block of 3 with a single entry after it, library 4 while mapLib is empty, and
    // two markers that hold no entries at all.
    const Case cases[] = {
        {"a block past the end", {designated(1), special(1, 3), designated(1)}},
        {"a missing library", {designated(1), MapContent(MapType::随机, 4, 1, 25, 0, 1, 1)}},
        {"nothing to pair", {special(4, 0), special(5, 0)}},
    };
    for (const Case& c : cases) {
        // A file left by an earlier case would make the check on result() meaningless.
        fs::remove_all(dir / "PreloadingData");
        entries(c.contents);
        EXPECT_FALSE(PreloadingResources::CheckSequence(*sequence).empty()) << c.what;
        EXPECT_FALSE(tool->Calculate(sequence, "Level1", false)) << c.what;
        EXPECT_FALSE(result()) << c.what;
    }
    // Without a sequence nothing is written either.
    EXPECT_FALSE(tool->Calculate(nullptr, "Level1", false));
}

TEST_F(PreloadingTest, ABossLoopAndARandomEntryAreWalkedThrough) {
    piece(1, 300, {{1, 100}});
    piece(2, 300, {{2, 100}});
    piece(3, 300, {{3, 100}});
    // Libraries are numbered from 1, so the random entry below with number 1 draws from this one.
    sequence->mapLib = {MapLib("2_1,3_1", "两张")};
    entries({designated(1), special(1, 2), designated(2), designated(3),
             MapContent(MapType::随机, 1, 1, 25, 0, 1, 1), designated(1)});
    ASSERT_TRUE(tool->Calculate(sequence, "Level1", false));
    auto data = result();
    ASSERT_TRUE(data);
    // A lower bound is enough here: the point is that the walk gets through the loop and the
    // random entry and still counts the obstacles of all three pieces.
    for (int id : {1, 2, 3}) EXPECT_GE(copiesOf(*data, id), 1) << id;
}

TEST_F(PreloadingTest, TheListNamesEachLevelSequenceOnTheObject) {
    SceneObject::create("Level2", holder).addComponent<MapRandom>();
    SceneObject::create("Decor", holder);
    tool->AddMapRandomInfoOneKey();
    // Level1 comes from the fixture and Level2 from this test; Decor is left out because it
    // carries no MapRandom.
    ASSERT_EQ(tool->mapRandomList.size(), 2u);
    EXPECT_EQ(tool->mapRandomList[0].mapRandom.get(), sequence);
    EXPECT_TRUE(tool->mapRandomList[1].buildStatic);
}

TEST_F(PreloadingTest, MergedSequencesMoveTheirLibraryNumbersOn) {
    SceneObject& first = SceneObject::create("A");
    MapRandom& a = first.addComponent<MapRandom>();
    a.mapLib = {MapLib("1_1", "a1"), MapLib("2_1", "a2")};
    a.mapContentArrList = {MapContentArr{{designated(1)}, 1, true}};
    MapRandom& b = SceneObject::create("B").addComponent<MapRandom>();
    b.mapLib = {MapLib("3_1", "b1"), MapLib("4_1", "b2"), MapLib("5_1", "b3")};
    b.mapContentArrList = {MapContentArr{{MapContent(MapType::随机, 1, 1, 25, 0, 4, 4)}, 2, true}};
    CombineMapRandom& combine = SceneObject::create("Merged").addComponent<CombineMapRandom>();
    // The order matters: each sequence's library numbers move on by the number of libraries merged
    // before it.
    combine.mapRandoms = {&a, &b};
    combine.Combine();
    MapRandom* merged = combine.object().getComponent<MapRandom>();
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->mapContentArrList.size(), 2u);
    EXPECT_EQ(merged->mapContentArrList[0].SceneID, 1);
    EXPECT_FALSE(merged->mapContentArrList[0].unlocked);
    const MapContent& random = merged->mapContentArrList[1].mapContents[0];
    // The first sequence brings 2 libraries, so 1 + 2 = 3. Only the library number moves; the
    // decoration and the speed below keep their values.
    EXPECT_EQ(random.mapID, 3);  // library 1 of the second names library 3 of the merged one
    EXPECT_EQ(random.decorationID, 1);
    EXPECT_EQ(random.pipeSpeed, 25);
    EXPECT_EQ(merged->mapLib.size(), 5u);
    EXPECT_EQ(merged->mapLib[4].maps, "5_1");
}
