/*
 * Lets the player page through the roles, buy, upgrade or select one, and start a game with it.
 * `m_roleIndex`, counted from 1, is the role on display; the selected role is kept in
 * `RoleManager` and changes only through `SaveRoleUIData`. `Show` brings up the model stage and
 * the pooled panel, then `init` picks the index and `Refresh` redraws text, buttons, dots and
 * figures from it. Starting a game first passes `checkRoleAvailable`, which tests ownership and
 * the model. Callbacks that may run later hold a `Ref` and test it, since the panel can be gone by
 * then.
 */
#include "ui/front/main/ui_main.h"

#include <vector>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/game_model_helper.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "meta/music_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/companions/ui_companion_main.h"
#include "ui/collection/gear/equipment_ui.h"
#include "ui/collection/gear/ui_backpack.h"
#include "ui/collection/gear/ui_hat.h"
#include "ui/collection/pets/ui_pet.h"
#include "ui/collection/role_stage/ui_model_show.h"
#include "ui/collection/ships/ui_ship.h"
#include "ui/framework/dialogs/notice_ui.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/ui_util.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/data_controller.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/levels/map/ui_map_manager.h"
#include "ui/pages/role_purchase.h"

namespace {

// `init` stores 0 in `Game_Mode` whenever the panel is shown; `StartGame` stores 1 just before the
// map opens.
constexpr int kLevelMode = 1, kNoMode = 0;

MusicManager* music() { return MusicManager::instance.get(); }

// A role counts as owned when its item count is above zero; without an `ItemManager` nothing is
// owned.
bool ownsItem(int itemId) {
    ItemManager* items = ItemManager::instance.get();
    return items && items->GetItem(itemId).Count() > 0;
}

}  // namespace

void UIMain::describe(Type<UIMain>& type) {
    type.field("m_roleIndex", &UIMain::m_roleIndex);
    type.field("m_labelRoleDescription", &UIMain::m_labelRoleDescription).required();
    type.field("m_labelGradeSprite", &UIMain::m_labelGradeSprite).required();
    type.field("m_roleBlood", &UIMain::m_roleBlood).required();
    type.field("m_labelName", &UIMain::m_labelName).required();
    type.field("btnSelect", &UIMain::btnSelect).required();
    type.field("selectText", &UIMain::selectText).required();
    type.field("m_objectUnlock", &UIMain::m_objectUnlock).required();
    type.field("m_buttonRoleUnlock", &UIMain::m_buttonRoleUnlock).required();
    // The two upgrade buttons are not marked required, so a template may leave them out;
    // `RefreshButtonUnlockQuickUpgrade` skips whichever is absent.
    type.field("m_buttonRoleUpgrade", &UIMain::m_buttonRoleUpgrade);
    type.field("m_buttonQuickUpgrade", &UIMain::m_buttonQuickUpgrade);
    type.field("m_stringUnlock", &UIMain::m_stringUnlock);
    type.field("m_postionPoint", &UIMain::m_postionPoint).required();
    type.method("OnClose", &UIMain::OnClose);
    type.method("OnClickToBack", &UIMain::OnClickToBack);
    type.method("OnClickPreviousRole", &UIMain::OnClickPreviousRole);
    type.method("OnClickNextRole", &UIMain::OnClickNextRole);
    type.method("OnClickStartGame", &UIMain::OnClickStartGame);
    type.method("OnClickEvents", &UIMain::OnClickEvents);
    type.method("OnClickUnlock", &UIMain::OnClickUnlock);
    type.method("OnClickToSelect", &UIMain::OnClickToSelect);
    type.method("OnClickRoleUpgrade", &UIMain::OnClickRoleUpgrade);
    type.method("OnClickQuickUpgrade", &UIMain::OnClickQuickUpgrade);
    type.method("OnClickPet", &UIMain::OnClickPet);
    type.method("OnClickWeapon", &UIMain::OnClickWeapon);
    type.method("OnClickHat", &UIMain::OnClickHat);
    type.method("OnClickBackpack", &UIMain::OnClickBackpack);
    type.method("OnClickCompanion", &UIMain::OnClickCompanion);
    type.method("OnClickShip", &UIMain::OnClickShip);
}
RIPPLE_TYPE(UIMain);

void UIMain::onCreated() {
    instance = this;
    // Opening the panel changes no role's level.
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UIMain::onItemUpgrade));
    GameEventDispatcher::addListener<ItemCountChangeEvent>(OnGameEvent(this, &UIMain::onItemCount));
    Ref<UIMain> self = this;
    GameHelper::addTouchListener(
        *this,
        [self] {
            if (self) self->OnClickPreviousRole();
        },
        [self] {
            if (self) self->OnClickNextRole();
        });
}

