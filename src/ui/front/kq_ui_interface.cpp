/*
 * Stands between the menus and the running game: it forwards game-state calls to a replaceable
 * UIInterface, passes display requests to GameRunUI, and loads the menu, endless and level scenes.
 * onCreated installs a TestUIInterface, and SetUIInterface refuses null, so after creation the
 * forwarding calls have an implementation to go to. Each load is a routine that notes its kind in
 * loadScene and its handle in async, and GetLevelLoadProgress goes by both. Run values, prices and
 * role states are worked out from the shared managers at the moment they are asked for.
 */
#include "ui/front/kq_ui_interface.h"

#include <cmath>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/scene_names.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/addition_manager.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "meta/levels/model_level_records.h"
#include "meta/music_manager.h"
#include "meta/pay/vip_manager.h"
#include "meta/roles/role_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/ui_util.h"
#include "ui/front/data_controller.h"
#include "ui/front/enter_game_controller.h"
#include "ui/front/legacy/kq_ui_test.h"
#include "ui/front/load_game_scene_ui.h"
#include "ui/front/main/ui_main.h"
#include "ui/front/ui_interface.h"
#include "ui/home/build_scene_model_manager.h"
#include "ui/home/scene_build_panel.h"
#include "ui/home/scene_data_manager.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/item_drop_mgr.h"
#include "ui/levels/ui_game_result.h"
#include "ui/pages/activity/ui_activity.h"
#include "ui/result/end/game_over_ui.h"
#include "ui/result/end/game_result_panel.h"
#include "ui/shop/offers/push_ui.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/tasks/ui_speak.h"

namespace {

/// The building page of the current home, over its room.
void openBuildPage() {
    const SceneDataManager* homes = SceneDataManager::Instance.get();
    const int sceneId = homes ? homes->CurSceneID() : 0;
    if (BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get()) {
        // The room is hidden while the role's figure is refreshed, then set to the home's scene,
        // all before the page opens over it.
        rooms->Hide();
        rooms->RefreshModel(RoleManager::instance().getCurRoleItemID());
        rooms->SetShowScene(sceneId);
    }
    SceneBuildPanel::Show(sceneId);
}

constexpr const char* kMuteKey = "IsMute";
constexpr const char* kFreeResurrectKey = "free_resurrect_count";
constexpr int kFreeResurrections = 2;
constexpr int kResurrectStep = 5;       ///< diamonds more per earlier resurrection of the run
constexpr int kResurrectCeiling = 50;   ///< default of the tuning getter
constexpr double kLoadingAtLeast = 2;   ///< real seconds the loading panel shows before a load starts
constexpr double kLevelSettle = 1;      ///< game seconds after a level load
constexpr double kMenuMusicLead = 0.5;  ///< real seconds of menu music before the panel goes
// A level of this type loads kBossLevelScene in place of kLevelScene.
constexpr int kBossLevelType = 10;
constexpr const char* kNoDisplay = "GameRunUI.instance == null";
constexpr float kCanvasWidth = 720, kCanvasHeight = 1280;
constexpr double kChoiceDelay = 0.01, kNeedPetDelay = 0.1;  ///< game seconds
// Role items are numbered from kFirstRole; roleItemId adds kRoleBase to role numbers below it.
constexpr int kFirstRole = 100, kRoleBase = 100;

// Null while there is no item manager, so callers test the result.
ItemManager* items() { return ItemManager::instance.get(); }
}  // namespace

void KqUIInterface::describe(Type<KqUIInterface>& type) {
    type.field("isPre1000", &KqUIInterface::isPre1000);
    type.field("disCheck", &KqUIInterface::disCheck);
    type.method("GotoMenuScene", &KqUIInterface::GotoMenuScene);
    type.method("GoToLevelModelScene", &KqUIInterface::GoToLevelModelScene);
    type.method("GotoGameScene", &KqUIInterface::GotoGameScene);
}
RIPPLE_TYPE(KqUIInterface);

