/*
 * Checks the role manager and its rows: lookups, per-level lists, skills, deals, the current and
 * the trial role, and skins. The fixture packs three roles and initializes the shared manager
 * before each test. Rows come from the table, ownership and role levels from the inventory, and
 * skill levels and the current role from the save store. Tests of a restart therefore call
 * relaunch() and then Initialize(), in that order. Tests that change a table pack it first and
 * then reload it or announce it by name.
 */
#include "meta/roles/role_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/tables/file_util.h"
#include "meta/collection/addition_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/skin.h"
#include "ui/collection/collection_fixture.h"

namespace {

/// Three roles; 101 starts its first skill at level 2, 102 lists a bad skill and skin.
constexpr const char* kRoles = R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><bloods>1,2,3,4,5</bloods>
    <upgradePayConfigIDs>11,12,13</upgradePayConfigIDs><skillInfoIdsStr>2_0_5</skillInfoIdsStr>
    <propertyInfosStr>1,2,3,4,5,6,7,8,9,10</propertyInfosStr><skinInfosStr>1</skinInfosStr></RoleAttr>
  <RoleAttr><itemID>101</itemID><showIndex>2</showIndex><skillInfoIdsStr>2_2_5,6_0_3</skillInfoIdsStr>
    <FreeRelive>1</FreeRelive><SpecialSkill>6</SpecialSkill></RoleAttr>
  <RoleAttr><itemID>102</itemID><showIndex>3</showIndex><skillInfoIdsStr>2_x_5,7_1_4</skillInfoIdsStr>
    <skinInfosStr>2,zz</skinInfosStr><upgradePayConfigIDs></upgradePayConfigIDs><SpecialSkill>?</SpecialSkill></RoleAttr>
</ArrayOfRoleAttr>)";

class RolesTest : public CollectionTest {
protected:
    RolesTest() {
        packTable("roleAttrs", kRoles);
        roles().Initialize();
    }
    RoleManager& roles() { return RoleManager::instance(); }
    // The pointer is used unchecked, so the id must have a row; getRoleAttr returns null for one
    // that has none.
    RoleAttr& row(int id) { return *roles().getRoleAttr(id); }
};

TEST_F(RolesTest, RowsAreFoundByIdNumberAndPosition) {
    EXPECT_EQ(roles().getRoleCount(), 3);
    EXPECT_EQ(roles().getRoleAttr(1)->itemID, 101) << "ids up to 99 are role numbers";
    EXPECT_EQ(roles().getRoleAttrsByItemIDByIndex(3)->itemID, 102);
    EXPECT_EQ(roles().getRolebyShowIndex(2).itemId, 101);
    // An unknown position gives an empty row with item id 0 instead of a null pointer.
    EXPECT_EQ(roles().getRolebyShowIndex(9).itemId, 0);
    LogCapture log;
    EXPECT_EQ(roles().getRoleAttr(150), nullptr);
    EXPECT_TRUE(log.contains("没有找到ID为 ： 150 的人物属性"));
    // The reverse of the short lookup above: id 102 becomes role number 2.
    EXPECT_EQ(roles().getOldRoleID(102), 2);
    EXPECT_EQ(roles().IData().size(), 3u);
}

