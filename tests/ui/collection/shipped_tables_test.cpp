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

// Each name is used twice as it stands, as the file name under content/tables and as the key the
// table is packed under, so its spelling must match both, odd ones such as "AchivieTaskConfig"
// included.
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
                                   "petUrlConfig",
                                   "additionCfg",
                                   "equipmentattrs",
                                   "BackpackAttrs",
                                   "CompanionAttr",
                                   "ShipAttr",
                                   "HatAttrs",
                                   "CollocationAttrs",
                                   "openEggConfig",
                                   "petEggRewardPackConfig",
                                   "roleEggRewardPackConfig",
                                   "privilegeattrs",
                                   "LuckyAtts",
                                   "speaksItemsAttrs",
                                   "speakModelLevels",
                                   "SeaCardCfg"};

// Each test starts from the whole shipped set. Packing a table again under the same name replaces
// the shipped one for that test, so the broken rows are checked against shipped neighbours: a
// reward item 77 is looked up in the shipped items unless the test packs its own.
class ShippedTablesTest : public FoundationTest {
protected:
    // RIPPLE_SOURCE gives the root of the source tree. When it is unset getenv returns null, which
    // must not reach std::string, so the path falls back to the working directory:
    // "./content/tables/items.xml".
    ShippedTablesTest() {
        const char* source = std::getenv("RIPPLE_SOURCE");
        for (const char* name : kTables) {
            std::optional<std::string> shipped =
                files::read(std::string(source ? source : ".") + "/content/tables/" + name + ".xml");
            // A missing file fails the test by name and the loop goes on, so one run lists all the
            // absent tables. A fatal ASSERT cannot be used in a constructor, hence the separate
            // test before the optional is read.
            EXPECT_TRUE(shipped) << name;
            if (shipped) packTable(name, *shipped);
        }
    }
    // Runs the check afresh over the content folder at each call, so a test can change tables or
    // files and ask again. The result is the text of all findings, empty when there are none.
    std::string check() { return content::checkAll(contentDir.path()).text(); }
};

// Comparing with the empty text, rather than a flag, makes a failure print the findings
// themselves. This is also the baseline for the other tests: with nothing replaced there is
// nothing to report.
TEST_F(ShippedTablesTest, PassTheCheck) { EXPECT_EQ(check(), ""); }

TEST_F(ShippedTablesTest, TwoSeaCardsWithOnePictureAreNamed) {
    // Cards 4000 and 4001 both use "tropical", while 4002 has a picture of its own and serves as
    // the counterexample.
    packTable("SeaCardCfg", R"(<ArrayOfSeaCardData>
  <SeaCardData><itemID>4000</itemID><Icon>tropical</Icon><Quality>2</Quality></SeaCardData>
  <SeaCardData><itemID>4001</itemID><Icon>tropical</Icon></SeaCardData>
  <SeaCardData><itemID>4002</itemID><Icon>fish</Icon></SeaCardData>
</ArrayOfSeaCardData>)");
    const std::string text = check();
    EXPECT_NE(text.find("cards 4000 and 4001 share the picture \"tropical\""), std::string::npos) << text;
    // The bare number is searched, not a whole message, so a finding of another sort about card
    // 4002 would fail here too.
    EXPECT_EQ(text.find("4002"), std::string::npos) << text;
}

