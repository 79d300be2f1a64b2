/*
 * Checks how bonus rows become numbers, first from plain table rows and the VIP level, then from a
 * role and its skills. Each fixture packs small XML tables and has the managers load them, so a
 * test sees exact sums. A text is parsed into a rate or a plain number, rows are added up by kind,
 * and the Calc functions apply the total to a base value. Managers are reached through instance()
 * or static calls, so a table must be packed before the load call that reads it.
 */
#include "meta/collection/addition_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/values/game_data_manager.h"
#include "meta/pay/vip_manager.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/vip/vip_inf_imp.h"

namespace {

// Row 9 is the VIP level's bonus; 11 and 12 are summed by hand.
constexpr const char* kBonuses = R"(<ArrayOfAdditionItem>
  <AdditionItem><id>9</id><coinAdd>10%</coinAdd><dropAdd>50%</dropAdd><propCDTime>20%</propCDTime>
    <rewardAdd>5</rewardAdd><scoreAdd>20%</scoreAdd><attack>3</attack><desc>VIP加成:金币+10%</desc></AdditionItem>
  <AdditionItem><id>11</id><coinAdd>10%</coinAdd><critAdd>4</critAdd><weightAdd>50%</weightAdd><bulletType>3</bulletType>
    <skillDurationTimeSpecial>151,2</skillDurationTimeSpecial><luckyAdd>2</luckyAdd></AdditionItem>
  <AdditionItem><id>12</id><coinAdd>5</coinAdd><critAdd>8%</critAdd><autoShootAdd>true</autoShootAdd><luckyAdd>3</luckyAdd></AdditionItem>
  <AdditionItem><id>12</id><coinAdd>999</coinAdd></AdditionItem>
</ArrayOfAdditionItem>)";

// Ties level 1 to bonus row 9 through additionId, which is how the 10% coins and the other values
// of that row reach the Calc functions.
constexpr const char* kVip = R"(<ArrayOfVipMessage>
  <VipMessage><level>1</level><additionId>9</additionId></VipMessage>
</ArrayOfVipMessage>)";

// Rows 9, 11 and 12 are loaded, and role, ship, weapon and 背包 are set to values that add nothing.
// CalcCoinResult(100) therefore stays 100 until a test gives the player the VIP item.
class BonusTest : public MetaTest {
protected:
    BonusTest() {
        packTable("additionCfg", kBonuses);
        packTable("VipCfg", kVip);
        bonus().OnCfgUpgradeResult("additionCfg");
        VIPManager::Init(std::make_shared<VIPInfImp>());
        GameDataManager::setVal(G_DataType::Role_Id, 50);  // a role without a row: only the VIP level counts
        GameDataManager::setVal(G_DataType::Ship_ID, -1);
        GameDataManager::setVal(G_DataType::Weapon_Id, -1);
        GameDataManager::setVal(G_DataType::背包, -1);
    }
    AdditionManager& bonus() { return AdditionManager::instance(); }
};

// The value keeps the number as written: "15%" gives 15 with type Rate, and it becomes a fraction
// only in the sums, where 10% counts as 0.10. An empty text means no bonus and is not logged,
// while zero, negative and unreadable texts also give NONE but leave an error.
TEST_F(BonusTest, ABonusTextIsAPositiveNumberOrPercent) {
    struct Case {
        const char* text;
        AdditionType type;
        float value;
        bool logged;
    };
    for (const Case& c :
         {Case{"15%", AdditionType::Rate, 15, false}, Case{"15", AdditionType::NUMBIC, 15, false},
          Case{"0.5", AdditionType::NUMBIC, 0.5f, false}, Case{"", AdditionType::NONE, 0, false},
          Case{"0%", AdditionType::NONE, 0, true}, Case{"-5", AdditionType::NONE, 0, true},
          Case{"abc", AdditionType::NONE, 0, true}, Case{"%", AdditionType::NONE, 0, true}}) {
        // A capture for each case keeps the error of one text from being found while the next is
        // checked. The 7 passed below is the row id that the log line starts with.
        LogCapture log;
        const AdditionValue value = AdditionItem::checkType(7, c.text);
        EXPECT_EQ(value.type, c.type) << c.text;
        EXPECT_FLOAT_EQ(value.value, c.value) << c.text;
        EXPECT_EQ(log.contains("7___Addition Parse Error"), c.logged) << c.text;
    }
}

