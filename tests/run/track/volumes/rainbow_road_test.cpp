/*
 * Checks the rainbow road's entrance, exit and anchor, the ground table with its cursor, and the
 * random draw among unlocked scenes. Contacts are handed straight to an object with notifyTrigger,
 * so nothing has to move into a volume. The entrance and exit are given no pointer to the
 * RainbowManger made by the fixture, yet their effect is read from it. The table tests set the
 * cursor ID by hand and call StringToID to walk it.
 */
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/rainbow_manger.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/grounds_config.h"
#include "run/track/sequence/game_scene_unlock_config.h"
#include "run/track/track_fixture.h"
#include "run/track/volumes/exit_rainbow_road.h"
#include "run/track/volumes/rainbow_entrance.h"

namespace {

// Adds the one RainbowManger and a collider on an object named "Rival", which has no runner on it.
// A contact with it shows that the entrance and exit do not ask who touched them.
class RainbowRoadTest : public TrackTest {
protected:
    RainbowRoadTest() {
        rainbow = &SceneObject::create("RainbowManger").addComponent<RainbowManger>();
        SceneObject& toucher = SceneObject::create("Rival");
        other = &toucher.addComponent<SphereCollider>();
        other->isTrigger = true;
    }
    RainbowManger* rainbow = nullptr;
    Collider* other = nullptr;
};

}  // namespace

TEST_F(RainbowRoadTest, TheEntranceStartsItsRoadOnceOnAnyContactAndTheExitEndsIt) {
    SceneObject& obj = SceneObject::create("Rainbow");
    Getrainbow_Scene_Spc& entrance = obj.addComponent<Getrainbow_Scene_Spc>();
    entrance.rainbowID = 3;
    world.step();
    obj.notifyTrigger(Contact::Enter, *other);
    // The entrance switches its own object off on contact.
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_TRUE(rainbow->isInRainbow);
    EXPECT_EQ(rainbow->RainbowRoadID, 3);

    SceneObject& exit = SceneObject::create("Exit");
    exit.addComponent<ExitRainbowRoad>();
    exit.notifyTrigger(Contact::Enter, *other);
    EXPECT_FALSE(rainbow->isInRainbow);
}

TEST_F(RainbowRoadTest, TheEntranceTurnsAndBobsOnlyWhenEnabled) {
    SceneObject& obj = SceneObject::create("Rainbow");
    obj.setPosition({0, 2, 0});
    Getrainbow_Scene_Spc& entrance = obj.addComponent<Getrainbow_Scene_Spc>();
    entrance.WaterClip = Curve::linear(0, 0, 1, 1);
    entrance.pingpongSpeed = 1;
    entrance.pingpongheight = 2;
    entrance.heigth = 0.5f;
    // 25 steps make half a second, 0.02 s each. The turn comes to one degree a step, and the
    // height to 2 (start) + 0.5 (heigth) + 2 * 0.5 (the curve halfway) = 3.5. One step moves the
    // height by 0.04, so the tolerance of 0.06 allows for a frame more or less.
    world.run(25);  // half a second
    EXPECT_NEAR(obj.eulerAngles().y, 25, 0.5f);
    EXPECT_NEAR(obj.position().y, 2 + 0.5f + 2 * 0.5f, 0.06f);
    entrance.Enabled = false;
    const glm::vec3 at = obj.position();
    world.run(10);
    EXPECT_EQ(obj.position(), at);
    EXPECT_NEAR(obj.eulerAngles().y, 25, 0.5f);
}

TEST_F(RainbowRoadTest, TheAnchorMovesItsEntranceOntoThePoint) {
    SceneObject& obj = SceneObject::create("Rainbow");
    Getrainbow_Scene_Spc& entrance = obj.addComponent<Getrainbow_Scene_Spc>();
    SceneObject& point = SceneObject::create("Point");
    point.setPosition({1, 4, 9});
    SceneObject& anchor = SceneObject::create("Anchor");
    // Kept inactive until Rainbow and Point are set, so the component is not activated with empty
    // references.
    anchor.setActive(false);
    GetrainbowPoint& a = anchor.addComponent<GetrainbowPoint>();
    a.Rainbow = obj;
    a.Point = point;
    anchor.setActive(true);
    a.newPos();
    EXPECT_EQ(obj.position(), glm::vec3(1, 4, 9));
    EXPECT_EQ(entrance.NowH, 4);
}

