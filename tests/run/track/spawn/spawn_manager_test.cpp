/*
 * Exercises the shared pool that keeps idle copies of scene templates and hands them out again.
 * The fixture registers templates first and then a pool that refers to them by list position; the
 * tests go through fetching, giving back, preloading, theme switches and the components that
 * return their own copies. A copy's round trip is to be fetched, placed and activated, then given
 * back, which turns it off, strips the suffix from its name and hangs it under the pool object.
 * Work spread over frames moves on with world.step(), so loops step up to a limit and then check
 * the outcome.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/data/table.h"
#include "engine/data/type.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/rivals/telephone_fare.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/preloading_data.h"
#include "run/track/spawn/spawn_base.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/track_fixture.h"

namespace {

class SpawnManagerTest : public TrackTest {
protected:
    // Positions in these lists matter: pickup and obstacle numbers count from 1, so Coin and Rock
    // are 1, Gem and Log 2. Obstacles are given by name alone, leaving prefabs for the pool to
    // fill.
    SpawnManagerTest() {
        putTemplate("Pickups/Coin");
        putTemplate("Pickups/Gem");
        putTemplate("Obstacle/Rock");
        putTemplate("Obstacle/Log");
        putTemplate("Build/Palm");
        putTemplate("Effects/Spark", "<RecycleParticle time=\"2\"/>");
        SceneObject& managers = SceneObject::create("Managers");
        pool = &SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>();
        pool->pickups = {TemplateRef("Pickups/Coin"), TemplateRef("Pickups/Gem")};
        pool->prefabNames = {"Rock", "Log"};
    }
    SpawnManager* pool = nullptr;
};

}  // namespace

TEST_F(SpawnManagerTest, GivesBackAndHandsOutByNameFirstInFirstOut) {
    TemplateRef coin("Pickups/Coin");
    SceneObject& a = coin.instantiate();
    SceneObject& b = coin.instantiate();
    ASSERT_EQ(a.name(), "Coin(Clone)");
    SpawnManager::PutbackSpawnObject(&a);
    SpawnManager::PutbackSpawnObject(&a);  // listed once
    SpawnManager::PutbackSpawnObject(&b);
    SpawnManager::PutbackSpawnObject(nullptr);
    // The key is the name without "(Clone)", so copies of one template share a queue.
    EXPECT_EQ(pool->idleCount("Coin"), 2);
    EXPECT_EQ(a.name(), "Coin");
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(a.parent(), &pool->object());

    a.setPosition({1, 2, 3});
    // The oldest copy comes out detached but still off and where it last stood, so whoever fetches
    // it must place it and turn it on.
    SceneObject* first = pool->GetSpawnObjectByPrefab(coin);
    EXPECT_EQ(first, &a);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->position(), glm::vec3(1, 2, 3));
    // Fetching by kind and number draws on the same queue as fetching by template, so b is next.
    EXPECT_EQ(pool->GetSpawnObject(SpawnType::收集物, 1), &b);

    // A miss makes a new copy at (0, 1000, 0).
    SceneObject* fresh = pool->GetSpawnObject(SpawnType::收集物, 2);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->name(), "Gem(Clone)");
    EXPECT_EQ(fresh->position(), SpawnManager::kSpawnPosition);
}

TEST_F(SpawnManagerTest, FetchesByKindRefuseWhatIsOutOfRange) {
    // The fixture lists two pickups, so 1 and 2 are the valid numbers, and 0 and 3 lie just
    // outside. The other kinds are not filled by the fixture. A refusal is a null result, which
    // callers have to check for.
    EXPECT_FALSE(pool->GetSpawnObject(SpawnType::收集物, 0));
    EXPECT_FALSE(pool->GetSpawnObject(SpawnType::收集物, 3));
    EXPECT_FALSE(pool->GetSpawnObject(SpawnType::道具, 1));
    EXPECT_FALSE(pool->GetSpawnObject(SpawnType::Fish, 3));
    EXPECT_FALSE(pool->GetSpawnObject(SpawnType::Tiaotai, 1));
    EXPECT_FALSE(pool->GetSpawnObjectByPrefab(TemplateRef()));
    EXPECT_FALSE(pool->GetSpawnObjectByPrefab(TemplateRef("Pickups/Missing")));
    EXPECT_FALSE(pool->GetSpawnObject(0));
}

TEST_F(SpawnManagerTest, ObstaclesThePreloadDoesNotNameLoadOnFirstUse) {
    pool->prefabNames = {"Rock", "Log", "Missing"};
    // Obstacle 2 is looked up as prefabNames[1], loaded from the Obstacle folder and kept in
    // prefabs[1].
    SceneObject* log = pool->GetSpawnObject(2);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->name(), "Log(Clone)");
    EXPECT_EQ(pool->prefabs[1].path(), "Obstacle/Log");
    EXPECT_FALSE(pool->GetSpawnObject(3));  // no such template
    EXPECT_FALSE(pool->GetSpawnObject(4));  // no such id
}

TEST_F(SpawnManagerTest, PreloadMakesCoinsAndTheListedCopies) {
    AssetManager& assets = SceneObject::create("Assets").addComponent<AssetManager>();
    PreloadingData list;
    list.buildDataList = {{"Palm", 2}, {"Nowhere", 3}};
    // Pairs are obstacle number and count: number 2 is Log, with four copies; number 9 becomes
    // index 8, past the end of the list, and is logged and skipped.
    list.obstacleDataList = {{2, 4}, {9, 1}};
    put("PreloadingData/Endless.xml", table::write(list));
    pool->CoinNum = 20;

    LogCapture log;
    bool done = false;
    pool->Init([&] { done = true; });
    // Init has already made the first coin when it returns. With 20 coins sharing the stretch from
    // 0.7 to 0.9, one is worth 0.2 / 20 = 0.01.
    std::vector<float> progress{assets.loadedAssetPercent};
    for (int i = 0; i < 5 && !done; ++i) {
        world.step();
        progress.push_back(assets.loadedAssetPercent);
    }
    ASSERT_TRUE(done);
    EXPECT_NEAR(progress.front(), 0.71f, 1e-4);  // 0.7, then the first coin
    EXPECT_NEAR(assets.loadedAssetPercent, 0.9f, 1e-4);
    EXPECT_EQ(pool->idleCount("Coin"), 20);
    // CoinNum is applied to Gem as well as to Coin.
    EXPECT_EQ(pool->idleCount("Gem"), 20);
    EXPECT_EQ(pool->idleCount("Palm"), 2);
    EXPECT_EQ(pool->idleCount("Log"), 4);
    // Nowhere stays in the name list although it has no template; the miss shows up in the log.
    EXPECT_EQ(pool->buildsName, (std::vector<std::string>{"Palm", "Nowhere"}));
    // Rock is not in the preload list, so its slot exists but stays empty until a fetch asks for
    // it.
    EXPECT_FALSE(pool->prefabs[0]);
    EXPECT_TRUE(log.contains("预制体超过索引：8"));
    EXPECT_TRUE(log.contains("Build: Nowhere"));
}

TEST_F(SpawnManagerTest, AThemeSwitchNeverHandsOutACopyItDestroys) {
    pool->prefabs = {TemplateRef("Obstacle/Rock")};
    for (int i = 0; i < 3; ++i) SpawnManager::PutbackSpawnObject(&TemplateRef("Obstacle/Rock").instantiate());
    bool done = false;
    // The switch throws out idle copies over several frames and then fills the pool anew, so
    // fetches can land in the middle of it.
    pool->LoadSceneObject(2, [&] { done = true; });
    // Fetches while the idle copies go, one a frame.
    std::vector<Ref<SceneObject>> taken;
    for (int i = 0; i < 3; ++i) {
        // The Ref turns empty if its object is destroyed, which is how the checks below would
        // notice a copy that was handed out and then removed.
        taken.push_back(pool->GetSpawnObject(1));
        world.step();
    }
    for (const auto& copy : taken) EXPECT_TRUE(copy);
    // The cap makes a callback that never comes fail the test instead of hanging it.
    for (int i = 0; i < 200 && !done; ++i) world.step();
    EXPECT_TRUE(done);
    for (const auto& copy : taken) EXPECT_NE(copy->parent(), &pool->object());
    EXPECT_EQ(pool->idleCount("Rock"), 2);  // three made again, one of them fetched meanwhile
    EXPECT_EQ(pool->idleCount("Coin"), 50);
}

TEST_F(SpawnManagerTest, BuildingsLoadOnDemandAndMissingOnesAreNamed) {
    LogCapture log;
    EXPECT_FALSE(pool->GetBuildPrefab("Nowhere"));
    EXPECT_TRUE(log.contains("Nowhere 不存在！"));
    TemplateRef palm = pool->GetBuildPrefab("Palm");
    EXPECT_EQ(palm.path(), "Build/Palm");
    EXPECT_EQ(pool->builds.size(), 1u);
    // A second request returns the stored template and leaves builds at one entry.
    EXPECT_EQ(pool->GetBuildPrefab("Palm"), palm);
    EXPECT_EQ(pool->builds.size(), 1u);
    SceneObject* edit = pool->GetBuildObjectInEdit("Palm");
    ASSERT_TRUE(edit);
    // The editing copy carries the plain template name, without the "(Clone)" that run copies get.
    EXPECT_EQ(edit->name(), "Palm");
}

TEST_F(SpawnManagerTest, DropSitesAndRecycledEffects) {
    pool->dropPropSiteList = {{{0, 0, 2}, glm::quat(1, 0, 0, 0), {2, 2, 2}}, {}, {}};
    SceneObject& prop = SceneObject::create("Prop");
    // Index 7 resolves to the first of the three sites here. Its offset is added to the given
    // position, (1, 0, 10) + (0, 0, 2) = (1, 0, 12), and its scale of 2 goes onto the prop.
    pool->SetDropPropSite(7, prop, {1, 0, 10});
    EXPECT_EQ(prop.position(), glm::vec3(1, 0, 12));
    EXPECT_EQ(prop.localScale(), glm::vec3(2));

    SceneObject& spark = TemplateRef("Effects/Spark").instantiate();
    int steps = 0;
    // Hanging under the pool is the sign that the effect went back by itself; the step limit ends
    // the loop if it never does.
    while (spark.parent() != &pool->object() && steps < 500) {
        world.step();
        ++steps;
    }
    EXPECT_NEAR(steps, 100, 1);  // 2 s of 0.02 s frames
    EXPECT_EQ(pool->idleCount("Spark"), 1);
}

TEST_F(SpawnManagerTest, WithoutThePoolAGivenBackCopyIsDestroyed) {
    Ref<SceneObject> coin = &TemplateRef("Pickups/Coin").instantiate();
    destroyImmediate(pool->object());
    // PutbackSpawnObject is static and can be called with no pool left. The Ref is checked after a
    // step, since the destruction need not take effect within the call.
    SpawnManager::PutbackSpawnObject(coin.get());
    world.step();
    EXPECT_FALSE(coin);
}

TEST_F(SpawnManagerTest, LoneDropsLeftBehindTheRunnerGoBackToThePoolOrAreDestroyed) {
    ProbeRunner& runner = makePlayer();
    TemplateRef coin("Pickups/Coin");
    SceneObject& prop = coin.instantiate();  // a prop or card: pooled
    SceneObject& box = SceneObject::create("TreasureBox(Clone)");
    SceneObject& taken = coin.instantiate();  // picked up meanwhile
    for (SceneObject* drop : {&prop, &box, &taken}) drop->setPosition({0, 0, 20});
    // The flag says where a drop ends up: true returns it to the pool, false destroys it, as with
    // the box, which was not made from a template.
    pool->WatchLoneDrop(prop, true);
    pool->WatchLoneDrop(prop, true);  // watched once
    pool->WatchLoneDrop(box, false);
    pool->WatchLoneDrop(taken, true);
    const Ref<SceneObject> boxRef(box);

    runner.object().setPosition({0, 0, 45});  // 25 past them: still in reach of the camera's tail
    world.step();
    EXPECT_EQ(prop.parent(), nullptr);
    EXPECT_TRUE(boxRef);

    // Given back by hand while still watched: the watch has to let go of it, or it would follow
    // the copy to its next holder.
    SpawnManager::PutbackSpawnObject(&taken);
    runner.object().setPosition({0, 0, 60});
    world.step();
    EXPECT_EQ(prop.parent(), &pool->object());
    EXPECT_EQ(pool->idleCount("Coin"), 2) << "each pooled once";
    EXPECT_FALSE(boxRef) << "a box has no pool";

    // Once back, a reused copy is the new holder's: moving on leaves it alone.
    SceneObject* again = pool->GetSpawnObjectByPrefab(coin);
    ASSERT_TRUE(again);
    again->setActive(true);
    // This is 60 behind the runner, far enough for a watched drop to be taken. It stays because
    // its watch ended with the earlier return.
    again->setPosition({0, 0, 0});
    world.step();
    EXPECT_EQ(again->parent(), nullptr);
}

TEST_F(SpawnManagerTest, CopiesOfAnAnimatedTemplateStartAtRandomTimesOfTheirClip) {
    auto walk = std::make_shared<AnimationClip>();
    walk->name = "walk";
    walk->length = 2;
    walk->loop = true;
    std::set<double> starts;
    for (int i = 0; i < 8; ++i) {
        SceneObject& crab = SceneObject::create("Crab");
        // Switched off while it is put together, so that the random start runs on activation, when
        // the model and its clip are in place.
        crab.setActive(false);
        SceneObject& model = SceneObject::create("Model", &crab);
        Animation& clips = model.addComponent<Animation>();
        // With automatic play off, it is PlayRandomAniFrame that has to start the clip.
        clips.playAutomatically = false;
        clips.clip = "walk";
        clips.addClip(walk);
        crab.addComponent<PlayRandomAniFrame>();
        crab.setActive(true);
        const AnimationState* state = clips.state("walk");
        ASSERT_TRUE(state);
        EXPECT_TRUE(clips.isPlaying("walk"));
        EXPECT_GE(state->time, 0);
        EXPECT_LE(state->time, 2);
        starts.insert(state->time);
    }
    // Random starts may coincide, so more than four different times out of eight are asked for,
    // not all eight.
    EXPECT_GT(starts.size(), 4u) << "copies do not move in step";
}

TEST_F(SpawnManagerTest, ARecycledEffectPlaysItsParticlesFromTheStartOnEveryTrip) {
    SceneObject& spark = SceneObject::create("Spark");
    spark.setActive(false);
    ParticleSystem& particles = spark.addComponent<ParticleSystem>();
    // The system does not start itself, so it is RecycleParticle that sets it playing on
    // activation.
    particles.playOnAwake = false;
    particles.rateOverTime = 50;
    spark.addComponent<RecycleParticle>().time = 10;
    spark.setActive(true);
    EXPECT_TRUE(particles.isPlaying());
    world.run(10);
    EXPECT_GT(particles.particleCount(), 0);
    // Off and on again stands for a trip through the pool; the count is read before another frame
    // can emit.
    spark.setActive(false);
    spark.setActive(true);
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_EQ(particles.particleCount(), 0) << "last trip's particles are cleared";
}

TEST_F(SpawnManagerTest, NumberedPickupTemplatesGiveTheirCopiesTheirPlace) {
    putTemplate("Pickups/Star", "<PickupSpawn spawnID=\"9\"/>");
    pool->pickups = {TemplateRef("Pickups/Coin"), TemplateRef(), TemplateRef("Pickups/Star")};
    // Before the numbering runs, a copy keeps the 9 written in its template although Star is third
    // in the list.
    EXPECT_EQ(pool->GetSpawnObject(SpawnType::收集物, 3)->getComponent<PickupSpawn>()->spawnID, 9);
    const int children = pool->object().childCount();
    pool->UpdateObstacleID();
    // Keys are template paths and values are places counted from 1, so Star's 3 includes the empty
    // second slot.
    EXPECT_EQ(pool->pickupSpawnIDs, (std::map<std::string, int>{{"Pickups/Star", 3}}))
        << "the coin carries no pickup here, the empty slot nothing";
    EXPECT_EQ(pool->GetSpawnObject(SpawnType::收集物, 3)->getComponent<PickupSpawn>()->spawnID, 3);
    EXPECT_EQ(pool->object().childCount(), children) << "nothing is left of the look at the templates";
}

TEST_F(SpawnManagerTest, PhoneCreditTokensComeFromThePoolTheyGoBackTo) {
    putTemplate("Pickups/Token", R"(<PickupSpawn spawnID="9"/>)");
    // Kinds count from 1, so with the list resized to kTokenKind its last slot is the token's.
    pool->pickups.resize(PlayerTelephoneFare::kTokenKind);
    pool->pickups.back() = TemplateRef("Pickups/Token");
    straightPiece("Road_1_1");
    world.step();
    PlayerTelephoneFare& drops = SceneObject::create("Player").addComponent<PlayerTelephoneFare>();
    SceneObject* first = nullptr;
    for (int drop = 0; drop < 3; ++drop) {
        drops.CreateATelephoneFare({0, 0, 20}, 5, 0);
        ASSERT_EQ(drops.telephoneFareList.size(), 1u) << drop;
        SceneObject& token = drops.telephoneFareList[0]->object();
        if (!first) first = &token;
        EXPECT_EQ(&token, first) << "drop " << drop << ": the token given back is laid again";
        EXPECT_EQ(token.parent(), pool->musicItem.get());
        EXPECT_TRUE(token.activeSelf());
        // The list is emptied so that the next drop counts one again; the token itself lives on
        // and goes back to the pool.
        drops.telephoneFareList.clear();
        SpawnManager::PutbackSpawnObject(&token);  // collected or missed
    }
    EXPECT_EQ(pool->idleCount("Token"), 1);
}