TEST_F(BonusTest, RowsSumByKindAndTheLastBulletTypeWins) {
    AdditionItem late;
    late.init();  // bulletType −1 leaves the 3 before it
    // Rates and plain numbers go into separate totals: 10% from row 11 gives a rate of 0.10, and 5
    // from row 12 a plain 5. Lucky points add up as 2 + 3.
    const AdditionCount total =
        AdditionManager::CalcAdditions({&bonus().GetAddition(11), &bonus().GetAddition(12), &late});
    EXPECT_FLOAT_EQ(total.coinAddRateValue, 0.10f);
    EXPECT_FLOAT_EQ(total.coinAddNumicValue, 5) << "the repeated id 12 keeps its first row";
    EXPECT_FLOAT_EQ(total.critAddRateValue, 0.08f) << "a plain crit number is ignored";
    EXPECT_EQ(total.bulletType, 3);
    EXPECT_TRUE(total.autoShoot);
    EXPECT_EQ(total.luckyAdd, 5);
    // The special skill text is collected unparsed; row 12 has none and adds no empty entry to the
    // list.
    EXPECT_EQ(total.listSkillSpecial, std::vector<std::string>{"151,2"});
    // Shows the order in which a total is applied: the rate scales the base first and the plain
    // number is added after, so 100 becomes 110 and then 115. Adding first would give 115.5.
    EXPECT_FLOAT_EQ(1.1f * 100 + 5, (total.coinAddRateValue + 1) * 100 + total.coinAddNumicValue);

    // Read from a single row, critAddValue() returns the number whatever its kind, so the plain 4
    // that the sum ignores is still visible here.
    EXPECT_FLOAT_EQ(bonus().GetAddition(11).critAddValue(), 4);
    EXPECT_FLOAT_EQ(bonus().GetAddition(12).critAddValue(), 8) << "a percent reads as its number";
    EXPECT_FLOAT_EQ(bonus().GetAddition(9).critAddValue(), 0);
    EXPECT_EQ(bonus().GetAddition(-1).id, -1) << "a missing row is the empty one";
    // The description is split at its colon into separate lines.
    EXPECT_EQ(bonus().GetAddition(9).descList, (std::vector<std::string>{"VIP加成", "金币+10%"}));
}

TEST_F(BonusTest, TheVipLevelAddsItsRowOnlyWhileTheItemIsHeld) {
    EXPECT_FLOAT_EQ(bonus().CalcCoinResult(100), 100);
    EXPECT_EQ(bonus().CalcDropResult(3), 3);

    // Holding item 803 is what switches the VIP level on. From here row 9 applies: 100 × 1.1 = 110
    // coins, 3 × 1.5 = 4.5 drops, 10 × 0.8 = 8 seconds, 10 + 5 = 15 reward and 50 × 1.2 = 60
    // score.
    items().AddItem(803, 1);
    EXPECT_FLOAT_EQ(bonus().CalcCoinResult(100), 110);
    EXPECT_EQ(bonus().CalcDropResult(3), 4) << "4.5 truncated";
    EXPECT_FLOAT_EQ(bonus().CalcPropCDTimeResult(10), 8);
    EXPECT_FLOAT_EQ(bonus().CalcRewardResult(10), 15);
    EXPECT_FLOAT_EQ(bonus().CalcScoreResult(50), 60);
    EXPECT_FLOAT_EQ(bonus().CalcDropPrababityResult(10), 10) << "only the drop-chance rate raises a chance";
    EXPECT_EQ(bonus().CalcAttack(), 3);
    // Item 803 is still held at this point, so the zero comes from the switches and not from a
    // lost VIP level.
    EXPECT_FLOAT_EQ(bonus().CalcCount(false, false, false, false, false).coinAddRateValue, 0)
        << "the VIP switch off";
}

// Three bad updates follow one another: no rows, a cut tag and an empty text. Row 9 must survive
// all of them, because a failed load may not leave the player without bonuses. The good table has
// only row 4, so finding row 9 gone proves that rows are replaced and not merged.
TEST_F(BonusTest, AnEmptyOrBrokenUpdateKeepsTheRowsHeld) {
    for (const char* table :
         {"<ArrayOfAdditionItem></ArrayOfAdditionItem>", "<ArrayOfAdditionItem><Addit", ""}) {
        packTable("additionCfg", table);
        bonus().OnCfgUpgradeResult("additionCfg");
        EXPECT_EQ(bonus().GetAddition(9).id, 9) << table;
    }
    packTable("additionCfg",
              "<ArrayOfAdditionItem><AdditionItem><id>4</id></AdditionItem></ArrayOfAdditionItem>");
    bonus().OnCfgUpgradeResult("additionCfg");
    EXPECT_EQ(bonus().GetAddition(9).id, -1) << "a good update replaces every row";
}

}  // namespace

#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"