void KqUIInterface::onCreated() {
    GameDataManager::Initialize();
    // Installed before `instance` is set, so whoever finds the facade there can already forward
    // calls.
    SetUIInterface(std::make_shared<TestUIInterface>());
    instance = this;
    if (!object().parent()) object().keepAcrossLoads();
}

void KqUIInterface::onDestroyed() {
    // Only the facade that holds the slot empties it, so one that replaced it stays registered.
    if (instance == this) instance = nullptr;
}

// ------------------------------------------------------------ the contract

void KqUIInterface::SetUIInterface(std::shared_ptr<UIInterface> implementation) {
    // A null is ignored and the present implementation stays in use.
    if (!implementation) return;
    mInf = std::move(implementation);
    // typeid is taken of the object and not of the pointer, so the log names the implementing
    // class.
    SorvikLog::Log("SetUIInterface  " + shortTypeName(typeid(*mInf)));
}

bool KqUIInterface::IsGameRunState() { return mInf->IsGameRunState(); }
bool KqUIInterface::PauseGame() { return mInf->PauseGame(); }
void KqUIInterface::ResumeGame() { mInf->ResumeGame(); }
void KqUIInterface::ReverseGameState() { mInf->ReverseGameState(); }
void KqUIInterface::SaveGameStateAndPause() { mInf->SaveGameStateAndPause(); }

void KqUIInterface::OnPayEvent(bool isReq) {
    KqUIInterface* facade = instance.get();
    // Only a request made during a run saves and pauses. A call with isReq false changes nothing,
    // so resuming is not done here.
    if (isReq && facade && facade->IsGameRunState()) facade->SaveGameStateAndPause();
}

void KqUIInterface::PlayerResurrection() {
    // The offer and the game-over screen go first, so neither is left over the revived run.
    PushUI::Hide(false);
    GameOverUI::Hide();
    mInf->Resurrection();
}

void KqUIInterface::PayPlayerResurrection(bool) { PlayerResurrection(); }

int KqUIInterface::GetPlayerSingleRoundCurrencyWithoutEncode(ItemID) {
    return mInf->getPlayerSingleRoundCurrencyWithoutEncode();
}

void KqUIInterface::AddPlayerSingleRoundCurrency(ItemID, int num) {
    // The doubling is applied here, before the implementation sees the amount: 30 becomes 60 while
    // double coins are on.
    mInf->addCoin(mInf->isDoubleCoin() ? 2 * num : num);
}

float KqUIInterface::GetLevelLoadProgress() {
    // A menu load is followed through its scene handle, and a handle with a negative index counts
    // as 0. The other kinds of load ask the implementation for its share of loaded assets instead.
    if (loadScene == kLoadMenu) return async.index() >= 0 ? async.progress() : 0.0f;
    return mInf->getLoadAssetPercent();
}

// ------------------------------------------------------------ run values

int KqUIInterface::GetPlayerSingleRoundCurrency(ItemID) {
    // The id is not looked at: whichever currency is asked for, the collected coins are returned.
    return GameDataManager::getVali(G_DataType::Coin_Collection);
}

int KqUIInterface::GetPlayerSingleRoundCurrencyWithAdd(ItemID type) {
    // The bonus result is floored, so a part of a coin is lost. With 100 coins raised to 112.7
    // this gives 112, and GetPlayerSingleRoundCurrencyAdd gives 12.
    return static_cast<int>(std::floor(
        AdditionManager::instance().CalcCoinResult(static_cast<float>(GetPlayerSingleRoundCurrency(type)))));
}

int KqUIInterface::GetPlayerSingleRoundCurrencyAdd(ItemID type) {
    return GetPlayerSingleRoundCurrencyWithAdd(type) - GetPlayerSingleRoundCurrency(type);
}

int KqUIInterface::GetPlayerRunScore() { return static_cast<int>(DynamicData::RunScore()); }

int KqUIInterface::GetPlayerRunScoreWithAdd() {
    // The bonus works on the unrounded score, and rounding comes last. A score of 99.6 raised to
    // 110.4 gives 110 here and 99 in GetPlayerRunScore, so the add is shown as 11.
    return static_cast<int>(std::floor(AdditionManager::instance().CalcScoreResult(DynamicData::RunScore())));
}