void UIMain::onDestroyed() {
    if (instance == this) instance = nullptr;
    // Each listener added in `onCreated` is removed here with the same object and method; one left
    // behind would call into a destroyed panel.
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UIMain::onItemUpgrade));
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(OnGameEvent(this, &UIMain::onItemCount));
}

void UIMain::onItemUpgrade(const EventSender&, ItemUpgradeEvent& upgrade) {
    // A panel that is not showing can skip the event, because the next `Show` redraws everything
    // through `init`.
    if (!GameHelper::isOnEnable(*this)) return;
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    if (!role || upgrade.itemId != role->itemID) return;
    // The figures are left alone, as the displayed role has not changed; only its stars, prices
    // and captions may have.
    RefreshRoleInfo();
    RefreshButtonUnlockQuickUpgrade();
    RefreshNodes();
}

// `selectID` is a role's item id, not its position, and -1 stands for the selected role. The stage
// comes first because `init` ends in `RefreshModel`, which does nothing without one; the pooled
// panel comes next because `instance` is set when it is created.
void UIMain::Show(int selectID) {
    UIModelShow::Show();
    pooled_panels::show(c_name, 0);
    if (UIMain* panel = instance.get()) panel->init(selectID);
}

void UIMain::init(int selectID) {
    RoleManager& roles = RoleManager::instance();
    const int id = selectID == -1 ? roles.curRoleID() : selectID;
    std::shared_ptr<RoleAttr> role = roles.getRoleAttrsByItemID(id);
    // An id that matches no role falls back to the first position.
    m_roleIndex = role ? role->showIndex : 1;
    GameDataManager::setVal(G_DataType::Game_Mode, kNoMode);
    Refresh(false, true);
}

// Caches the displayed role and looks it up again when the index has moved on, so paging only has
// to change `m_roleIndex`. The result is null when no role has that position, and callers have to
// test for it.
std::shared_ptr<RoleAttr> UIMain::m_roleAttr() {
    if (!_roleAttr || _roleAttr->showIndex != m_roleIndex)
        _roleAttr = RoleManager::instance().getRoleAttrsByItemIDByIndex(m_roleIndex);
    return _roleAttr;
}

bool UIMain::owned() {
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    return role && ownsItem(role->itemID);
}

void UIMain::Refresh(bool, bool) {
    RefreshRoleInfo();
    RefreshButtonUnlockQuickUpgrade();
    RefreshNodes();
    RefreshModel();
}

void UIMain::RefreshRoleInfo() {
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    if (!role) return;
    const Item item = ItemManager::CloneItem(role->itemID, 0);
    if (Text* description = m_labelRoleDescription.get()) description->setText(item.description);
    if (Text* name = m_labelName.get()) name->setText(item.name);
    GameHelper::SetSpriteCustom(m_labelGradeSprite.get(), role->gradeSpriteName);
    if (UILevelStar* stars = m_roleBlood.get()) stars->init(GameHelper::getLevel(*role));
}

// Sets each button for the displayed role from values read now. The conditions capture copies, so
// after a purchase or an upgrade this has to run again to give the buttons new ones.
void UIMain::RefreshButtonUnlockQuickUpgrade() {
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    if (!role) return;
    const bool own = owned();
    if (SceneObject* unlock = m_objectUnlock.get()) unlock->setActive(!own);
    if (ButtonPayConfig* price = m_buttonRoleUnlock.get()) {
        // The id is copied so that the condition keeps asking about this role after the player
        // pages on.
        const int itemID = role->itemID;
        price->init(
            role->getPayConfigIDUnlock(), [itemID] { return !ownsItem(itemID); }, m_stringUnlock, "",
            TypeButtonPay::Unlock, 0);
    }
    // The upgrade says what it takes before it takes it. A role not owned has nothing to
    // upgrade: both upgrade buttons hide while the unlock shows its price.
    if (ButtonPayConfig* upgrade = m_buttonRoleUpgrade.get()) {
        // At level 3 of 5 an owned role can be upgraded; at 5 of 5 the condition is false and the
        // caption for a full level is passed instead. A role not owned gets an empty caption, so
        // it is not called full.
        const int level = GameHelper::getLevel(*role), top = role->getMaxLevel();
        upgrade->init(
            role->getPayConfigIDUpgradeByLevel(level), [own, level, top] { return own && level < top; },
            "升级", own ? "已满级" : "", TypeButtonPay::None, 0);
    }
    // So does the quick upgrade, which takes the whole way to the top at once.
    if (ButtonPayConfig* quick = m_buttonQuickUpgrade.get()) {
        const bool below = !GameHelper::isMaxLevel(*role);
        quick->init(
            role->getPayConfigIDQuickUpgrade(), [own, below] { return own && below; }, "满级",
            own ? "已满级" : "", TypeButtonPay::QuickUpgrade, 0);
    }
    // Only an owned role can be selected, and `OnClickToSelect` relies on this because it does not
    // test ownership itself.
    if (SceneObject* select = btnSelect.get()) select->setActive(own);
    // The caption tells the selected role from one merely on display.
    if (Text* caption = selectText.get())
        caption->setText(RoleManager::instance().curRoleID() == role->itemID ? "已 选" : "选 择");
}

