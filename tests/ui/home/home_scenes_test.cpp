/*
 * Exercises the home data manager from a first launch to the last unlocked home, then the building
 * page, the room display and the content check that work with the same kind of home table.
 * HomeTest packs its table before it creates the manager, and a relaunch replaces that manager, so
 * progress seen afterwards must have come from the save. BuildPageTest wires a panel by hand over
 * the same manager; a click there and a direct SetBuide call move the same build count. The
 * content tests write small files into the fixture's content folder and search the report for
 * expected phrases.
 */
#include "ui/home/scene_data_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "ui/collection/role_stage/ui_role_model.h"
#include "ui/front/data_controller.h"
#include "ui/home/build_scene_model_manager.h"
#include "ui/home/scene_build_panel.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/prices/payment_manager.h"

namespace {

// Three homes: the first has a group of two coin builds and a group of one
// diamond build; the others one build each. The last names itself.
constexpr const char* kHomes = R"(<ArrayOfSceneAttr>
  <SceneAttr><sceneName>木筏屋</sceneName><sceneID>5001</sceneID><unlockTyRoleID>101</unlockTyRoleID><unlockTySceneID>5002</unlockTySceneID><LinkRoleID>100</LinkRoleID>
    <sceneBuildList>
      <SceneBuildData><buildDataList>
        <BuildData><buildCost><itemID>2</itemID><count>300</count></buildCost></BuildData>
        <BuildData><buildCost><itemID>2</itemID><count>500</count></buildCost></BuildData>
      </buildDataList></SceneBuildData>
      <SceneBuildData><buildDataList>
        <BuildData><buildCost><itemID>1</itemID><count>10</count></buildCost></BuildData>
      </buildDataList></SceneBuildData>
    </sceneBuildList></SceneAttr>
  <SceneAttr><sceneName>荷叶亭</sceneName><sceneID>5002</sceneID><unlockTyRoleID>102</unlockTyRoleID><unlockTySceneID>5003</unlockTySceneID><LinkRoleID>101</LinkRoleID>
    <sceneBuildList><SceneBuildData><buildDataList>
      <BuildData><buildCost><itemID>2</itemID><count>100</count></buildCost></BuildData>
    </buildDataList></SceneBuildData></sceneBuildList></SceneAttr>
  <SceneAttr><sceneName>悬崖工坊</sceneName><sceneID>5003</sceneID><unlockTyRoleID>102</unlockTyRoleID><unlockTySceneID>5003</unlockTySceneID><LinkRoleID>102</LinkRoleID>
    <sceneBuildList><SceneBuildData><buildDataList>
      <BuildData><buildCost><itemID>1</itemID><count>50</count></buildCost></BuildData>
    </buildDataList></SceneBuildData></sceneBuildList></SceneAttr>
</ArrayOfSceneAttr>)";

// Homes are items too: the item count of a home's id says whether the player owns it, so
// count(5001) and count(101) check a home and a role in the same way.
class HomeTest : public MetaTest {
protected:
    HomeTest() {
        // The table has to be packed before start() makes the manager. A test that packs another
        // table later must call relaunchHomes() for it to take effect.
        packTable("SceneAttrs", kHomes);
        SceneObject::create("Payments").addComponent<PaymentManager>();
        start();
    }
    void start() { homes = &SceneObject::create("Homes").addComponent<SceneDataManager>(); }
    // The old manager is destroyed before the relaunch and start() then points homes at the new
    // one. A reference taken from the old manager, such as a home's attributes, must not be used
    // after this call.
    void relaunchHomes() {
        destroyImmediate(homes->object());
        relaunch();
        start();
    }
    // Reads the count the manager holds in memory, not the save, so after a relaunch it shows what
    // was loaded. The scene must be in the table and the group, counted from 0, must exist, since
    // neither is checked here.
    int built(int scene, int group) { return homes->GetScreenAttr(scene)->sceneBuildList[group].buildIndex; }
    SceneDataManager* homes = nullptr;
};

