// The screens' root and their door to the run: first-run items, the loadout,
// price and reward texts, the resurrection price, the mute flag, run values
// and the loading panel's bar.
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/templates.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "foundation/items/pay_config_item.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "front_fixture.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/item_data.h"
#include "meta/fishing/ship_manager.h"
#include "meta/levels/model_level_interface.h"
#include "ui/collection/role_stage/ui_role_model.h"
#include "ui/front/data_controller.h"
#include "ui/front/enter_game_controller.h"
#include "ui/front/enter_game_event.h"
#include "ui/front/enter_game_panel.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/load_game_scene_ui.h"
#include "ui/front/select_model_ui.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/bars/game_run_equipment_ui.h"
#include "ui/hud/item_drop_mgr.h"
#include "ui/levels/level_model_interface.h"

namespace {

/// The run's side of the contract, as far as these tests ask it.
class FakeRun : public TestUIInterface {
public:
    bool doubleCoin = false;
    int coinsAdded = 0;
    float assetPercent = 0;
    bool isDoubleCoin() override { return doubleCoin; }
    // Sums exactly what it is given, so any doubling seen in a test was done by the caller.
    void addCoin(int num) override { coinsAdded += num; }
    float getLoadAssetPercent() override { return assetPercent; }
};

class FrontRootTest : public FrontTest {
protected:
    // The test and the facade share one FakeRun, so a value changed through `run` is what the
    // facade reads next.
    FrontRootTest() {
        GameDataManager::Initialize();
        facade = &SceneObject::create("Front").addComponent<KqUIInterface>();
        run = std::make_shared<FakeRun>();
        facade->SetUIInterface(run);
    }

    KqUIInterface* facade = nullptr;
    std::shared_ptr<FakeRun> run;
};

}  // namespace

TEST_F(FrontRootTest, FirstStartGrantsTheFirstRoleShipAndCurrenciesOnce) {
    DataController::initItemCount();
    EXPECT_EQ(count(1300), 1);
    EXPECT_EQ(count(100), 1);
    EXPECT_EQ(items->GetItem(100).Level(), 1);
    EXPECT_EQ(count(2), 2000);
    EXPECT_EQ(count(1), 20);

    // A later start with the ship gone: the ship comes back, nothing else.
    own(1300, 0);
    DataController::initItemCount();
    EXPECT_EQ(count(1300), 1);
    EXPECT_EQ(count(100), 1);
    EXPECT_EQ(count(2), 2000);
    EXPECT_EQ(count(1), 20);
}

TEST_F(FrontRootTest, CreationStoresTheSettingsVersion) {
    SceneObject::create("Root").addComponent<DataController>();
    EXPECT_EQ(PlayerUtils::GetInt("current_version", 0), DataController::CurVerCode);
}

TEST_F(FrontRootTest, LoadoutWeaponDependsOnPassedLevels) {
    auto& root = SceneObject::create("Root").addComponent<DataController>();
    // These three start opposite to what the saves must leave behind: true becomes false, 0
    // becomes 1 and false becomes true. Values that already matched would prove nothing.
    facade->SetIsTestPet(true);
    facade->SetDisCheck(0);
    facade->SetIsPre1000(false);
    root.SaveGameData();
    EXPECT_FALSE(facade->IsTestPet());
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Weapon_Id), -1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::参赛NPC, 0), 3);
    // Two passed levels move the weapon from −1, none, to 0, the first one.
    own(1150, 2);
    root.SaveGameData();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Weapon_Id), 0);
    EXPECT_TRUE(facade->IsPre1000());
    EXPECT_EQ(facade->DisCheck(), 1);
}

