// The tables the game ships for roles, skills, tasks, task cards and level
// rewards pass the content check, and the check catches broken cross-references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/storage/files.h"
#include "foundation/foundation_fixture.h"

namespace {

constexpr const char* kTables[] = {"items",
                                   "payCfg",
                                   "roleAttrs",
                                   "skillConfig",
                                   "MainTaskConfig",
                                   "DailyTaskConfig",
                                   "AchivieTaskConfig",
                                   "EndlessTaskConfig",
                                   "taskCardAttrs",
                                   "ModelLevelRewardAttrs",
                                   "levelGiftCfg",
                                   "riderAttrCfg",
                                   "rideUrlrCfg",
                                   "petConfigList",
                                   "petUrlConfig"};

class ShippedTablesTest : public FoundationTest {
protected:
    ShippedTablesTest() {
        const char* source = std::getenv("RIPPLE_SOURCE");
        for (const char* name : kTables) {
            std::optional<std::string> shipped =
                files::read(std::string(source ? source : ".") + "/content/tables/" + name + ".xml");
            EXPECT_TRUE(shipped) << name;
            if (shipped) packTable(name, *shipped);
        }
    }
    std::string check() { return content::checkAll(contentDir.path()).text(); }
};

TEST_F(ShippedTablesTest, PassTheCheck) { EXPECT_EQ(check(), ""); }

TEST_F(ShippedTablesTest, BrokenReferencesAreNamed) {
    packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><unlockPayConfigId>1</unlockPayConfigId>
    <upgradePayConfigIDs>77</upgradePayConfigIDs><quickUpgradePayConfigId>10009</quickUpgradePayConfigId>
    <propertyInfosStr>1,2,3</propertyInfosStr><skillInfoIdsStr>9_1_5</skillInfoIdsStr></RoleAttr>
  <RoleAttr><itemID>102</itemID><showIndex>1</showIndex></RoleAttr>
</ArrayOfRoleAttr>)");
    packTable("skillConfig", R"(<ArrayOfSkillV2>
  <SkillV2><skillID>2</skillID><itemID>155</itemID><cdTimeStr>1,2</cdTimeStr><upCost>0_2_100,0_2_200</upCost></SkillV2>
</ArrayOfSkillV2>)");
    packTable("DailyTaskConfig", R"(<ArrayOfMainTaskModel>
  <MainTaskModel><taskId>1</taskId><taskType>16</taskType><taskTargetValue>20</taskTargetValue><taskRewardStr>77_1</taskRewardStr></MainTaskModel>
  <MainTaskModel><taskId>1</taskId><taskType>27</taskType><taskTargetValue>3</taskTargetValue><taskRewardStr>2_10</taskRewardStr></MainTaskModel>
</ArrayOfMainTaskModel>)");
    packTable("taskCardAttrs", R"(<ArrayOfTaskCardsItem>
  <TaskCardsItem><ID>1</ID><taskStrs>护盾_3_2</taskStrs><rewardStrs>2_x</rewardStrs></TaskCardsItem>
</ArrayOfTaskCardsItem>)");
    packTable("ModelLevelRewardAttrs", R"(<ArrayOfModelLevelReward>
  <ModelLevelReward><LevelID>5</LevelID></ModelLevelReward><ModelLevelReward><LevelID>3</LevelID></ModelLevelReward>
</ArrayOfModelLevelReward>)");
    const std::string text = check();
    for (const char* expected :
         {"role 100: pay point 77 is not in payCfg", "role 100: lists 3 bonuses; two per level need 10",
          "role 100: lacks skill 2", "role 100: skill 9 is not in skillConfig",
          "role 102: show index 1 repeated", "role ids leave out 101",
          "skill 2: cdTimeStr has 2 entries for 3 levels", "skill 5 is missing", "task 1: repeated",
          "task 1: kind 27 is never reported", "task 1: target '20' does not fit its kind",
          "reward item 77 is not in items", "has 2 rows; the daily groups need 18", "card ids leave out 0",
          "card 1: needs three LABEL_ITEM_COUNT tasks", "card 1: reward '2_x' is not ITEM_COUNT",
          "level 3: is not above the level before it"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
