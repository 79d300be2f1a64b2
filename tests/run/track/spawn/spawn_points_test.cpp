/*
 * Tests spawn points, which fill a road piece with pooled objects from stored placements, and a
 * second pool with its own preload counts. A point takes copies from the pool and hangs them under
 * itself, one a frame, and hands them back over later frames. Its object list is not cleared by
 * that, so a later call can meet pointers to copies that have moved on. The second pool loads over
 * frames and reports through a callback, with the scene number choosing the counts.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/object_spawn.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/spawn/spawn_manager_a.h"
#include "run/track/track_fixture.h"

namespace {

// Rock is spawn type 0, Mover (with a motor) type 1.
class SpawnPointTest : public TrackTest {
protected:
    // Spawn types index prefabs from 0. The point named Still keeps its default type and so lays
    // Rocks, at three placements that have no scales.
    SpawnPointTest() {
        putTemplate("Obstacle/Rock");
        putTemplate("Obstacle/Mover", "<ObstacleMotorCS/>");
        SceneObject& managers = SceneObject::create("Managers");
        pool = &SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>();
        pool->prefabs = {TemplateRef("Obstacle/Rock"), TemplateRef("Obstacle/Mover")};
        piece = &SceneObject::create("Piece");
        still = &SceneObject::create("Still", piece).addComponent<ObjectSpawn>();
        still->objPosition = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
        still->objRotation.assign(3, glm::quat(1, 0, 0, 0));
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    // activeSelf is added as 0 or 1, so children that are switched off do not count.
    int activeChildren(const SpawnPoint& point) const {
        int n = 0;
        for (int i = 0; i < int(point.object().childCount()); ++i) n += point.object().child(i)->activeSelf();
        return n;
    }

    SpawnManager* pool = nullptr;
    SceneObject* piece = nullptr;
    ObjectSpawn* still = nullptr;
};

TEST_F(SpawnPointTest, ObjectsArePlacedOneAFrameAndHandedBack) {
    still->CreateObject();
    EXPECT_EQ(activeChildren(*still), 1) << "the first at once";
    steps(2);
    EXPECT_EQ(activeChildren(*still), 3) << "the last two frames after the first";
    EXPECT_EQ(still->objects[2]->localPosition(), glm::vec3(0, 0, 3));
    EXPECT_EQ(still->objects[0]->localScale(), glm::vec3(1)) << "no scales: scale 1";

    still->DestroySpawn();
    // Handing back runs over frames too; three are given for three objects.
    steps(3);
    EXPECT_EQ(int(still->object().childCount()), 0);
    EXPECT_EQ(pool->idleCount("Rock"), 3);
    EXPECT_EQ(still->objects.size(), 3u) << "the list stays as it is";
}

TEST_F(SpawnPointTest, ASecondHandBackLeavesAloneWhatThePoolGaveToSomeoneElse) {
    still->CreateObject();
    steps(2);
    still->DestroySpawn();
    steps(3);
    // The point's list keeps pointing at the three Rocks, and one of them is now in use elsewhere.
    // A second hand-back must neither turn it off nor move it.
    SceneObject* elsewhere = pool->GetSpawnObject(SpawnType(0));
    elsewhere->setActive(true);
    still->DestroySpawn();
    steps(3);
    EXPECT_TRUE(elsewhere->activeSelf());
    EXPECT_EQ(elsewhere->parent(), nullptr) << "still standing where its new user put it";
}

TEST_F(SpawnPointTest, AHandBackDuringThePlacingStopsIt) {
    still->CreateObject();  // one placed
    // Two placements are still pending here. Five frames are more than they need, so the lone idle
    // Rock shows that they were dropped.
    still->DestroySpawn();
    steps(5);
    EXPECT_EQ(int(still->object().childCount()), 0) << "nothing placed after the hand-back";
    EXPECT_EQ(pool->idleCount("Rock"), 1);
}

TEST_F(SpawnPointTest, NoPlacementsOrNoPoolDoNothing) {
    ObjectSpawn& empty = SceneObject::create("Empty", piece).addComponent<ObjectSpawn>();
    empty.CreateObject();
    EXPECT_TRUE(empty.objects.empty());
    empty.DestroySpawn();
    steps(1);
    still->CreateObject();
    steps(2);
    // With the pool gone there is nowhere to hand back to, and the three objects stay in place and
    // active.
    destroyImmediate(pool->object());
    still->DestroySpawn();
    steps(3);
    EXPECT_EQ(activeChildren(*still), 3);
}

TEST_F(SpawnPointTest, MoversTakeTheirMotorSettingsAndEditingRoundTrips) {
    MoveObjectSpawn& movers = SceneObject::create("Movers", piece).addComponent<MoveObjectSpawn>();
    movers.type = SpawnType(1);
    ObstacleMotorAttribute fast;
    fast.localPosition = {1, 0, 5};
    fast.localScale = glm::vec3(2);
    fast.Speed = 9;
    fast.PointB = {0, 0, -6};
    movers.objAttribute = {fast};
    movers.CreateObject();
    // The first object is placed within the call, so it can be checked with no frame in between.
    ASSERT_TRUE(movers.objects[0]);
    // The motor comes with the template; the placement's attribute then sets Speed and PointB on
    // the copy.
    const ObstacleMotorCS* motor = movers.objects[0]->getComponent<ObstacleMotorCS>();
    EXPECT_FLOAT_EQ(motor->Speed, 9);
    EXPECT_EQ(motor->PointB, glm::vec3(0, 0, -6));
    EXPECT_EQ(movers.objects[0]->localScale(), glm::vec3(2));

    // Editing: children to placements and back; a spawn point with children makes none.
    ObjectSpawn& edited = SceneObject::create("Edited", piece).addComponent<ObjectSpawn>();
    // With no children to read, the placement list stays empty.
    edited.GetObjectTransform();
    EXPECT_TRUE(edited.objPosition.empty());
    edited.objPosition = {{4, 0, 0}};
    edited.CreateObjectInEdit();
    ASSERT_EQ(edited.object().childCount(), 1u);
    edited.object().child(0)->setLocalScale(glm::vec3(3));
    edited.CreateObjectInEdit();
    EXPECT_EQ(int(edited.object().childCount()), 1);
    // Reads the children into placements and removes them. No scale was stored before, so the 3
    // must come from the child.
    edited.GetObjectTransform();
    EXPECT_EQ(int(edited.object().childCount()), 0);
    EXPECT_EQ(edited.objScale, std::vector<glm::vec3>{glm::vec3(3)});
    EXPECT_EQ(pool->idleCount("Rock"), 0) << "editing never touches the pool";
}

// ---------------------------------------------------------------- the second pool

class SecondPoolTest : public TrackTest {
protected:
    // Counts sit at the template's index: Rock 2 and Log 1 in the first set, Log 3 in the second.
    // Both arrays are emptied first so that no default count adds copies.
    SecondPoolTest() {
        putTemplate("Obstacle/Rock");
        putTemplate("Obstacle/Log");
        pool = &SceneObject::create("Pool").addComponent<SpawnManagerA>();
        pool->prefabs = {TemplateRef("Obstacle/Rock"), TemplateRef(), TemplateRef("Obstacle/Log")};
        pool->prefabsNum1 = {};
        pool->prefabsNum1[0] = 2;
        pool->prefabsNum1[1] = 4;  // no template: nothing
        pool->prefabsNum1[2] = 1;
        pool->prefabsNum2 = {};
        pool->prefabsNum2[2] = 3;
    }
    // Hands a callback to the given load and steps until it fires, for at most 40 frames. The flag
    // is a member, so the callback has something valid to set even if it comes after this returns.
    void load(const std::function<void(SpawnManagerA::LoadSceneAssetCallback)>& start) {
        done = false;
        start([this] { done = true; });
        for (int i = 0; i < 40 && !done; ++i) world.step();
        ASSERT_TRUE(done) << "the load called back";
    }
    // find leaves the map untouched; operator[] would add an entry for a name that is not there.
    int idle(const std::string& name) const {
        auto found = pool->objectDicPool.find(name);
        return found == pool->objectDicPool.end() ? 0 : int(found->second.size());
    }

    SpawnManagerA* pool = nullptr;
    bool done = false;
};

TEST_F(SecondPoolTest, LoadsPreloadByTheSceneAndSkipMissingTemplates) {
    load([this](auto callback) { pool->Initialize(callback); });
    EXPECT_EQ(idle("Rock"), 2);
    EXPECT_EQ(idle("Log"), 1);
    // A scene load clears what the last one left: Rock falls from 2 to 0, and Log is 3, not 1 + 3
    // = 4.
    load([this](auto callback) { pool->LoadSceneObject(2, callback); });
    EXPECT_EQ(idle("Rock"), 0);
    EXPECT_EQ(idle("Log"), 3);
    load([this](auto callback) { pool->LoadSceneObject(5, callback); });
    EXPECT_EQ(idle("Log"), 3) << "scene 5 keeps the counts of scene 2";

    SpawnManagerA& fresh = SceneObject::create("Fresh").addComponent<SpawnManagerA>();
    // The loading lambdas go through this pointer, so it has to move to the new pool before the
    // call.
    pool = &fresh;
    load([this](auto callback) { pool->LoadSceneObject(7, callback); });
    EXPECT_TRUE(pool->objectDicPool.empty()) << "no counts: nothing preloaded, and still called back";
    EXPECT_EQ(pool->GetSpawnObject(SpawnType(1)), nullptr);
    EXPECT_EQ(pool->GetSpawnObject(SpawnType(9)), nullptr);
}

TEST_F(SecondPoolTest, CopiesArePooledUnderTheNameBeforeTheirFirstBracket) {
    // The cut is at the first bracket and keeps the space before it. A bracket at the very start
    // would leave an empty key, so the whole name is used.
    EXPECT_EQ(SpawnManagerA::poolKey("Rock (2)(Clone)"), "Rock ");
    EXPECT_EQ(SpawnManagerA::poolKey("(odd)"), "(odd)");
    SceneObject* rock = pool->GetSpawnObject(SpawnType(0));
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->position(), SpawnManager::kSpawnPosition);
    pool->PutbackSpawnObject(*rock);
    pool->PutbackSpawnObject(*rock);
    EXPECT_EQ(idle("Rock"), 1) << "listed once";
    EXPECT_FALSE(rock->activeSelf());
    EXPECT_EQ(pool->GetSpawnObject(SpawnType(0)), rock);
    EXPECT_EQ(pool->GetObjectSpawnType("Log"), SpawnType(2));
    // An unknown name also yields type 0, which is Rock's, so the result alone does not tell the
    // two apart.
    EXPECT_EQ(pool->GetObjectSpawnType("Nothing"), SpawnType(0));
    // A copy given back to a pool that is going is destroyed, not kept under it.
    SceneObject* log = pool->GetSpawnObject(SpawnType(2));
    ASSERT_TRUE(log);
    Ref<SceneObject> logRef(*log);
    // The pool is not gone until the next step, so it can still be called here although it is on
    // its way out.
    destroy(pool->object());
    pool->PutbackSpawnObject(*log);
    EXPECT_EQ(idle("Log"), 0);
    world.step();
    EXPECT_FALSE(logRef);
}

}  // namespace
