/*
 * Checks how AssetManager keeps road pieces between uses: offered pieces wait in pools under their
 * name, requests take them out again, and a request the pool can't meet is built from a stored
 * segment. The tests first write serialized empty segments, then call the manager and read its
 * pool counts, progress and flags. Loads are spread over frames, so those tests step the world in
 * a capped loop until the load reports its end. The remaining tests cover the pickup effect's time
 * limit, the copies made from special templates and the choice of the next map number.
 */
#include <fstream>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "road/format/data_serializer.h"
#include "road/format/data_serializer_pool.h"
#include "road/geometry/chunks/segment.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/sequence/map_random.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/track_fixture.h"

namespace {

class AssetManagerTest : public TrackTest {
protected:
    AssetManagerTest() { assets = &SceneObject::create("Assets").addComponent<AssetManager>(); }

    // Stores an empty serialized sequence under the path the manager loads from, which is enough
    // for it to build a road of that name. A failed ASSERT here leaves only this helper; the
    // calling test runs on without the segment.
    void putSegment(const std::string& name) {
        SegmentSequence segment;
        auto bytes = DataSerializer::Serialize(segment, SegmentFactory::Instance());
        ASSERT_TRUE(bytes);
        put("Segments/" + name + ".bytes", std::string(bytes->begin(), bytes->end()));
    }

    AssetManager* assets = nullptr;
};

// A road entry whose id becomes the last number of the road's name. The first number comes from
// the list holding the entry: map(4) in the list of scene 2 is looked for as Road_2_4.
MapContent map(int id) { return MapContent(MapType::指定, id, 1, 30, 0, 1, 1); }

}  // namespace

TEST_F(AssetManagerTest, OfferedRoadsAreParkedAndPooledByName) {
    SceneObject& road = SceneObject::create("Road_1_3(Clone)");
    assets->addObject(road);
    EXPECT_EQ(road.name(), "Road_1_3");
    EXPECT_EQ(road.position(), glm::vec3(0, 1000, 0));
    EXPECT_EQ(road.parent()->name(), "Map1");
    EXPECT_TRUE(road.activeInHierarchy()) << "a pooled piece waits parked above the play, not deactivated";
    // Offering a piece that already waits in its pool changes nothing, so the count stays 1 and
    // the same object can't be handed out twice.
    assets->addObject(road);
    EXPECT_EQ(assets->pooledCount("Road_1_3"), 1);

    // A tutorial road is destroyed instead of pooled. The Ref turns false once its object is gone,
    // where a plain pointer would dangle.
    Ref<SceneObject> tutorial = &SceneObject::create("Tutorial_1_1");
    assets->addObject(*tutorial);
    world.step();
    EXPECT_FALSE(tutorial);

    // A name that isn't a road's is left alone: the object stays at the scene root.
    SceneObject& odd = SceneObject::create("Bridge");
    assets->addObject(odd);
    EXPECT_EQ(odd.parent(), nullptr);

    EXPECT_EQ(assets->GetRoad(1, 3), &road);
    EXPECT_EQ(road.parent(), nullptr);
    EXPECT_TRUE(road.activeInHierarchy()) << "a piece taken out is laid as it waited";
    EXPECT_FALSE(assets->GetRoad(2, 5));  // nothing provides it
}

TEST_F(AssetManagerTest, ARoadWithoutAPooledCopyIsBuiltFromItsSegment) {
    putSegment("Road_2_5");
    SceneObject* road = assets->GetRoad(2, 5);
    ASSERT_TRUE(road);
    EXPECT_EQ(DataSerializerPool::dataObjectPool().AllocatedCount(), 0) << "the reader's pools are let go";
    EXPECT_EQ(road->name(), "Road_2_5");
    EXPECT_TRUE(road->findChild("model"));
    // The new road goes straight to the caller; it enters a pool only when it is offered through
    // addObject.
    EXPECT_EQ(assets->pooledCount("Road_2_5"), 0);
    auto segment = AssetManager::LoadRoadSystemSegment("Road_2_5");
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->id, "Road_2_5");
    EXPECT_EQ(segment->type, SegmentType::Sequence);
    EXPECT_FALSE(AssetManager::LoadRoadSystemSegment("../Road_2_5"));
}