// The companion places go out as the place count, then each item id less 1400, −1 when empty.
TEST_F(FrontRootTest, LoadoutCompanionsAreThePlaceCountThenTheirIndices) {
    packTable("CompanionAttr", R"(<ArrayOfCompanionConfig>
  <CompanionConfig><index>1</index><itemID>1401</itemID></CompanionConfig>
  <CompanionConfig><index>5</index><itemID>1405</itemID></CompanionConfig></ArrayOfCompanionConfig>)");
    CompanionManager::instance().LoadConfig();
    auto& root = SceneObject::create("Root").addComponent<DataController>();
    CompanionManager::instance().setCurrentItemIDByIndex(0, 1405);
    CompanionManager::instance().setCurrentItemIDByIndex(1, 1401);
    root.SaveGameData();
    // Index 0 is the number of places, so place n is read at index n + 1: place 0 holds 1405 and
    // gives 5 at index 1, place 1 holds 1401 and gives 1, and the untouched third place gives −1.
    const int expected[] = {3, 5, 1, -1};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(GameDataManager::getVali(G_DataType::参赛NPC, index), expected[index]) << index;
    packTable("CompanionAttr", "");
    CompanionManager::instance().LoadConfig();  // the manager outlives the test
}

TEST_F(FrontRootTest, PriceTexts) {
    struct Case {
        int coin, diamond;
        float money;
        const char* text;
    };
    // Coins win over diamonds: 120 coins with 50 diamonds mentions the coins alone. Money is
    // joined on with 或 when both exist and stands alone otherwise, a whole amount shows no
    // decimals (6元, but 0.5元), and a price of nothing gives an empty text.
    for (const Case& c :
         {Case{300, 0, 6, "花费300金币或6元"}, Case{0, 0, 0, ""}, Case{0, 50, 0.5f, "花费50钻石或0.5元"},
          Case{0, 0, 12, "花费12元"}, Case{120, 50, 0, "花费120金币"}}) {
        PayConfigItem price;
        price.priceInCoin = c.coin;
        price.priceInDiamond = c.diamond;
        price.priceInMoney = c.money;
        EXPECT_EQ(DataController::GetAnnotateText(&price, false), c.text) << c.coin << " " << c.diamond;
    }
    // A missing price is valid input and gives an empty text, with the flag set as well.
    EXPECT_EQ(DataController::GetAnnotateText(nullptr, true), "");
}

TEST_F(FrontRootTest, RewardTexts) {
    EXPECT_EQ(DataController::GetItemData("1_20"), ItemData(1, 20));
    // Text without an underscore is not read as a count; it gives the empty pair 0, 0.
    EXPECT_EQ(DataController::GetItemData("20"), ItemData(0, 0));
}

TEST_F(FrontRootTest, ARestartedRunKeepsTheResurrectionsOfItsEntry) {
    // Only the run entry counts resurrections afresh; the run scene's own
    // start (a restart too) clears the display's statics alone.
    auto& root = SceneObject::create("Root").addComponent<DataController>();
    root.ReliveNum = 3;
    // A static, so it would carry over from one run to the next unless initGameData put it back to
    // −1.
    GameRunEquipmentUI::s_isShowStrenthID = 4;
    root.initGameData();
    EXPECT_EQ(root.ReliveNum, 3);
    EXPECT_EQ(GameRunEquipmentUI::s_isShowStrenthID, -1);
}

TEST_F(FrontRootTest, LoadoutShipIsMinusOneWithoutAShip) {
    auto& root = SceneObject::create("Root").addComponent<DataController>();
    // The stored value is the item id less 1300, so 1302 gives 2, while −1 stands for no ship and
    // is kept as it is. The first pair fixes the element type for the bare braces after it.
    for (auto [ship, value] : {std::pair{-1, -1}, {1300, 0}, {1302, 2}}) {
        ShipManager::instance().setCurrentShipByItemID(ship);
        root.SaveGameData();
        EXPECT_EQ(GameDataManager::getVali(G_DataType::Ship_ID), value) << ship;
    }
}

