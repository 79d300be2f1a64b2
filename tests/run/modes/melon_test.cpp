// Melon cutting: a melon slows time as it comes at the runner and always gives time and control back,
// when it reaches the runner and when its road piece is put away before the game ended; its cuts drop
// coins up to the allowed count, and the cut after them ends the game.
#include <gtest/gtest.h>

#include "../core/run_fixture.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/modes/melon/cut_melon_control.h"
#include "run/modes/melon/cuter_item.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

class MelonTest : public RunTest {
protected:
    MelonTest() {
        SceneObject& stationObject = SceneObject::create("Station");
        stationObject.setActive(false);
        station = &stationObject.addComponent<CutMelonControl>();
        putTemplate("Coin", "<PickupSpawn spawnID=\"1\"/>");
        pool = &SceneObject::create("Pool").addComponent<SpawnManager>();
        pool->pickups = {TemplateRef("Coin"), TemplateRef("Coin")};
        play(0.5f);
    }
    ~MelonTest() override { Time::setScale(1); }
    /// A melon thrown from `ahead` units in front of the runner.
    CuterItem& melon(float ahead) {
        SceneObject& m = SceneObject::create("Melon");
        m.setPosition(player->position() + glm::vec3(0, 0, ahead));
        CuterItem& item = m.addComponent<CuterItem>();
        station->curWeapon = item;
        item.init(*station, CuterProperty{});
        return item;
    }
    /// The coins lying out of the pool, active.
    int coinsOut() {
        int n = 0;
        for (SceneObject* root : SceneObject::roots())
            if (root->activeSelf() && root->getComponent<PickupSpawn>()) ++n;
        return n;
    }
    CutMelonControl* station = nullptr;
    SpawnManager* pool = nullptr;
};

TEST_F(MelonTest, TenCutsDropFiftyCoinsAndTheEleventhEndsTheGameDroppingNone) {
    Ref<CuterItem> item = melon(30);
    for (int cut = 1; cut <= 10; ++cut) {
        item->onCut();
        ASSERT_EQ(coinsOut(), cut * 5);
    }
    ASSERT_TRUE(item);
    item->onCut();
    EXPECT_EQ(coinsOut(), 50) << "the last cut drops nothing";
    world.step();
    EXPECT_FALSE(item) << "the game is over";
    EXPECT_FALSE(station->IsCanThrow);
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_TRUE(character->isCanControl);
    for (SceneObject* root : SceneObject::roots()) {
        const PickupSpawn* coin = root->getComponent<PickupSpawn>();
        if (coin && root->activeSelf()) {
            EXPECT_TRUE(coin->startMagnet) << "the coins fly to the runner";
        }
    }
}

TEST_F(MelonTest, AMelonPutAwayDuringItsSlowWindowGivesTimeAndControlBack) {
    CuterItem& item = melon(30);
    for (int i = 0; i < 500 && Time::scale() > 0.5f; ++i) world.step();
    ASSERT_LT(Time::scale(), 0.5f) << "within reach: time slows";
    EXPECT_FALSE(character->isCanControl);
    item.object().setActive(false);  // its road piece goes back to the pool
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_TRUE(character->isCanControl);
}

TEST_F(MelonTest, AnUncutMelonEndsAtTheRunnerWithTimeBackToNormal) {
    Ref<CuterItem> item = melon(40);
    for (int i = 0; i < 2000 && item; ++i) world.step();
    EXPECT_FALSE(item) << "it reached the runner";
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_TRUE(character->isCanControl);
}

// A search for a melon to cut is skipped while none is counted as thrown, so a melon counts from its
// throw until it is freed; one lying unthrown in a road piece never can be cut and does not count.
TEST_F(MelonTest, AThrownMelonCountsUntilItIsFreed) {
    const int before = CuterItem::thrown();
    SceneObject::create("Idle").addComponent<CuterItem>();
    EXPECT_EQ(CuterItem::thrown(), before);
    Ref<CuterItem> item = melon(40);
    EXPECT_EQ(CuterItem::thrown(), before + 1);
    for (int i = 0; i < 2000 && item; ++i) world.step();
    ASSERT_FALSE(item) << "it reached the runner";
    world.step();
    EXPECT_EQ(CuterItem::thrown(), before);
}

}  // namespace