TEST_F(AssetManagerTest, TheLoadOfARunBuildsEveryMapOfTheSequence) {
    makePlayer();
    SceneObject& managers = SceneObject::create("Managers");
    SceneObject& holder = SceneObject::create("GroundManager", &managers);
    MapRandom& sequence = holder.addComponent<MapRandom>();
    // Five entries but four different maps, since map 1 stands twice in a row. That repeat is why
    // Road_1_1 needs two copies while Road_1_2 gets one.
    sequence.mapContentArrList = {MapContentArr{{map(1), map(1), map(2), map(3)}, 1, true},
                                  MapContentArr{{map(4)}, 2, false}};
    holder.addComponent<GroundManager>().mapRandom = &sequence;
    // Road_2_4 gets no segment on purpose, to show that a missing road is logged and the load
    // still finishes.
    for (const char* name : {"Road_1_1", "Road_1_2", "Road_1_3"}) putSegment(name);

    LogCapture log;
    bool done = false;
    assets->LoadAsset([&] { done = true; });
    std::vector<float> progress;
    for (int i = 0; i < 10 && !done; ++i) {
        // Read before the step, so the first sample is what LoadAsset did within the call itself.
        // The samples are 0.15, 0.30 and 0.45; the third step meets the missing map, finishes and
        // sets 0.7.
        progress.push_back(assets->loadedAssetPercent);
        world.step();
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(assets->assetLoaded);
    EXPECT_FLOAT_EQ(assets->loadedAssetPercent, 0.7f);
    // Four maps, each worth 0.15; the missing one adds nothing and waits no frame.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 0.15f, 1e-5);
    EXPECT_NEAR(progress[2], 0.45f, 1e-5);
    EXPECT_TRUE(log.contains("Scene2/Road_2_4 不存在！"));
    EXPECT_EQ(assets->pooledCount("Road_1_1"), 2);  // it can follow itself
    EXPECT_EQ(assets->pooledCount("Road_1_2"), 1);
    EXPECT_EQ(DataSerializerPool::dataObjectPool().AllocatedCount(), 0) << "the reader's pools are let go";
}

TEST_F(AssetManagerTest, ACopyMadeWhileEveryPooledOneWasOutIsKeptWhenItComesBack) {
    makePlayer();
    SceneObject& managers = SceneObject::create("Managers");
    SceneObject& holder = SceneObject::create("GroundManager", &managers);
    MapRandom& sequence = holder.addComponent<MapRandom>();
    sequence.mapContentArrList = {MapContentArr{{map(1), map(1), map(2)}, 1, true}};
    holder.addComponent<GroundManager>().mapRandom = &sequence;
    for (const char* name : {"Road_1_1", "Road_1_2"}) putSegment(name);
    bool done = false;
    assets->LoadAsset([&] { done = true; });
    for (int i = 0; i < 10 && !done; ++i) world.step();
    ASSERT_TRUE(done);
    ASSERT_EQ(assets->pooledCount("Road_1_1"), 2);
    std::vector<SceneObject*> out;
    // The pool holds two copies, so the first two requests empty it and the other two have to be
    // built.
    for (int i = 0; i < 4; ++i) out.push_back(assets->GetRoad(1, 1));
    for (SceneObject* copy : out) {
        ASSERT_TRUE(copy);
        assets->addObject(*copy);
    }
    world.step();
    EXPECT_EQ(assets->pooledCount("Road_1_1"), 4);
    // Four copies of Road_1_1 and one of Road_1_2 share the parent Map1, which makes five
    // children.
    EXPECT_EQ(assets->object().findChild("Map1")->children().size(), 5u);
    EXPECT_EQ(assets->GetRoad(1, 1), out[0]) << "first in, first out";
}

TEST_F(AssetManagerTest, PickupParticlesComeAtMostOnceATenthOfASecond) {
    putTemplate("Effects/Sparkle");
    SceneObject& managers = SceneObject::create("Managers");
    SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>();
    assets->pickUpParticle = TemplateRef("Effects/Sparkle");
    EXPECT_TRUE(assets->getPickupParticle());
    // A frame lasts 0.02 s, so three frames stay inside the tenth of a second and the eight frames
    // up to the last request go past it.
    world.run(3);  // 0.06 s
    EXPECT_FALSE(assets->getPickupParticle());
    world.run(5);  // 0.16 s after the first
    EXPECT_TRUE(assets->getPickupParticle());
}

TEST_F(AssetManagerTest, AThemeSwitchSwapsThePools) {
    // One map count for each theme, in order: theme 2 has two maps, so the switch has to build
    // Road_2_1 and Road_2_2.
    assets->sceneMapNum = {2, 2};
    Ref<SceneObject> old = &SceneObject::create("Road_1_1");
    assets->addObject(*old);
    putSegment("Road_2_1");
    putSegment("Road_2_2");

    assets->LoadNewGround(1);  // the current theme: nothing to do
    EXPECT_FALSE(assets->isLoading);
    assets->LoadNewGround(2);
    EXPECT_TRUE(assets->isLoading);
    assets->LoadNewGround(3);  // ignored while one runs
    EXPECT_EQ(assets->nextThemeId, 2);
    // The cap makes a load that never ends fail the next check instead of hanging the test.
    for (int i = 0; i < 200 && assets->isLoading; ++i) world.step();
    EXPECT_FALSE(assets->isLoading);
    EXPECT_EQ(assets->SceneId, 2);
    EXPECT_FALSE(old);
    EXPECT_EQ(assets->pooledCount("Road_2_1"), 1);
    EXPECT_EQ(assets->pooledCount("Road_2_2"), 1);
    EXPECT_NEAR(assets->loadedAssetPercent, 0.9f, 1e-5);
}

TEST_F(AssetManagerTest, SpecialGettersHandOutNewCopiesOfTheirTemplates) {
    putTemplate("Special/Biscuit");
    putTemplate("Special/Burger");
    putTemplate("Special/IceCream");
    putTemplate("Special/Tiger");
    putTemplate("Special/LevelEnd");
    AssetManager& a = *assets;
    // Pairs each template field with its getter so that one loop covers them all. The field is a
    // reference: assigning to it in the loop sets the manager's own member, even though the table
    // is const.
    struct Special {
        const char* path;
        TemplateRef& field;
        std::function<SceneObject*()> get;
    };
    const Special specials[] = {
        {"Special/Biscuit", a.BingGanHePrefab, [&] { return a.GetBingGanHe(); }},
        {"Special/Burger", a.HanBaoPrefab, [&] { return a.GetHanBao(); }},
        {"Special/IceCream", a.XueGaoPrefab, [&] { return a.GetXueGao(); }},
        {"Special/Tiger", a.DriverTigerPrefab, [&] { return a.getDriverTiger(); }},
        {"Special/LevelEnd", a.levelEndPoint, [&] { return a.getLevelEndPoint(); }},
    };
    for (const Special& special : specials) {
        SCOPED_TRACE(special.path);
        // Has to come before the field is set, as it checks that a getter without a template
        // returns null.
        EXPECT_FALSE(special.get()) << "no template, no copy";
        special.field = TemplateRef(special.path);
        SceneObject* one = special.get();
        SceneObject* two = special.get();
        ASSERT_TRUE(one && two);
        EXPECT_NE(one, two);
        EXPECT_EQ(one->name(), TemplateRef(special.path).name() + "(Clone)");
    }
}

TEST_F(AssetManagerTest, NextMapNumbersRunFromOneToTheThemesMaps) {
    LogCapture log;
    std::set<int> seen;
    // With five maps drawn evenly, 200 draws practically can't miss one. Comparing the whole set
    // also rules out 0 and 6, so both ends of the range are checked.
    for (int i = 0; i < 200; ++i) seen.insert(assets->GetNextMapId(3));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(assets->GetMaxSubID(3), 5);
    EXPECT_TRUE(log.contains("GetNextMapId:3"));
}

TEST_F(AssetManagerTest, APartialLoadFillsUpTheListsOfThemeOne) {
    assets->sceneMapNum = {6};
    for (int i = 1; i <= 6; ++i) putSegment("Road_1_" + std::to_string(i));
    // Lists of maps 1, 2 and 5 exist, empty or with one road; the others are not filled.
    SceneObject* first = assets->GetRoadSystemObj("Road_1_1");
    // GetRoadSystemObj builds a piece without pooling it; the addObject calls below are what
    // create the lists.
    SceneObject* second = assets->GetRoadSystemObj("Road_1_2");
    SceneObject* fifth = assets->GetRoadSystemObj("Road_1_5");
    assets->addObject(*first);
    assets->addObject(*second);
    assets->addObject(*fifth);
    // Taking out the only piece leaves an empty list behind. Maps 1 and 5 now have empty lists,
    // map 2 has one piece, and maps 3, 4 and 6 have no list at all.
    ASSERT_EQ(assets->GetRoad(1, 1), first);
    ASSERT_EQ(assets->GetRoad(1, 5), fifth);
    bool done = false;
    assets->assetLoadedCallBack = [&] { done = true; };
    // The load is started directly, so its end callback has to be set by hand first.
    assets->start(assets->LoadPartofSceneAsset());
    std::vector<float> progress;
    for (int i = 0; i < 60 && !done; ++i) {
        world.step();
        progress.push_back(assets->loadedAssetPercent);
    }
    ASSERT_TRUE(done);
    EXPECT_FLOAT_EQ(assets->loadedAssetPercent, 1);
    EXPECT_NEAR(progress.front(), 0.15f, 1e-5) << "0.9 over six maps, the first at once";
    // At 0.02 s a frame, a tenth of a second is five frames, and six maps make at least 30. Maps
    // without a list are waited for as well.
    EXPECT_GE(progress.size(), 30u) << "a tenth of a second after each map";
    EXPECT_EQ(assets->pooledCount("Road_1_1"), 2) << "an emptied list gets two";
    EXPECT_EQ(assets->pooledCount("Road_1_2"), 2) << "a list of one gets another";
    EXPECT_EQ(assets->pooledCount("Road_1_5"), 1) << "map 5 keeps one";
    EXPECT_EQ(assets->pooledCount("Road_1_3"), 0) << "no list, nothing built";
    EXPECT_EQ(assets->tutorialRoadsNum, 3) << "without the tutorial the count stays";
}