int KqUIInterface::GetPlayerRunScoreAdd() { return GetPlayerRunScoreWithAdd() - GetPlayerRunScore(); }

std::string KqUIInterface::GetPlayerRunTime() {
    int t = static_cast<int>(std::floor(DynamicData::RunTime()));
    // Hours, minutes and seconds with at least two digits each: 3725.8 seconds floor to 3725 and
    // give 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", t / 3600, (t % 3600) / 60, t % 60);
}

int KqUIInterface::GetPlayerDebris() { return GameDataManager::getVali(PickUpType::宝箱); }

int KqUIInterface::GetSkillCake() { return DynamicData::FishCake(); }

int KqUIInterface::GetItemTotalCount() {
    // Counts only items tagged "card". A missing manager or a tag without a list gives 0.
    int total = 0;
    if (ItemManager* inventory = items())
        if (const std::vector<Item*>* cards = inventory->getItemsByTag("card"))
            for (const Item* card : *cards) total += card->Count();
    return total;
}

int KqUIInterface::GetTopDepth() {
    UIManager* panels = UIManager::instance.get();
    SceneObject* top = panels ? panels->GetTopPanel() : nullptr;
    // The sign of z is dropped and the fraction cut off, so a panel at -350.5 has depth 350; with
    // no panel open the depth is 0.
    return top ? static_cast<int>(std::fabs(top->localPosition().z)) : 0;
}

// ------------------------------------------------------------ scene loading

void KqUIInterface::showLoadingPanel() {
    // Goes through ShowPanelPoor so that a loading panel parked at scale 0 is brought back to full
    // size.
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, kLoadingPanel, 0);
}

void KqUIInterface::GotoGameScene() {
    if (DataController* root = DataController::instance.get()) root->SaveGameData();
    // The endless run stores -1 where a level run has its level id.
    GameDataManager::setVal(G_DataType::Game_Level, -1);
    start(loadEndless(), "loadEndless");
}

Routine KqUIInterface::loadEndless() {
    // Set before anything else, so a progress query from here on is answered for this kind of
    // load.
    loadScene = kLoadEndless;
    showLoadingPanel();
    async = Scenes::load(kEndlessScene);
    // Everything after this line needs the endless scene in place, as the run display is to open
    // over the new scene.
    co_await async;
    // The screens the run was started from do not stay under it.
    if (UIMain* main = UIMain::instance.get(); main && main->object().activeInHierarchy())
        main->close(nullptr, false);
    // These panels are not to be destroyed; those in the pool's current state are parked and the
    // others hidden.
    if (UIManager* panels = UIManager::instance.get())
        for (const char* name : {"SelectScreenPanel_new", "UIActivity"})
            GameHelper::HidePanelPoor(*panels, name, false);
    // The pooled run display keeps the last run's mode and lives until it is shown again.
    GameRunUI::Show();
}

void KqUIInterface::GoToLevelModelScene() { start(LoadLevelModelScene(), "LoadLevelModelScene"); }

Routine KqUIInterface::LoadLevelModelScene() {
    // Progress is saved before the old scene goes.
    if (DataController* root = DataController::instance.get()) root->SaveGameData();
    loadScene = kLoadLevel;
    showLoadingPanel();
    async = SceneLoad();
    DebugLog::SendButtonLog(DebugLog::ButtonID::开始游戏,
                            std::to_string(GameDataManager::getVali(G_DataType::Game_Level)));
    // Measured in real time, so a slowed or stopped game clock cannot stretch the wait.
    co_await realSeconds(kLoadingAtLeast);
    ModelLevelManager* levels = ModelLevelManager::instance();
    std::shared_ptr<ModelLevelMessage> level = levels ? levels->getModelLevelMessage() : nullptr;
    // Without a manager or a level message the type is 0, which leads to the ordinary level scene.
    int levelType = level ? level->levelType : 0;
    async = Scenes::load(levelType == kBossLevelType ? kBossLevelScene : kLevelScene);
    co_await async;
    // The panels the run was started from are taken away only now, so they can cover the change of
    // scene until the level is there.
    if (UIManager* panels = UIManager::instance.get()) {
        for (const char* name :
             {"SelectScreenPanel_new", "SeaReportPanel_new", "ReportViewPanel_new", "EnterGamePanel"})
            GameHelper::HidePanelPoor(*panels, name, false);
        // A role trial started from the resurrect offer must not leave the offer over the new run.
        panels->HidePanel("GetRelivePanel_new", false);
    }
    // The tunnel was left showing through the load; this hides it and destroys its role model.
    if (EnterGameController* entry = EnterGameController::Instance.get()) entry->Hide();
    GameResultPanel::Hide();
    GameRunUI::Show();
    co_await seconds(kLevelSettle);
}

