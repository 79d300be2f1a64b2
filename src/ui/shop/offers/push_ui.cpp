/*
 * Runs an offer panel that picks one item from the player's progress and keeps it, with its kind,
 * as the panel's state. Opening sets the page, chooses the offer, lets the guide adjust it and
 * then draws every part from that state. Item events redraw the parts while the panel is enabled,
 * and the buy button acts on the same stored offer. Closing leads to a different place depending
 * on the page and on whether it was a pay dialog.
 */
#include "ui/shop/offers/push_ui.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/collection/hat_manager.h"
#include "meta/fishing/ship_manager.h"

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/items/pay_config_item.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "meta/pay/vip_manager.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/collection/upgrade_in_game.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/result/end/game_relive_panel.h"
#include "ui/shop/offers/push_manager.h"
#include "ui/teach/guid_manager.h"

namespace {

constexpr int kFirstWeaponItem = 850;    ///< weapon items are 850 + the stored weapon id
constexpr int kFirstRoleLevelGuide = 1;  ///< a new player's role level: the guide shows the upgrade
constexpr int kFirstRole = 100;
constexpr int kTipsOnBuy = 3;  ///< after a press on buy, one of the first three hints

KqUIInterface* ui() { return KqUIInterface::instance.get(); }

// The list must not be empty; callers test it before drawing.
PayDataPtr pick(const std::vector<PayDataPtr>& list) {
    return list[static_cast<size_t>(Random::range(0, static_cast<int>(list.size())))];
}

// Can be null when no record is found for the current role, so callers check it.
std::shared_ptr<IPayData> currentRole() {
    return RoleManager::instance().getRoleAttr(RoleManager::instance().getCurRoleItemID());
}

// Without a level manager or a level message the level counts as an ordinary one.
bool isShootLevel() {
    const ModelLevelManager* levels = ModelLevelManager::instance();
    auto level = levels ? levels->getModelLevelMessage() : nullptr;
    return level && level->isShoot();
}
}  // namespace

void PushUI::describe(Type<PushUI>& type) {
    type.field("m_model", &PushUI::m_model);
    type.field("m_labelMessage", &PushUI::m_labelMessage);
    type.field("m_buttonContinue", &PushUI::m_buttonContinue);
    type.field("m_buttonBuy", &PushUI::m_buttonBuy);
    type.field("m_stringContinueFree", &PushUI::m_stringContinueFree);
    type.field("m_stringContinueVIP", &PushUI::m_stringContinueVIP);
    type.field("m_stringContinue", &PushUI::m_stringContinue);
    type.field("m_stringBuy", &PushUI::m_stringBuy);
    type.field("m_stringUpgrade", &PushUI::m_stringUpgrade);
    type.field("m_stringUpgradeMax", &PushUI::m_stringUpgradeMax);
    type.field("m_listTextNotice", &PushUI::m_listTextNotice);
    type.field("m_listTips", &PushUI::m_listTips);
    type.field("m_tweenPopEnable", &PushUI::m_tweenPopEnable);
    type.method("OnClickBuy", &PushUI::OnClickBuy);
    type.method("OnClickContinue", &PushUI::OnClickContinue);
    type.method("OnClose", &PushUI::OnClose);
}
RIPPLE_TYPE(PushUI);

void PushUI::onCreated() {
    instance = this;
    // Looked up on the panel's own object; it is tested for null wherever it is used.
    mGuidManager = object().getComponent<GuidManager>();
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &PushUI::onItemUpgrade));
    GameEventDispatcher::addListener<ItemCountChangeEvent>(OnGameEvent(this, &PushUI::onItemCount));
}

void PushUI::onDestroyed() {
    // Both listeners are removed with the same object and method they were added with, so no event
    // reaches a destroyed panel.
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &PushUI::onItemUpgrade));
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(OnGameEvent(this, &PushUI::onItemCount));
    if (instance == this) instance = nullptr;
}

