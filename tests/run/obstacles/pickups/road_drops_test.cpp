/*
 * Checks when bonus drops may appear on the road and what the rainbow road, drop boxes and treats
 * do to the runner. The fixture supplies a rainbow manager and the player, and the tests change
 * their fields directly, then ask road_drops::allowed() or step the world and read the state back.
 * Time is counted in world steps of 0.02 s, so 195 steps are 3.9 s. Touches are delivered by hand
 * through notifyTrigger, so no test here has to move the runner into anything.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/obstacles/pickups/road_drops.h"
#include "run/obstacles/pickups/road_treat.h"
#include "run/obstacles/pickups/tresure_box.h"
#include "run/obstacles/rainbow_manger.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/sequence/map_random.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/item_drop_mgr.h"

namespace {

class RoadDropsTest : public ObstacleTest {
protected:
    RoadDropsTest() {
        // The run's values are static and outlive a test. The box test compares RunScore() with
        // the score of a single box, which holds only from a cleared start.
        DynamicData::Clear();
        rainbow = &SceneObject::create("RainbowManger").addComponent<RainbowManger>();
        runner = &player();
    }

    /// A drop manager whose window is open and always gives a box.
    ItemDropMgr& boxEveryWindow() {
        putTemplate("Pickup/TreasureBox", "<TresureBox/><SphereCollider isTrigger=\"true\" radius=\"0.5\"/>");
        // The asset manager goes beside the pool, under the same parent, so the pool's object must
        // have one.
        SceneObject& managers = *pool->object().parent();
        SceneObject::create("AssetManager", &managers).addComponent<AssetManager>().TresureBoxPrefab =
            TemplateRef("Pickup/TreasureBox");
        ItemDropMgr& drops = SceneObject::create("ItemDropMgr").addComponent<ItemDropMgr>();
        // With the chance at 100 and the window already open, the box does not depend on luck or
        // on waiting.
        drops.colllectTreatureProb = 100;
        drops.nextGenerateProp = true;
        ItemDropMgr::canDropCardCurRun = false;  // a box, not the run's card
        return drops;
    }

    /// Something touching `obj`: the player's own trigger.
    void touch(SceneObject& obj) {
        // The runner's collider is reused if it has one and added on the first touch otherwise, so
        // the three treats touched in one test meet the same collider.
        Collider* collider = runner->object().getComponent<Collider>();
        if (!collider) {
            collider = &runner->object().addComponent<SphereCollider>();
            collider->isTrigger = true;
        }
        obj.notifyTrigger(Contact::Enter, *collider);
    }

    RainbowManger* rainbow = nullptr;
    CharacterControl* runner = nullptr;
};

}  // namespace

TEST_F(RoadDropsTest, DropsNeedTheRainbowManagerAFreeRunnerAndThreeLanes) {
    EXPECT_TRUE(road_drops::allowed());
    Character& c = *runner->character;
    struct Case {
        const char* what;
        std::function<void()> set, undo;
    } cases[] = {
        {"on the rainbow road", [&] { rainbow->isInRainbow = true; }, [&] { rainbow->isInRainbow = false; }},
        {"surfing", [&] { c.isSurf = true; }, [&] { c.isSurf = false; }},
        {"in a stunt", [&] { c.isStunt = true; }, [&] { c.isStunt = false; }},
        {"lanes restricted", [&] { c.minTrackIndex = 0; }, [&] { c.minTrackIndex = -1; }},
        {"out of control", [&] { c.isCanControl = false; }, [&] { c.isCanControl = true; }},
    };
    // Each condition is undone and the answer checked again, so a later case cannot pass because
    // an earlier one still blocks drops.
    for (const Case& k : cases) {
        k.set();
        EXPECT_FALSE(road_drops::allowed()) << k.what;
        k.undo();
        EXPECT_TRUE(road_drops::allowed()) << k.what;
    }
    // This comes last because the cases above write through `rainbow`, which dangles once its
    // object is destroyed.
    destroyImmediate(rainbow->object());
    EXPECT_FALSE(road_drops::allowed()) << "no rainbow manager, no drops";
}

TEST_F(RoadDropsTest, LeavingTheRainbowRoadFlashesAndProtectsOnlyWhenOnIt) {
    Healthy& life = *runner->character->healthy;
    rainbow->ExitRainbowRoad();
    EXPECT_FALSE(life.IsGod()) << "not on the rainbow road: nothing";
    EXPECT_FALSE(rainbow->Enabled);

    rainbow->EnterRainbowRoad(4);
    EXPECT_TRUE(rainbow->isInRainbow);
    EXPECT_EQ(rainbow->RainbowRoadID, 4);
    EXPECT_TRUE(rainbow->showFlash);
    // 51 steps are 1.02 s, just past the end of the flash.
    world.run(51);
    EXPECT_FALSE(rainbow->showFlash) << "the flash lasts a second";

    rainbow->ExitRainbowRoad();
    EXPECT_FALSE(rainbow->isInRainbow);
    // No step runs between leaving the road and this check, so the protection still has its full
    // length.
    EXPECT_NEAR(life.time, RainbowManger::kExitInvincible, 1e-3f);
    EXPECT_TRUE(road_drops::allowed()) << "drops return with the normal road";
}

TEST_F(RoadDropsTest, TheRewardRoadStopsTheRunnerForFourSecondsAndRestoresItsMinimumSpeed) {
    Character& c = *runner->character;
    // A minimum speed other than zero lets the test tell a restored value from the zero that holds
    // during the stop.
    c.MinSpeed = 20;
    rainbow->EnterRewradRoad(1);
    EXPECT_EQ(c.MinSpeed, 0);
    EXPECT_FALSE(runner->enabled());
    world.run(195);
    EXPECT_FALSE(runner->enabled()) << "3.9 s";
    // 195 + 10 steps make 4.1 s, so the two checks bracket the four-second mark.
    world.run(10);
    EXPECT_TRUE(runner->enabled());
    EXPECT_EQ(c.MinSpeed, 20);
}

TEST_F(RoadDropsTest, AGoldLevelIsDrawnFromItsScenesList) {
    // The list is indexed by scene number less one: scene 1 reads "20_1" and scene 2 reads "3_2,
    // 5_7". The number before the underscore becomes mapID, and a comma separates the pieces to
    // draw from.
    rainbow->GoldLevels = {"20_1", "3_2, 5_7"};
    const MapConfig one = rainbow->GetGoldLevelMapConfig(1);
    EXPECT_EQ(one.type, MapType::指定);
    EXPECT_EQ(one.sceneID, 1);
    EXPECT_EQ(one.mapID, 20);
    EXPECT_EQ(one.obstacleID, 1);
    EXPECT_EQ(one.decorationID, 1);
    EXPECT_EQ(one.pathID, 1);
    bool seen[2] = {};
    for (int i = 0; i < 60; ++i) {
        const MapConfig two = rainbow->GetGoldLevelMapConfig(2);
        ASSERT_TRUE(two.mapID == 3 || two.mapID == 5) << two.mapID;
        // The comparison serves as the index: piece 3 marks seen[0] and piece 5 marks seen[1]. The
        // assertion before it keeps any other piece from being counted as 3. With even odds, 60
        // draws miss one of the two with a chance of 2 in 2^60.
        seen[two.mapID == 5] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both pieces at even odds";
    EXPECT_EQ(rainbow->GetGoldLevelMapConfig(3).mapID, 0) << "a scene with no list";
}

TEST_F(RoadDropsTest, AGroupsBoxStandsAloneBobsAndPaysOnceWhenTouched) {
    putTemplate("Pickups/Coin", "<PickupSpawn spawnID=\"1\"/>");
    pool->pickups = {TemplateRef("Pickups/Coin")};
    boxEveryWindow();
    SceneObject& line = SceneObject::create("金币");
    line.setPosition({0, 0, 50});
    PickupSpawnGroup& group = line.addComponent<PickupSpawnGroup>();
    group.position = {{0, 1, 0}, {0, 1, 2}, {0, 1, 4}};
    group.ShowPickup();
    world.run(4);
    ASSERT_TRUE(group.isDropBox);
    SceneObject* box = group.pickupArr[group.boxPosId].get();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parent(), nullptr) << "detached: returning the group leaves it";
    TresureBox& chest = *box->getComponent<TresureBox>();
    // TempPos is in world space: the group's own offset plus the line's place at z 50. A box in
    // slot 1, for example, has (0, 1, 2) + (0, 0, 50) = (0, 1, 52).
    EXPECT_EQ(chest.TempPos, group.position[group.boxPosId] + glm::vec3(0, 0, 50));

    // The count of owned boxes is static, so the test compares it with its value before the touch
    // and not with a fixed number.
    const int boxes = ItemDropMgr::ownBox();
    touch(*box);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FLOAT_EQ(DynamicData::RunScore(), TresureBox::kScore);
    EXPECT_EQ(ItemDropMgr::ownBox(), boxes + 1);
    // The touch itself is only expected to hide the box; the group's reference is checked for
    // being empty after a step.
    world.step();
    EXPECT_FALSE(group.pickupArr[group.boxPosId]) << "a taken box is gone";
}

TEST_F(RoadDropsTest, ABoxNobodyInitialisedBobsAroundItsOffset) {
    SceneObject& obj = SceneObject::create("Box");
    TresureBox& box = obj.addComponent<TresureBox>();
    box.h = 0.5f;
    // The bobbing is started directly, without the placing that a group does, so the height must
    // come from `h` alone.
    box.GetCurve();
    float low = 1e9f, high = -1e9f;
    // 100 steps are 2 s, which has to be long enough for the box to reach both ends of its swing.
    for (int i = 0; i < 100; ++i) {
        world.step();
        low = std::min(low, obj.localPosition().y);
        high = std::max(high, obj.localPosition().y);
    }
    // The swing is 0.15 either way around 0.5, so from 0.35 to 0.65. The margin of 0.02 allows for
    // steps that fall just beside the turning points.
    EXPECT_NEAR(low, 0.5f - 0.15f, 0.02f);
    EXPECT_NEAR(high, 0.5f + 0.15f, 0.02f);
    EXPECT_GT(std::abs(obj.localEulerAngles().z), 1) << "it spins about its forward axis";
}

TEST_F(RoadDropsTest, ATreatTouchedByAnythingDisappears) {
    for (SceneObject* obj : {&SceneObject::create("Biscuits"), &SceneObject::create("Burger"),
                             &SceneObject::create("IceCream")}) {
        // The name decides which treat component an object gets, so each of the three objects
        // carries a different one.
        if (obj->name() == "Biscuits") obj->addComponent<BingGanHe>();
        if (obj->name() == "Burger") obj->addComponent<HanBao>();
        if (obj->name() == "IceCream") obj->addComponent<XueGao>();
        touch(*obj);
        EXPECT_FALSE(obj->activeSelf()) << obj->name();
    }
}