TEST_F(RolesTest, PerLevelListsClampAndReadSafely) {
    // Blood counts levels from 0: level 4 reads the fifth entry, and level 9 is held at that last
    // one.
    for (auto [level, blood] : {std::pair{0, 1}, {4, 5}, {9, 5}}) EXPECT_EQ(row(100).getBlood(level), blood);
    // Pay ids count levels from 1, so level 3 reads the third entry, and level 7 stays on it.
    for (auto [level, pay] : {std::pair{1, 11}, {3, 13}, {7, 13}})
        EXPECT_EQ(row(100).getPayConfigIDUpgradeByLevel(level), pay) << level;
    EXPECT_EQ(row(102).getPayConfigIDUpgradeByLevel(2), 0) << "an empty pay list";
    EXPECT_EQ(row(100).getPropertyDataByLevel(1, 0), 1);
    // Each bonus takes five entries. Level 5 of bonus 1 is the tenth entry here because levels
    // count from 1, while getPropertyInfoIDByLevel on the next line counts them from 0 and reads
    // the sixth at level 0.
    EXPECT_EQ(row(100).getPropertyDataByLevel(5, 1), 10);
    EXPECT_EQ(row(100).getPropertyInfoIDByLevel(0, 1), 6);
    EXPECT_EQ(row(101).getPropertyDataByLevel(3, 0), -1) << "no bonuses listed";
    EXPECT_TRUE(row(101).BeFreeRelive());
    EXPECT_FALSE(row(100).BeFreeRelive());
    EXPECT_EQ(row(101).SpecialSkillIndex(), 6);
    EXPECT_EQ(row(102).SpecialSkillIndex(), 5) << "no number: the default special";
    // The zz is left out without losing the 2 before it.
    EXPECT_EQ(row(102).skinIds, (std::vector<int>{2}));
    EXPECT_EQ(row(101).wornSkin(), 0) << "no skins: skin 0";
    EXPECT_THROW(row(100).getPayConfigIDQuickReborn(), NotImplementedError);
}

TEST_F(RolesTest, SkillsStartAtTheirStartLevelAndBadEntriesAreLeftOut) {
    EXPECT_EQ(row(101).GetRoleSkillInfoByID(2)->GetLevel(), 2);
    // The start level is written to the save as soon as the rows load, under a key made of the
    // role id and the skill id.
    EXPECT_EQ(SaveStore::current().getInt("RoleAttrSaving_101_2_Level"), 2);
    ASSERT_EQ(row(102).skillInfos.size(), 1u) << "2_x_5 is no skill entry";
    // With the bad entry gone, skill 7 takes position 0 although it is second in the table's list.
    EXPECT_EQ(row(102).GetRolSkillInfo(0)->skillID, 7);
    EXPECT_EQ(row(102).GetRolSkillInfo(3), nullptr);

    static int announced;
    announced = 0;
    void (*onUpgrade)(const EventSender&, GameEvent&) = [](const EventSender&, GameEvent& e) {
        // Only events with item id 0 are counted, so an upgrade event for a real item would not
        // raise the total.
        announced += static_cast<ItemUpgradeEvent&>(e).itemId == 0;
    };
    GameEventDispatcher::addListener(gameEventTag<ItemUpgradeEvent>(), onUpgrade);
    // The second argument is the number of levels to add: skill 2 goes from 2 to 3.
    row(101).SetRolSkillUpLV(2, 1);
    GameEventDispatcher::removeListener(gameEventTag<ItemUpgradeEvent>(), onUpgrade);
    EXPECT_EQ(announced, 1) << "a skill level is announced with item 0";
    EXPECT_EQ(row(101).GetRoleSkillInfoByID(2)->GetLevel(), 3);

    // A saved 3 stays, a saved 1 rises to the start level.
    SaveStore::current().setInt("RoleAttrSaving_101_6_Level", 3);
    SaveStore::current().setInt("RoleAttrSaving_101_2_Level", 1);
    // Saved skill levels are read when the rows load, so values written straight to the store
    // count only after this call.
    roles().LoadRoleAttrCfg();
    EXPECT_EQ(row(101).GetRoleSkillInfoByID(6)->GetLevel(), 3);
    // The result is the higher of the saved and the start level: 1 saved against a start of 2
    // gives 2, while skill 6 with a start of 0 keeps its saved 3.
    EXPECT_EQ(row(101).GetRoleSkillInfoByID(2)->GetLevel(), 2);
}