// Reacts only to an upgrade of the offered item while the panel is enabled.
void PushUI::onItemUpgrade(const EventSender&, const ItemUpgradeEvent& upgrade) {
    if (!m_payData || !GameHelper::isOnEnable(*this)) return;
    if (upgrade.itemId != m_payData->Iitem().itemId) return;
    // The upgrade was the guide's first step. The next step is shown only if a free resurrection
    // is available; otherwise the guide is hidden.
    if (GuidManager* guide = mGuidManager.get(); guide && guide->isGuiding() && guide->isCurStep(1)) {
        if (ui() && ui()->CanFreeResurrect())
            guide->ShowNextStep();
        else
            guide->Hide();
    }
    Refresh();
}

// The event is not inspected: a change in any item's count redraws the panel. That also restarts
// the notice rotation and draws a new hint.
void PushUI::onItemCount(const EventSender&, const ItemCountChangeEvent&) {
    if (m_payData && GameHelper::isOnEnable(*this)) Refresh();
}

// Resurrections go to GameRelivePanel and do not touch this panel. For other pages `type` and
// `itemID` are handed to `init`, which leaves them unread, because the offer is worked out from
// the player's progress.
void PushUI::Show(PushPageType pageType, PushType type, int itemID, bool isWin, int) {
    if (pageType == PushPageType::Resurrect) {
        GameRelivePanel::Show();
        return;
    }
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, c_name, 0);
    // Read after the show call, since `instance` is set when the component is created and may be
    // null before that.
    PushUI* panel = instance.get();
    if (!panel) return;
    panel->OnEnablef();
    panel->init(pageType, type, itemID, isWin, false);
    panel->OnClose();
}

// Hides the panel without the scene changes that `OnClose` makes.
void PushUI::Hide(bool) {
    SorvikLog::Log("Hide PushUI");
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, c_name, false);
}

void PushUI::OnEnablef() {
    if (TweenPop* pop = m_tweenPopEnable.get()) pop->init();
}

// The order matters: the offer is chosen first, because the guide may replace it with the role,
// and `m_isTips` is reset before the refresh that reads it.
void PushUI::init(PushPageType pageType, PushType, int, bool isWin, bool isPayDialog) {
    m_pageType = pageType;
    m_isWin = isWin;
    m_isPayDialog = isPayDialog;
    m_endlessType = GameDataManager::GetCurrentGameMode();
    initTypeItemID();
    initGuidManager();
    m_isTips = false;
    Refresh();
}

void PushUI::offerRole() {
    m_type = PushType::Role;
    m_payData = currentRole();
}

// The item's tag selects the kind and the manager that supplies the pay data, so the two change
// together. An unknown tag leaves both as they were, and a failed lookup can leave the data null.
void PushUI::initPayData(const Item& item) {
    if (item.tag == "role") {
        m_type = PushType::Role;
        m_payData = RoleManager::instance().getRoleAttr(item.itemId);
    } else if (item.tag == "pet") {
        m_type = PushType::Pet;
        const PetManager* pets = PetManager::instance.get();
        m_payData = pets ? pets->getPetAttributeByItemID(item.itemId) : nullptr;
    } else if (item.tag == "equipment") {
        m_type = PushType::Equip;
        m_payData = EquipmentManage::instance().getEquipmentByItemID(item.itemId);
    } else if (item.tag == "ship") {
        m_type = PushType::Ship;
        m_payData = ShipManager::instance().getShipConfigByItemID(item.itemId);
    } else if (item.tag == "backpack") {
        m_type = PushType::Backpack;
        m_payData = BackpackManager::instance().getBackpackConfigByItemID(item.itemId);
    } else if (item.tag == "hat") {
        m_type = PushType::Hat;
        m_payData = HatManager::instance().getHatConfigByItemID(item.itemId);
    }
}

