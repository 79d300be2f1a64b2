#include "ui/hub/select_screen_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/text.h"
#include "engine/core/pending.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/game_data_manager.h"
#include "foundation/item_id.h"
#include "foundation/item_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/collection/role_manager.h"
#include "ui/framework/ui_drag_event.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_position_point.h"
#include "ui/front/data_controller.h"
#include "ui/front/enter_game_panel.h"
#include "ui/front/game_helper.h"
#include "ui/front/music_manager.h"
#include "ui/front/select_model_ui.h"
#include "ui/home/scene_data_manager.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/ad_manager.h"
#include "ui/shop/ad_tip_panel.h"
#include "ui/shop/control_manager.h"
#include "ui/shop/evaluate_panel.h"
#include "ui/shop/iap_request.h"
#include "ui/shop/item_data.h"
#include "ui/shop/shop_panel.h"
#include "ui/tasks/main_task_model.h"
#include "ui/tasks/task_manager.h"
#include "ui/teach/teach_manager.h"
#include "ui/teach/teach_panel.h"

namespace {
constexpr double kUnlockPresentation = 1.5;        ///< real seconds before an unlocked home's tip
constexpr int kGiftChance = 30;                    ///< in 100: a common gift on a hub show
constexpr int kSpecialBoxesByVideo = 5;            ///< special boxes a day by video
constexpr int kFirstRole = 100;                    ///< the role every player owns from the first start
constexpr const char* kLuxuryKey = "LUXURY_GIFT";  ///< 1 once the luxury gift was taken
}  // namespace

void SelectScreenPanel::describe(Type<SelectScreenPanel>& type) {
    type.field("hightScoreText", &SelectScreenPanel::hightScoreText).required();
    type.field("lockShow", &SelectScreenPanel::lockShow);
    type.field("unLockTip", &SelectScreenPanel::unLockTip);
    type.field("m_postionPoint", &SelectScreenPanel::m_postionPoint);
    type.field("btnRole", &SelectScreenPanel::btnRole);
    type.field("scoreAddLabel", &SelectScreenPanel::scoreAddLabel).required();
    type.field("leftBtn", &SelectScreenPanel::leftBtn).required();
    type.field("rightBtn", &SelectScreenPanel::rightBtn).required();
    type.field("btnVIP", &SelectScreenPanel::btnVIP);
    type.field("btnBuild", &SelectScreenPanel::btnBuild);
    type.field("btnTreasureBox", &SelectScreenPanel::btnTreasureBox);
    type.field("btnSeaReport", &SelectScreenPanel::btnSeaReport);
    type.field("taskTip", &SelectScreenPanel::taskTip);
    type.field("btnVideo", &SelectScreenPanel::btnVideo);
    type.field("videoByCoins", &SelectScreenPanel::videoByCoins);
    type.field("videoByDiamonds", &SelectScreenPanel::videoByDiamonds);
    type.field("freeVideoTip", &SelectScreenPanel::freeVideoTip);
    type.field("btnMoreGame", &SelectScreenPanel::btnMoreGame);
    type.field("btnMoreAD", &SelectScreenPanel::btnMoreAD);
    type.field("btnOnlineReward", &SelectScreenPanel::btnOnlineReward);
    type.field("luckyTip", &SelectScreenPanel::luckyTip);
    type.field("treasureTip", &SelectScreenPanel::treasureTip);
    type.field("unbuiltPages", &SelectScreenPanel::unbuiltPages);
    type.field("delaySpecialInterval", &SelectScreenPanel::delaySpecialInterval);
    type.field("roleTipAppearInter", &SelectScreenPanel::roleTipAppearInter);
    type.field("roleTipShowTime", &SelectScreenPanel::roleTipShowTime);
    type.field("tipLeftOffestX", &SelectScreenPanel::tipLeftOffestX);
    type.field("tipRightOffestX", &SelectScreenPanel::tipRightOffestX);
    type.method("EnterTweenEnd", &SelectScreenPanel::EnterTweenEnd);
    type.method("OnClose", &SelectScreenPanel::OnClose);
    type.method("OnClickStartGame", &SelectScreenPanel::OnClickStartGame);
    type.method("OnClickPreviousRole", &SelectScreenPanel::OnClickPreviousRole);
    type.method("OnClickNextRole", &SelectScreenPanel::OnClickNextRole);
    type.method("OnClickUnlock", &SelectScreenPanel::OnClickUnlock);
    type.method("OnClickToRole", &SelectScreenPanel::OnClickToRole);
    type.method("OnClickToTreasureBox", &SelectScreenPanel::OnClickToTreasureBox);
    type.method("OnClickToBuild", &SelectScreenPanel::OnClickToBuild);
    type.method("OnClickToTask", &SelectScreenPanel::OnClickToTask);
    type.method("OnClickToLucky", &SelectScreenPanel::OnClickToLucky);
    type.method("OnClickToWatchVideo", &SelectScreenPanel::OnClickToWatchVideo);
    type.method("OnClickToShop", &SelectScreenPanel::OnClickToShop);
    type.method("OnClickToOnlineReward", &SelectScreenPanel::OnClickToOnlineReward);
    type.method("OnClickToSeaReport", &SelectScreenPanel::OnClickToSeaReport);
}
RIPPLE_TYPE(SelectScreenPanel);

