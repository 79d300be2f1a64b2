/*
 * Checks skills from the table text to the paid upgrade. The fixture packs a small table with
 * deliberate mistakes and loads it into SkillConfigManager, and the tests then reach its rows
 * through skill(). Those rows are shared and changeable: initByLevel sets the current values on
 * the row itself, which is why bonuses are added to a clone. The last test leaves the table aside
 * and drives the pay routines against the inventory.
 */
#include "meta/collection/skill_config_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/items/pay_config_item.h"
#include "meta/collection/skill_v2.h"
#include "ui/collection/collection_fixture.h"
#include "ui/collection/skill_upgrade_manager.h"
#include "ui/collection/skin_upgrade_manager.h"

namespace {

// The mistakes are the count "q", the cost "0_1_x", a second row for id 5 and item 160, which has
// no skill kind.
constexpr const char* kSkills = R"(<ArrayOfSkillV2>
  <SkillV2><skillID>2</skillID><itemID>155</itemID><durationStr>3,4,5</durationStr>
    <cdTimeStr>10,9,8</cdTimeStr><distanceStr>60,70,80</distanceStr><countStr>1,2,q</countStr>
    <upCost>0_2_100,0_2_200,0_1_x</upCost></SkillV2>
  <SkillV2><skillID>5</skillID><itemID>151</itemID></SkillV2>
  <SkillV2><skillID>5</skillID><itemID>160</itemID></SkillV2>
  <SkillV2><skillID>9</skillID><itemID>160</itemID></SkillV2>
</ArrayOfSkillV2>)";

class SkillsTest : public CollectionTest {
protected:
    // The capture must exist before Initialize, since the complaints are logged while loading. It
    // ends with the constructor, so the outcome is kept in loadLog for the first test.
    SkillsTest() {
        packTable("skillConfig", kSkills);
        LogCapture log;
        SkillConfigManager::Initialize();
        loadLog = log.contains("格式化失败: 160") && log.contains("skillConfig: 5 repeated");
    }
    // Dereferences without asking, so the id must be in the table; an unknown id such as 4 goes to
    // getSkill directly, which returns null.
    SkillV2& skill(int id) { return *SkillConfigManager::getSkill(id); }
    bool loadLog = false;
};

TEST_F(SkillsTest, RowsParseTheirListsKindAndCosts) {
    EXPECT_TRUE(loadLog);
    EXPECT_EQ(skill(2).skillType, 1) << "item 155 is the shield";
    EXPECT_EQ(skill(5).skillType, 5) << "the first row of id 5 stays";
    EXPECT_EQ(skill(9).skillType, 0);
    EXPECT_EQ(SkillConfigManager::getSkill(4), nullptr);
    // Unreadable entries are treated differently: "q" is dropped and shortens the list, while the
    // cost "0_1_x" keeps its place as item 1 with count 0.
    EXPECT_EQ(skill(2).countList, (std::vector<int>{1, 2}));
    EXPECT_EQ(skill(2).upLVCost(), (std::vector<ItemData>{{2, 100}, {2, 200}, {1, 0}}));
    EXPECT_EQ(skill(2).MaxLevel(), 3);
}

TEST_F(SkillsTest, LevelsReadTheirEntriesAndStayInsideTheLists) {
    SkillV2& shield = skill(2);
    EXPECT_FLOAT_EQ(shield.duration(), 2) << "defaults until a level is set";
    shield.initByLevel(2);
    EXPECT_FLOAT_EQ(shield.duration(), 5);
    EXPECT_FLOAT_EQ(shield.cdTime(), 8);
    EXPECT_FLOAT_EQ(shield.distance(), 80);
    EXPECT_EQ(shield.count(), 0) << "the count list has no level 2";
    // Levels are indexes from 0, so 3 is past the three entries. initByLevel then gives 0, whereas
    // the ByLevel getters clamp to the nearest entry: 17 reads the last, -2 the first.
    shield.initByLevel(3);
    EXPECT_FLOAT_EQ(shield.duration(), 0);
    EXPECT_FLOAT_EQ(shield.getDurationByLevel(0), 3);
    EXPECT_FLOAT_EQ(shield.getDurationByLevel(17), 5) << "a stored level past the list";
    EXPECT_FLOAT_EQ(shield.getCDTimeByLevel(-2), 10);
    EXPECT_FLOAT_EQ(skill(5).getCDTimeByLevel(1), 0) << "an empty list";
}