TEST_F(HomeTest, AFreshGameOwnsTheFirstHomeOnly) {
    EXPECT_EQ(count(5001), 1);
    // These are positions in the table, not ids: 0 stands for home 5001.
    EXPECT_EQ(homes->GetUnlockSceneIDIndex(), std::vector<int>{0});
    EXPECT_FALSE(homes->CheckHasScreen(5002));
    EXPECT_EQ(homes->CurScreenID(), 0);
    EXPECT_EQ(homes->CurSceneIndex(), 0) << "no home has id 0";
    homes->SelectScene(5003);
    EXPECT_EQ(homes->CurSceneIndex(), 2);
    // GetSelectScene counts from 1 while CurSceneIndex counts from 0, so home 5003 is 3 here and 2
    // above. An id that is not in the table, like 42, falls back to the first home, 1.
    EXPECT_EQ(homes->GetSelectScene(5003), 3);
    EXPECT_EQ(homes->GetSelectScene(42), 1);
    relaunchHomes();
    EXPECT_EQ(count(5001), 1) << "granted once";
}

TEST_F(HomeTest, BuildsGoInOrderArePaidAndKeptThroughARestart) {
    // 350 coins pay the first build of 300 and leave 50, too few for the second at 500.
    items().AddItem(2, 350);
    LogCapture log;
    // The last argument makes a build free when true; false charges the price in the table.
    EXPECT_TRUE(homes->SetBuide(5001, 0, 0, false));
    EXPECT_EQ(count(2), 50);
    EXPECT_TRUE(log.contains("消耗   金币    -300    建造"));
    EXPECT_FALSE(homes->SetBuide(5001, 0, 1, false)) << "500 coins short";
    EXPECT_EQ(built(5001, 0), 1);
    EXPECT_EQ(count(2), 50);
    // A finished build raises the bonus by one, and the refused one above adds nothing.
    EXPECT_EQ(SceneDataManager::ScoreAddRate(), 1);

    relaunchHomes();
    EXPECT_EQ(built(5001, 0), 1);
    items().AddItem(2, 500);
    // One build is already stored, yet index 0 is passed and the second build goes up: the stored
    // count decides what comes next, not this argument. The 550 coins now held cover its price of
    // 500.
    EXPECT_TRUE(homes->SetBuide(5001, 0, 0, false));
    // Both refusals are asked for as free builds, so a lack of coins cannot be what stops them.
    EXPECT_FALSE(homes->SetBuide(5001, 0, 0, true)) << "the group is built";
    EXPECT_FALSE(homes->SetBuide(5001, 7, 0, true)) << "no such group";
    EXPECT_EQ(SceneDataManager::ScoreAddRate(), 2);
    // The diamond group of home 5001 is still unbuilt, so the home is not finished and the next
    // one is not granted.
    EXPECT_FALSE(homes->CheckHasScreen(5002));
}

TEST_F(HomeTest, AnUpdatedTableWithIdsAtTheLargestIntOrANegativePriceLeavesThoseHomesOut) {
    std::string table = kHomes;
    const auto replace = [&table](const std::string& from, const std::string& to) {
        // Swaps the first match only. The searched text must be in the table, because
        // std::string::replace throws when find returns npos.
        table.replace(table.find(from), from.size(), to);
    };
    // The tags in the search text keep the swap to the home's own id; the 5002 that home 5001
    // names as its next home stays, and that home must still load.
    replace("<sceneID>5002</sceneID>", "<sceneID>2147483647</sceneID>");
    // With its tags the text matches the price of 50 in home 5003 and not the 500 in home 5001.
    replace("<count>50</count>", "<count>-50</count>");
    packTable("SceneAttrs", table);
    LogCapture log;
    relaunchHomes();
    // One bad entry costs that home alone: of three homes two are dropped and the sound one
    // remains.
    ASSERT_EQ(homes->sceneAttrs.size(), 1u);
    EXPECT_EQ(homes->sceneAttrs.front().sceneID, 5001);
    EXPECT_TRUE(
        log.contains("SceneAttrs: home 2147483647 names an id or a price out of range; it is left out"));
    EXPECT_TRUE(log.contains("SceneAttrs: home 5003"));
}