// Chooses the offer in order of preference. On a shooting level the carried weapon comes first and
// the role second; elsewhere the role comes first. Once those are at their top level, one of the
// remaining unlocks or upgrades is drawn, and the role is the fallback when none is left.
void PushUI::initTypeItemID() {
    std::shared_ptr<IPayData> role = currentRole();
    PetManager* pets = PetManager::instance.get();
    auto append = [](std::vector<PayDataPtr>& to, std::vector<PayDataPtr> more) {
        for (PayDataPtr& one : more) to.push_back(std::move(one));
    };
    if (isShootLevel()) {
        // The carried weapon until it is at its top; then, for a role at its top, bags and pets.
        const int weaponItem = GameDataManager::getVali(G_DataType::Weapon_Id) + kFirstWeaponItem;
        // A stored weapon id of 3 looks up item 853. A weapon that is not found, or is at its top
        // level, falls through to the role.
        if (std::shared_ptr<EquipmentConfig> weapon =
                EquipmentManage::instance().getEquipmentByItemID(weaponItem);
            weapon && !GameHelper::isMaxLevel(*weapon)) {
            m_type = PushType::Equip;
            m_payData = weapon;
            return;
        }
        std::vector<PayDataPtr> found;
        // Below the role's top level the list stays empty, which leads to the role offer below.
        // Unlocks and upgrades share one draw here, unlike on ordinary levels.
        if (role && GameHelper::getLevel(*role) >= role->getMaxLevel()) {
            append(found, GameHelper::getListAvailableUnlock(BackpackManager::instance()));
            append(found, GameHelper::getListAvailableUpgrade(BackpackManager::instance()));
            if (pets) append(found, GameHelper::getListAvailableUnlock(*pets));
            if (pets) append(found, GameHelper::getListAvailableUpgrade(*pets));
        }
        if (found.empty())
            offerRole();
        else
            initPayData(pick(found)->Iitem());
        return;
    }
    // With no role record this also offers the role, which leaves the pay data null; the refresh
    // methods allow for that.
    if (!role || GameHelper::getLevel(*role) < role->getMaxLevel()) {
        offerRole();
        return;
    }
    // What is not owned yet, else what can still be upgraded: bags, weapons, pets in turn.
    std::vector<PayDataPtr> found;
    append(found, GameHelper::getListAvailableUnlock(BackpackManager::instance()));
    append(found, GameHelper::getListAvailableUnlock(EquipmentManage::instance()));
    if (pets) append(found, GameHelper::getListAvailableUnlock(*pets));
    // Upgrades enter only when nothing is left to unlock, so a single bag still locked keeps every
    // upgrade out of the draw.
    if (found.empty()) {
        append(found, GameHelper::getListAvailableUpgrade(BackpackManager::instance()));
        append(found, GameHelper::getListAvailableUpgrade(EquipmentManage::instance()));
        if (pets) append(found, GameHelper::getListAvailableUpgrade(*pets));
    }
    if (found.empty()) {
        offerRole();
        return;
    }
    // The drawn record is looked up again through its item, so that `m_type` is set along with the
    // pay data.
    initPayData(pick(found)->Iitem());
}

// Starts the guide for a new player. Shooting levels go by the first free resurrection and return
// early, so the role rule applies to other levels only.
void PushUI::initGuidManager() {
    GuidManager* guide = mGuidManager.get();
    if (isShootLevel()) {
        if (guide && ui() && ui()->isFirstFreeResurrect()) guide->ShowStep(1);
        return;
    }
    std::shared_ptr<IPayData> role = currentRole();
    // Item 100 at level 1 marks the new player. The role is offered again so that the guide's step
    // and the shown offer agree.
    if (role && role->Iitem().itemId == kFirstRole && GameHelper::getLevel(*role) == kFirstRoleLevelGuide) {
        offerRole();
        if (guide) guide->ShowNextStep();
    }
}

void PushUI::Refresh() {
    RefreshButton();
    RefreshMessage();
    RefreshModel();
    RefreshNotice();
    RefreshTips();
}