TEST_F(RolesTest, UnlockingHoldsTheRoleOnceAndUpgradesSetTheLevel) {
    items().AddItem(102, 3);
    row(102).dealSuccess(DealReason::Unlock, 1);
    // Three copies were added above, so a deal that merely added one would leave 4.
    EXPECT_EQ(count(102), 1) << "the count becomes exactly 1";
    EXPECT_EQ(level(102), 1);
    row(102).dealSuccess(DealReason::Upgrade, 4);
    EXPECT_EQ(level(102), 4);
    // Any amount passed with this reason is ignored: the level stays at 4 and does not become 5.
    row(102).dealSuccess(DealReason::Other, 5);
    EXPECT_EQ(level(102), 4);
    EXPECT_TRUE(row(102).isGet());
    EXPECT_FALSE(row(101).isGet());
}

// A deal grants, once, the free item that a bonus of the new level names: role 100's level 1 reads
// bonus 1 (first) and bonus 6 (second); only bonus 1 names one.
TEST_F(RolesTest, ADealGrantsTheFreeItemOfItsLevelsBonusOnce) {
    packTable("additionCfg", R"(<ArrayOfAdditionItem>
  <AdditionItem><id>1</id><freeItemID>2</freeItemID></AdditionItem>
  <AdditionItem><id>6</id></AdditionItem></ArrayOfAdditionItem>)");
    // The bonuses are held by a manager of their own, so a newly packed table has no effect until
    // it is announced.
    AdditionManager::instance().OnCfgUpgradeResult("additionCfg");
    row(100).dealSuccess(DealReason::Unlock, 1);
    EXPECT_EQ(count(2), 1);
    // An unlock and an upgrade both lead to level 1 again and so to the same bonus; the count
    // stays at 1 because item 2 is already held.
    row(100).dealSuccess(DealReason::Unlock, 1);
    row(100).dealSuccess(DealReason::Upgrade, 1);
    EXPECT_EQ(count(2), 1) << "an owned free item is not granted again";
    row(100).dealSuccess(DealReason::Other, 1);
    EXPECT_EQ(count(2), 1);
    // The addition manager is shared and outlives this test, so its table is packed empty and
    // announced again at the end.
    packTable("additionCfg", "");
    AdditionManager::instance().OnCfgUpgradeResult("additionCfg");
}

TEST_F(RolesTest, TheCurrentRoleSurvivesRestartsAndFallsBackWhenItsRowIsGone) {
    EXPECT_EQ(roles().curRoleID(), 100);
    roles().setCurRoleID(102);
    relaunch();
    roles().Initialize();
    EXPECT_EQ(roles().curRoleID(), 102);
    // The id is written straight to the store and no Initialize follows, so the fallback to the
    // starting role happens when the current role is read.
    SaveStore::current().setInt("SaveCurRoleID", 117);
    EXPECT_EQ(roles().curRoleID(), 100) << "a role without a row";
}

TEST_F(RolesTest, ATrialEndsWithThePreviousRoleAtTheNextStart) {
    roles().setCurRoleID(102);
    // Starting a trial makes 101 the current role and remembers 102, the role to return to.
    roles().SetTryRoleID(101);
    EXPECT_EQ(roles().curRoleID(), 101);
    EXPECT_TRUE(roles().CheckHasTryRole());
    relaunch();
    // This is what ends the trial: it brings back the remembered role and clears the trial marker.
    roles().Initialize();
    EXPECT_EQ(roles().curRoleID(), 102);
    EXPECT_FALSE(roles().CheckHasTryRole());

    // No role remembered: the starting role.
    roles().setTryRoleId(101);
    // 0 stands for no remembered role, a state that SetTryRoleID would not leave here because a
    // role is current. The reset then falls back to 100 and clears the trial id.
    roles().setTryLastRoleId(0);
    roles().ResetTryRole();
    EXPECT_EQ(roles().curRoleID(), 100);
    EXPECT_EQ(roles().TryRoleId(), 0);
}

