/*
 * Shows one level's description and leads from there into its run. Show puts up the pooled panel,
 * restarts the entrance tweens and calls init, which gathers the level's data and has Refresh
 * write it into the widgets. A press on start goes through OnClickStartGame's check, then
 * callback_startGame closes the map and the panel before setGameDataToGame stores the choice and
 * enters the level. canClickEnterGameButton spans this path: Refresh opens it and an accepted
 * start shuts it.
 */
#include "ui/levels/ui_model_level_show_panel.h"

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "meta/levels/model_level_complete_manager.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "meta/pay/vip_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/reward_row.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/levels/map/level_map_ui.h"
#include "ui/tasks/model_level_reward_manage.h"

namespace {

// May be null; each caller here tests the result before using it.
ModelLevelInterface* levelMode() { return ModelLevelUIController::ModelLevelImpl(); }

void tip(const std::string& text) {
    if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip(text);
}

/// The star-reward list `k` of a level, empty when the level has fewer stars.
const std::vector<Item>& starRewards(const std::vector<std::vector<Item>>& lists, size_t k) {
    // A static empty list lets the function return a reference even when the index is out of
    // range. A level with two lists gives it for k = 2, so the third row is filled from nothing.
    static const std::vector<Item> none;
    return k < lists.size() ? lists[k] : none;
}

}  // namespace

void UI_ModelLevelShowPanel::describe(Type<UI_ModelLevelShowPanel>& type) {
    type.field("m_starts", &UI_ModelLevelShowPanel::m_starts).required();
    type.field("targetLabel", &UI_ModelLevelShowPanel::targetLabel).required();
    type.field("m_imageGoal", &UI_ModelLevelShowPanel::m_imageGoal).required();
    type.field("m_stringLevelFormat", &UI_ModelLevelShowPanel::m_stringLevelFormat);
    type.field("m_tileLevel", &UI_ModelLevelShowPanel::m_tileLevel).required();
    type.field("m_listRewardItem0", &UI_ModelLevelShowPanel::m_listRewardItem0);
    type.field("m_listRewardItem1", &UI_ModelLevelShowPanel::m_listRewardItem1);
    type.field("m_listRewardItem2", &UI_ModelLevelShowPanel::m_listRewardItem2);
    type.field("m_stringRewardFormat", &UI_ModelLevelShowPanel::m_stringRewardFormat);
    type.field("m_intervalX", &UI_ModelLevelShowPanel::m_intervalX);
    type.field("m_listRewardItemDropProbality", &UI_ModelLevelShowPanel::m_listRewardItemDropProbality);
    type.field("m_guid", &UI_ModelLevelShowPanel::m_guid);
    type.field("m_listObjectPlay", &UI_ModelLevelShowPanel::m_listObjectPlay);
    type.field("m_objectModelButton", &UI_ModelLevelShowPanel::m_objectModelButton);
    type.field("m_textTargetReward", &UI_ModelLevelShowPanel::m_textTargetReward);
    type.field("m_stringGet", &UI_ModelLevelShowPanel::m_stringGet);
    type.field("m_stringGetNot", &UI_ModelLevelShowPanel::m_stringGetNot);
    type.field("m_stringLevelGetNot", &UI_ModelLevelShowPanel::m_stringLevelGetNot);
    type.method("OnClickStartGame", &UI_ModelLevelShowPanel::OnClickStartGame);
    type.method("OnClose", &UI_ModelLevelShowPanel::OnClose);
    type.method("ShowUpgrade", &UI_ModelLevelShowPanel::ShowUpgrade);
    type.method("OnClickRondomPackage", &UI_ModelLevelShowPanel::OnClickRondomPackage);
    type.method("OnClickShowVIPButton", &UI_ModelLevelShowPanel::OnClickShowVIPButton);
    type.method("OnClickModelButtonLog", &UI_ModelLevelShowPanel::OnClickModelButtonLog);
}
RIPPLE_TYPE(UI_ModelLevelShowPanel);

void UI_ModelLevelShowPanel::onCreated() { instance = this; }

void UI_ModelLevelShowPanel::onDestroyed() {
    // Cleared only by the panel it points to, so a newer panel's entry survives the end of an
    // older one.
    if (instance == this) instance = nullptr;
}

// instance is read after the pool call because onCreated sets it. Without a panel the request ends
// here, before any level data is touched.
void UI_ModelLevelShowPanel::Show(int level) {
    pooled_panels::show(Name, 0);
    UI_ModelLevelShowPanel* panel = instance.get();
    if (!panel) return;
    panel->OnEnablef();
    panel->init(level);
}