void PushUI::RefreshButton() {
    // Other page types leave both buttons as they are.
    if (m_pageType != PushPageType::Resurrect) return;
    if (ButtonPayConfig* button = m_buttonContinue.get()) {
        PayConfigItem price;
        price.buyInFragmentId = -1;
        // Without the front interface the cost falls back to 0.
        price.priceInDiamond = ui() ? ui()->getResurrectCost() : 0;
        button->m_stringFreeUnlock = m_stringContinueFree;
        button->m_stringFreeUpgrade = m_stringContinueVIP;
        std::string text = m_stringContinue;
        TypeButtonPay kind = TypeButtonPay::None;
        bool shown = true;
        // Tested before the VIP right, so a player who has both sees the free text and does not
        // get the VIP one.
        if (ui() && ui()->CanFreeResurrect()) {
            text = m_stringContinueFree;
            kind = TypeButtonPay::Unlock;
            shown = false;
        } else if (VIPManager::canResurrect()) {
            text = m_stringContinueVIP;
            kind = TypeButtonPay::Upgrade;
        }
        button->init(
            price, [shown] { return shown; }, text, text, kind, 0);
    }
    ButtonPayConfig* buy = m_buttonBuy.get();
    // The lambda below holds its own shared pointer, so the button's test stays tied to this offer
    // and keeps it alive even if `m_payData` changes.
    std::shared_ptr<IPayData> offered = m_payData;
    if (!buy || !offered) return;
    // An owned item gets the upgrade texts and no price; one not owned gets its unlock price.
    if (offered->isGet())
        buy->init(
            std::nullopt, [offered] { return !GameHelper::isMaxLevel(*offered); }, m_stringUpgrade,
            m_stringUpgradeMax, TypeButtonPay::None, 0);
    else
        buy->init(
            offered->getPayConfigIDUnlock(), [] { return true; }, m_stringBuy, "", TypeButtonPay::Unlock, 0);
}

void PushUI::RefreshMessage() {
    Text* label = m_labelMessage.get();
    if (!label) return;
    // Without an offer the lookup runs with item 0 and level -1. Item 0 turns the item filter off,
    // so a general notice about any item can be shown.
    const int itemId = m_payData ? m_payData->Iitem().itemId : 0;
    const int level = m_payData ? GameHelper::getLevel(*m_payData) : -1;
    label->setText(PushManager::getPushNotice(PushType::Random, itemId, level).message);
}

void PushUI::RefreshModel() {
    // With no offer the stage is given an empty item.
    if (UIModelHelper* stage = m_model.get()) stage->init(m_payData ? m_payData->Iitem() : Item(), false);
}

void PushUI::RefreshNotice() {
    // The running rotation is stopped first; two at once would switch the same banners against
    // each other.
    stop("rotateNotices");
    start(rotateNotices(), "rotateNotices");
}

// Shows one random banner for a while, hides the banners' common parent, pauses and draws again,
// so the same banner can come up twice running. An empty list ends it at once.
Routine PushUI::rotateNotices() {
    while (!m_listTextNotice.empty()) {
        SceneObject* first = m_listTextNotice.front().get();
        SceneObject* holder = first ? first->parent() : nullptr;
        const int shown = Random::range(0, static_cast<int>(m_listTextNotice.size()));
        if (holder) holder->setActive(true);
        // Every banner is set, not just the drawn one, so the banner of the previous round goes
        // off. With three banners and 1 drawn, 0 and 2 are hidden.
        for (size_t i = 0; i < m_listTextNotice.size(); ++i)
            if (SceneObject* banner = m_listTextNotice[i].get())
                banner->setActive(static_cast<int>(i) == shown);
        co_await seconds(kNoticeShown);
        if (holder) holder->setActive(false);
        co_await seconds(kNoticeHidden);
        // Checked once per round, after the pause, so the rotation ends once the panel is off.
        if (!activeAndEnabled()) co_return;
    }
}