namespace {

// Role 100 has two levels: its bonus rows are 21, 22 (slot 0) and 23, 24 (slot 1).
constexpr const char* kRoleBonuses = R"(<ArrayOfAdditionItem>
  <AdditionItem><id>21</id><propCDTime>20%</propCDTime></AdditionItem>
  <AdditionItem><id>23</id><propCDTime>9</propCDTime></AdditionItem>
  <AdditionItem><id>22</id><skillCDTime>50%</skillCDTime><skillDurationTime>2</skillDurationTime><coinAdd>3</coinAdd></AdditionItem>
  <AdditionItem><id>24</id><skillDurationTimeSpecial>151,3</skillDurationTimeSpecial><freeItemID>32</freeItemID></AdditionItem>
</ArrayOfAdditionItem>)";

// Role 100 is the source of the bonuses here. Its property list holds maxLevel entries per slot,
// so with two levels "21,22,23,24" gives rows 21 and 23 at level 1, and 22 and 24 at level 2. The
// bonus table lists them in another order, since they are found by id.
class RoleBonusTest : public MetaTest {
protected:
    RoleBonusTest() {
        packTable("additionCfg", kRoleBonuses);
        AdditionManager::instance().OnCfgUpgradeResult("additionCfg");
        packTable("roleAttrs", R"(<ArrayOfRoleAttr><RoleAttr><itemID>100</itemID><showIndex>1</showIndex>
  <maxLevel>2</maxLevel><propertyInfosStr>21,22,23,24</propertyInfosStr></RoleAttr></ArrayOfRoleAttr>)");
        RoleManager::instance().Initialize();
        packTable("skillConfig", R"(<ArrayOfSkillV2><SkillV2><skillID>2</skillID><itemID>151</itemID>
  <cdTimeStr>10,8</cdTimeStr><durationStr>5,6</durationStr></SkillV2></ArrayOfSkillV2>)");
        SkillConfigManager::Initialize();
        packTable("VipCfg", "<ArrayOfVipMessage></ArrayOfVipMessage>");
        // Role_Id 0 leads to role 100 in these tests, as the 20% of its row 21 shows up in the
        // sums.
        GameDataManager::setVal(G_DataType::Role_Id, 0);
        GameDataManager::setVal(G_DataType::Ship_ID, -1);
        GameDataManager::setVal(G_DataType::Weapon_Id, -1);
        GameDataManager::setVal(G_DataType::背包, -1);
        // Owning the item puts the role at level 1; UpgradeItemTo later moves it to level 2.
        items().AddItem(100, 1);
    }
    AdditionManager& bonus() { return AdditionManager::instance(); }
};

TEST_F(RoleBonusTest, TheRoleCountsAtItsLevelWhateverTheSwitches) {
    EXPECT_FLOAT_EQ(bonus().CalcCount(false, false, false, false, false).cdTimeRateValue, 0.2f);
    EXPECT_FLOAT_EQ(bonus().CalcPropCDTimeResult(10), 0) << "0.8 × 10 − 9 is −1, kept at 0";

    // The skill level counts from 0, so level 1 takes the second entry of "10,8", which is 8.
    auto skill = bonus().CalcSKillAddition(2, 1);
    ASSERT_NE(skill, nullptr);
    EXPECT_FLOAT_EQ(skill->cdTime(), 8) << "level 1 of the skill, no skill bonus at role level 1";
    EXPECT_FLOAT_EQ(SkillConfigManager::getSkill(2)->cdTime(), 8)
        << "the shared row is left at the level asked";

    items().UpgradeItemTo(100, 2);
    skill = bonus().CalcSKillAddition(2, 1);
    // Role level 2 brings in row 22 with its 50% and row 24 with "151,3", whose first number
    // matches the skill's itemID.
    EXPECT_FLOAT_EQ(skill->cdTime(), 4) << "8 less half";
    EXPECT_FLOAT_EQ(skill->duration(), 6 + 2 + 3) << "plus 2 s, plus 3 s for skill item 151";
    // The bonus goes into the returned skill, not the shared row, which still reads 6 and not 11.
    // Were it written back, each further calculation would add it again.
    EXPECT_FLOAT_EQ(SkillConfigManager::getSkill(2)->duration(), 6);
    // A skill id without a row gives null, so callers have to test the result before using it.
    EXPECT_EQ(bonus().CalcSKillAddition(-1, 0), nullptr);
    EXPECT_EQ(bonus().CalcSKillAddition(77, 0), nullptr);
    EXPECT_FLOAT_EQ(bonus().CalcCoinResult(10), 13);
}

// Row 24, slot 1 at level 2, carries freeItemID 32. Reporting the same upgrade twice must leave
// one item, so a repeated success message cannot hand out a second.
TEST_F(RoleBonusTest, AnUpgradeGrantsTheFreeItemOfItsBonusOnce) {
    std::shared_ptr<RoleAttr> role = RoleManager::instance().getRoleAttr(100);
    role->dealSuccess(DealReason::Upgrade, 2);
    EXPECT_EQ(count(32), 1);
    role->dealSuccess(DealReason::Upgrade, 2);
    EXPECT_EQ(count(32), 1);
}

}  // namespace