// Searches the parts for tweens on the first call only, inactive children included, so parts added
// to m_listObjectPlay later are not picked up. The stored Refs are filtered on each call, and the
// raw pointers returned are meant for immediate use, not for keeping.
std::vector<TweenPlayer*> UI_ModelLevelShowPanel::entranceTweens() {
    if (!tweensCollected_) {
        tweensCollected_ = true;
        for (const Ref<SceneObject>& part : m_listObjectPlay)
            if (SceneObject* p = part.get())
                for (TweenPlayer* tween : p->getComponentsInChildren<TweenPlayer>(Inactive::Include))
                    _listTweenEnable.emplace_back(tween);
    }
    std::vector<TweenPlayer*> tweens;
    for (const Ref<TweenPlayer>& tween : _listTweenEnable)
        if (TweenPlayer* t = tween.get()) tweens.push_back(t);
    return tweens;
}

void UI_ModelLevelShowPanel::OnEnablef() {
    for (TweenPlayer* tween : entranceTweens()) tween->restart();
    object().sendMessage("ExecuteEvent");
}

// Works on the same tweens that OnEnablef restarts, so each one played on opening is put back on
// closing.
void UI_ModelLevelShowPanel::OnDisablef() {
    for (TweenPlayer* tween : entranceTweens()) tween->rewind();
}

void UI_ModelLevelShowPanel::init(int lv) {
    level = lv;
    ModelLevelManager* levels = ModelLevelManager::instance();
    if (!levels) return;
    // This call takes no level: the texts and rewards follow the level the manager holds, while lv
    // drives the stars, the reward hint and the level that is entered. The two match only when the
    // manager already stands on lv.
    message = levels->getLevelShowMessage();
    levelInfo = levels->getModelLevelMessage(message.id);
    // The map's stars stay hidden while the panel is up; OnClose turns them on again, so every way
    // out has to pass through it.
    if (LevelMapUI* map = LevelMapUI::instance.get()) map->setStarVisible(false);
    // A borrowed pointer that nothing here frees. It may be null, which RefreshLevelReward
    // handles.
    m_levelReward = ModelLevelRewardManage::instance().getRewardByLevel(level);
    initGuid();
    Refresh();
}

void UI_ModelLevelShowPanel::initGuid() {
    // The guide shows only to a player who has not passed a single level yet.
    if (SceneObject* guide = m_guid.get()) guide->setActive(ModelLevelManager::passedLevels() == 0);
}

void UI_ModelLevelShowPanel::Refresh() {
    // Set before the early return, so the start button works again on each opening, even when the
    // level has no info record.
    canClickEnterGameButton = true;
    // RefreshGoal and RefreshDropProbality use levelInfo without a test of their own, so this
    // check has to stay ahead of them.
    if (!levelInfo) return;
    const int vip = VIPManager::getVipLevel();
    // VIP 0 and VIP 1 both get the reward of level 1, and from 2 on the player's own level counts.
    // It is stored in message; no row here is filled from it.
    message.vipReward = levelInfo->getVIPRewardByVIPLevel(vip < 2 ? 1 : vip);
    RefreshTitle(levelInfo->levelID);
    RefreshGoal(levelInfo->levelType);
    RefreshStar();
    RefreshReward();
    RefreshDropProbality();
    RefreshModelButton();
    RefreshLevelReward();
}

void UI_ModelLevelShowPanel::RefreshTitle(int id) {
    if (Text* title = m_tileLevel.get()) title->setText(text::format(m_stringLevelFormat, id));
}

void UI_ModelLevelShowPanel::RefreshGoal(int) {
    // message.target is itself the format: {0} takes the level's number and {1} to {3} its start
    // conditions 1 to 3.
    if (Text* goal = targetLabel.get())
        goal->setText(text::format(message.target, levelInfo->number, levelInfo->getStartCondition(1),
                                   levelInfo->getStartCondition(2), levelInfo->getStartCondition(3)));
    GameHelper::SetSpriteCustom(m_imageGoal.get(), levelInfo->iconSpriteName);
}

// The count comes from the completion records under level, not from message, so it reflects what
// the player has achieved.
void UI_ModelLevelShowPanel::RefreshStar() {
    if (UILevelStar* stars = m_starts.get())
        stars->init(ModelLevelCompleteManager::instance().GetStarNum(level));
}

void UI_ModelLevelShowPanel::RefreshReward() {
    // Pointers, so that the fill works on the member rows themselves and not on copies.
    std::vector<Ref<RewardItemUI>>* rows[] = {&m_listRewardItem0, &m_listRewardItem1, &m_listRewardItem2};
    for (size_t k = 0; k < 3; ++k)
        reward_row::fill(*rows[k], starRewards(message.Star_Reward, k), m_intervalX, m_stringRewardFormat);
}