void UIMain::RefreshNodes() {
    // The dots count from 0 and the roles from 1.
    if (UIPositionPoint* dots = m_postionPoint.get())
        dots->init(m_roleIndex - 1, RoleManager::instance().getRoleCount());
}

// Hands the stage the previous, displayed and next role, in that order, wrapping at both ends.
void UIMain::RefreshModel() {
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    UIModelShow* stage = UIModelShow::instance();
    if (!role || !stage) return;
    // The stage's middle place shows the role; its neighbours stay as they are.
    RoleManager& roles = RoleManager::instance();
    // At least 1, so that the remainders below never divide by zero.
    const int count = std::max(roles.getRoleCount(), 1);
    // With 5 roles, position 1 gives 5, 1, 2 and position 5 gives 4, 5, 1. A single role gives 1
    // three times. A position without a role is skipped, so the list can be shorter than three.
    std::vector<int> figures;
    for (int position : {(count + m_roleIndex - 2) % count + 1, m_roleIndex, m_roleIndex % count + 1})
        if (auto neighbour = roles.getRoleAttrsByItemIDByIndex(position))
            figures.push_back(neighbour->itemID);
    stage->ShowModelInRoleAttr(figures);
}

// The callback runs last, after the panel and the stage are hidden, so a page that it opens and
// that shows the stage again does not lose it.
void UIMain::close(CallBack_Void callback, bool) {
    pooled_panels::hide(c_name, false);
    UIModelShow::Hide();
    if (callback) callback();
}

void UIMain::OnClose() {
    close(nullptr, false);
    SelectScreenPanel::Show(0, false);
}

// Steps back with wrapping: with 5 roles, position 3 gives (5 + 3 - 2) % 5 + 1 = 2, and position 1
// gives 5. Adding `count` keeps the remainder from going negative. The selected role stays as it
// was.
void UIMain::OnClickPreviousRole() {
    const int count = RoleManager::instance().getRoleCount();
    if (count <= 0) return;
    m_roleIndex = (count + m_roleIndex - 2) % count + 1;
    if (MusicManager* m = music()) m->PlayChangePage();
    Refresh(false, true);
}

void UIMain::OnClickNextRole() {
    const int count = RoleManager::instance().getRoleCount();
    if (count <= 0) return;
    // With 5 roles, 4 goes to 5 and 5 goes back to 1.
    m_roleIndex = m_roleIndex % count + 1;
    Refresh(false, true);
}

void UIMain::OnClickStartGame() {
    DebugLog::SendButtonLog(DebugLog::ButtonID::选人界面开始游戏按钮, "");
    Ref<UIMain> self = this;
    // The game starts only if the checks pass at once. If a purchase or model dialog opens
    // instead, this callback is dropped and the player has to press start again.
    checkRoleAvailable([self] {
        if (UIMain* panel = self.get()) panel->StartGame();
    });
}

void UIMain::OnClickEvents() {
    DebugLog::SendButtonLog(DebugLog::ButtonID::选人界面开始游戏按钮, "");
    // Runs the same checks, and on success saves the displayed role as the selected one, but
    // starts nothing.
    checkRoleAvailable(nullptr);
}

void UIMain::OnClickUnlock() {
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    // An owned role stops here, so it cannot be paid for twice.
    if (!role || owned()) return;
    // The role is added only once its price is paid, as on the role screen.
    Ref<UIMain> self = this;
    role_purchase::buy(role->itemID, [self] {
        if (UIMain* panel = self.get()) panel->Refresh(false, true);
    });
}

void UIMain::OnClickToSelect() {
    // Saved before the redraw, which compares the role with the selected one to choose the
    // caption.
    SaveRoleUIData();
    Refresh(false, true);
}