TEST_F(RolesTest, RunValuesOfTheCurrentRole) {
    EXPECT_FLOAT_EQ(roles().PlayerRideSharkTimeAdd(), 0);
    roles().setCurRoleID(101);
    EXPECT_FLOAT_EQ(roles().PlayerRideSharkTimeAdd(), 0.3f);
    items().UpgradeItemTo(101, 3);
    EXPECT_EQ(roles().getRedPaperAbility(), 15);
    // Role 101 has FreeRelive set in its row, yet the answer is still false when no interface is
    // there to ask.
    EXPECT_FALSE(roles().PlayerResurrectAdd(0)) << "no interface, no free resurrection";
}

TEST_F(RolesTest, OwnershipQueries) {
    EXPECT_FALSE(roles().isAllRoleGot());
    items().AddItem(100, 1);  // the starting role, so the draw is among the two others whatever the seed
    const int drawn = roles().getUnlockRoleID();  // one draw: two would be two different rolls
    EXPECT_TRUE(drawn == 101 || drawn == 102) << drawn;
    roles().UnlockAllRole();
    EXPECT_TRUE(roles().isAllRoleGot());
    EXPECT_EQ(level(101), 1);
    EXPECT_TRUE(roles().isAllStarPackage());
    EXPECT_EQ(roles().getAllStarCount(), 3);
    EXPECT_NE(roles().getUnlockRoleID(), roles().curRoleID()) << "another owned role";

    int index = -1;
    // A skin's item id is 900 plus the skin id: 902 is skin 2, the first that role 102 lists, so
    // index becomes 0. Nobody lists skin 5, so 905 gives -1.
    EXPECT_EQ(roles().findSkinOwner(902, index), 102);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(roles().findSkinOwner(905, index), -1);
    EXPECT_FALSE(roles().isAllSkinGot(100));
    // Role 100 lists skin 1 alone, so holding item 901 completes its set.
    items().AddItem(901, 1);
    EXPECT_TRUE(roles().isAllSkinGot(100));
}

TEST_F(RolesTest, AnEmptyTableKeepsTheRowsAndAReloadReplacesThem) {
    LogCapture log;
    // The three failures differ: a valid list without rows, a document cut off in the middle and
    // an id that is not a number. Each must leave the three loaded roles in place, since the game
    // cannot go on without any.
    for (const char* broken :
         {"<ArrayOfRoleAttr/>", "<ArrayOfRoleAttr><RoleAttr><itemID>10",
          "<ArrayOfRoleAttr><RoleAttr><itemID>x</itemID></RoleAttr></ArrayOfRoleAttr>"}) {
        packTable("roleAttrs", broken);
        roles().OnCfgUpdateResult("roleAttrs");
        EXPECT_EQ(roles().getRoleCount(), 3) << broken;
    }
    EXPECT_TRUE(log.contains("加载人物配置文件出错"));

    packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>2</showIndex></RoleAttr>
  <RoleAttr><itemID>103</itemID><showIndex>1</showIndex></RoleAttr>
  <RoleAttr><itemID>103</itemID><showIndex>3</showIndex></RoleAttr>
</ArrayOfRoleAttr>)");
    // The new table is already packed, so a count still at 3 shows that the name is compared
    // before anything is loaded.
    roles().OnCfgUpdateResult("skinAttrs");
    EXPECT_EQ(roles().getRoleCount(), 3) << "another table's name changes nothing";
    roles().OnCfgUpdateResult("roleAttrs");
    EXPECT_EQ(roles().getRoleCount(), 2) << "the repeated 103 is left out";
    // Positions follow showIndex and not the table's order. The count of 2 and this position also
    // show that the first row of 103 was kept, the one with showIndex 1.
    EXPECT_EQ(roles().getRoleAttrsByItemIDByIndex(1)->itemID, 103);
    EXPECT_TRUE(log.contains("roleAttrs: 103 repeated"));
}

}  // namespace

