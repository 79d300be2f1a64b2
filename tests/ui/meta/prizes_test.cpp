/*
 * Checks the prizes scheduled along a run and the rewards a boss slot pays, each against small
 * tables packed by the test. The fixture packs phone-credit, red-packet and reward tables and has
 * the CallsManager singleton read them; a test then asks for answers of the form "interval,price",
 * where "-1,0" means no prize. Both kinds of request move one cursor, so the order of calls within
 * a test matters. The boss test feeds BossSystem the same way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "foundation/values/game_data_manager.h"
#include "meta/pay/calls_manager.h"
#include "ui/meta/boss_system.h"
#include "ui/meta/meta_fixture.h"

namespace {

/// Rows 1, 2, … priced in turn; row n is (n + 1) × 10 road counts away.
std::string distances(std::initializer_list<int> prices, const std::string& row = "CallsItem") {
    std::string xml = "<ArrayOf" + row + ">";
    int id = 0;
    for (int price : prices) {
        ++id;
        // Minimum and maximum are equal, which leaves no room for a random interval and lets the
        // tests compare whole answers. Row 1 gives 20, row 2 gives 30 and row 4 gives 50.
        const std::string interval = std::to_string((id + 1) * 10);
        xml += "<" + row + "><ID>" + std::to_string(id) + "</ID><minInterval>" + interval +
               "</minInterval><maxInterval>" + interval + "</maxInterval><price>" + std::to_string(price) +
               "</price></" + row + ">";
    }
    return xml + "</ArrayOf" + row + ">";
}

/// The same rows for red packets, under their own row name.
std::string redDistances(std::initializer_list<int> prices) { return distances(prices, "RedPaperDistance"); }

class PrizesTest : public MetaTest {
protected:
    PrizesTest() {
        // The tally starts at zero because the cap of 99 is measured against it.
        GameDataManager::resetVal(G_DataType::红包);
        load(distances({30, 30, 30, 30}), redDistances({10, 20}));
        packTable("redpaperAttrs", R"(<ArrayOfRedPaperItem>
  <RedPaperItem><ID>1</ID><rewardID>2</rewardID><goal>5</goal></RedPaperItem>
  <RedPaperItem><ID>2</ID><rewardID>100</rewardID><goal>10</goal></RedPaperItem>
  <RedPaperItem><ID>3</ID><rewardID>101</rewardID><goal>15</goal></RedPaperItem>
  <RedPaperItem><ID>4</ID><rewardID>3</rewardID><goal>20</goal></RedPaperItem>
  <RedPaperItem><ID>5</ID><rewardID>20</rewardID><goal>25</goal></RedPaperItem>
  <RedPaperItem><ID>6</ID><rewardID>1</rewardID><goal>30</goal></RedPaperItem>
</ArrayOfRedPaperItem>)");
        calls().OnCfgUpdateResult("redpaperAttrs");
    }
    // Both tables are packed before either update is announced. The parameter named calls hides
    // the method calls(), which is why the manager is reached through this->.
    void load(const std::string& calls, const std::string& red) {
        packTable("callsItemsAttrs", calls);
        packTable("redpaperDistanceAttrs", red);
        this->calls().OnCfgUpdateResult("callsItemsAttrs");
        this->calls().OnCfgUpdateResult("redpaperDistanceAttrs");
    }
    CallsManager& calls() { return CallsManager::instance(); }
    /// What the run's phone-credit counter does with an answer.
    std::string credit(bool newRun) {
        // Takes the price after the comma, so "20,30" adds 30 to the tally and "-1,0" adds
        // nothing. Asking for an answer does not raise the tally by itself; without this step the
        // cap would not come into play.
        std::string answer = calls().getCallsInterValWithClear(newRun);
        const int price = std::stoi(answer.substr(answer.find(',') + 1));
        if (price > 0) GameDataManager::addVal(G_DataType::红包, 1, price);
        return answer;
    }
};

TEST_F(PrizesTest, ARunSchedulesAtMost99AndTheLastRowRepeats) {
    EXPECT_EQ(credit(true), "20,30");
    EXPECT_EQ(credit(false), "30,30");
    EXPECT_EQ(credit(false), "40,30");
    EXPECT_EQ(credit(false), "-1,0") << "90 + 30 > 99";

    GameDataManager::resetVal(G_DataType::红包);
    // With two rows the cursor has no row 3 to go to, so the third request answers row 2 again.
    load(distances({1, 2}), redDistances({1, 2}));
    EXPECT_EQ(credit(true), "20,1");
    EXPECT_EQ(credit(false), "30,2");
    EXPECT_EQ(credit(false), "30,2");
}

TEST_F(PrizesTest, BothKindsShareOneCursorClampedToTheTableAsked) {
    load(distances({1, 2}), redDistances({5, 6, 7, 8}));
    EXPECT_EQ(calls().getCallsInterValWithClear(true), "20,1");
    EXPECT_EQ(calls().getRedIntervalWithClear(false), "30,6")
        << "the calls request moved the cursor to row 2";
    EXPECT_EQ(calls().getRedIntervalWithClear(false), "40,7");
    EXPECT_EQ(calls().getCallsInterValWithClear(false), "30,2")
        << "row 4 is clamped to the calls table's last";
    EXPECT_EQ(calls().getRedIntervalWithClear(false), "30,6") << "and the cursor with it";

    LogCapture log;
    load("<ArrayOfCallsItem></ArrayOfCallsItem>", redDistances({5}));
    EXPECT_EQ(calls().getCallsInterValWithClear(true), "-1,0") << "an empty table answers no prize";
    EXPECT_EQ(calls().getRedIntervalWithClear(false), "20,5");
    EXPECT_TRUE(log.contains("callsItemsAttrs: no rows"));

    // An empty red-packet table, asked between two phone credits, leaves their row alone.
    load(distances({1, 2, 3}), "<ArrayOfRedPaperDistance></ArrayOfRedPaperDistance>");
    EXPECT_EQ(calls().getCallsInterValWithClear(true), "20,1");
    EXPECT_EQ(calls().getRedIntervalWithClear(true), "-1,0");
    EXPECT_EQ(calls().getRedIntervalWithClear(false), "-1,0");
    EXPECT_EQ(calls().getCallsInterValWithClear(false), "30,2");
}

TEST_F(PrizesTest, RedPacketRewardsLeaveOutOwnedRolesAndKeepAtMostThree) {
    int count = 0;
    // Six rows qualify while no role is owned, yet three come back: count reports the candidates,
    // not the size of the answer.
    auto rewards = calls().getRandomRedPaperReward(0, count);
    EXPECT_EQ(count, 6);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_LT(rewards[0].ID, rewards[1].ID) << "table order";
    EXPECT_LT(rewards[1].ID, rewards[2].ID);

    items().AddItem(100, 1);
    items().AddItem(2, 500);  // owned coins are offered all the same
    calls().getRandomRedPaperReward(0, count);
    EXPECT_EQ(count, 5);
    // The pick is random, so one draw without role 100 would prove little; thirty draws give an
    // owned role ample chance to show up.
    for (int i = 0; i < 30; ++i)
        for (const RedPaperItem& row : calls().getRandomRedPaperReward(0, count))
            EXPECT_NE(row.rewardID, 100);

    // The reward is the first whose goal lies above the value: 12 is past the goals 5 and 10 and
    // gets row 3 with goal 15. A value of 30 only equals the last goal and gets null, so the bound
    // is strict.
    ASSERT_NE(calls().getRedPerReward(12), nullptr);
    EXPECT_EQ(calls().getRedPerReward(12)->ID, 3);
    EXPECT_EQ(calls().getRedPerReward(30), nullptr);
}

TEST_F(PrizesTest, BossRewardsBySlotAndTheirBadParts) {
    LogCapture log;
    // Parts are separated by # and read as item_count. In slot 2 only 3_2 can be read: x_1 has no
    // numeric item and 20 has no count, and both are logged.
    packTable("BossAttr", R"(<ArrayOfBossConfig>
  <BossConfig><index>0</index><rewards>1_100#2_500</rewards></BossConfig>
  <BossConfig><index>1</index><rewards></rewards></BossConfig>
  <BossConfig><index>2</index><rewards>3_2#x_1#20</rewards></BossConfig>
</ArrayOfBossConfig>)");
    BossSystem& boss = BossSystem::instance();
    boss.OnCfgUpdateResult("BossAttr");
    ASSERT_EQ(boss.getRewardItem(0).size(), 2u);
    EXPECT_EQ(boss.getRewardItem(0)[0].itemId, 1);
    EXPECT_EQ(boss.getRewardItem(0)[0].Count(), 100);
    EXPECT_EQ(boss.getRewardItem(0)[1].Count(), 500);
    EXPECT_TRUE(boss.getRewardItem(4).empty()) << "4 mod 3 is slot 1, which pays nothing";
    ASSERT_EQ(boss.getRewardItem(5).size(), 1u) << "the bad parts are left out";
    EXPECT_TRUE(log.contains("'x_1'"));
    EXPECT_TRUE(log.contains("'20'"));

    packTable("BossAttr", "<ArrayOfBossConfig></ArrayOfBossConfig>");
    boss.OnCfgUpdateResult("BossAttr");
    EXPECT_EQ(boss.getRewardCount(), 0);
    EXPECT_TRUE(boss.getRewardItem(3).empty()) << "no rows: no rewards, no division by zero";
}

}  // namespace