void UIMain::OnClickRoleUpgrade() {
    DebugLog::SendButtonLog(DebugLog::ButtonID::选人界面升级按钮, "");
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    if (!role || !owned()) return;
    if (GameHelper::getLevel(*role) < role->getMaxLevel()) {
        // No callback is passed; the redraw after an upgrade is left to `onItemUpgrade`.
        GameHelper::dealPay(role, DealReason::Upgrade, PayPosCustom::选人界面, nullptr);
        return;
    }
    if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip("角色已满级!");
}

void UIMain::OnClickQuickUpgrade() {
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    // A role already at the top level is ignored silently here, while the plain upgrade shows a
    // tip.
    if (!role || !owned() || GameHelper::isMaxLevel(*role)) return;
    GameHelper::dealPay(role, DealReason::QuickUpgrade, PayPosCustom::选人界面, nullptr);
}

// Runs `call` only when the displayed role is owned and its model is present, after saving it as
// the selected role. Each failing test returns without saving; a missing purchase or model also
// opens a dialog. A null `call` is allowed.
void UIMain::checkRoleAvailable(CallBack_Void call) {
    // Positions start at 1, so 0 is no role: it is only logged, before any lookup.
    if (m_roleIndex == 0) {
        SorvikLog::Log("人物大礼包");
        return;
    }
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    if (!role) return;
    if (!owned()) {
        Ref<UIMain> self = this;
        const Item item = ItemManager::CloneItem(role->itemID, 0);
        UIUniversalView::Show(
            "提 示", "当前角色未购买\n  是否花费元购买？", item.spriteName, "购 买", "",
            [self](bool isOK) {
                if (UIMain* panel = self.get()) panel->callback_buyRole(isOK);
            },
            false, false, 0);
        return;
    }
    // Tested after ownership, so the player is asked about a missing model only for a role already
    // bought.
    if (!CheckRoleModel(role->itemID)) return;
    SaveRoleUIData();
    if (call) call();
}

// Handles the answer to the purchase dialog, which closes on yes and no alike. The role is read
// again at this moment, and one that has become owned meanwhile is not bought a second time.
void UIMain::callback_buyRole(bool isOK) {
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    UIUniversalView::Hide();
    if (!isOK || !role || owned()) return;
    Ref<UIMain> self = this;
    role_purchase::buy(role->itemID, [self] {
        if (UIMain* panel = self.get()) panel->Refresh(false, true);
    });
}

// Closing comes first, so the panel and its stage are gone before the map opens; the mode is set
// before the map so that it is already in place there.
void UIMain::StartGame() {
    if (MusicManager* m = music()) m->StopUIAudio();
    close(nullptr, false);
    GameDataManager::setVal(G_DataType::Game_Mode, kLevelMode);
    UIMapManager::Open();
}

void UIMain::SaveRoleUIData() {
    std::shared_ptr<RoleAttr> role = m_roleAttr();
    if (!role) return;
    // The selection changes even when there is no `DataController`; only the saving is skipped
    // then.
    RoleManager::instance().setICurrentID(role->itemID);
    if (DataController* data = DataController::instance.get()) data->SaveGameData();
}

// True when the role can be used now. An item whose tag is not "role" passes without a look at any
// model. When the model is absent it asks the player and returns false at once; the answer arrives
// later in `OnConfirmDownloadRoleCallBack`, and the caller's action is not resumed from here.
bool UIMain::CheckRoleModel(int id) {
    const Item item = ItemManager::CloneItem(id, 0);
    if (item.tag != "role") return true;
    GameModelHelper* models = GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Role1);
    // Without a loader for roles their models ship with the game: every one is there.
    if (!models || models->HasModel(id)) return true;
    SorvikLog::Error("提示下载人物");
    NoticeUI::Show(
        item.name + "还未到场，是否通知" + item.name + "参加?",
        [self = Ref<UIMain>(this)](bool ok) {
            if (UIMain* panel = self.get()) panel->OnConfirmDownloadRoleCallBack(ok);
        },
        -1, 0);
    return false;
}

// This and the next four handlers open their page through `close`, so it appears only after this
// panel and the model stage are hidden. Their callbacks capture nothing and do not depend on the
// panel.
void UIMain::OnClickPet() {
    close([] { UIPet::Show(); }, false);
}

void UIMain::OnClickWeapon() {
    close([] { EquipmentUI::Show(); }, false);
}

void UIMain::OnClickHat() {
    close([] { UIHat::Show(); }, false);
}

void UIMain::OnClickBackpack() {
    close([] { UIBackpack::Show(); }, false);
}

void UIMain::OnClickCompanion() {
    close([] { UICompanionMain::Show(); }, false);
}

// The ship screen opens over the main panel and closes back onto it.
void UIMain::OnClickShip() { UIShip::Show(); }