void KqUIInterface::GotoMenuScene(int menu_map_activity) {
    if (DataController* root = DataController::instance.get()) root->gameTimes++;
    GameRunUI::Hide();
    UISpeak::Hide();
    // A run left while slowed or stopped would otherwise carry its time scale into the menu.
    Time::setScale(1);
    // Told before the menu load starts, while the run's scene is still there.
    ShipManager::instance().leaveRun();
    start(loadMenu(menu_map_activity), "loadMenu");
}

// The loading panel covers the whole change. Under it the menu scene is loaded, the panel pool is
// switched to the menu's state, the run's screens are hidden and the requested page is opened.
// Only then does the menu music start and the loading panel go, so moving a step after the last
// one would let the player see it happen.
Routine KqUIInterface::loadMenu(int menuMapActivity) {
    loadScene = kLoadMenu;
    Time::setScale(1);
    showLoadingPanel();
    // loadScene already says menu, so without this reset GetLevelLoadProgress would report the
    // previous load's handle during the wait below.
    async = SceneLoad();
    co_await realSeconds(kLoadingAtLeast);
    async = Scenes::load(kMenuScene);
    co_await async;
    // Entering the "UI" state prepares and parks that state's panels and destroys those listed
    // under other states.
    if (UIManager* panels = UIManager::instance.get()) GameHelper::initPoor(*panels, "UI");
    // What the run's display flew and floated has landed by now.
    GameRunUI::releaseBufferPool();
    co_await nextFrame();
    if (UIManager* panels = UIManager::instance.get()) {
        GameRunUI::Hide();
        GameOverUI::Hide();
        GameHelper::HidePanelPoor(*panels, "TutorialPanel", false);
        GameResultPanel::Hide();
    }
    // 0 opens the hub with its package offer, 1 the building page and 2 the activity page. Any
    // other value opens no page, and the load still runs to its end.
    switch (menuMapActivity) {
        case 0:
            SelectScreenPanel::Show(0, false);
            PackagePushManage::Show(TypePos::游戏到主菜单);
            break;
        case 1:
            openBuildPage();
            break;
        case 2:
            UIActivity::Show();
            break;
        default:
            break;
    }
    if (LoadGameSceneUI* loading = LoadGameSceneUI::Instance.get()) loading->SetExitCircle();
    co_await nextFrame();
    if (MusicManager* music = MusicManager::instance.get()) {
        // The music still playing is paused before the menu's own track is started.
        music->PauseBGM();
        music->PlayMenuBGM();
    }
    co_await realSeconds(kMenuMusicLead);
    if (UIManager* panels = UIManager::instance.get())
        GameHelper::HidePanelPoor(*panels, kLoadingPanel, false);
}

// ------------------------------------------------------------ resurrection price

bool KqUIInterface::CanFreeResurrect() {
    // A key never saved reads as 0, so counts 0 and 1 still allow a free resurrection and 2 does
    // not. The count is only read here, not raised.
    return PlayerUtils::GetInt(kFreeResurrectKey, 0) < kFreeResurrections;
}

bool KqUIInterface::isFirstFreeResurrect() { return PlayerUtils::GetInt(kFreeResurrectKey, 0) == 0; }

