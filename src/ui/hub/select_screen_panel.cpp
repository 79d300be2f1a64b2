#include "ui/hub/select_screen_panel.h"
#include "meta/pay/pay_path.h"
#include "ui/levels/map/ui_map_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/tween_player.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/core/text_format.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/online_clock.h"
#include "meta/collection/item_data.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "meta/tasks/main_task_model.h"
#include "meta/tasks/task_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/cards/sea_report_panel.h"
#include "ui/collection/role_stage/ui_model_show.h"
#include "ui/collection/role_stage/ui_role_animator.h"
#include "ui/collection/role_stage/ui_role_model.h"
#include "ui/framework/dialogs/notice_ui.h"
#include "ui/framework/input/ui_drag_event.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/framework/ui_util.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/front/data_controller.h"
#include "ui/front/enter_game_panel.h"
#include "ui/front/main/ui_main.h"
#include "ui/front/select_model_ui.h"
#include "ui/home/build_scene_model_manager.h"
#include "ui/home/scene_build_panel.h"
#include "ui/home/scene_data_manager.h"
#include "ui/home/screen_open_tip_panel.h"
#include "ui/pages/activity/ui_activity.h"
#include "ui/pages/game_lucky_panel.h"
#include "ui/pages/game_task_panel.h"
#include "ui/pages/login_data_manager.h"
#include "ui/pages/online_reward_manager.h"
#include "ui/pages/online_reward_panel.h"
#include "ui/pages/role_audio_manager.h"
#include "ui/pages/roles_attribute_panel.h"
#include "ui/pages/seven_day_reward_ui.h"
#include "ui/pages/treasure_box_panel.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/ad_tip_panel.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/adverts/recommon_awards_panel.h"
#include "ui/shop/host/evaluate_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/shop/prices/tip_pay_panel.h"
#include "ui/shop/store/shop_panel.h"
#include "ui/shop/vip/vip_panel.h"
#include "ui/teach/teach_manager.h"
#include "ui/teach/teach_panel.h"

namespace {
constexpr double kUnlockPresentation = 1.5;         ///< real seconds before an unlocked home's tip
constexpr int kGiftChance = 30;                     ///< in 100: a common gift on a hub show
constexpr int kSpecialBoxesByVideo = 5;             ///< special boxes a day by video
constexpr int kTipDraws = 100, kTipLeftAbove = 49;  ///< a draw above 49 in 100 peeks in from the left
constexpr int kTipHeight = 500;                     ///< design units either side of the middle
constexpr float kTipDepth = 500;
constexpr int kAppearFromLeft = 3, kAppearFromRight = 2;  ///< the stage's appearance kinds
}  // namespace

void SelectScreenPanel::describe(Type<SelectScreenPanel>& type) {
    type.field("hightScoreText", &SelectScreenPanel::hightScoreText).required();
    type.field("homeName", &SelectScreenPanel::homeName);
    type.field("lockShow", &SelectScreenPanel::lockShow);
    type.field("unLockTip", &SelectScreenPanel::unLockTip);
    type.field("lockRoleIcon", &SelectScreenPanel::lockRoleIcon);
    type.field("lockScreenIcon", &SelectScreenPanel::lockScreenIcon);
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
    type.field("roleTipModel", &SelectScreenPanel::roleTipModel);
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
    type.method("OnClickToLevelMap", &SelectScreenPanel::OnClickToLevelMap);
    type.method("OnClickToRoleMain", &SelectScreenPanel::OnClickToRoleMain);
    type.method("OnClickToLucky", &SelectScreenPanel::OnClickToLucky);
    type.method("OnClickToWatchVideo", &SelectScreenPanel::OnClickToWatchVideo);
    type.method("OnClickToShop", &SelectScreenPanel::OnClickToShop);
    type.method("OnClickToVIP", &SelectScreenPanel::OnClickToVIP);
    type.method("OnClickToMoreGame", &SelectScreenPanel::OnClickToMoreGame);
    type.method("OnClickToMoreAD", &SelectScreenPanel::OnClickToMoreAD);
    type.method("OnClickToOnlineReward", &SelectScreenPanel::OnClickToOnlineReward);
    type.method("OnClickToSeaReport", &SelectScreenPanel::OnClickToSeaReport);
    type.method("OnClickToActivity", &SelectScreenPanel::OnClickToActivity);
}
RIPPLE_TYPE(SelectScreenPanel);