TEST_F(HomeTest, AStoredScoreBonusAtEitherLimitReadsWithinItsRangeAndABuildKeepsItThere) {
    // The largest int must read as kMostScoreAddRate and the smallest as 0, through both classes
    // that offer the bonus.
    for (int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SaveStore::current().setInt(SceneDataManager::kScoreAddRateKey, stored);
        const int held = stored > 0 ? SceneDataManager::kMostScoreAddRate : 0;
        EXPECT_EQ(SceneDataManager::ScoreAddRate(), held) << stored;
        EXPECT_EQ(DataController::ScoreAddRate(), held) << stored;
    }
    // The loop ended with the smallest int in the save, so the largest is stored again. Adding one
    // to it unclamped would overflow; the build has to write back the upper limit instead.
    SaveStore::current().setInt(SceneDataManager::kScoreAddRateKey, std::numeric_limits<int>::max());
    EXPECT_TRUE(homes->SetBuide(5001, 0, 0, true));
    EXPECT_EQ(SaveStore::current().getInt(SceneDataManager::kScoreAddRateKey),
              SceneDataManager::kMostScoreAddRate);
}

TEST_F(HomeTest, FinishingAHomeGrantsTheNextRoleAndHomeOnce) {
    // These two free builds complete the first group. The home still lacks its second group, which
    // the build below supplies.
    homes->SetBuide(5001, 0, 0, true);
    homes->SetBuide(5001, 0, 0, true);
    LogCapture log;
    EXPECT_TRUE(homes->SetBuide(5001, 1, 0, true));
    EXPECT_TRUE(log.contains("消耗   钻石    -10    建造")) << "a free build reports too";
    // unlockScreenID holds the home that the latest build unlocked, and 0 when it unlocked none.
    EXPECT_EQ(homes->unlockScreenID, 5002);
    EXPECT_EQ(count(5002), 1);
    EXPECT_EQ(count(101), 1);

    // Home 5002 has a single build, so this one call finishes it and grants role 102 and home
    // 5003.
    EXPECT_TRUE(homes->SetBuide(5002, 0, 0, true));
    EXPECT_EQ(homes->unlockScreenID, 5003);
    EXPECT_EQ(count(101), 1) << "the finished first home grants nothing again";
    EXPECT_EQ(count(102), 1);
    // Home 5003 names itself as the next home and role 102 as its reward. Both are owned by now,
    // so nothing is granted and the role count stays at 1.
    EXPECT_TRUE(homes->SetBuide(5003, 0, 0, true));
    EXPECT_EQ(homes->unlockScreenID, 0) << "the last home names itself";
    EXPECT_EQ(count(102), 1);
    EXPECT_EQ(homes->GetUnlockSceneIDIndex(), (std::vector<int>{0, 1, 2}));
}

TEST_F(HomeTest, AGarbledStoredCountStaysWithinItsGroup) {
    // The key is made of the home id and the group index. Both values are written before the
    // relaunch because the manager reads the counts when it loads.
    SaveStore::current().setInt("SceneDataSave5001_0_BuildIndex", 9);
    SaveStore::current().setInt("SceneDataSave5002_0_BuildIndex", -3);
    LogCapture log;
    relaunchHomes();
    // Group 0 of home 5001 has two builds, so 9 comes down to 2; in home 5002 the -3 comes up to
    // 0.
    EXPECT_EQ(built(5001, 0), 2);
    EXPECT_EQ(built(5002, 0), 0);
    EXPECT_TRUE(log.contains("lies outside the group"));
}

}  // namespace

// ---------------------------------------------------------------- the building page