TEST_F(SkillsTest, BonusesWorkOnACopy) {
    SkillV2& shield = skill(2);
    shield.initByLevel(2);
    auto copy = shield.Clone();
    EXPECT_FLOAT_EQ(copy->distance(), 50) << "a clone drops the distance";
    EXPECT_FLOAT_EQ(copy->getDurationByLevel(1), 4);

    SkillAdditionTotals totals;
    totals.skillCDTimeRateValue = 0.2f;
    totals.skillCDTimeNumicValue = 9;
    totals.skillDurationTimeRateValue = 0.5f;
    totals.skillDurationTimeNumicValue = 1;
    // Entries pair an item id with extra seconds. Only the one for 155 applies, so the duration is
    // 5 × 1.5 + 1 + 2.5 = 11; the 7 for item 151 must not be added.
    totals.listSkillSpecial = {"155,2.5", "151,7"};
    copy->add_count(totals);
    EXPECT_FLOAT_EQ(copy->cdTime(), 0) << "8 × 0.8 − 9 is held at 0";
    EXPECT_FLOAT_EQ(copy->duration(), 5 * 1.5f + 1 + 2.5f);
    EXPECT_FLOAT_EQ(shield.duration(), 5) << "the table's row is untouched";
}

TEST_F(SkillsTest, AnEmptyTableKeepsTheSkills) {
    packTable("skillConfig", "<ArrayOfSkillV2/>");
    // The update arrives with no rows, and the skills loaded before stay in use.
    SkillConfigManager::OnCfgUpdateResult("skillConfig");
    EXPECT_NE(SkillConfigManager::getSkill(2), nullptr);
}

TEST_F(SkillsTest, ThePayRoutinesTakeThePriceBeforeRaisingTheItem) {
    PayConfigItem coins;
    coins.priceInCoin = 300;
    SkillUpgradeManager::dealPay(coins, static_cast<ItemID>(151), 2, 5, DealSkillReason::Upgrade, false);
    EXPECT_EQ(level(151), 1) << "no coins, no upgrade";
    items().AddItem(2, 500);
    SkillUpgradeManager::dealPay(coins, static_cast<ItemID>(151), 2, 5, DealSkillReason::Upgrade, false);
    EXPECT_EQ(level(151), 2);
    EXPECT_EQ(count(2), 200);

    PayConfigItem money;
    money.priceInMoney = 6;
    SkillUpgradeManager::dealPay(money, static_cast<ItemID>(151), 3, 5, DealSkillReason::QuickUpgrade, false);
    EXPECT_EQ(level(151), 2) << "money waits for its answer";
    // The pending purchase is finished by this answer. A quick upgrade goes to the last argument,
    // level 5, not to 3.
    SkillUpgradeManager::OnPayResult(true, 0, 0);
    EXPECT_EQ(level(151), 5);

    PayConfigItem fragments;
    fragments.buyInFragmentId = 51;
    fragments.priceInFragment = 3;
    SkinUpgradeManager::dealPay(fragments, static_cast<ItemID>(901), 1, DealSkinReason::Unlock, false);
    EXPECT_EQ(count(901), 0) << "fragments short";
    items().AddItem(51, 3);
    SkinUpgradeManager::dealPay(fragments, static_cast<ItemID>(901), 1, DealSkinReason::Unlock, false);
    EXPECT_EQ(count(901), 1);
    EXPECT_EQ(count(51), 0);
}

}  // namespace