// ------------------------------------------------------------ life

void SelectScreenPanel::onCreated() {
    instance = this;
    isLuxury = true;
    GameEventDispatcher::addListener<ItemCountChangeEvent>(
        OnGameEvent(this, &SelectScreenPanel::onItemCount));
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &SelectScreenPanel::onItemUpgrade));
    UIDragEvent::hub = {Ref<SceneObject>(&object()), [](bool) {},
                        [this](glm::vec2 offset) { DoMoveDrag(offset); }};
}

void SelectScreenPanel::onDestroyed() {
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(
        OnGameEvent(this, &SelectScreenPanel::onItemCount));
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(
        OnGameEvent(this, &SelectScreenPanel::onItemUpgrade));
    if (UIDragEvent::hub.panel.get() == &object()) UIDragEvent::hub = {};
    if (instance == this) instance = nullptr;
}

void SelectScreenPanel::onDisabled() {
    beShowRoleTip = false;
    curTipDelayTime = 0;
    if (UIRoleModel* tip = roleTipModel.get()) tip->DestroyModel();
}

void SelectScreenPanel::onItemCount(const EventSender&, const ItemCountChangeEvent&) {
    if (activeAndEnabled()) RefreshUI();
}

void SelectScreenPanel::onItemUpgrade(const EventSender&, const ItemUpgradeEvent& upgrade) {
    // An upgrade of the shown home's item presents it again; homes are items of the home list.
    if (activeAndEnabled() && upgrade.itemId == shownSceneID()) Refresh(true);
}

int SelectScreenPanel::shownSceneID() const {
    const SceneDataManager* homes = SceneDataManager::Instance.get();
    if (!homes || m_screenIndex < 1 || m_screenIndex > static_cast<int>(homes->sceneAttrs.size())) return 0;
    return homes->sceneAttrs[static_cast<size_t>(m_screenIndex - 1)].sceneID;
}

// ------------------------------------------------------------ showing

void SelectScreenPanel::Show(int sceneId, bool showUnlock) {
    const SelectScreenPanel* before = instance.get();
    const bool wasUp = before && before->object().activeInHierarchy();
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, c_name, 0);
    SelectScreenPanel* hub = instance.get();
    if (!hub) return;
    hub->isShowUnlock = showUnlock;
    if (SceneDataManager* homes = SceneDataManager::Instance.get(); homes && sceneId != 0)
        homes->setCurScreenID(sceneId);
    hub->init(showUnlock);
    // A hub that was parked rather than hidden is not enabled again, so its
    // entrance, whose end lets the buttons work, has to play anew.
    if (wasUp) hub->replayEntrance();
    // Back at the hub is a calm moment: the session goes from the log into the
    // file itself, and what the save has to say comes before any offer.
    OnlineClock::save();
    SaveStore::current().checkpoint();
    if (NoticeUI::ShowSaveMessage()) return;
    hub->offerGift();
}

void SelectScreenPanel::replayEntrance() {
    if (SceneObject* entrance = object().findChild("Entrance"))
        if (TweenPlayer* tween = entrance->getComponent<TweenPlayer>()) tween->play();
}

bool SelectScreenPanel::teachingDue() {
    if (TeachManager* teacher = TeachManager::Instance.get(); teacher && teacher->CheckHasTeaching())
        return true;
    return (TeachManager::isOver(TeachType::宝箱开启剧情) && !TeachManager::isOver(TeachType::宝箱开启)) ||
           (TeachManager::isOver(TeachType::角色属性开启) &&
            !TeachManager::isOver(TeachType::角色属性_角色)) ||
           buildTeachingLeft() || SeaCardDataManager::beTeachSeaCardBtn;
}

bool SelectScreenPanel::buildTeachingLeft() {
    const TeachManager* teacher = TeachManager::Instance.get();
    return teacher && !teacher->GetTeachOver(TeachType::建造开启) && teacher->GetDieTime() >= 1;
}

bool SelectScreenPanel::hubTeachingOver() {
    return TeachManager::isOver(TeachType::宝箱开启) && TeachManager::isOver(TeachType::角色属性_角色);
}