int KqUIInterface::getResurrectCost() {
    // The free resurrections and the VIP right are looked at before any price, and either one
    // makes the cost 0.
    if (CanFreeResurrect() || VIPManager::canResurrect()) return 0;
    int n = GameDataManager::getVali(G_DataType::Resurrect_Count);
    int ceiling = DataController::GetResurrectMax(kResurrectCeiling);
    // The price grows by 5 with each resurrection counted: count 0 costs 5 and count 3 costs 20.
    // With a ceiling of 50, count 9 reaches it and count 12, which would be 65, stays at 50. The
    // ceiling must not be negative, since std::clamp requires its lower bound to be no greater
    // than the upper.
    return std::clamp(kResurrectStep * n + kResurrectStep, 0, ceiling);
}

// ------------------------------------------------------------ mute flag

bool KqUIInterface::IsMute() {
    int value = PlayerUtils::GetInt(kMuteKey, 0);
    SorvikLog::Log("get:", value);
    // Only a stored 1 means mute; a key never saved reads as 0, so sound is on by default.
    return value == 1;
}

void KqUIInterface::SetMute(bool mute) {
    SorvikLog::Log("set:", mute);
    PlayerUtils::Save(kMuteKey, mute ? 1 : 0);
}

// ------------------------------------------------------------ run display requests

void KqUIInterface::OnPlayerHurt(int health) {
    // The hurt sound does not depend on the display and plays even when there is none.
    if (MusicManager* music = MusicManager::instance.get()) music->PlayHurt();
    if (GameRunUI* display = GameRunUI::instance.get()) display->OnPlayerHurt(health);
}

void KqUIInterface::SetEnemyPosition(glm::vec3 enemyPosition, int distance) {
    // A display that exists is enough here, active or not. Without one the request is logged and
    // dropped; it is not kept for later.
    if (GameRunUI* display = GameRunUI::instance.get())
        display->ShowTargetEnemy(enemyPosition, distance);
    else
        SorvikLog::Log(kNoDisplay);
}

void KqUIInterface::SetEnemyPosition(int distance) {
    if (GameRunUI* display = GameRunUI::instance.get())
        display->ShowTargetEnemy(distance);
    else
        SorvikLog::Log(kNoDisplay);
}

void KqUIInterface::SetIsShowEnemy(bool isShow) {
    // Stricter than SetEnemyPosition: a display that exists but is inactive in the hierarchy is
    // treated like none.
    GameRunUI* display = activeDisplay();
    if (!display) {
        SorvikLog::Log(kNoDisplay);
        return;
    }
    SorvikLog::Log("SetIsShowEnemy    ", isShow);
    display->SetEnemyShow(isShow);
}

glm::vec3 KqUIInterface::canvasPointOf(glm::vec2 screenPoint, glm::vec2 screenSize) {
    // A screen without a size gives the canvas centre and avoids a division by zero.
    if (screenSize.x <= 0 || screenSize.y <= 0) return glm::vec3(0);
    // Pixels are scaled to the 720 x 1280 canvas and shifted so that its middle is the origin. On
    // a 1080 x 1920 screen the point (1080, 960) becomes (720 - 360, 640 - 640), which is (360,
    // 0).
    return {screenPoint.x / screenSize.x * kCanvasWidth - kCanvasWidth / 2,
            screenPoint.y / screenSize.y * kCanvasHeight - kCanvasHeight / 2, 0};
}

GameRunUI* KqUIInterface::activeDisplay() {
    GameRunUI* display = GameRunUI::instance.get();
    // Inactive displays come back as null, so callers need a single test for both cases.
    return display && display->object().activeInHierarchy() ? display : nullptr;
}

void KqUIInterface::CreateClickItem(glm::vec3 createPosition, int id, float lifeTime) {
    GameRunUI* display = activeDisplay();
    if (!display) {
        SorvikLog::Log(kNoDisplay);
        return;
    }
    SorvikLog::Log("CLICK ", id, "is create");
    Camera* camera = Camera::main();
    if (!camera) return;
    // The world position becomes screen pixels through the main camera and then a canvas point.
    // Without a camera there is no such point, and nothing is created.
    const glm::vec3 screen = camera->worldToScreenPoint(createPosition);
    const glm::vec2 pixels = Canvas::screenPixels();
    display->CreateClick(canvasPointOf({screen.x, screen.y}, pixels), id, lifeTime);
}