TEST_F(RainbowRoadTest, TheGroundTableWalksRoundAndStepsOverBossMarkers) {
    GroundsConfig& config = SceneObject::create("Grounds").addComponent<GroundsConfig>();
    ASSERT_EQ(config.Config.size(), 32u);
    EXPECT_EQ(config.Config[4], "1_1_0");
    EXPECT_EQ(config.Config[28], "1_4_9");
    // One call for each of the 32 entries brings the cursor back to 0, while the parsed fields
    // keep the last entry's values.
    for (int i = 0; i < 32; ++i) config.StringToID();
    EXPECT_EQ(config.ID, 0) << "round the table";
    EXPECT_EQ(config.SceneID, 2);
    EXPECT_EQ(config.ObstaclesID, 2) << "the last entry read was 2_0_2";

    // The three calls read indices 0, 1 and 2. Only the first entry has three parts, so GroundID
    // stays 2, and after index 2 the cursor skips the marker at 3 and rests on 4. No GroundManager
    // has been made in this test at that point.
    config.Config = {"1_2_3", "bad", "4_5_6_7", "1_Boss", "3_1_0"};
    config.ID = 0;
    config.StringToID();
    config.StringToID();
    config.StringToID();
    EXPECT_EQ(config.GroundID, 2) << "malformed entries change nothing";
    EXPECT_EQ(config.ID, 4) << "the marker is stepped over";
    GroundManager& ground = SceneObject::create("GroundManager").addComponent<GroundManager>();
    // Back to the entry just before the marker, now with a GroundManager present to receive the
    // boss type.
    config.ID = 2;
    config.StringToID();
    EXPECT_EQ(ground.groundType, GroundType::Boss);

    ground.groundType = GroundType::Normal;
    config.isLoop = true;
    config.ID = 2;
    config.StringToID();
    config.StringToID();
    EXPECT_EQ(config.ID, 2);
    EXPECT_EQ(ground.groundType, GroundType::Normal) << "a looping cursor never reaches the marker";
    EXPECT_EQ(config.GetSceneId(4), 3);
}

TEST_F(RainbowRoadTest, TheGeneratedTableHoldsEveryGroundOfThreeScenes) {
    GroundsConfig& config = SceneObject::create("Grounds").addComponent<GroundsConfig>();
    config.CreateConfig();
    // Index 13 is where the second ground begins and index 76 holds "2_1_0", so a wrong count in
    // the first scene would shift the later entries and show here.
    ASSERT_EQ(config.Config.size(), 132u);
    EXPECT_EQ(config.Config[0], "1_1_0");
    EXPECT_EQ(config.Config[13], "1_2_0");
    EXPECT_EQ(config.Config[76], "2_1_0");
    EXPECT_EQ(config.Config.back(), "3_5_2");
}

TEST_F(RainbowRoadTest, OnlyUnlockedScenesAreDrawn) {
    GameSceneUnlockConfig unlock;
    // With the states it is constructed with, the draw falls back to 0.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(unlock.GetRandomUnlockedSceneNumber(), 0);
    unlock.sceneUnlockState = {false, false, true, false, true, false};
    bool seen[6] = {};
    // With both unlocked scenes equally likely, 60 draws would miss one of them with a chance of 2
    // in 2^60, so the test does not depend on the seed.
    for (int i = 0; i < 60; ++i) seen[unlock.GetRandomUnlockedSceneNumber()] = true;
    EXPECT_TRUE(seen[2] && seen[4]);
    EXPECT_FALSE(seen[0] || seen[1] || seen[3] || seen[5]);
}