// ------------------------------------------------------------ life

void SelectScreenPanel::onCreated() {
    instance = this;
    isLuxury = true;
    GameEventDispatcher::addListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                     OnGameEvent(this, &SelectScreenPanel::onItemCount));
    GameEventDispatcher::addListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG,
                                     OnGameEvent(this, &SelectScreenPanel::onItemUpgrade));
    UIDragEvent::hub = {Ref<SceneObject>(&object()), [](bool) {},
                        [this](glm::vec2 offset) { DoMoveDrag(offset); }};
}

void SelectScreenPanel::onDestroyed() {
    GameEventDispatcher::removeListener(ItemCountChangeEvent::ITEM_COUNT_CHAGE_EVENT_TAG,
                                        OnGameEvent(this, &SelectScreenPanel::onItemCount));
    GameEventDispatcher::removeListener(ItemUpgradeEvent::ITEM_UPGRADE_EVENT_TAG,
                                        OnGameEvent(this, &SelectScreenPanel::onItemUpgrade));
    if (UIDragEvent::hub.panel.get() == &object()) UIDragEvent::hub = {};
    if (instance == this) instance = nullptr;
}

void SelectScreenPanel::onDisabled() {
    beShowRoleTip = false;
    curTipDelayTime = 0;
    pending("UIRoleModel::DestroyModel");
}

void SelectScreenPanel::onItemCount(const EventSender&, GameEvent&) {
    if (activeAndEnabled()) RefreshUI();
}

void SelectScreenPanel::onItemUpgrade(const EventSender&, GameEvent& event) {
    // An upgrade of the shown home's item presents it again; homes are items of the home list.
    const auto* upgrade = dynamic_cast<const ItemUpgradeEvent*>(&event);
    if (activeAndEnabled() && upgrade && upgrade->itemId == shownSceneID()) Refresh(true);
}

int SelectScreenPanel::shownSceneID() const {
    const SceneDataManager* homes = SceneDataManager::Instance.get();
    if (!homes || m_screenIndex < 1 || m_screenIndex > static_cast<int>(homes->sceneAttrs.size())) return 0;
    return homes->sceneAttrs[static_cast<size_t>(m_screenIndex - 1)].sceneID;
}

// ------------------------------------------------------------ showing

void SelectScreenPanel::Show(int sceneId, bool showUnlock) {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, c_name, 0);
    SelectScreenPanel* hub = instance.get();
    if (!hub) return;
    hub->isShowUnlock = showUnlock;
    if (SceneDataManager* homes = SceneDataManager::Instance.get(); homes && sceneId != 0)
        homes->setCurScreenID(sceneId);
    hub->init(showUnlock);
    hub->offerGift();
}