void KqUIInterface::TapClickItem(int id) {
    if (GameRunUI* display = activeDisplay())
        display->ClickTheItem(id);
    else
        SorvikLog::Log(kNoDisplay);
}

void KqUIInterface::ShowBlankView(float time) {
    if (GameRunUI* display = GameRunUI::instance.get()) display->ShowBlankView(time);
}

void KqUIInterface::ShowBlackView(float time) {
    if (GameRunUI* display = GameRunUI::instance.get()) display->ShowBlackView(time);
}

void KqUIInterface::ShowWaterView(float time) {
    if (GameRunUI* display = GameRunUI::instance.get()) display->ShowWaterAnima(time);
}

void KqUIInterface::HidePropInGameRun() {
    if (GameRunUI* display = GameRunUI::instance.get()) display->HideProp(true);
}

void KqUIInterface::ShowTrail(glm::vec3 position, int trailId) {
    if (GameRunUI* display = GameRunUI::instance.get()) display->SetTrail(position, trailId);
}

void KqUIInterface::SetPropInfo(const std::string& spriteName) {
    if (GameRunUI* display = GameRunUI::instance.get()) display->SetPropInfo(spriteName);
}

void KqUIInterface::UsePrivilege() {
    // The start coins are used whether or not a display exists; the refresh only brings the shown
    // count up to date.
    ShipManager::instance().UseStartCoins();
    if (GameRunUI* display = GameRunUI::instance.get()) display->RefreshCollectCoin();
}

void KqUIInterface::UpdateSkillCD(float cur, float max) {
    if (GameRunUI* display = GameRunUI::instance.get()) display->UpdateSkillCD(cur, max);
}

bool KqUIInterface::ShowTipUI(bool) {
    // The level counts as won with its reward, and the result screen shows it.
    ModelLevelManager* levels = ModelLevelManager::instance();
    // False means there was no level manager, and then nothing has been settled or shown.
    if (!levels) return false;
    // The level is settled first, and the same message then feeds the result screen, so what is
    // shown is what was settled.
    const GameOverMessage result = levels->gameOverAndGetReward(-1, true, true, true);
    if (GameRunUI* display = GameRunUI::instance.get()) display->ShowTargetPanel(false);
    UIGameResult::Show(result, true);
    return true;
}

// ------------------------------------------------------------ roles

int KqUIInterface::roleItemId(int roleId) { return roleId < kRoleBase ? roleId + kRoleBase : roleId; }

void KqUIInterface::UnlockRole(int roleId, bool) {
    ItemManager* inventory = items();
    if (!inventory) return;
    // Both ways of numbering a role are accepted: 3 becomes item 103, while 103 stays as it is.
    int id = roleItemId(roleId);
    inventory->AddItem(id, 1);
    // Raises a role without a level to level 1; a role that was upgraded before keeps its level.
    if (inventory->GetItem(id).Level() < 1) inventory->UpgradeItemTo(id, 1);
    if (UIManager* panels = UIManager::instance.get())
        if (SceneObject* exchange = panels->GetPanel("ExchangePanel")) exchange->sendMessage("SetData");
}

bool KqUIInterface::IsRoleUnlock(int roleId) {
    ItemManager* inventory = items();
    // A role counts as unlocked when at least one of its item is owned. Without an item manager it
    // is locked.
    return inventory && inventory->GetItem(roleItemId(roleId)).Count() > 0;
}

int KqUIInterface::GetRoleLevel(int roleId) {
    ItemManager* inventory = items();
    int level = inventory ? inventory->GetItem(roleItemId(roleId)).Level() : 1;
    // The result is never below 1, so a role that was never unlocked reads as level 1 too. Use
    // IsRoleUnlock to tell the two apart.
    return level < 2 ? 1 : level;
}

void KqUIInterface::UpgradeRole(int roleId) {
    ItemManager* inventory = items();
    if (!inventory) return;
    int id = roleItemId(roleId);
    inventory->UpgradeItemTo(id, inventory->GetItem(id).Level() + 1);
    // Asked for after the upgrade, so that the rebuilt role can take up the new level, and only
    // outside the menu scene.
    if (IsPendra()) mInf->createRoadAndRole(true);
}