namespace {

// Starts with one row holding one slot. The page clones what a home needs beyond that, so the
// tests also cover how rows and slots grow.
class BuildPageTest : public HomeTest {
protected:
    BuildPageTest() {
        SceneObject& root = SceneObject::create("SceneBuildPanel_new");
        SceneObject& row = SceneObject::create("Row", &root);
        SceneObject& slot = SceneObject::create("Slot", &row);
        BuildShowUI& first = slot.addComponent<BuildShowUI>();
        // The slot needs its three parts before the page refreshes, since the tests read from them
        // whether a thing is built, locked or next.
        for (auto* part : {&first.hasBuild, &first.limitBuild, &first.btnBuild})
            *part = &SceneObject::create("Part", &slot);
        row.addComponent<BuildGroupShowUI>().buidlList = {&first};
        top = &SceneObject::create("Top", &root);
        panel = &root.addComponent<SceneBuildPanel>();
        panel->m_objectTop = top;
        panel->m_objectBottom = &SceneObject::create("Bottom", &root);
        panel->buildGroupList = {row.getComponent<BuildGroupShowUI>()};
    }
    // Reports each slot's own active flag, whatever its row's state: a slot in a hidden row can
    // still read true. A row that does not exist throws through at().
    std::vector<bool> slotsShown(size_t row) {
        std::vector<bool> shown;
        for (const auto& slot : panel->buildGroupList.at(row)->buidlList)
            shown.push_back(slot->object().activeSelf());
        return shown;
    }
    bool rowShown(size_t row) { return panel->buildGroupList.at(row)->object().activeSelf(); }
    BuildShowUI& slot(size_t row, size_t n) { return *panel->buildGroupList.at(row)->buidlList.at(n); }
    SceneObject* top = nullptr;
    SceneBuildPanel* panel = nullptr;
};

TEST_F(BuildPageTest, RowsAndSlotsFollowTheShownHomeAndSurplusOnesHide) {
    panel->m_SceneId = 5001;
    panel->Refresh();
    // Home 5001 has two groups and the page began with one row.
    ASSERT_EQ(panel->buildGroupList.size(), 2u) << "a row per group, cloned from the first";
    EXPECT_EQ(slotsShown(0), (std::vector<bool>{true, true}));
    EXPECT_EQ(slotsShown(1), (std::vector<bool>{true, false})) << "the clone carries row 0's two slots";

    panel->m_SceneId = 5002;
    panel->Refresh();
    EXPECT_TRUE(rowShown(0));
    // The second row is hidden, not removed, so it can still be looked up here and is used again
    // when home 5001 returns.
    EXPECT_FALSE(rowShown(1)) << "home 5002 has one group";
    EXPECT_EQ(slotsShown(0), (std::vector<bool>{true, false}));

    panel->m_SceneId = 4242;
    panel->Refresh();
    EXPECT_FALSE(rowShown(0)) << "an unknown home shows no rows";

    panel->m_SceneId = 5001;
    panel->Refresh();
    EXPECT_TRUE(rowShown(1));
    EXPECT_EQ(slotsShown(0), (std::vector<bool>{true, true})) << "shown again when needed";
}

TEST_F(BuildPageTest, OnlyTheNextThingCarriesTheBuildButtonAndABuildPaysOnce) {
    // Exactly the price of the first build, so the click leaves 0 coins and the second build
    // cannot be paid.
    items().AddItem(2, 300);
    panel->m_SceneId = 5001;
    panel->Refresh();
    EXPECT_TRUE(slot(0, 0).btnBuild->activeSelf());
    EXPECT_FALSE(slot(0, 1).btnBuild->activeSelf());
    EXPECT_TRUE(slot(0, 1).limitBuild->activeSelf());

    // There is no room manager in this test, so the build is finished when the click returns and
    // no world step is needed.
    slot(0, 0).OnClickToBuild();
    EXPECT_EQ(count(2), 0);
    EXPECT_EQ(built(5001, 0), 1);
    EXPECT_TRUE(slot(0, 0).hasBuild->activeSelf()) << "the page refreshes with the saved progress";
    EXPECT_FALSE(slot(0, 0).btnBuild->activeSelf());
    EXPECT_TRUE(slot(0, 1).btnBuild->activeSelf());

    slot(0, 1).OnClickToBuild();
    EXPECT_EQ(built(5001, 0), 1) << "500 coins short: nothing built";
    EXPECT_FALSE(panel->buildGroupList.at(1)->buidlList.empty());
    EXPECT_FALSE(homes->SetBuide(5001, 7, 0, true)) << "a group the home lacks";
    EXPECT_FALSE(homes->SetBuide(4242, 0, 0, true)) << "a home not listed";
}

TEST_F(BuildPageTest, ClosingIsRefusedWhileTheRoomPlaysABuild) {
    BuildSceneModelManager& rooms = SceneObject::create("Rooms").addComponent<BuildSceneModelManager>();
    items().AddItem(2, 300);
    panel->m_SceneId = 5001;
    panel->Refresh();
    // Set by hand to stand for a build in progress; OnClose must then leave the page active.
    rooms.beBuildingRoomAni = true;
    panel->OnClose();
    EXPECT_TRUE(panel->object().activeSelf());
    rooms.beBuildingRoomAni = false;
    // Without a role to hammer, the room reports both steps at once: nothing waits.
    panel->SetStartBuild(0, 0, false);
    EXPECT_FALSE(rooms.beBuildingRoomAni);
    EXPECT_EQ(built(5001, 0), 1);
}

// A builder whose clip never reports (cut short, or the builder taken away)
// must not hold the page: it slid out for the build and refuses back until it ends.
TEST_F(BuildPageTest, ABuildWhoseClipNeverReportsStillEndsAndTheRoomsGoingAwayEndItAtOnce) {
    BuildSceneModelManager& rooms = SceneObject::create("Rooms").addComponent<BuildSceneModelManager>();
    SceneObject& stand = SceneObject::create("Role");
    UIRoleModel& role = stand.addComponent<UIRoleModel>();
    role.m_model = &SceneObject::create("Figure", &stand);  // a figure with no clip: no report comes
    rooms.roleModel = &role;
    // Enough for both builds of the first group, 300 and 500, so neither start below can fail for
    // lack of coins.
    items().AddItem(2, 2000);
    panel->m_SceneId = 5001;
    panel->Refresh();

    panel->SetStartBuild(0, 0, false);
    ASSERT_TRUE(rooms.beBuildingRoomAni);
    // Runs one second of world time in fixed steps. The build has to last longer than this and end
    // within the three further seconds below, so its time limit lies between one and four seconds.
    for (int i = 0; i < static_cast<int>(1 / Time::kStep); ++i) world.step();
    EXPECT_TRUE(rooms.beBuildingRoomAni) << "a second in, the clip may still report";
    panel->OnClose();
    EXPECT_TRUE(panel->object().activeSelf());
    for (int i = 0; i < static_cast<int>(3 / Time::kStep); ++i) world.step();
    EXPECT_FALSE(rooms.beBuildingRoomAni) << "the build ends by itself";

    panel->SetStartBuild(0, 1, false);
    ASSERT_TRUE(rooms.beBuildingRoomAni);
    // No step follows: Hide itself has to clear the flag, not a later update.
    rooms.Hide();
    EXPECT_FALSE(rooms.beBuildingRoomAni) << "the rooms hidden mid-build end it now";
    // Both builds count although neither clip reported, so a cut animation costs the player no
    // progress.
    EXPECT_EQ(built(5001, 0), 2);
}

}  // namespace