void SelectScreenPanel::offerGift() {
    // Today's sign-in comes before any gift; the sign-in and the gift panels
    // are not in the game yet, and a gift offered to nobody is none.
    pending("LoginDataManager::CheckHasLogin");
    if (SaveStore::current().getInt(kLuxuryKey, 0) == 0 && isLuxury) {
        isLuxury = false;
        pending("RecommonAwardsPanel::Show");
        return;
    }
    if (Random::range(0, 100) >= kGiftChance) return;
    pending("RecommonAwardsPanel::Show");
}

void SelectScreenPanel::init(bool showUnlock) {
    canClick = false;
    if (Text* best = hightScoreText.get())
        best->setText(std::to_string(DataController::ScoreHighestHistory()));
    GameDataManager::setVal(G_DataType::Game_Mode, 0);
    SceneDataManager* homes = SceneDataManager::Instance.get();
    if (showUnlock && homes)
        if (const SceneAttr* current = homes->GetScreenAttr(homes->CurScreenID()))
            RoleManager::instance().setCurRoleID(current->LinkRoleID);
    m_roleItemID = RoleManager::instance().curRoleID();
    m_screenIndex = homes ? homes->GetSelectScene(homes->CurScreenID()) : 1;
    changeSceneType = showUnlock ? 1 : 0;
    if (showUnlock) start(unlockPresentation(), "unlockPresentation");
    Refresh(false);
    if (Text* bonus = scoreAddLabel.get())
        bonus->setText(fmt::format("+{}%", DataController::ScoreAddRate()));
    pending("TeachManager::GetTeachOver");
    for (const Ref<SceneObject>& page : unbuiltPages)
        if (SceneObject* button = page.get()) button->setActive(false);
    ControlManager* switches = ControlManager::Instance();
    if (SceneObject* video = btnVideo.get()) video->setActive(switches && switches->BeRewardADInMainMenu());
    RefreshVideoReward();
    for (const Ref<SceneObject>& hidden : {btnMoreGame, btnMoreAD})
        if (SceneObject* button = hidden.get()) button->setActive(false);
    RefreshRedTip();
}

Routine SelectScreenPanel::unlockPresentation() {
    co_await realSeconds(kUnlockPresentation);
    isShowUnlock = false;
    pending("ScreenOpenTipPanel::Show");
}

void SelectScreenPanel::Refresh(bool changeScene) {
    RefreshUI();
    RepeatRefreshRoleModel(changeScene);
    RefreshNodes();
}

int SelectScreenPanel::sceneCount() const {
    const SceneDataManager* homes = SceneDataManager::Instance.get();
    return homes ? std::max(1, static_cast<int>(homes->sceneAttrs.size())) : 1;
}

void SelectScreenPanel::RefreshUI() {
    if (SceneObject* left = leftBtn.get()) left->setActive(m_screenIndex != 1);
    if (SceneObject* right = rightBtn.get()) right->setActive(m_screenIndex != sceneCount());
    if (SceneObject* vip = btnVIP.get()) vip->setActive(false);
}

void SelectScreenPanel::RepeatRefreshRoleModel(bool) {
    pending("BuildSceneModelManager::SetShowScene");
    // Until the home list is kept, the one home is the player's and unlocked.
    if (SceneObject* lock = lockShow.get()) lock->setActive(false);
    if (changeSceneType == 1)
        pending("BuildSceneModelManager::RefreshAnima");
    else if (changeSceneType == 2)
        pending("BuildSceneModelManager::RefreshAnima");
    SetShowIdleSpecial(false);
    changeSceneType = 0;
}

void SelectScreenPanel::RefreshNodes() {
    if (UIPositionPoint* dots = m_postionPoint.get()) dots->init(m_screenIndex - 1, sceneCount());
}

void SelectScreenPanel::RefreshRedTip() {
    for (const Ref<SceneObject>& marker : {freeVideoTip, luckyTip})
        if (SceneObject* tip = marker.get()) tip->setActive(false);
    if (SceneObject* tip = treasureTip.get()) {
        TreasureBoxManager* boxes = TreasureBoxManager::Instance();
        tip->setActive(boxes && (boxes->nomalBoxData.Count >= 1 ||
                                 boxes->WatchVideoToGetSpecialBoxNum() < kSpecialBoxesByVideo));
    }
}