void SelectScreenPanel::offerGift() {
    // Nothing covers a teaching: a visit where one starts (or one is on screen)
    // offers nothing, and the sign-in waits for the next visit of the launch.
    if (teachingDue()) return;
    // Today's sign-in comes before any gift; no gift is offered while it is open.
    if (!LoginDataManager::Get().CheckHasLogin()) {
        SevenDayRewardUI::Show(true);
        return;
    }
    // Gifts wait until the hub has taught its buttons, so a new player's first
    // visits show only what the teaching points at.
    if (!hubTeachingOver()) return;
    if (SaveStore::current().getInt(RecommonAwardsPanel::kLuxuryKey, 0) == 0 && isLuxury) {
        isLuxury = false;
        RecommonAwardsPanel::Show(AwardRecommonGifts::LUXURY_MATERIAL_GIFT, kLuxuryGift);
        return;
    }
    if (Random::range(0, 100) >= kGiftChance) return;
    const int drawn = Random::range(0, static_cast<int>(kCommonGifts.size()));
    RecommonAwardsPanel::Show(AwardRecommonGifts::COMMON_MATERIAL_GIFT,
                              {kCommonGifts[static_cast<size_t>(drawn)]});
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
    // Taught buttons stay hidden until their step is done.
    if (SceneObject* box = btnTreasureBox.get()) box->setActive(TeachManager::isOver(TeachType::宝箱开启));
    if (SceneObject* build = btnBuild.get()) build->setActive(TeachManager::isOver(TeachType::建造开启));
    // The roles wait for their story; until then the button says it is locked.
    if (SceneObject* role = btnRole.get())
        if (SceneObject* lock = role->findChild("Lock"))
            lock->setActive(!TeachManager::isOver(TeachType::角色属性剧情));
    if (SceneObject* report = btnSeaReport.get())
        report->setActive(TeachManager::isOver(TeachType::报告开启));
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
    const SceneDataManager* homes = SceneDataManager::Instance.get();
    ScreenOpenTipPanel::Show(homes ? homes->CurScreenID() : 0);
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
    SceneDataManager* homes = SceneDataManager::Instance.get();
    const int sceneId = shownSceneID();
    const SceneAttr* home = homes ? homes->GetScreenAttr(sceneId) : nullptr;
    const ItemManager* items = ItemManager::instance.get();
    // The ribbon names the home shown, as "role's home".
    if (Text* name = homeName.get(); name && home) {
        const Item* role = items ? items->find(home->LinkRoleID) : nullptr;
        name->setText(role ? fmt::format("{}的{}", role->name, home->sceneName) : home->sceneName);
    }
    BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get();
    if (rooms) {
        rooms->Hide();
        rooms->SetShowScene(sceneId);
    }
    const bool unlocked = homes && homes->CheckHasScreen(sceneId);
    if (SceneObject* lock = lockShow.get()) lock->setActive(!unlocked);
    if (SceneObject* roles = btnRole.get()) roles->setActive(unlocked);
    if (unlocked) {
        if (rooms) {
            rooms->RefreshModel(RoleManager::instance().getCurRoleItemID());
            if (changeSceneType == 1)
                rooms->RefreshAnima(AniState::RunRight, 0);
            else if (changeSceneType == 2)
                rooms->RefreshAnima(AniState::RunLeft, 0);
        }
        SetShowIdleSpecial(false);
        // A home paged to becomes the current one: the next run starts in its world.
        homes->SelectScene(sceneId);
    } else {
        if (rooms) rooms->HideRoleModel();
        // Locked until the home of the role before is built.
        if (Text* tip = unLockTip.get(); tip && home) {
            const Item* before = items ? items->find(home->LinkRoleID - 1) : nullptr;
            tip->setText(fmt::format("建造{}的家进行解锁", before ? before->name : ""));
        }
        if (home) {
            GameHelper::SetSpriteCustom(lockRoleIcon.get(), home->roleIcon);
            GameHelper::SetSpriteCustom(lockScreenIcon.get(), home->screenIcon);
        }
        SetShowIdleSpecial(true);
    }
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
    if (BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get();
        rooms && !rooms->beBuildingRoomAni && !rooms->beMoveAni)
        rooms->RefreshAnima(AniState::IdleSpecial, 0);
    SetShowIdleSpecial(false);
}