// The check runs twice on the same tables: first without a folder of report materials, then with
// one that holds a single file. The second run shows that the folder's presence switches the
// material question on.
TEST_F(ShippedTablesTest, ASeaCardWhoseItemOrReportMaterialShowsAnotherPictureIsNamed) {
    packTable("items", R"(<ArrayOfItem>
  <Item><itemId>4001</itemId><name>小丑鱼</name><spriteName>sea/tropical</spriteName><tag>seacard</tag></Item>
  <Item><itemId>4002</itemId><name>沙丁鱼</name><spriteName>sea/fish</spriteName><tag>seacard</tag></Item>
  <Item><itemId>4003</itemId><name>河豚</name><spriteName>sea/puffer</spriteName><tag>seacard</tag></Item>
</ArrayOfItem>)");
    // The check puts "sea/" before a card's Icon and compares that with the item's spriteName. For
    // 4001 "sea/clownfish" meets "sea/tropical" and is named; for 4002 and 4003 both sides agree.
    packTable("SeaCardCfg", R"(<ArrayOfSeaCardData>
  <SeaCardData><itemID>4001</itemID><Icon>clownfish</Icon></SeaCardData>
  <SeaCardData><itemID>4002</itemID><Icon>fish</Icon></SeaCardData>
  <SeaCardData><itemID>4003</itemID><Icon>puffer</Icon></SeaCardData>
</ArrayOfSeaCardData>)");
    std::string text = check();
    EXPECT_NE(text.find("card 4001's item shows \"sea/tropical\" where the card shows \"sea/clownfish\""),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("4002"), std::string::npos) << text;
    EXPECT_EQ(text.find("4003"), std::string::npos) << text;  // no report materials shipped: not asked

    // With the folder in place the cards are asked for their materials. Only fish.xml is written,
    // so 4002 is satisfied and 4003, which passed a moment ago, now lacks puffer.xml.
    files::makeFolders(contentDir / "materials/SeaCardMat/sea");
    // This one is fatal because the second half means nothing without the file: 4002 would then be
    // reported for a reason that has nothing to do with the check.
    ASSERT_TRUE(files::writeAtomic(contentDir.path() + "/materials/SeaCardMat/sea/fish.xml", "<Material/>"));
    text = check();
    EXPECT_NE(text.find("card 4003 has no report material \"SeaCardMat/sea/puffer\""), std::string::npos)
        << text;
    EXPECT_EQ(text.find("4002"), std::string::npos) << text;
}

// Five tables are broken together and checked once. Messages are looked for singly, so their order
// and further findings do not matter, but the wording must match to the letter.
TEST_F(ShippedTablesTest, BrokenReferencesAreNamed) {
    // Ids 100 and 102 leave a gap at 101, and both rows claim show index 1. Role 100 lists 3
    // bonuses where two for each of 5 levels make 10, and its skill list holds 9, which is
    // unknown, but not 2, which is required.
    packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><unlockPayConfigId>1</unlockPayConfigId>
    <upgradePayConfigIDs>77</upgradePayConfigIDs><quickUpgradePayConfigId>10009</quickUpgradePayConfigId>
    <propertyInfosStr>1,2,3</propertyInfosStr><skillInfoIdsStr>9_1_5</skillInfoIdsStr></RoleAttr>
  <RoleAttr><itemID>102</itemID><showIndex>1</showIndex></RoleAttr>
</ArrayOfRoleAttr>)");
    // Skill 2 has two cooldowns where three levels need three, and it is the sole row, so skill 5
    // is reported as missing.
    packTable("skillConfig", R"(<ArrayOfSkillV2>
  <SkillV2><skillID>2</skillID><itemID>155</itemID><cdTimeStr>1,2</cdTimeStr><upCost>0_2_100,0_2_200</upCost></SkillV2>
</ArrayOfSkillV2>)");
    // Both rows carry id 1, so messages about either read "task 1": the target 20 that does not
    // fit belongs to the first, of kind 16, and the unreported kind 27 to the second.
    packTable("DailyTaskConfig", R"(<ArrayOfMainTaskModel>
  <MainTaskModel><taskId>1</taskId><taskType>16</taskType><taskTargetValue>20</taskTargetValue><taskRewardStr>77_1</taskRewardStr></MainTaskModel>
  <MainTaskModel><taskId>1</taskId><taskType>27</taskType><taskTargetValue>3</taskTargetValue><taskRewardStr>2_10</taskRewardStr></MainTaskModel>
</ArrayOfMainTaskModel>)");
    // Card 1 without a card 0 shows that ids count from 0. It has one task instead of three, and
    // the count in "2_x" is not a number.
    packTable("taskCardAttrs", R"(<ArrayOfTaskCardsItem>
  <TaskCardsItem><ID>1</ID><taskStrs>护盾_3_2</taskStrs><rewardStrs>2_x</rewardStrs></TaskCardsItem>
</ArrayOfTaskCardsItem>)");
    // Level ids have to rise from row to row; 5 followed by 3 breaks that at the second row, which
    // is the one named.
    packTable("ModelLevelRewardAttrs", R"(<ArrayOfModelLevelReward>
  <ModelLevelReward><LevelID>5</LevelID></ModelLevelReward><ModelLevelReward><LevelID>3</LevelID></ModelLevelReward>
</ArrayOfModelLevelReward>)");
    const std::string text = check();
    // On a failure the stream prints the message sought and then the whole report, so a changed
    // wording can be told from a finding that is gone.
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