void SelectScreenPanel::SetShowIdleSpecial(bool beStop) {
    stop("idleSpecial");
    if (!beStop) start(idleSpecial(), "idleSpecial");
}

Routine SelectScreenPanel::idleSpecial() {
    co_await realSeconds(delaySpecialInterval);
    pending("BuildSceneModelManager::PlayIdleSpecial");
    SetShowIdleSpecial(false);
}

void SelectScreenPanel::EnterTweenEnd() {
    pending("TeachManager::GetTeachOver");
    CheckSeaReportTeach();
    canClick = true;
    pending("RoleAudioManager::PlayRoleSelectAudio");
}

void SelectScreenPanel::CheckSeaReportTeach() {
    if (SeaCardDataManager::beTeachSeaCardBtn) {
        TeachPanel::Show(TeachType::报告按钮教学, btnSeaReport.get(), nullptr);
        SeaCardDataManager::beTeachSeaCardBtn = false;
        return;
    }
    if (EvaluatePanel::CanShowEvaluate && EvaluatePanel::HasFirstShowInGame() &&
        EvaluatePanel::beHasEnterGame)
        EvaluatePanel::Show(nullptr);
}

// ------------------------------------------------------------ per frame

void SelectScreenPanel::onUpdate() {
    UpdateRoleTip();
    if (SceneObject* marker = taskTip.get()) {
        TaskManager* tasks = TaskManager::instance.get();
        bool ready = false;
        if (tasks)
            for (const TaskManager::Task& task : tasks->curDailyTaskList)
                ready = ready || (task && task->isComplete && !task->isGotAward);
        marker->setActive(ready);
    }
    if (Text* bonus = scoreAddLabel.get())
        bonus->setText(fmt::format("+{}%", DataController::ScoreAddRate()));
}

void SelectScreenPanel::UpdateRoleTip() {
    UIManager* panels = UIManager::instance.get();
    if (!panels || panels->GetTopPanel() != &object()) {
        curTipDelayTime = 0;
        beShowRoleTip = false;
        return;
    }
    curTipDelayTime += Time::delta();
    if (!beShowRoleTip && curTipDelayTime >= roleTipAppearInter) {
        curTipDelayTime = 0;
        beShowRoleTip = true;
        // A neighbouring role peeks in from one edge, once roles can stand in screens.
        pending("UIRoleModel::RefreshModel");
    } else if (beShowRoleTip && curTipDelayTime >= roleTipShowTime) {
        curTipDelayTime = 0;
        beShowRoleTip = false;
        pending("UIRoleModel::DestroyModel");
    }
}

// ------------------------------------------------------------ buttons

bool SelectScreenPanel::clickable(bool playClick) {
    if (!canClick || isShowUnlock) return false;
    if (playClick)
        if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    return true;
}

void SelectScreenPanel::OnClose() {
    if (!canClick || isShowUnlock) return;
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBackButtonClick();
    close(true, true);
}

void SelectScreenPanel::close(bool hideModel, bool backMenu) {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, c_name, false);
    if (hideModel) pending("BuildSceneModelManager::Hide");
    if (backMenu) SelectModelUI::Show(false);
}

void SelectScreenPanel::DoMoveDrag(glm::vec2) { pending("BuildSceneModelManager::DoCameraMove"); }

void SelectScreenPanel::OnClickStartGame() {
    if (!clickable(false)) return;
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiStartBtn);
    EnterGamePanel::Show();
    IAPRequest::SendActionLog("点击_主界面_闯关");
}

void SelectScreenPanel::OnClickPreviousRole() {
    if (!clickable()) return;
    if (MusicManager* music = MusicManager::instance.get()) music->PlayChangePage();
    m_screenIndex = m_screenIndex <= 1 ? sceneCount() : m_screenIndex - 1;
    changeSceneType = 2;
    Refresh(true);
}