namespace {

TEST_F(HomeTest, TheContentCheckAsksTheBuildClipForBothSteps) {
    files::makeFolders(contentDir / "animation");
    const std::string clips = contentDir.path() + "/animation/runner.clips";
    // Replaces the clip file with the given text and returns the report of the whole content
    // check. The report can hold lines about other content, so the tests look for phrases and do
    // not compare it in full.
    const auto check = [&](const char* text) {
        EXPECT_TRUE(files::writeAtomic(clips, text));
        return content::checkAll(contentDir.path()).text();
    };
    // The Idle clip carries the event, but without a clip named Build that does not help.
    EXPECT_NE(check("clip Idle 1 loop\n  event 0.5 CallBuildAniEvent 0\n").find("no Build clip"),
              std::string::npos);
    // Build reports step 0 and Walk reports step 1. Only step 1 may be named as missing.
    std::string text = check(
        "clip Build 1 loop\n  event 0.5 CallBuildAniEvent 0\nclip Walk 1\n"
        "  event 0.9 CallBuildAniEvent 1\n");
    EXPECT_NE(text.find("never reports CallBuildAniEvent 1"), std::string::npos)
        << "another clip's event counts not";
    EXPECT_EQ(text.find("CallBuildAniEvent 0"), std::string::npos) << text;
    text = check("clip Build 1 loop\n  event 0.5 CallBuildAniEvent 0\n  event 0.9 CallBuildAniEvent 1\n");
    EXPECT_EQ(text.find("Build"), std::string::npos) << text;
}

}  // namespace