// Only the item of each drop entry is passed on. The row to hide is found as the parent of the
// first cell, so the cells must sit directly under the object that also holds the label.
void UI_ModelLevelShowPanel::RefreshDropProbality() {
    std::vector<Item> drops;
    for (const DropItem& drop : levelInfo->getDropItemIDs()) drops.push_back(drop.item);
    reward_row::fill(m_listRewardItemDropProbality, drops, m_intervalX, "");
    // A level that drops nothing (a race, a catch) shows no drop row, not its label beside no cells.
    if (!m_listRewardItemDropProbality.empty())
        if (RewardItemUI* cell = m_listRewardItemDropProbality.front().get())
            if (SceneObject* row = cell->object().parent()) row->setActive(!drops.empty());
}

void UI_ModelLevelShowPanel::RefreshModelButton() {
    if (ModelLevelInterface* mode = levelMode()) mode->RefreshModelButton(m_objectModelButton.get());
}

void UI_ModelLevelShowPanel::RefreshLevelReward() {
    Text* hint = m_textTargetReward.get();
    if (!hint) return;
    // The label is emptied, not skipped, since a reused panel would otherwise keep the hint of the
    // level shown before.
    if (!m_levelReward) {
        hint->setText("");
        return;
    }
    const int at = m_levelReward->LevelID;
    // Compares the level on show, not the player's progress. With a reward at level 10, level 8
    // reads "通过第10关可领取奖励", while level 10 or 12 says whether that reward has been taken.
    if (level < at)
        hint->setText(text::format(m_stringLevelGetNot, at));
    else
        hint->setText(text::format(m_levelReward->isGet() ? m_stringGet : m_stringGetNot, at));
}

void UI_ModelLevelShowPanel::OnClickStartGame() {
    // Ignores a second press after a start has been accepted, until Refresh sets the flag again.
    if (!canClickEnterGameButton) return;
    ModelLevelManager* levels = ModelLevelManager::instance();
    if (!levels) return;
    switch (levels->CheckCanGame(false)) {
        case EnterGameResult::Success:
        // Handled like Success: this result does not stop the start here, whereas the two below
        // only show a tip and leave the panel open.
        case EnterGameResult::Lock_Physical:
            callback_startGame();
            break;
        case EnterGameResult::Last_Level_Not_Complete:
            tip("该关卡尚未开启!");
            break;
        case EnterGameResult::Lock_Star:
            tip("已获得星星数不足，无法开启本关卡！");
            break;
    }
}

void UI_ModelLevelShowPanel::callback_startGame() {
    // The flag drops first, so a press that arrives during the closing steps cannot start the
    // level twice.
    canClickEnterGameButton = false;
    LevelMapUI::Hide();
    OnClose();
    setGameDataToGame();
}

// Everything the run may read is stored before EnterModelLevel, so that call has to stay last.
// Game_Level receives message.id, while the manager's current level is set from level.
void UI_ModelLevelShowPanel::setGameDataToGame() {
    ModelLevelInterface* mode = levelMode();
    if (levelInfo && levelInfo->isFish() && mode) mode->ShowFishGame();
    GameDataManager::setVal(G_DataType::Game_Level, message.id);
    if (ModelLevelManager* levels = ModelLevelManager::instance()) levels->setCurLevelID(level);
    if (mode) mode->clearFishData();
    // With level -1 the values above are still stored, but the game mode is not set and no level
    // is entered.
    if (level == -1) return;
    GameDataManager::setVal(G_DataType::Game_Mode, 1);
    if (mode) mode->EnterModelLevel();
}

void UI_ModelLevelShowPanel::OnClose() {
    // Rewound while still shown: hiding ends the tweens where they stand.
    OnDisablef();
    pooled_panels::hide(Name, false);
    if (LevelMapUI* map = LevelMapUI::instance.get()) map->setStarVisible(true);
}

void UI_ModelLevelShowPanel::ShowUpgrade() {
    if (ModelLevelInterface* mode = levelMode()) mode->ShowUpgradeAll();
}

// Passes m_levelReward on just as init received it, null included.
void UI_ModelLevelShowPanel::OnClickRondomPackage() {
    if (ModelLevelInterface* mode = levelMode()) mode->ShowRoleCompaionPet(m_levelReward, level);
}

void UI_ModelLevelShowPanel::OnClickShowVIPButton() {
    ModelLevelInterface* mode = levelMode();
    if (!mode) return;
    // A player who still has a VIP level to reach goes to ShowUIMain; one already at the last goes
    // to ShowVIP, with this panel named as the place of origin.
    if (VIPManager::hasNextLevel(VIPManager::getVipLevel()))
        mode->ShowUIMain();
    else
        mode->ShowVIP(PayPosCustom::关卡详情界面, -1, -1);
}