void SelectScreenPanel::OnClickNextRole() {
    if (!clickable()) return;
    m_screenIndex = m_screenIndex % sceneCount() + 1;
    changeSceneType = 1;
    Refresh(true);
}

void SelectScreenPanel::OnClickUnlock() {
    if (!canClick) return;
    // The role that the shown home's unlock grants: the role page offers it.
    SceneDataManager* homes = SceneDataManager::Instance.get();
    const SceneAttr* shown = homes ? homes->GetScreenAttr(shownSceneID()) : nullptr;
    const ItemManager* items = ItemManager::instance.get();
    if (shown && items && items->GetItem(shown->unlockTyRoleID).Count() < 1)
        pending("SelectScreenPanel::checkRoleAvailable");
}

void SelectScreenPanel::OnClickToRole() {
    if (!clickable()) return;
    pending("RolesAttributePanel::Show");
}

void SelectScreenPanel::OnClickToTreasureBox() {
    if (!clickable()) return;
    IAPRequest::SendActionLog("点击_主界面_宝箱");
    pending("TreasureBoxPanel::Show");
}

void SelectScreenPanel::OnClickToBuild() {
    if (!clickable()) return;
    pending("SceneBuildPanel::Show");
}

void SelectScreenPanel::OnClickToTask() {
    if (!clickable()) return;
    pending("GameTaskPanel::Show");
}

void SelectScreenPanel::OnClickToLucky() {
    if (!clickable()) return;
    pending("GameLuckyPanel::Show");
}

void SelectScreenPanel::OnClickToWatchVideo() {
    if (!clickable()) return;
    IAPRequest::SendActionLog("点击_主界面_免费金币");
    Ref<SelectScreenPanel> self(this);
    ADTipPanel::Show("是否观看广告获得免费奖励？", [self](bool ok) {
        ADManager* adverts = ADManager::Instance.get();
        if (!ok || !adverts) return;
        IAPRequest::SendActionLog("广告_激励_主界面免费金币");
        adverts->SetShowWatchVideo(VideoSite::MainPanelFreeVideo, true, [self] {
            if (SelectScreenPanel* hub = self.get()) hub->OnFreeVideoWatched();
        });
    });
}

void SelectScreenPanel::OnFreeVideoWatched() {
    ADManager* adverts = ADManager::Instance.get();
    ItemManager* inventory = ItemManager::instance.get();
    if (!adverts || !inventory) return;
    const std::vector<ItemData> rewards = adverts->GetHubFreeReward();
    for (const ItemData& reward : rewards) {
        inventory->AddItem(reward.itemID, reward.count);
        if (reward.itemID == static_cast<int>(ItemID::Coin) ||
            reward.itemID == static_cast<int>(ItemID::Diamond))
            IAPRequest::SendCoinConsume(reward.itemID == static_cast<int>(ItemID::Diamond), reward.count,
                                        "免费领取");
    }
    pending("UIGetRewardShow::Show");
    if (SceneObject* video = btnVideo.get()) video->setActive(true);
    adverts->ResetHubWatchVideoFreeRewardType();
    RefreshVideoReward();
    RefreshRedTip();
}

void SelectScreenPanel::RefreshVideoReward() {
    ADManager* adverts = ADManager::Instance.get();
    int kind = adverts ? adverts->HubWatchVideoFreeRewardType() : 0;
    if (SceneObject* coins = videoByCoins.get()) coins->setActive(kind == 0);
    if (SceneObject* diamonds = videoByDiamonds.get()) diamonds->setActive(kind == 1);
}

void SelectScreenPanel::OnClickToShop(int type) {
    if (!clickable()) return;
    ShopPanel::Show(type);
}

void SelectScreenPanel::OnClickToOnlineReward() {
    if (!clickable()) return;
    pending("OnlineRewardManager::BeHasOnlineReward");
}

void SelectScreenPanel::OnClickToSeaReport() {
    if (!clickable()) return;
    pending("SeaReportPanel::Show");
}