namespace {

TEST_F(HomeTest, ARoomShowsWhatIsBuiltAndTheNextThingAndHidesTheRestBehindTheirPlaceholders) {
    BuildRoomUI group;
    for (int i = 0; i < 3; ++i)
        group.buildInfoList.push_back(
            {&SceneObject::create("Thing"), &SceneObject::create("Placeholder"), nullptr});
    // With one thing built, index 0 is standing and index 1 is next, so both show; index 2 waits
    // behind its placeholder.
    group.Refresh(1);
    std::vector<bool> things, placeholders;
    for (const BuildItemUI& item : group.buildInfoList) {
        things.push_back(item.buildItem->activeSelf());
        placeholders.push_back(item.shadeObj->activeSelf());
    }
    EXPECT_EQ(things, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(placeholders, (std::vector<bool>{false, false, true}));
}

}  // namespace

namespace {

TEST_F(HomeTest, TheContentCheckAsksForEveryPictureOfAHomeAndItsThings) {
    // hut_bed_ is the start of a picture name. The check adds 1, 2 and 3 to it, so this home needs
    // hut and three bed pictures.
    packTable("SceneAttrs",
              R"(<ArrayOfSceneAttr><SceneAttr><sceneID>5001</sceneID><screenIcon>hut</screenIcon>
      <sceneBuildList><SceneBuildData><buildDataList><BuildData><buildIcon>hut_bed_</buildIcon></BuildData>
      </buildDataList></SceneBuildData></sceneBuildList></SceneAttr></ArrayOfSceneAttr>)");
    files::makeFolders(contentDir / "templates/UI/Atals");
    files::makeFolders(contentDir / "sprites");
    // A picture has to pass two places: the first argument fills the atlas map's sprite list, the
    // second the atlas file that defines the sprites.
    const auto check = [&](const char* mapped, const char* atlas) {
        EXPECT_TRUE(files::writeAtomic(
            contentDir.path() + "/templates/UI/Atals/Home.xml",
            fmt::format(R"(<Object name="HomeAtlas"><AtlasMap mAtalsName="Home" spriteList="{}"/></Object>)",
                        mapped)));
        EXPECT_TRUE(files::writeAtomic(contentDir.path() + "/sprites/home.atlas", atlas));
        return content::checkAll(contentDir.path()).text();
    };
    // Bed 3 is missing from the map, bed 2 is mapped but has no sprite, and bed 1 is in both, so
    // the report must name the first two and not the third.
    std::string text = check("home/hut;home/hut_bed_1;home/hut_bed_2",
                             "model home/hut models/hut.glb\nmodel home/hut_bed_1 models/bed.glb\n");
    EXPECT_NE(text.find("home 5001: hut_bed_3 is not in the Home atlas map"), std::string::npos) << text;
    EXPECT_NE(text.find("home 5001: no sprite home/hut_bed_2 for hut_bed_2"), std::string::npos) << text;
    EXPECT_EQ(text.find("hut_bed_1"), std::string::npos) << text;
    // Everything is present now. The comment line and the look settings in the atlas must not hide
    // a sprite from the check.
    text = check(
        "home/hut;home/hut_bed_1;home/hut_bed_2;home/hut_bed_3",
        "model home/hut models/hut.glb\n# the three looks of the bed\nmodel home/hut_bed_1 models/bed.glb\n"
        "model home/hut_bed_2 models/bed.glb look=ghost\nmodel home/hut_bed_3 models/bed.glb look=grey\n");
    EXPECT_EQ(text.find("Home atlas map"), std::string::npos) << text;
    EXPECT_EQ(text.find("no sprite"), std::string::npos) << text;
}

}  // namespace