void SelectScreenPanel::EnterTweenEnd() {
    // At most one teaching starts as the hub settles.
    if (TeachManager::isOver(TeachType::宝箱开启剧情) && !TeachManager::isOver(TeachType::宝箱开启))
        TeachPanel::Show(TeachType::宝箱开启, btnTreasureBox.get(), nullptr);
    else if (TeachManager::isOver(TeachType::角色属性开启) && !TeachManager::isOver(TeachType::角色属性剧情))
        // The story, then the roles button stands out until it is pressed.
        TeachPanel::Show(TeachType::角色属性剧情, nullptr, [] {
            SelectScreenPanel* hub = instance.get();
            TeachPanel::Show(TeachType::角色属性_角色, hub ? hub->btnRole.get() : nullptr, nullptr);
        });
    else if (TeachManager::isOver(TeachType::角色属性剧情) && !TeachManager::isOver(TeachType::角色属性_角色))
        // The story was told but the roles button not yet pressed (the game closed between).
        TeachPanel::Show(TeachType::角色属性_角色, btnRole.get(), nullptr);
    else if (buildTeachingLeft())
        // A result teaches the build button; a game closed on that result
        // would otherwise never show it, so the hub points at its own.
        TeachPanel::Show(TeachType::建造开启, btnBuild.get(), nullptr);
    else
        CheckSeaReportTeach();
    canClick = true;
    if (RoleAudioManager* voice = RoleAudioManager::Instance.get())
        voice->PlayRoleSelectAudio(RoleManager::instance().curRoleID());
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
    UIRoleModel* tip = roleTipModel.get();
    if (!panels || panels->GetTopPanel() != &object()) {
        curTipDelayTime = 0;
        beShowRoleTip = false;
        if (tip) tip->DestroyModel();
        return;
    }
    curTipDelayTime += Time::delta();
    if (!beShowRoleTip && curTipDelayTime >= roleTipAppearInter) {
        curTipDelayTime = 0;
        beShowRoleTip = true;
        if (!tip) return;
        // A neighbouring role peeks in from one edge at a random height.
        const float halfWidth = Canvas::designSize().x / 2;
        const bool fromLeft = Random::range(0, kTipDraws) > kTipLeftAbove;
        const float x = fromLeft ? tipLeftOffestX - halfWidth : tipRightOffestX + halfWidth;
        tip->object().setLocalPosition(
            {x, static_cast<float>(Random::range(-kTipHeight, kTipHeight)), kTipDepth});
        tip->RefreshModel(fromLeft ? GetPreviousRole() : GetNextRole());
        tip->RefreshAnima(AniState::Appear, fromLeft ? kAppearFromLeft : kAppearFromRight);
    } else if (beShowRoleTip && curTipDelayTime >= roleTipShowTime) {
        curTipDelayTime = 0;
        beShowRoleTip = false;
        if (tip) tip->DestroyModel();
    }
}

namespace {
/// Role item ids in display order.
std::vector<int> rolesInOrder() {
    std::vector<std::shared_ptr<RoleAttr>> roles = RoleManager::instance().GetRoleAttrs();
    std::sort(roles.begin(), roles.end(),
              [](const auto& a, const auto& b) { return a->showIndex < b->showIndex; });
    std::vector<int> ids;
    for (const auto& role : roles) ids.push_back(role->rowItemId());
    return ids;
}

int neighbour(int step) {
    const std::vector<int> ids = rolesInOrder();
    const int current = RoleManager::instance().curRoleID();
    if (ids.empty()) return current;
    auto at = std::find(ids.begin(), ids.end(), current);
    const int n = static_cast<int>(ids.size());
    const int index = at == ids.end() ? 0 : static_cast<int>(at - ids.begin());
    return ids[((index + step) % n + n) % n];
}
}  // namespace

int SelectScreenPanel::GetPreviousRole() { return neighbour(-1); }

int SelectScreenPanel::GetNextRole() { return neighbour(1); }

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
    if (hideModel)
        if (BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get()) rooms->Hide();
    if (backMenu) SelectModelUI::Show(false);
}

void SelectScreenPanel::DoMoveDrag(glm::vec2 offset) {
    if (BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get()) rooms->DoCameraMove(offset);
}