TEST_F(FrontRootTest, TheHelpersDoorToTheScreens) {
    // Each panel is found by its name as a template under templates/UI, so both files must exist
    // before the panels are asked for. The cache is cleared afterwards so that the new files are
    // read.
    for (const char* name : {"NoNetworkAlertView", "Shop"})
        ASSERT_TRUE(
            files::writeAtomic(contentDir / (std::string("templates/UI/") + name + ".xml"),
                               std::string("<Object name=\"") + name + "\"><RectTransform/></Object>"));
    content::clearCache();
    panels();
    auto& root = SceneObject::create("Root").addComponent<DataController>();
    UIInf& door = root;
    // Asking for a panel does not create it: the answer is null until something shows it.
    EXPECT_EQ(door.getPanel("NoNetworkAlertView"), nullptr);
    // The reason selects the panel here: NO_NET brings up NoNetworkAlertView.
    door.showNotePanel(NOTE_FROM::OPEN_RANK, NOTE_REASON::NO_NET, "ignored");
    SceneObject* note = door.getPanel("NoNetworkAlertView");
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->activeInHierarchy());
    door.ShowPanel("Shop", 3);
    ASSERT_NE(door.getPanel("Shop"), nullptr);
    EXPECT_TRUE(door.getPanel("Shop")->activeInHierarchy());
    EXPECT_EQ(DataController::GetBackBtnType(), BackBtnType::Close);
    EXPECT_EQ(static_cast<int>(BackBtnType::Back_Trans), 1);
    EXPECT_EQ(static_cast<int>(BackBtnType::Back), 2);
    EXPECT_EQ(ItemData(ItemID::Coin, 30), ItemData(2, 30));
}

TEST_F(FrontRootTest, ResurrectionPriceRisesPerResurrectionUpToFifty) {
    EXPECT_TRUE(facade->isFirstFreeResurrect());
    EXPECT_EQ(facade->getResurrectCost(), 0);  // free while fewer than two free ones were used
    // Writes the stored counter directly to use up the free resurrections, so the paid prices
    // below come into force.
    PlayerUtils::Save("free_resurrect_count", 2);
    EXPECT_FALSE(facade->CanFreeResurrect());
    // The price is 5 × (n + 1), capped at 50: n = 3 gives 20, n = 9 reaches 50 exactly, and n = 12
    // would give 65 but stays at 50.
    for (auto [n, price] : {std::pair{0, 5}, {1, 10}, {3, 20}, {9, 50}, {12, 50}}) {
        GameDataManager::setVal(G_DataType::Resurrect_Count, n);
        EXPECT_EQ(facade->getResurrectCost(), price) << n;
    }
}

TEST_F(FrontRootTest, MuteFlagIsStored) {
    EXPECT_FALSE(facade->IsMute());
    facade->SetMute(true);
    EXPECT_TRUE(facade->IsMute());
    // Reads the stored value itself, to show that the flag went to the save and not just to a
    // member of the facade.
    EXPECT_EQ(PlayerUtils::GetInt("IsMute", 0), 1);
    facade->SetMute(false);
    EXPECT_FALSE(facade->IsMute());
}

TEST_F(FrontRootTest, RunValuesPassThroughTheContract) {
    facade->AddPlayerSingleRoundCurrency(ItemID::Coin, 7);
    // The first 7 coins arrive as 7 and the second as 14, hence 21. The fake only sums, so the
    // doubling happens in the facade.
    run->doubleCoin = true;
    facade->AddPlayerSingleRoundCurrency(ItemID::Coin, 7);
    EXPECT_EQ(run->coinsAdded, 21);

    // 3725.9 seconds are one hour (3600), two minutes (120) and 5.9 seconds; the fraction is cut
    // off, not rounded up to 06.
    DynamicData::setRunTime(3725.9f);
    EXPECT_EQ(KqUIInterface::GetPlayerRunTime(), "01:02:05");

    // Before any menu load the menu's progress is 0; a level load reports the run's assets.
    EXPECT_EQ(facade->GetLevelLoadProgress(), 0);
    run->assetPercent = 0.6f;
    // `loadScene` decides whose progress is reported, so it has to be set before the run's 0.6 can
    // show through.
    facade->loadScene = KqUIInterface::kLoadLevel;
    EXPECT_FLOAT_EQ(facade->GetLevelLoadProgress(), 0.6f);
}

TEST_F(FrontRootTest, ScreenCentreIsTheCanvasOrigin) {
    // Three different aspect ratios, because the centre must map to zero whatever the shape of the
    // screen.
    for (glm::vec2 screen : {glm::vec2(540, 960), glm::vec2(720, 1600), glm::vec2(768, 1024)})
        EXPECT_EQ(KqUIInterface::canvasPointOf(screen / 2.0f, screen), glm::vec3(0));
    // On a 540 × 960 screen one pixel is 4/3 canvas units, so the corner lies 270 × 4/3 = 360 to
    // the left and 480 × 4/3 = 640 below the centre.
    EXPECT_EQ(KqUIInterface::canvasPointOf({0, 0}, {540, 960}), glm::vec3(-360, -640, 0));
    // A screen without size gives the origin instead of the result of a division by zero.
    EXPECT_EQ(KqUIInterface::canvasPointOf({10, 10}, {0, 0}), glm::vec3(0));
}