namespace {

TEST_F(RolesTest, BuyingAndUpgradingThroughPayPointsLastsThroughARestart) {
    packTable("payCfg", R"(<ArrayOfPayConfigItem>
  <PayConfigItem><id>10100</id><priceInCoin>1500</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
  <PayConfigItem><id>10101</id><priceInCoin>400</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
</ArrayOfPayConfigItem>)");
    packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex></RoleAttr>
  <RoleAttr><itemID>101</itemID><showIndex>2</showIndex><unlockPayConfigId>10100</unlockPayConfigId>
    <upgradePayConfigIDs>10101</upgradePayConfigIDs></RoleAttr>
</ArrayOfRoleAttr>)");
    // Prices are held by a table of their own and must be reloaded separately from the role rows
    // that refer to them.
    PayConfigTable::reload();
    roles().LoadRoleAttrCfg();
    // Payment state is shared between tests, so it is reset before the first deal and again at the
    // end.
    GameHelper::resetPayment();

    std::vector<bool> answers;
    auto answer = [&](bool ok) { answers.push_back(ok); };
    items().AddItem(2, 1000);
    GameHelper::dealPay(roles().getRoleAttr(101), DealReason::Intelligent, PayPosCustom::选人界面, answer);
    // A deal that cannot be paid takes no coins and does not call answer, which is why the list
    // further down holds two entries after three deals.
    EXPECT_FALSE(roles().getRoleAttr(101)->isGet()) << "1000 coins do not buy a role of 1500";
    EXPECT_EQ(count(2), 1000);
    items().AddItem(2, 1000);
    // The same reason serves both deals. The first finds the role not owned and unlocks it at
    // level 1 for 1500, the second finds it owned and raises it to level 2 for 400, so 2000 coins
    // end at 100.
    GameHelper::dealPay(roles().getRoleAttr(101), DealReason::Intelligent, PayPosCustom::选人界面, answer);
    GameHelper::dealPay(roles().getRoleAttr(101), DealReason::Intelligent, PayPosCustom::选人界面, answer);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));

    relaunch();
    roles().Initialize();
    EXPECT_TRUE(roles().getRoleAttr(101)->isGet());
    EXPECT_EQ(level(101), 2);
    EXPECT_EQ(count(2), 100);
    GameHelper::resetPayment();
}

}  // namespace

TEST_F(RolesTest, ADefaultSkinIsGrantedOnceAndOthersAreNot) {
    packTable("skinAttrs", R"(<ArrayOfSkin>
  <Skin><id>1</id><skinIndexForRole>0</skinIndexForRole><isDefault>1</isDefault><gradeSpriteName>grade_S</gradeSpriteName></Skin>
  <Skin><id>2</id><unlockPayItemId>40</unlockPayItemId></Skin></ArrayOfSkin>)");
    std::vector<Skin> skins;
    // The skins are read straight into a local list, so Init runs only where the loop below calls
    // it.
    FileUtil::loadConfig(RoleManager::Role_Skin_File_Name, skins);
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0].gradeSpriteName, "grade_S");
    EXPECT_EQ(skins[1].gradeSpriteName, "grade_A");
    LogCapture log;
    // The second round calls Init on skins whose state is already in the inventory, as a later
    // start of the game would.
    for (int run = 0; run < 2; ++run)
        for (Skin& skin : skins) skin.Init();
    EXPECT_EQ(count(901), 1) << "owned after the first, not added again";
    EXPECT_EQ(count(902), 0);
    EXPECT_TRUE(log.contains("is Default : 1"));
    EXPECT_FALSE(log.contains("is Default : 2"));
    EXPECT_EQ(OnRoleSkinChangeEvent(101, 1, 2)._TAG, "OnRoleSkinChangeEvent");
    EXPECT_EQ(OnRoleModelDownloadedEvent(101)._TAG, "OnRoleModelDownloadedEvent");
}