void SelectScreenPanel::OnClickStartGame() {
    if (!clickable(false)) return;
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiStartBtn);
    DebugLog::SendButtonLog(DebugLog::ButtonID::选人界面开始游戏按钮, "");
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
    checkRoleAvailable(nullptr);
}

namespace {
std::string itemName(int itemId) { return ItemManager::CloneItem(itemId, 0).name; }
bool owned(int itemId) {
    const ItemManager* items = ItemManager::instance.get();
    return items && items->GetItem(itemId).Count() >= 1;
}

/// What the player is asked before `price` buys the role `roleId`: a money
/// price, the cost item to spend, or (short of it) the money for the cost item.
std::string buyQuestion(PaymentManager& payments, const PaymentData& price, int roleId, bool enough,
                        const std::string& cost) {
    if (!price.hasCost) return text::format("是否花费{0}元购买{1}", price.RMBPrice, itemName(roleId));
    if (enough) return text::format("是否消耗{0}{1}购买？", price.costCount, cost);
    const PaymentData* own = payments.GetPaymentConfigBuy(price.costId, price.costCount);
    return text::format("{0}不足，是否花费{1}元购买{2}{3}？", cost, own ? own->RMBPrice : 0.0f,
                        own ? own->Count : 0, cost);
}
}  // namespace

void SelectScreenPanel::checkRoleAvailable(CallBack_Void call) {
    SceneDataManager* homes = SceneDataManager::Instance.get();
    const SceneAttr* shown = homes ? homes->GetScreenAttr(shownSceneID()) : nullptr;
    ItemManager* items = ItemManager::instance.get();
    PaymentManager* payments = PaymentManager::Instance.get();
    if (!shown || !items) return;
    const int roleId = shown->unlockTyRoleID;
    if (owned(roleId)) {
        if (call) call();
        return;
    }
    const PaymentData* entry = payments ? payments->GetPaymentConfigBuy(roleId, 1) : nullptr;
    if (!entry) return;  // nothing sells the role
    const PaymentData price = *entry;
    const std::string cost = price.hasCost ? itemName(price.costId) : std::string();
    const bool enough = price.hasCost && items->GetItem(price.costId).Count() >= price.costCount;
    // The shop is the way out of a shortfall; what the player can pay is asked for here.
    if (!payments->beCloseAndroid && !enough) {
        ShopPanel::Show(1);
        if (GameTipManager* tips = GameTipManager::Instance.get(); tips && !cost.empty())
            tips->ShowTip(fmt::format("{}不足", cost));
        return;
    }
    const std::string question = buyQuestion(*payments, price, roleId, enough, cost);
    Ref<SelectScreenPanel> self = this;
    auto done = [self, call] {
        if (SelectScreenPanel* hub = self.get()) hub->callback_buyRole(true);
        if (call) call();
    };
    // Goods only once the cost is paid.
    auto payInItems = [price, done] {
        if (!PayPath::pay(price.costId, price.costCount)) return;
        price.GiveBuyReward();
        done();
    };
    auto answer = [roleId, price, call, done, payInItems](bool yes) {
        PaymentManager* pay = PaymentManager::Instance.get();
        ItemManager* inventory = ItemManager::instance.get();
        if (!yes || !pay || !inventory) return;
        // A role bought meanwhile is not paid for again.
        if (owned(roleId)) {
            if (call) call();
            return;
        }
        if (!price.hasCost) {
            // A money purchase grants the entry's goods itself.
            pay->BuyCharge(price, [done](bool success) {
                if (success) done();
            });
            return;
        }
        if (inventory->GetItem(price.costId).Count() >= price.costCount) {
            payInItems();
            return;
        }
        // The missing cost item is bought with money, then spent.
        const PaymentData* own = pay->GetPaymentConfigBuy(price.costId, price.costCount);
        if (!own) return;
        pay->BuyCharge(*own, [payInItems](bool success) {
            if (success) payInItems();
        });
    };
    TipPayPanel::Show(question, false, VideoSite::FreeCoinVideo, answer);
}

void SelectScreenPanel::callback_buyRole(bool) { Refresh(true); }

void SelectScreenPanel::OnClickToRole() {
    if (!clickable()) return;
    if (!TeachManager::isOver(TeachType::角色属性剧情)) {
        if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(kRolesLockedTip);
        return;
    }
    TeachPanel::SetEndTeach(TeachType::角色属性_角色);
    close(false, false);
    RolesAttributePanel::Show(-1, 0);
    if (UIModelShow* stage = UIModelShow::instance()) stage->SetModelAppear();
    IAPRequest::SendActionLog("点击_主界面_角色");
}

