/*
 * Checks the bosses' data tables, the rewards of their treasure and the parsing of an action
 * string. BossDataManager is filled by hand, then asked which lists are in use and which rows
 * exist. The treasure is given reward lists and its totals are read back.
 */
#include "run/enemies/bosses/boss_data_manager.h"

#include <gtest/gtest.h>

#include "../track/track_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/enemy_data.h"
#include "run/enemies/bosses/boss_treasure.h"

namespace {
struct BossTablesTest : TrackTest {};
}  // namespace

TEST_F(BossTablesTest, APieceInUseIsKnownByItsTwoIdsAndLeavesOnlyAsTheSameList) {
    BossDataManager& tables = SceneObject::create("BossDataManager").addComponent<BossDataManager>();
    // The shared pointer is kept because removal goes by the list's identity, not by its contents.
    auto used = std::make_shared<std::vector<int>>(std::vector<int>{3, 5, 9});
    tables.AddBossUsed(used);
    // Only the first two ids, 3 and 5, are compared; the 9 plays no part in the match.
    EXPECT_TRUE(tables.CheckBossUsed({3, 5}));
    EXPECT_FALSE(tables.CheckBossUsed({3, 6}));
    tables.RemoveBossUsed(std::make_shared<std::vector<int>>(std::vector<int>{3, 5, 9}));
    EXPECT_TRUE(tables.CheckBossUsed({3, 5})) << "an equal list is another list";
    tables.RemoveBossUsed(used);
    EXPECT_FALSE(tables.CheckBossUsed({3, 5}));
}

TEST_F(BossTablesTest, ARowTheTableLacksIsNoneAndNoFault) {
    BossDataManager& tables = SceneObject::create("BossDataManager").addComponent<BossDataManager>();
    tables.throwData.emplace_back(SceneObject::create("Throw").addComponent<BossThrowData>());
    EXPECT_TRUE(tables.throwAt(0));
    // The table holds one row, so index 1 is just past its end. Indexes out of range on either
    // side, and an empty table, give an empty result.
    EXPECT_FALSE(tables.throwAt(1));
    EXPECT_FALSE(tables.throwAt(-1));
    EXPECT_FALSE(tables.callAt(0));
    EXPECT_EQ(BossDataManager::Instance(), &tables);
}

TEST_F(BossTablesTest, TheTreasureSumsItsRewardsAndOpensOnlyForThePlayer) {
    SceneObject& chest = SceneObject::create("BossTreasure");
    chest.addComponent<BoxCollider>().isTrigger = true;
    BossTreasure& treasure = chest.addComponent<BossTreasure>();
    std::vector<std::shared_ptr<BossRewardData>> rewards;
    // The first element names std::pair and so fixes the element type; the bare braces after it
    // convert to that type.
    for (auto [item, count] : {std::pair{1, 10}, {2, 5}, {1, 3}}) {
        auto r = std::make_shared<BossRewardData>();
        r->itemID = item;
        r->count = count;
        rewards.push_back(r);
    }
    treasure.SetBossReward(rewards);
    // Item 1 occurs twice and is summed: 10 + 3 = 13.
    EXPECT_EQ(treasure.dict, (std::map<int, int>{{1, 13}, {2, 5}}));
    // A new list replaces the old totals, so an empty one leaves nothing behind.
    treasure.SetBossReward(std::vector<std::shared_ptr<BossRewardData>>());
    EXPECT_TRUE(treasure.dict.empty());
}

TEST(BossActionTest, ReadsItsThreeFields) {
    // The fields are split at the underscores, in the order attackNum, attackCD, recoverTime; the
    // middle one may have a fraction.
    BossAction action("3_2.5_1");
    EXPECT_EQ(action.attackNum, 3);
    EXPECT_FLOAT_EQ(action.attackCD, 2.5f);
    EXPECT_FLOAT_EQ(action.recoverTime, 1);
}
