// Privilege pools are checked as they load, the stored award is paid into a
// run, lucky rewards follow their position, and dialogues answer at once and
// remember what was seen.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/levels/speak_system.h"
#include "ui/collection/collection_fixture.h"
#include "ui/tasks/privilege_manage.h"
#include "ui/tasks/ui_speak.h"

namespace {

class PrivilegesTest : public CollectionTest {};

TEST_F(PrivilegesTest, PoolsWhoseWeightsMissAHundredAreLoggedAndKept) {
    // An entry reads item, count, then up to three weights for the free, coin and diamond draws.
    // Pool 1 gives only free weights, 60 + 40 = 100, so its other two sums are 0. Pool 2 sums to
    // 59.5 + 40 = 99.5 for free and to 100 for the other two.
    packTable("privilegeattrs", R"(<ArrayOfPrivilegeItem>
  <PrivilegeItem><ID>1</ID><infostring>2_100_60#20_1_40</infostring></PrivilegeItem>
  <PrivilegeItem><ID>2</ID><infostring>2_100_59.5_50_50#3_1_40_50_50</infostring></PrivilegeItem>
  <PrivilegeItem><ID>3</ID><infostring></infostring></PrivilegeItem>
</ArrayOfPrivilegeItem>)");
    // The capture has to exist before Initialize(), because the sums are checked during loading.
    LogCapture log;
    PrivilegeManage::instance().Initialize();
    // Searching for the start of the message alone makes this fail on a complaint about any sum,
    // not just one value.
    EXPECT_FALSE(log.contains("ID==1_免费"));
    EXPECT_TRUE(log.contains("ID==1_金币奖励物品概率和为 == 0——————请修正"));
    EXPECT_TRUE(log.contains("ID==1_钻石"));
    EXPECT_TRUE(log.contains("ID==2_免费奖励物品概率和为 == 99.5"));
    EXPECT_FALSE(log.contains("ID==2_金币"));
    EXPECT_FALSE(log.contains("ID==3")) << "an empty pool is not checked";
    // Pool 2 was logged for its 99.5 and is still served with both items.
    const PrivilegeItem* pool = PrivilegeManage::instance().getPrivilegeItem(2);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->m_itemSpecies, (std::vector<int>{2, 3}));
    EXPECT_EQ(PrivilegeManage::instance().getPrivilegeItem(9), nullptr);
}

TEST_F(PrivilegesTest, TheStoredAwardIsPaidEachTimeAndLuckyRewardsFollowTheirPosition) {
    PrivilegeManage::setPrivilegeAward({300, 5, 2, 1, 1, 1});
    // The award is added to the run's counters, so they start from zero. Two uses give 2 x 300
    // coins and 2 x 5 diamonds, which shows that paying does not use up the stored award.
    GameDataManager::setVal(G_DataType::Coin_Collection, 0);
    GameDataManager::setVal(G_DataType::Diamond_Collectdion, 0);
    PrivilegeManage::UsePrivilege();
    PrivilegeManage::UsePrivilege();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Collection), 600);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Diamond_Collectdion), 10);
    relaunch();
    EXPECT_EQ(PrivilegeManage::getPrivilegeAward().magnetNum, 1);

    // The position starts at 0 and the only row has ID 1, so the first lookup finds nothing until
    // the position moves on. Of the three entries just 2,500 has two readable fields.
    packTable("LuckyAtts", R"(<ArrayOfLuckyReward>
  <LuckyReward><ID>1</ID><reward>2,500#x,1#1</reward></LuckyReward></ArrayOfLuckyReward>)");
    LogCapture log;
    LuckyMananger::instance().LoadConfig();
    EXPECT_EQ(LuckyMananger::instance().getCurLuckyReward(), nullptr) << "no row 0: no lucky bar";
    LuckyMananger::instance().setNextLuckReward();
    ASSERT_NE(LuckyMananger::instance().getCurLuckyReward(), nullptr);
    EXPECT_EQ(LuckyMananger::instance().getCurLuckyReward()->listItem.size(), 1u);
    EXPECT_TRUE(log.contains("LuckyAtts"));
    // A stored position that is not a number reads as 0.
    PlayerUtils::Save("luckyManager_cur", "one");
    EXPECT_EQ(LuckyMananger::instance().m_curRewardID(), 0);
}

TEST_F(PrivilegesTest, DialoguesAnswerAtOnceAndRememberWhatWasSeen) {
    packTable("speakModelLevels", R"(<ArrayOfSpeakModelLevel>
  <SpeakModelLevel><ID>5</ID><speaks>1_x_2</speaks></SpeakModelLevel>
  <SpeakModelLevel><ID>6</ID><speaks>1</speaks><onlyOne>false</onlyOne></SpeakModelLevel>
</ArrayOfSpeakModelLevel>)");
    SpeakSystem& speak = SpeakSystem::instance();
    speak.Initialize();
    EXPECT_EQ(speak.getSpeakModelLevel(5)->speaksList, (std::vector<int>{1, 2}));
    // An unknown dialogue counts as seen, so a caller does not wait for one that cannot be shown.
    EXPECT_TRUE(speak.isVisit(4)) << "no such dialogue";
    EXPECT_FALSE(speak.isVisit(5));
    EXPECT_FALSE(speak.isVisit(6));
    int called = 0;
    // Show() returns false and has already run the callback by then, exactly once; a null callback
    // is accepted.
    EXPECT_FALSE(UISpeak::Show(5, [&] { ++called; }));
    EXPECT_FALSE(UISpeak::Show(5, nullptr));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(speak.isVisit(5)) << "nothing was shown, so nothing was seen";
    speak.visit(5);
    speak.visit(6);
    relaunch();
    EXPECT_TRUE(speak.isVisit(5));
    EXPECT_FALSE(speak.isVisit(6)) << "a dialogue for every time";
    // Seen marks are kept per key. Dialogue 5 is already seen without a key, and road_8 still
    // reads as unseen.
    speak.visit(5, "road_7");
    EXPECT_FALSE(speak.isVisit(5, "road_8"));
    EXPECT_TRUE(speak.isVisit(5, "road_7"));
}

}  // namespace