TEST_F(FrontRootTest, TheFacadeNamesItsImplementationAndTellsTheMenuByName) {
    // The capture must exist before SetUIInterface is called, since that call writes the line
    // looked for.
    LogCapture log;
    facade->SetUIInterface(std::make_shared<FakeRun>());
    EXPECT_TRUE(log.contains("SetUIInterface  FakeRun"));
    // Scene indices are positions in this list, so 1 is Menu and 2 is Endless. The empty loader
    // lets the loads finish without building any scene.
    content::setSceneList({"Loading", "Menu", "Endless"});
    Scenes::setLoader([](int) {});
    for (auto [scene, pendra] : {std::pair{1, false}, {2, true}}) {
        // A load completes over later steps, so the loop advances the world until it is done; the
        // facade's answer is read only after that.
        SceneLoad load = Scenes::load(scene);
        while (!load.done()) steps(1);
        EXPECT_EQ(facade->IsPendra(), pendra) << scene;
    }
    EXPECT_TRUE(log.contains("now scene is Menu"));
    EXPECT_TRUE(log.contains("now scene is Endless"));
    // The scene list and the loader are set through static calls and would otherwise stay in place
    // for the tests that follow.
    content::setSceneList({});
    Scenes::setLoader(nullptr);
}

TEST_F(FrontRootTest, NextCardDistanceIsDrawnBelowTheTop) {
    // With no distance reported by the run the answer is −1, which cannot be mistaken for a
    // distance of 0.
    EXPECT_EQ(facade->AcquriedToyCardDistance(), -1);
    // No ItemDropMgr exists yet, so the draw falls back on the class constants; the lower bound is
    // included and the upper one is not.
    int first = KqUIInterface::GetNextCardDistance();
    EXPECT_GE(first, ItemDropMgr::kCardMinDis);
    EXPECT_LT(first, ItemDropMgr::kCardMaxDis);
    auto& drops = SceneObject::create("Drops").addComponent<ItemDropMgr>();
    // Once a manager exists its own limits replace the constants. From 10 to 12 only 10 and 11 can
    // be drawn.
    drops.cardMinDis = 10;
    drops.cardMaxDis = 12;
    std::set<int> seen;
    // With two equally likely values, the chance that fifty draws miss one of them is below one in
    // 10^14, so the comparison with the full set does not fail by chance.
    for (int i = 0; i < 50; ++i) seen.insert(KqUIInterface::GetNextCardDistance());
    EXPECT_EQ(seen, (std::set<int>{10, 11}));
    EXPECT_TRUE(KqUIInterface::GetUnlockSceneIDs().empty()) << "no home manager";
}

TEST_F(FrontRootTest, RolesByItemOrRoleId) {
    EXPECT_EQ(facade->GetRoleLevel(101), 1);  // not owned: still level 1
    // Roles are accepted by role id or by item id, the item id being the role id plus 100:
    // unlocking role 1 makes item 101 owned. The mixed use below checks both forms against each
    // other.
    facade->UnlockRole(1, false);
    EXPECT_TRUE(facade->IsRoleUnlock(101));
    EXPECT_EQ(items->GetItem(101).Level(), 1);
    // Raised by item id and read back by role id; the highest level is 5.
    facade->UpgradeMax(101);
    EXPECT_EQ(facade->GetRoleLevel(1), 5);
    // Role item 100 is also in the catalogue and nobody has granted it in this test, so the set is
    // incomplete.
    EXPECT_FALSE(facade->IsAllRoleUnlock());
}

// ------------------------------------------------------------ the loading panel