TEST_F(ShippedTablesTest, BrokenGearReferencesAreNamed) {
    // The "x" is reported and then left out of the count, so strBulletType has 2 entries, not 3,
    // for 10 levels. One bonus stage for one evolution is also too few. Index 2 on the single row
    // leaves page 1 empty, and id 851 alone leaves out 850.
    packTable("equipmentattrs", R"(<ArrayOfEquipmentConfig>
  <EquipmentConfig><equipmentID>851</equipmentID><index>2</index><maxEvolution>1</maxEvolution>
    <unlockPayConfigId>77</unlockPayConfigId><strUpgradeCount>1,1,1,1,2,1,1,1,1</strUpgradeCount>
    <strBulletType>1,2,x</strBulletType><propertyInfo>3000</propertyInfo></EquipmentConfig>
</ArrayOfEquipmentConfig>)");
    packTable("BackpackAttrs", R"(<ArrayOfBackpackConfig>
  <BackpackConfig><index>1</index><itemID>599</itemID><propertyInfo>3500,99999</propertyInfo></BackpackConfig>
</ArrayOfBackpackConfig>)");
    // Both rows use item 1400 and index 1, so the companion is repeated and nothing fills page 2.
    packTable("CompanionAttr", R"(<ArrayOfCompanionConfig>
  <CompanionConfig><index>1</index><itemID>1400</itemID><skillID>77</skillID><starNumber>1,2</starNumber></CompanionConfig>
  <CompanionConfig><index>1</index><itemID>1400</itemID><skillID>1</skillID></CompanionConfig>
</ArrayOfCompanionConfig>)");
    packTable("ShipAttr", R"(<ArrayOfShipConfig>
  <ShipConfig><itemID>1301</itemID><index>1</index><propertyInfo>3700,3701</propertyInfo></ShipConfig>
</ArrayOfShipConfig>)");
    // "-1_5_40" is complete and brings weight 40. "2_300" has no weight and adds nothing, so the
    // sum stays at 40 instead of 100.
    packTable("openEggConfig",
              R"(<OpenEggConfig><roleEggItems>-1_5_40,2_300</roleEggItems></OpenEggConfig>)");
    // Three entries, of which "x_1_0" has no readable item, leave 2 of 3. Entry 77 is readable but
    // names an item that does not exist, which is a finding of its own.
    packTable("roleEggRewardPackConfig", R"(<ArrayOfEggRewardPack>
  <EggRewardPack><itemId>1</itemId><content>2_800_0,x_1_0,77_1_0</content></EggRewardPack>
</ArrayOfEggRewardPack>)");
    // "#" separates the pool's entries, and the third number of an entry is its free weight: 60 +
    // 39.5 = 99.5. The two columns after it add up to 100, so the free one alone is at fault.
    packTable("privilegeattrs", R"(<ArrayOfPrivilegeItem>
  <PrivilegeItem><ID>1</ID><infostring>2_200_60_50_50#77_1_39.5_50_50</infostring></PrivilegeItem>
</ArrayOfPrivilegeItem>)");
    packTable("speakModelLevels", R"(<ArrayOfSpeakModelLevel>
  <SpeakModelLevel><ID>2001</ID><speaks>1_9</speaks></SpeakModelLevel>
</ArrayOfSpeakModelLevel>)");
    const std::string text = check();
    for (const char* expected : {"weapon 851: pay point 77 is not in payCfg",
                                 "weapon 851: strBulletType 'x' is no number",
                                 "weapon 851: strBulletType has 2 entries for 10 levels",
                                 "the stage top 5 needs 2 deals",
                                 "weapon 851: has 1 bonus stages for 1 evolutions",
                                 "weapon 850 is missing",
                                 "page 1 is missing",
                                 "backpack 599: has no item",
                                 "backpack 599: bonus 99999 is not in additionCfg",
                                 "backpack 599: propertyInfo has 2 entries for 10 levels",
                                 "companion 1400: repeated",
                                 "companion 1400: skill 77 is not in skillConfig",
                                 "companion 1400: starNumber has 2 entries for 5 levels",
                                 "page 2 is missing",
                                 "ship 1301: propertyInfo has 2 entries for 20 levels",
                                 "ship 1300 is missing",
                                 "role egg: entry '2_300' is not ITEM_COUNT_WEIGHT",
                                 "role egg: weights sum to 40, not 100",
                                 "role egg: price '20_2000,21_10' is not SINGLE,TEN",
                                 "pack of 1: holds 2 readable entries of 3",
                                 "pack of 1: item 77 is not in items",
                                 "pool 1: item 77 is not in items",
                                 "pool 1: the free weights sum to 99.5, not 100",
                                 "dialogue 2001: line 9 is not in speaksItemsAttrs"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
