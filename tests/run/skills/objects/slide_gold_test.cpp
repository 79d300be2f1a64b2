/*
 * Follows coins and a surf wave through their timed lives by stepping the world and sampling
 * speed, height and active state between the expected moments. Objects that need settings are
 * built inactive, filled in and then activated, because waking is what starts their motion. Sample
 * times sit a little before or after each change, so one step more or less does not decide a test.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/skills/bodies/sea_surf_effect.h"
#include "run/skills/objects/slide_gold.h"

namespace {

/// A slide coin launched at exactly 13 units a second, the least it can get.
class SlideGoldTest : public ObstacleTest {
protected:
    SlideGold& coin() {
        SceneObject& o = SceneObject::create("SlideCoin");
        o.setActive(false);
        SlideGold& gold = o.addComponent<SlideGold>();
        // Closing the range to one value takes the chance out of the launch speed, so the heights
        // and times below can be exact.
        gold.accMaxY = gold.accMinY;
        o.setActive(true);
        return gold;
    }
    void seconds(float s) {
        for (int i = 0; i < int(s / float(Time::kStep) + 0.5f); ++i) world.step();
    }
};

}  // namespace

TEST_F(SlideGoldTest, ACoinRisesForASecondThenFallsAndGoesBackUncollectedAfterThree) {
    SlideGold& gold = coin();
    EXPECT_FLOAT_EQ(gold.curSpeedY, 13);
    seconds(0.98f);
    EXPECT_GT(gold.curSpeedY, 0);  // still rising, so out of reach
    const float top = gold.object().localPosition().y;
    EXPECT_NEAR(top, 6.5f, 0.2f);
    seconds(0.1f);
    EXPECT_LE(gold.curSpeedY, 0);
    seconds(1.5f);
    EXPECT_FLOAT_EQ(gold.curSpeedY, -13);  // the fall speed is capped
    EXPECT_TRUE(gold.object().activeSelf());
    seconds(0.5f);
    EXPECT_FALSE(gold.object().activeSelf()) << "back in the pool after 3 s";
}

TEST_F(SlideGoldTest, ACollectedCoinCountsOnceAndHopsBackToThePool) {
    SlideGold& gold = coin();
    // The total is read first and subtracted later, so coins counted before this test do not
    // matter.
    const int coins = GameDataManager::getVali(G_DataType::Coin_Collection);
    gold.OnSlided();
    EXPECT_FALSE(gold.actived);
    seconds(0.5f);
    EXPECT_TRUE(gold.object().activeSelf());  // mid-hop
    seconds(0.6f);
    EXPECT_FALSE(gold.object().activeSelf());
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection) - coins, 1);
}

TEST_F(SlideGoldTest, ASurfWaveRollsInForASecondBeforeItBurstsAndAStoppedOneNeverDoes) {
    SceneObject& wave = SceneObject::create("Surf");
    wave.setActive(false);  // wakes once its parts are set, as a template's copy does
    SceneObject& rollIn = SceneObject::create("Start");
    rollIn.setParent(&wave, false);
    rollIn.setLocalPosition({0, 0, 2});
    SeaSurfEffect& surf = wave.addComponent<SeaSurfEffect>();
    surf.startPart = rollIn;
    wave.setActive(true);
    EXPECT_TRUE(rollIn.activeSelf());
    // Waking moves the part back to z = -4, and it then rolls to the z = 2 it was placed at. At
    // 0.5 s it is still on its way; at 1.1 s it has arrived and coins may start.
    EXPECT_FLOAT_EQ(rollIn.localPosition().z, -4);
    seconds(0.5f);
    EXPECT_FALSE(surf.startGeneratCoin);
    seconds(0.6f);
    EXPECT_TRUE(surf.startGeneratCoin);
    EXPECT_NEAR(rollIn.localPosition().z, 2, 0.01f);
    EXPECT_GE(surf.nextCreateTime, 0.3f);
    EXPECT_LE(surf.nextCreateTime, 0.7f);

    SceneObject& other = SceneObject::create("Surf2");
    SeaSurfEffect& stopped = other.addComponent<SeaSurfEffect>();
    seconds(0.5f);
    // Switching off halfway through the second ends the routine, and switching on again does not
    // restart it: 1.5 s have gone by in all, yet no coins start.
    other.setActive(false);
    other.setActive(true);  // its routine ended with the deactivation
    seconds(1);
    EXPECT_FALSE(stopped.startGeneratCoin);
}