void PushUI::RefreshTips() {
    const GuidManager* guide = mGuidManager.get();
    // -1 matches no index, so every hint stays hidden while the guide runs.
    int shown = -1;
    // With five hints the draw is 0 to 4, or 0 to 2 after a press on buy. The lower limit of 1
    // keeps the range valid for an empty list; the drawn 0 then matches nothing and is caught by
    // the bounds test below.
    if (!(guide && guide->isGuiding()))
        shown = m_isTips ? Random::range(0, kTipsOnBuy)
                         : Random::range(0, std::max(1, static_cast<int>(m_listTips.size())));
    for (size_t i = 0; i < m_listTips.size(); ++i)
        if (SceneObject* tip = m_listTips[i].get()) tip->setActive(static_cast<int>(i) == shown);
    // A hint drawn without a press on buy pops in afresh, from its own size.
    if (m_isTips || shown < 0 || shown >= static_cast<int>(m_listTips.size())) return;
    if (SceneObject* tip = m_listTips[static_cast<size_t>(shown)].get())
        for (TweenPlayer* tween : tip->getComponentsInChildren<TweenPlayer>()) {
            // A tween without a target moves its own object. The scale is put back to 1 before the
            // restart, so a tween cut off halfway does not begin from the size it had reached.
            SceneObject* moved = tween->target ? tween->target.get() : &tween->object();
            moved->setLocalScale(glm::vec3(1));
            tween->restart();
        }
}

// Sends the offer to the upgrade popup if it is owned, or to payment if it is not. After the popup
// opens, hints come from the first few until `init` clears the flag.
void PushUI::OnClickBuy() {
    std::shared_ptr<IPayData> offered = m_payData;
    if (!offered) return;
    const GuidManager* guide = mGuidManager.get();
    if (m_type == PushType::Role) {
        // A role that is not owned cannot be bought from here, so the press does nothing.
        if (!offered->isGet()) return;
        // The popup is told whether the resurrect page's guide runs.
        UpgradeInGame::Show(offered, guide && guide->isGuiding());
        m_isTips = true;
        RefreshTips();
        return;
    }
    if (!offered->isGet()) {
        GameHelper::dealPay(offered, DealReason::Unlock, PayPosCustom::死亡复活界面, nullptr);
        return;
    }
    UpgradeInGame::Show(offered, false);
    m_isTips = true;
    RefreshTips();
}

// Ends a running guide before anything else. On the resurrect page it then asks for the paid
// resurrection and leaves closing to others; on other pages it closes the panel.
void PushUI::OnClickContinue() {
    if (GuidManager* guide = mGuidManager.get(); guide && guide->isGuiding()) guide->SetEnd();
    if (m_pageType != PushPageType::Resurrect) {
        OnClose();
        return;
    }
    if (KqUIInterface* front = ui()) front->PayPlayerResurrection(false);
}

void PushUI::OnClose() {
    const GuidManager* guide = mGuidManager.get();
    // A guided resurrect page refuses to close, so the guide cannot be skipped this way.
    if (m_pageType == PushPageType::Resurrect && guide && guide->isGuiding()) return;
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, c_name, false);
    // Tested before the page type, so a pay dialog returns to the running game whatever page it
    // shows. Otherwise a resurrect page goes back to GameRelivePanel, and other pages go to the
    // menu scene.
    if (m_isPayDialog) {
        if (KqUIInterface* front = ui()) front->ResumeGame();
    } else if (m_pageType == PushPageType::Resurrect) {
        GameRelivePanel::BackFromResurrect();
    } else if (KqUIInterface* front = ui()) {
        front->GotoMenuScene(0);
    }
}

// Asks, without showing anything, whether this player is one `initGuidManager` would guide. Both
// test the same conditions, a first free resurrection on shooting levels and item 100 at level 1
// elsewhere, so a change to one must be made in the other.
bool PushUI::isGuid() const {
    if (isShootLevel()) return ui() && ui()->isFirstFreeResurrect();
    std::shared_ptr<IPayData> role = currentRole();
    return role && role->Iitem().itemId == kFirstRole && GameHelper::getLevel(*role) == 1;
}