void SelectScreenPanel::OnClickToTreasureBox() {
    if (!clickable()) return;
    TeachPanel::SetEndTeach(TeachType::宝箱开启);
    TeachManager* teach = TeachManager::Instance.get();
    if (teach && !teach->GetTeachOver(TeachType::普通宝箱打开) && !teach->HasRewardTreasureBox()) {
        teach->SetHasRewardTreasureBox(true);
        if (TreasureBoxManager* boxes = TreasureBoxManager::Instance())
            boxes->AddBox(TreasureBoxManager::kNormalBoxId, 1);
    }
    IAPRequest::SendActionLog("点击_主界面_宝箱");
    TreasureBoxPanel::Show(true);
}

void SelectScreenPanel::OnClickToBuild() {
    if (!clickable()) return;
    IAPRequest::SendActionLog("点击_主界面_建造");
    TeachPanel::SetEndTeach(TeachType::建造开启);
    close(false, false);
    // The home the hub shows, paged to or not: its own build page, locked or not.
    SceneBuildPanel::Show(shownSceneID());
}

void SelectScreenPanel::OnClickToLevelMap() {
    if (!clickable()) return;
    close(false, false);
    UIMapManager::Open();
}

void SelectScreenPanel::OnClickToRoleMain() {
    if (!clickable()) return;
    close(false, false);
    UIMain::Show(-1);
}

void SelectScreenPanel::OnClickToTask() {
    if (!clickable()) return;
    GameTaskPanel::Show();
    IAPRequest::SendActionLog("点击_主界面_任务");
}

void SelectScreenPanel::OnClickToLucky() {
    if (!clickable()) return;
    IAPRequest::SendActionLog("点击_主界面_转盘");
    GameLuckyPanel::Show();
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
    UIGetRewardShow::Show(rewards, false, 0, {}, true, AdType::video);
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
    IAPRequest::SendActionLog("点击_主界面_商城");
}

void SelectScreenPanel::OnClickToVIP() {
    if (!clickable()) return;
    Ref<SelectScreenPanel> self(this);
    VIPPanel::Show([self](bool) {
        if (SelectScreenPanel* hub = self.get()) hub->RefreshUI();
    });
}

void SelectScreenPanel::OnClickToMoreGame() {
    if (!clickable()) return;
    IAPRequest::MoreGame();
}

void SelectScreenPanel::OnClickToMoreAD() {
    if (!clickable()) return;
    IAPRequest::OpenWeb();
}

void SelectScreenPanel::OnClickToOnlineReward() {
    if (!clickable()) return;
    OnlineRewardManager& online = OnlineRewardManager::Get();
    if (!online.BeHasOnlineReward()) {
        if (GameTipManager* tips = GameTipManager::Instance.get())
            tips->ShowTip("在线奖励已领取完，明天可以继续领取！");
    } else if (online.OnlineTime() < online.CurMaxOnlineTime()) {
        if (GameTipManager* tips = GameTipManager::Instance.get())
            tips->ShowTip("在线时间未达到，暂无奖励！");
    } else {
        OnlineRewardPanel::Show(nullptr);
        IAPRequest::SendActionLog("点击_主界面_在线奖励");
    }
}

void SelectScreenPanel::ShowSeaReportScene() {
    SeaCardDataManager* cards = SeaCardDataManager::Instance.get();
    if (!cards) return;
    Ref<SceneObject> button = btnSeaReport;
    cards->ShowSeaCardByGameResult(0, [button] {
        if (SceneObject* shown = button.get()) shown->setActive(true);
    });
}

void SelectScreenPanel::OnClickToSeaReport() {
    if (!clickable()) return;
    TeachPanel::SetEndTeach(TeachType::报告按钮教学);
    if (TeachManager* teach = TeachManager::Instance.get()) teach->SetTeachOver(TeachType::报告按钮教学);
    SeaReportPanel::Show();
    IAPRequest::SendActionLog("点击_主界面_报告");
}

void SelectScreenPanel::OnClickToActivity() {
    if (!clickable()) return;
    close(false, false);
    UIActivity::Show();
}