void KqUIInterface::UpgradeMax(int roleId) {
    if (ItemManager* inventory = items()) inventory->UpgradeItemTo(roleItemId(roleId), kRoleMaxLevel);
    if (IsPendra()) mInf->createRoadAndRole(true);
}

bool KqUIInterface::IsPendra() {
    const std::string scene = content::sceneName(Scenes::current());
    SorvikLog::Log("now scene is " + scene);
    // Whatever scene is not the menu counts, so the answer is true in level and endless scenes
    // alike.
    return scene != kMenuSceneName;
}

int KqUIInterface::GetNextCardDistance() {
    // The drop manager's own distance is used while one exists; otherwise a random distance is
    // drawn from its card limits.
    if (ItemDropMgr* drops = ItemDropMgr::instance.get()) return drops->GetNextCardDistance();
    return Random::range(ItemDropMgr::kCardMinDis, ItemDropMgr::kCardMaxDis);
}

std::vector<int> KqUIInterface::GetUnlockSceneIDs() {
    SceneDataManager* homes = SceneDataManager::Instance.get();
    // Without a home manager the list is empty.
    return homes ? homes->GetUnlockSceneIDIndex() : std::vector<int>();
}

bool KqUIInterface::IsAllRoleUnlock() {
    // The walk covers kRoleCount ids starting at 100. They are item ids already, so roleItemId
    // leaves them unchanged, and the first locked role ends the walk.
    for (int id = kFirstRole; id < kFirstRole + kRoleCount; ++id)
        if (!IsRoleUnlock(id)) return false;
    return true;
}

bool KqUIInterface::IsAllRoleUpgradeToMax() {
    ItemManager* inventory = items();
    // Without an item manager no level can be read, and the answer is false.
    if (!inventory) return false;
    for (int id = kFirstRole; id < kFirstRole + kRoleCount; ++id)
        if (inventory->GetItem(id).Level() < kRoleMaxLevel) return false;
    return true;
}

// ------------------------------------------------------------ choice animations

void KqUIInterface::PlayPlayerAni() {
    // The pending routine is stopped by name first, so several calls within the delay end in one
    // animation.
    stop("playPlayerAni");
    start(playPlayerAni(), "playPlayerAni");
}

Routine KqUIInterface::playPlayerAni() {
    co_await seconds(kChoiceDelay);
    mInf->PlayRoleChoiceAnima(Random::range(1, 3));
}

void KqUIInterface::PlayPetAnim(int petId) {
    // As with the role, a new call replaces a pending one, so in quick changes of choice only the
    // last petId is played.
    stop("playPetAnim");
    start(playPetAnim(petId), "playPetAnim");
}

Routine KqUIInterface::playPetAnim(int petId) {
    SorvikLog::Log("doPlayIdleAni start");
    co_await seconds(kChoiceDelay);
    mInf->PlayChoiceAnima(petId);
    SorvikLog::Log("doPlayIdleAni end");
}

// The caller has to start this routine; unlike the two above, it has no wrapper here that stops an
// earlier one.
Routine KqUIInterface::PlayNeedPetAnim() {
    co_await seconds(kNeedPetDelay);
    mInf->PlayNeedPetAni();
}

SceneObject* KqUIInterface::GetMaxRoleModel() const {
    // The models belong to the KqUITest object; null is returned while that does not exist.
    KqUITest* holder = KqUITest::instance.get();
    return holder ? holder->GetMaxRoleModel() : nullptr;
}

SceneObject* KqUIInterface::GetBoatModelByLevel(int level) const {
    KqUITest* holder = KqUITest::instance.get();
    return holder ? holder->GetBoatModelByLevel(level) : nullptr;
}

void KqUIInterface::ShowTestPetPanl() {
    SorvikLog::Log("showTestPet");
    // Opens no panel itself: raising this flag is all that is done besides the log line.
    isTestPet = true;
}