namespace {

class LoadingPanelTest : public FrontRootTest {
protected:
    // The panel is built inactive and switched on last, so the code that runs when it is shown
    // finds the bar, the label, the tips and the delay already in place. Adding a reference after
    // the final setActive would come too late for the first showing.
    LoadingPanelTest() {
        SceneObject& panel = SceneObject::create("GetLoadingPanel_new");
        panel.setActive(false);
        panel.addComponent<RectTransform>();
        SceneObject& show = SceneObject::create("Show", &panel);
        show.addComponent<RectTransform>();
        SceneObject& bar = SceneObject::create("Bar", &show);
        bar.addComponent<RectTransform>();
        slider = &bar.addComponent<Slider>();
        SceneObject& tip = SceneObject::create("Tip", &show);
        tip.addComponent<RectTransform>();
        label = &tip.addComponent<Text>();
        loading = &panel.addComponent<LoadGameSceneUI>();
        loading->loadingShow = &show;
        loading->progressBar = slider;
        loading->m_labelTips = label;
        // Short, so that the 0.3 seconds the tests wait are well past it.
        loading->delayShow = 0.1f;
        // Six different tips, so that a pick from outside the first two is recognisable on a first
        // load.
        loading->m_stringTips = {"甲", "乙", "丙", "丁", "戊", "己"};
        panel.setActive(true);
    }
    // Adding 0.5 makes the cast round to the nearest step; a plain cast would lose one whenever
    // the division lands just under a whole number.
    void seconds(double s) { steps(static_cast<int>(s / Time::kStep + 0.5)); }

    Slider* slider = nullptr;
    Text* label = nullptr;
    LoadGameSceneUI* loading = nullptr;
};

}  // namespace

TEST_F(LoadingPanelTest, BarCreepsToEightTenthsAndNeverGoesBack) {
    facade->loadScene = KqUIInterface::kLoadLevel;
    // The run reports no progress during this time, so whatever the bar shows comes from its own
    // creep.
    seconds(10);
    EXPECT_GE(slider->value, 0.8f);
    // The creep may pass 0.8 by at most one step's worth, since the limit is checked between
    // steps; the last term allows for float rounding.
    EXPECT_LE(slider->value, 0.8f + LoadGameSceneUI::kCreepPerSecond * Time::kStep + 1e-4f);
    // Real progress above the creep is taken over at once, within a single step.
    run->assetPercent = 0.95f;
    steps(1);
    EXPECT_FLOAT_EQ(slider->value, 0.95f);
    run->assetPercent = 0.1f;  // a new load starting over
    steps(3);
    EXPECT_FLOAT_EQ(slider->value, 0.95f);
}

TEST_F(LoadingPanelTest, FirstLoadShowsOneOfTheFirstTwoTips) {
    seconds(0.3);
    // The pick may be either of the two, so both are accepted and the text is printed on failure.
    EXPECT_TRUE(label->text == "甲" || label->text == "乙") << label->text;
    // The flag is stored as the text "true", not as a number; it marks that the first load has
    // been shown.
    EXPECT_EQ(SaveStore::current().getString("LoadingGameSceneFirst"), "true");
}

TEST_F(LoadingPanelTest, ShowingAgainUndoesTheExitShrink) {
    seconds(0.3);
    // Starts the shrink of the `Show` object, which has reached scale 0 by the end of the next
    // half second.
    loading->SetExitCircle();
    seconds(0.5);
    SceneObject& show = *loading->loadingShow;
    EXPECT_NEAR(show.localScale().x, 0, 1e-4f);
    loading->object().setActive(false);
    EXPECT_FLOAT_EQ(slider->value, 1);  // hiding fills the bar
    // Showing again must restore the scale at once, before any step runs, and clear the exit flag
    // as well.
    loading->object().setActive(true);
    EXPECT_FALSE(loading->beExitCircle);
    EXPECT_FLOAT_EQ(show.localScale().x, 1);
    // Waiting again proves that no remainder of the earlier shrink is still running and pulling
    // the scale back down.
    seconds(0.3);
    EXPECT_TRUE(show.activeSelf());
    EXPECT_FLOAT_EQ(show.localScale().x, 1);
}

