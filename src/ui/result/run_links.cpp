/*
 * Carries the result and pause screens' requests to the run's facade, the level interface and the
 * managers, and keeps no state of its own. Targets held by pointer are looked up at the moment of
 * the call. When one is absent, a command does nothing and a getter answers a plain fallback, so
 * the screens need no null checks. closePause and leaveRun chain the single steps into the two
 * ways out of a pause, one back into the run and one out of it.
 */
#include "ui/result/run_links.h"

#include <cmath>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_manager.h"
#include "meta/music_manager.h"
#include "meta/roles/role_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/collection/role_stage/ui_role_model.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/front/data_controller.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/game_run_ui.h"

namespace run_links {

namespace {
/// The screens' door to the run; without it the run is not there to answer.
KqUIInterface* facadeOf() {
    // A missing facade is only logged here, so callers still have to test the result before using
    // it.
    KqUIInterface* facade = KqUIInterface::instance.get();
    if (!facade)
        Console::writeOnce(LogLevel::Warning, "run links facade", "没有 KqUIInterface：结算界面无法联系游戏");
    return facade;
}
/// The level mode's screens; the interface root installs them at start-up.
ModelLevelInterface* levelMode() {
    ModelLevelInterface* level = ModelLevelUIController::ModelLevelImpl();
    if (!level)
        Console::writeOnce(LogLevel::Warning, "run links level mode",
                           "没有关卡模式界面：结算界面无法结束这一局");
    return level;
}
MusicManager* music() { return MusicManager::instance.get(); }
// Takes a pointer to a member instead of a clip, so that the clip is read from the manager after
// the null check; without a manager there would be nothing to read it from.
void play(const AssetPath MusicManager::*clip) {
    if (MusicManager* m = music()) m->Play(m->*clip);
}
}  // namespace

void hideRunDisplay() {
    GameRunUI::Hide();
    // The target panel is reached through the display's instance, unlike the static Hide above, so
    // this step is left out while no instance exists.
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowTargetPanel(false);
}

void showPauseButton() {
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->SetState(true);
}

void payPlayerResurrection() {
    if (KqUIInterface* facade = facadeOf()) facade->PayPlayerResurrection(false);
}

void resumeGame() {
    if (KqUIInterface* facade = facadeOf()) facade->ResumeGame();
}

void sendGameOverLog(bool isSuccess) {
    if (ModelLevelInterface* level = levelMode()) level->SendGameOverLog(isSuccess);
}

// Without a facade the run counts as an ordinary one, so leaveRun then skips the tutorial panel.
bool isTutorial() {
    KqUIInterface* facade = facadeOf();
    return facade && facade->inf().isTutorial();
}

// The conversion drops the fraction, so a score of 12.9 is shown as 12.
int runScore() { return static_cast<int>(DynamicData::RunScore()); }

int runScoreWithAdd() {
    if (KqUIInterface* facade = facadeOf()) return facade->GetPlayerRunScoreWithAdd();
    // The fallback is the plain score without the bonus. Rounding down agrees with runScore for
    // scores from zero up: 12.9 gives 12 in both.
    return static_cast<int>(std::floor(DynamicData::RunScore()));
}

int coinsWithAdd() {
    if (KqUIInterface* facade = facadeOf()) return facade->GetPlayerSingleRoundCurrencyWithAdd(ItemID::Coin);
    // Without a facade the collected coins are answered as they stand, with no bonus share.
    return GameDataManager::getVali(G_DataType::Coin_Collection);
}

std::string runTime() { return KqUIInterface::GetPlayerRunTime(); }

void gotoMenuScene(int page) {
    if (KqUIInterface* facade = facadeOf()) facade->GotoMenuScene(page);
}

void gameOver(int page) {
    if (ModelLevelInterface* level = levelMode()) level->OnGameOver(page);
}

// Not a plain getter: the call goes through to the level manager's own challengeFailed, so it
// belongs once to a failure and not in a display refresh. A result of 0 may also mean that no
// manager was there.
int challengeFailed(int point) {
    ModelLevelManager* levels = ModelLevelManager::instance();
    return levels ? levels->challengeFailed(point).targetPoint : 0;
}

int curRoleID() { return RoleManager::instance().curRoleID(); }

void showRole(SceneObject* slot) {
    // A slot with a figure stand shows the role's model; a plain slot its picture.
    if (UIRoleModel* figure = slot ? slot->getComponent<UIRoleModel>() : nullptr) {
        // The model takes precedence: a slot that has both components gets its model refreshed and
        // its image is left alone.
        figure->RefreshModel(curRoleID());
        return;
    }
    ItemManager* items = ItemManager::instance.get();
    UiImage* picture = slot ? slot->getComponent<UiImage>() : nullptr;
    // The role's ID is used directly as an item ID, so the picture comes from the item entry with
    // the same number. A null slot, a slot without an image or a missing item manager leaves
    // everything unchanged.
    if (items && picture) GameHelper::SetSpriteCustom(picture, items->GetItem(curRoleID()).spriteName);
}

bool hasTryRole() { return RoleManager::instance().CheckHasTryRole(); }

void resetTryRole() { RoleManager::instance().ResetTryRole(); }

int reliveNum() {
    DataController* root = DataController::instance.get();
    // 0 stands both for no resurrection yet and for no controller; addReliveNum likewise counts
    // nothing without one.
    return root ? root->ReliveNum : 0;
}

void addReliveNum() {
    if (DataController* root = DataController::instance.get()) root->ReliveNum += 1;
}

int scoreHighestHistory() { return DataController::ScoreHighestHistory(); }

void setScoreHighestHistory(int score) { DataController::SetScoreHighestHistory(score); }

// Adds to the number already waiting instead of replacing it: 3 waiting and 2 found become 5.
void addSeaCardsInGame(int cards) {
    if (SeaCardDataManager* manager = SeaCardDataManager::Instance.get())
        manager->setGetSeaCardInGame(manager->GetSeaCardInGame() + cards);
}

void playClick() {
    if (MusicManager* m = music()) m->PlayButtonClick();
}
void playBackClick() {
    if (MusicManager* m = music()) m->PlayBackButtonClick();
}
void playResultMusic(bool best) {
    MusicManager* m = music();
    if (!m) return;
    m->PlayMenuBGM();
    if (best)
        m->PlayWin();
    else
        m->PlayDefalt();
}
void playRelive() { play(&MusicManager::m_uiRelive); }
void playSettle() { play(&MusicManager::m_uiSettle); }
void playRewardOpen() { play(&MusicManager::m_uiRewardOpen); }
void playPanelOpen() { play(&MusicManager::m_uiPanelOpen); }
void playPanelClose() { play(&MusicManager::m_uiPanelclose); }
void playGameOver() {
    if (MusicManager* m = music()) m->PlayGameOver();
}
// The empty check must come before the remainder, which would otherwise divide by zero. With 4
// clips, index 6 plays clip 2; a negative index becomes a large unsigned number and still lands
// inside the list.
void playItemGet(int index) {
    MusicManager* m = music();
    if (!m || m->m_uiItemGet.empty()) return;
    m->Play(m->m_uiItemGet[static_cast<size_t>(index) % m->m_uiItemGet.size()]);
}

// The text reaches the log even when no tip manager is there to show it.
void toast(std::string_view text) {
    Log::d(text);
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(std::string(text));
}

void closePause(const std::string& panel) {
    pooled_panels::hide(panel, false);
    resumeGame();
    showPauseButton();
}

// Unlike closePause this does not resume the run. The panels and the run display are closed first,
// and the level interface is asked last to leave for page 0.
void leaveRun(const std::string& panel) {
    pooled_panels::hide(panel, false);
    hideRunDisplay();
    if (isTutorial()) pooled_panels::hide(std::string(PanelNames::TutorialPanel), false);
    gameOver(0);
}

void showMainPanel() {
    if (UIManager* ui = UIManager::instance.get()) ui->ShowPanel("MainPanel", 0);
}

}  // namespace run_links