TEST_F(FrontRootTest, TheContentCheckAsksForTheCallsThatEndTheEntrance) {
    files::makeFolders(contentDir / "templates/UI");
    const std::string tunnel = contentDir.path() + "/templates/UI/Tunnel.xml";
    // An EnterGameEvent with nothing that calls it: the entrance would never end, so the check has
    // to report it.
    ASSERT_TRUE(files::writeAtomic(tunnel, R"(<Object name="Tunnel"><EnterGameEvent/></Object>)"));
    std::string text = content::checkAll(contentDir.path()).text();
    EXPECT_NE(text.find("nothing calls CallEnterEnd"), std::string::npos) << text;
    // Now a tween on a child names CallEnterEnd as its completion call, while the component that
    // has the method sits on the parent. That is enough to satisfy the check.
    ASSERT_TRUE(files::writeAtomic(
        tunnel, R"(<Object name="Tunnel"><EnterGameEvent/><Object name="Rush">)"
                R"(<TweenPlayer kind="Scale" to="2 2 1" onComplete="CallEnterEnd"/></Object></Object>)"));
    text = content::checkAll(contentDir.path()).text();
    EXPECT_EQ(text.find("CallEnterEnd"), std::string::npos) << text;
}

// ------------------------------------------------------------ scene loads

namespace {

class SceneLoadTest : public FrontRootTest {
protected:
    // The loader only notes the index, so a test can tell when a load happened and which scene it
    // asked for. The panel manager's object is kept across loads because `manager` holds a plain
    // pointer to it that is used again afterwards.
    SceneLoadTest() {
        Scenes::setLoader([this](int index) { loaded.push_back(index); });
        panels().object().keepAcrossLoads();
        root = &SceneObject::create("Root").addComponent<DataController>();
        DataController::initPoorUI();
        ModelLevelUIController::setModelLevelImpl(std::make_shared<LevelModelInterface>());
    }
    // Runs even when a fatal assertion ends a test early, so a test that stopped game time or
    // replaced the loader does not pass that on.
    ~SceneLoadTest() override {
        Scenes::setLoader(nullptr);
        Time::setScale(1);
        ModelLevelUIController::setModelLevelImpl(nullptr);
    }
    // Every step counts as real time, also at time scale 0, so the same conversion serves for
    // waits that ignore the scale.
    void realSeconds(double s) { steps(static_cast<int>(s / Time::kStep + 0.5)); }

    std::vector<int> loaded;
    DataController* root = nullptr;
};

}  // namespace

TEST_F(SceneLoadTest, MenuLoadWaitsTwoRealSecondsThenSwitchesToTheMenuPoolState) {
    // Starting from a stopped clock shows that going to the menu sets the scale back to 1.
    Time::setScale(0);
    facade->GotoMenuScene(7);  // opens no page
    EXPECT_EQ(root->GameTimes(), 1);
    EXPECT_EQ(Time::scale(), 1);
    Time::setScale(0);  // the wait is in real time
    // 1.9 seconds fall just short of the two-second wait and the next 0.3 go past it, so the load
    // is pinned between 1.9 and 2.2.
    realSeconds(1.9);
    EXPECT_TRUE(loaded.empty());
    realSeconds(0.3);
    EXPECT_EQ(loaded, std::vector<int>{KqUIInterface::kMenuScene});
    EXPECT_TRUE(GameHelper::isPoorState(panels(), "UI"));
    EXPECT_EQ(facade->loadScene, KqUIInterface::kLoadMenu);
}

TEST_F(SceneLoadTest, RunEntrySetsUpTheHubsRunAndLoadsTheLevelScene) {
    // Set before the entry, which copies it into the run's data as Score_Add_Rate.
    DataController::SetScoreAddRate(15);
    // Entering a run has to bring this back to 0, unlike initGameData, which leaves it alone.
    root->ReliveNum = 2;
    auto& entry = SceneObject::create("Entry").addComponent<EnterGameController>();
    // Game time stands still throughout, so the load below can only come from a wait in real time.
    Time::setScale(0);
    entry.EnterGame();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Mode), 1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Score_Add_Rate), 15);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Level), 1);
    EXPECT_EQ(root->ReliveNum, 0);
    EXPECT_EQ(LoadGameSceneUI::PanelPoor, "GAME");
    realSeconds(1.9);
    EXPECT_TRUE(loaded.empty());
    realSeconds(0.3);
    EXPECT_EQ(loaded, std::vector<int>{KqUIInterface::kLevelScene});
    EXPECT_EQ(facade->loadScene, KqUIInterface::kLoadLevel);
    // PanelPoor is static and would keep "GAME" for later tests.
    LoadGameSceneUI::PanelPoor.clear();
}

// ------------------------------------------------------------ the run entry

namespace {

class EntryPanelTest : public FrontRootTest {
protected:
    // The tunnel's holder is inactive until all references are set, and Hide then switches tunnel
    // and role off, the state every test starts from. The panel itself is left inactive, so that
    // each test decides when a showing begins.
    EntryPanelTest() {
        SceneObject& holder = SceneObject::create("Tunnel");
        holder.setActive(false);
        tunnel = &SceneObject::create("GuanDao", &holder);
        role = &SceneObject::create("Role", &holder);
        entry = &holder.addComponent<EnterGameController>();
        entry->guanDaoObj = tunnel;
        entry->roleModel = &role->addComponent<UIRoleModel>();
        entry->enterGameEvent = &tunnel->addComponent<EnterGameEvent>();
        holder.setActive(true);
        entry->Hide();

        panel = &SceneObject::create("EnterGamePanel");
        panel->setActive(false);
        SceneObject& wave = SceneObject::create("Wave", panel);
        auto& opening = wave.addComponent<TweenPlayer>();
        opening.kind = TweenKind::Scale;
        opening.to = glm::vec3(2);
        opening.duration = 1;
        // With linear easing over one second, half the time is half the way, so the opening's
        // middle lies at 0.5 seconds.
        opening.ease = Ease::Linear;
        panel->addComponent<EnterGamePanel>().bgAni = &opening;
        ModelLevelUIController::setModelLevelImpl(std::make_shared<LevelModelInterface>());
    }
    ~EntryPanelTest() override { ModelLevelUIController::setModelLevelImpl(nullptr); }
    void seconds(double s) { steps(static_cast<int>(s / Time::kStep + 0.5)); }

    SceneObject *tunnel = nullptr, *role = nullptr, *panel = nullptr;
    EnterGameController* entry = nullptr;
};

}  // namespace

TEST_F(EntryPanelTest, TheTunnelTakesOverPastTheOpeningsMiddleOncePerShowing) {
    // The second round shows that the once-only mark is cleared when the panel is hidden and shown
    // again.
    for (int showing = 0; showing < 2; ++showing) {
        panel->setActive(true);
        // 0.4 seconds lie before the middle of the opening, and the further 0.1 reaches it.
        seconds(0.4);
        EXPECT_FALSE(tunnel->activeSelf()) << showing;
        seconds(0.1);
        EXPECT_TRUE(tunnel->activeSelf()) << showing;
        EXPECT_TRUE(role->activeSelf());
        // Hidden by hand while the opening is still running: the next 0.6 seconds carry it past
        // its end at 1 second, and the tunnel must not be started a second time.
        entry->Hide();
        seconds(0.6);
        EXPECT_FALSE(tunnel->activeSelf()) << "the tunnel starts once a showing";
        panel->setActive(false);
    }
}

TEST_F(EntryPanelTest, TheTunnelsEndEntersTheRun) {
    panel->setActive(true);
    seconds(0.5);
    // Called directly in place of the tunnel's own animation, whose completion makes this call in
    // the real template.
    entry->enterGameEvent->CallEnterEnd();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Mode), EnterGameController::kAdventureMode);
    EXPECT_EQ(LoadGameSceneUI::PanelPoor, "GAME");
    LoadGameSceneUI::PanelPoor.clear();
}

TEST_F(FrontRootTest, TuningGettersAnswerTheirFixedValues) {
    EXPECT_EQ(DataController::GetCountryInvitation(), 2000);  // item 2001 is no invitation here
    EXPECT_EQ(DataController::GetCountryInvitationCount(2001), 20);
    EXPECT_EQ(DataController::GetCountryInvitationCount(2006), 6);
    EXPECT_EQ(DataController::GetCountryInvitationCount(2007), 0);
    // Neither a lower nor a higher limit: 6 answers yes while 4 and 7 on both sides of it answer
    // no.
    EXPECT_TRUE(DataController::GetIsTryShowButtonInLevelDescPanel(6));
    EXPECT_FALSE(DataController::GetIsTryShowButtonInLevelDescPanel(4));
    EXPECT_FALSE(DataController::GetIsTryShowButtonInLevelDescPanel(7));
    EXPECT_EQ(DataController::GetRandomRoleRate(40), 0);  // fewer than four levels passed
    // With four levels passed the rate comes back as given, 40; before that it is 0 whatever is
    // asked for.
    own(1150, 4);
    EXPECT_EQ(DataController::GetRandomRoleRate(40), 40);
    EXPECT_EQ(DataController::GetCardVipReward().itemId, 2);
    EXPECT_EQ(DataController::GetCardVipReward().Count(), 1000);
}

TEST_F(FrontRootTest, NewWeaponsAreEquippedOnlyInTheMenusAfterARun) {
    SceneObject::create("Root").addComponent<DataController>();
    panels();
    DataController::initPoorUI();
    // −1 means no weapon, so an equip by any of the three grants below would be visible.
    GameDataManager::setVal(G_DataType::Weapon_Id, -1);
    items->AddItem(851, 1);  // start-up: no pool state yet
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Weapon_Id), -1);
    // The three grants are identical, so the pool state is the only thing that can make their
    // outcomes differ.
    GameHelper::initPoor(panels(), "GAME");
    items->AddItem(851, 1);  // during a run
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Weapon_Id), -1);
    GameHelper::initPoor(panels(), "UI");
    items->AddItem(851, 1);  // back in the menus
    // Item 851 is weapon 1.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Weapon_Id), 1);
}

// The title's appearance waits on real time, so it ends even while the game is paused; its
// effect follows `ShowEffect` only while the title is shown.
TEST_F(FrontRootTest, TheTitleAppearsOnRealTimeAndItsEffectFollowsOnlyWhileShown) {
    // The @ values refer to the ids of the child objects, which is how the component gets its
    // logo, button and effect.
    ASSERT_TRUE(files::writeAtomic(contentDir.path() + "/templates/UI/SelectModelUI.xml", R"(
<Object name="SelectModelUI">
  <RectTransform stretch="true"/>
  <SelectModelUI logoShowAni="@logo" m_btnStart="@start" m_obejctEffect="@fx" delayLogoShow="0.5"
                 delayStartShow="0.4"/>
  <Object id="logo" name="Logo"/>
  <Object id="start" name="Start"/>
  <Object id="fx" name="Effect"/>
</Object>)"));
    content::clearCache();
    panels();
    // Game time is stopped before the title opens, so its delays can only run on real time.
    Time::setScale(0);
    SelectModelUI::Show(true);
    SelectModelUI* title = SelectModelUI::s_instance.get();
    ASSERT_NE(title, nullptr);
    SceneObject& logo = *title->logoShowAni;
    SceneObject& start = *title->m_btnStart;
    // The delays add up: the logo appears at 0.5 seconds and the start button 0.4 later, at 0.9.
    // The moments on the list lie on either side of both, so an early or a late appearance fails.
    struct Step {
        double seconds;  // real seconds since the title opened
        bool logo, start;
    } const timeline[] = {{0.4, false, false}, {0.6, true, false}, {0.85, true, false}, {1.0, true, true}};
    double elapsed = 0;
    for (const Step& step : timeline) {
        // The times are counted from the opening, so only the difference from the previous entry
        // is stepped.
        steps(static_cast<int>((step.seconds - elapsed) / Time::kStep + 0.5));
        elapsed = step.seconds;
        EXPECT_EQ(logo.activeSelf(), step.logo) << step.seconds;
        EXPECT_EQ(start.activeSelf(), step.start) << step.seconds;
    }
    Time::setScale(1);
    SceneObject& effect = *title->m_obejctEffect;
    SelectModelUI::ShowEffect(false);
    EXPECT_FALSE(effect.activeSelf());
    // The last argument keeps the panel from being destroyed, so `title` and `effect` can still be
    // used afterwards.
    GameHelper::HidePanelPoor(panels(), SelectModelUI::c_name, false);
    SelectModelUI::ShowEffect(true);
    EXPECT_FALSE(effect.activeSelf()) << "a hidden title keeps its effect as it was";
}
