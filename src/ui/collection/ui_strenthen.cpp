/*
 * Offers one collectible in a pooled popup, with its model, a message and a button that depends on
 * how far it has come. `Show` opens the panel and passes the offer to `init`, which falls back to
 * `getData` when none is given and then refreshes each part. `m_callback` runs after a paid unlock
 * and `m_callback1` from `OnClose`. Upgrades return through `onItemUpgrade`, which redraws the
 * popup when they concern the item on show.
 */
#include "ui/collection/ui_strenthen.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/front/button_pay_config.h"
#include "ui/shop/offers/push_manager.h"

void UIStrenthen::describe(Type<UIStrenthen>& type) {
    type.field("m_model", &UIStrenthen::m_model);
    type.field("m_buttonUnlock", &UIStrenthen::m_buttonUnlock);
    type.field("m_stringUnlock", &UIStrenthen::m_stringUnlock);
    type.field("m_stringUpgradeMax", &UIStrenthen::m_stringUpgradeMax);
    type.field("m_stringReborn", &UIStrenthen::m_stringReborn);
    type.field("m_buttonUpgrade", &UIStrenthen::m_buttonUpgrade);
    type.field("m_stringUpgrade", &UIStrenthen::m_stringUpgrade);
    type.field("m_buttonQuickUpgrade", &UIStrenthen::m_buttonQuickUpgrade);
    type.field("m_stringQuickUpgrade", &UIStrenthen::m_stringQuickUpgrade);
    type.field("m_tweenPop", &UIStrenthen::m_tweenPop);
    type.field("m_textMessage", &UIStrenthen::m_textMessage);
    type.field("m_objectOther", &UIStrenthen::m_objectOther);
    type.method("OnClose", &UIStrenthen::OnClose);
    type.method("OnClicUnlock", &UIStrenthen::OnClicUnlock);
    type.method("OnClickUpgrade", &UIStrenthen::OnClickUpgrade);
    type.method("OnClickQuickUpgrade", &UIStrenthen::OnClickQuickUpgrade);
}
RIPPLE_TYPE(UIStrenthen);

void UIStrenthen::onCreated() {
    instance = this;
    // The listener lives from creation to destruction, not just while the popup is enabled, so
    // `onItemUpgrade` has to test for that itself.
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UIStrenthen::onItemUpgrade));
}

void UIStrenthen::onDestroyed() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UIStrenthen::onItemUpgrade));
    // The pointer is cleared only if it still names this object; a popup created later may already
    // have taken its place.
    if (instance == this) instance = nullptr;
}

void UIStrenthen::Show(PayPosCustom payPos, PayDataPtr payData, CallBack_Void callback,
                       CallBack_Void callback1, bool other) {
    pooled_panels::show(c_name, 0);
    UIStrenthen* popup = instance.get();
    if (!popup) {
        // Without its panel the popup cannot show; the caller goes on as after a close.
        if (callback1) callback1();
        return;
    }
    popup->OnEnablef();
    popup->init(payPos, std::move(payData), std::move(callback), std::move(callback1), other);
    popup->OnClose();
}

// Goes through `OnClose`, so closing from code runs `m_callback1` just as closing from the dialog
// does. Before the popup exists it does nothing.
void UIStrenthen::Hide() {
    if (UIStrenthen* popup = instance.get()) popup->OnClose();
}

void UIStrenthen::OnClose() {
    pooled_panels::hide(c_name, false);
    if (m_callback1) m_callback1();
}

void UIStrenthen::OnEnablef() {
    // The dialog's own pop-in serves when the template names none.
    TweenPop* pop = m_tweenPop ? m_tweenPop.get() : getComponentInChildren<TweenPop>(Inactive::Include);
    if (pop) pop->init();
}

// Every field is stored before `Refresh`, whose parts read them. `m_data` may still be null if the
// fallback finds nothing, so the parts that need it check it themselves.
void UIStrenthen::init(PayPosCustom payPos, PayDataPtr payData, CallBack_Void callback,
                       CallBack_Void callback1, bool other) {
    m_data = payData ? std::move(payData) : getData();
    m_payPos = payPos;
    m_callback = std::move(callback);
    m_callback1 = std::move(callback1);
    m_other = other;
    Refresh();
}

PayDataPtr UIStrenthen::getData() {
    // Companions, weapons, backpacks and pets, in that order: first what can be unlocked, then upgraded.
    std::vector<IManager*> managers{&CompanionManager::instance(), &EquipmentManage::instance(),
                                    &BackpackManager::instance()};
    if (PetManager* pets = PetManager::instance.get()) managers.push_back(pets);
    std::vector<PayDataPtr> offers;
    // The loop stops at the first list that yields something, so upgrades are considered only when
    // nothing can be unlocked. With 2 unlocks and 5 upgrades, the draw is between the 2 unlocks.
    for (auto list : {&GameHelper::getListAvailableUnlock, &GameHelper::getListAvailableUpgrade}) {
        for (IManager* manager : managers)
            for (PayDataPtr& offer : list(*manager)) offers.push_back(std::move(offer));
        if (!offers.empty()) break;
    }
    if (offers.empty()) return GameHelper::getDataCurrent(RoleManager::instance());
    // Used directly as an index, so the upper bound must be exclusive. The empty case has already
    // returned above.
    return offers[Random::range(0, int(offers.size()))];
}

void UIStrenthen::Refresh() {
    RefreshModel();
    RefreshButton();
    RefreshMessage();
    RefreshOther();
}

void UIStrenthen::RefreshModel() {
    SceneObject* place = m_model.get();
    // The field holds a plain scene object, so the model helper is looked up on it at each
    // refresh; a missing object or component leaves the stage untouched.
    UIModelHelper* stage = place ? place->getComponent<UIModelHelper>() : nullptr;
    if (stage && m_data) stage->init(m_data->Iitem(), false);
}

void UIStrenthen::RefreshMessage() {
    Text* line = m_textMessage.get();
    if (!m_data || !line) return;
    // The message is looked up by item and current level, so it has to be set again after each
    // upgrade.
    line->setText(
        PushManager::getPushNotice(PushType::Random, m_data->Iitem().itemId, GameHelper::getLevel(*m_data))
            .message);
}

void UIStrenthen::RefreshOther() {
    if (SceneObject* other = m_objectOther.get()) other->setActive(m_other);
}

// Dereferences `m_data`, so callers must have tested it. Roles and pets have no tag listed here
// and fall under `Other`.
UIStrenthen::Kind UIStrenthen::kind() const {
    const std::string tag = m_data->Iitem().tag;
    if (tag == "companion" || tag == "backpack") return Kind::CompanionOrBackpack;
    return tag == "equipment" ? Kind::Weapon : Kind::Other;
}

void UIStrenthen::RefreshButton() {
    // Both side buttons are hidden before anything can return, so none is left showing from an
    // earlier offer. Only the quick button can be switched on again below.
    if (m_buttonUpgrade) m_buttonUpgrade->object().setActive(false);
    ButtonPayConfig* main = m_buttonUnlock.get();
    ButtonPayConfig* quick = m_buttonQuickUpgrade.get();
    if (quick) quick->object().setActive(false);
    if (!m_data || !main) return;
    IPayData& model = *m_data;
    auto always = [] { return true; };
    // An earlier refresh may have hidden the main button in the `Other` case, so it has to be
    // switched on again here.
    main->object().setActive(true);
    if (!model.isGet()) {
        main->init(model.getPayConfigIDUnlock(), always, m_stringUnlock, "", TypeButtonPay::Unlock, 0);
    } else if (GameHelper::isMaxLevel(model)) {
        // A maxed item has no price, so the button gets an empty one and only states that the
        // maximum is reached.
        main->init(std::nullopt, always, m_stringUpgradeMax, "", TypeButtonPay::None, 0);
    } else if (GameHelper::isRebornMax(model)) {
        switch (kind()) {
            case Kind::CompanionOrBackpack:
                main->init(model.getPayConfigIDUpgradeByLevel(GameHelper::getLevel(model)), always,
                           m_stringUpgrade, "", TypeButtonPay::None, 0);
                break;
            case Kind::Weapon:
                main->init(model.getPayConfigIDQuickUpgrade(), always, m_stringQuickUpgrade, "",
                           TypeButtonPay::None, 0);
                break;
            case Kind::Other:
                // For roles and pets at their last stage, the quick button takes the main button's
                // place, and its click goes to `OnClickQuickUpgrade`.
                main->object().setActive(false);
                if (quick) {
                    quick->object().setActive(true);
                    quick->init(model.getPayConfigIDQuickUpgrade(), always, m_stringQuickUpgrade, "",
                                TypeButtonPay::None, 0);
                }
                break;
        }
    } else {
        main->init(model.getPayConfigIDQuickReborn(), always, m_stringReborn, "", TypeButtonPay::None, 0);
    }
}

void UIStrenthen::OnClicUnlock() {
    if (!m_data) return;
    IPayData& model = *m_data;
    if (!model.isGet()) {
        // The payment may finish after the popup is gone, so the callback holds a `Ref` and tests
        // it before use. `m_callback` runs only for a paid unlock; the upgrade deals below pass no
        // callback.
        Ref<UIStrenthen> self(*this);
        GameHelper::dealPay(m_data, DealReason::Unlock, m_payPos, [self](bool paid) {
            UIStrenthen* popup = self.get();
            if (paid && popup && popup->m_callback) popup->m_callback();
        });
    } else if (GameHelper::isMaxLevel(model)) {
        return;
    } else if (kind() == Kind::CompanionOrBackpack) {
        GameHelper::dealPay(m_data, DealReason::Upgrade, m_payPos, nullptr);
    } else if (GameHelper::isRebornMax(model)) {
        GameHelper::dealPay(m_data, DealReason::QuickUpgrade, m_payPos, nullptr);
    } else {
        // Hands over the same quick-rebirth price that `RefreshButton` puts on the button, with a
        // target one above `getRebornLevel`: 10 gives 11.
        GameHelper::dealPay(m_data, DealReason::Upgrade, m_payPos, model.getPayConfigIDQuickReborn(),
                            GameHelper::getRebornLevel(model) + 1, nullptr);
    }
}

// An item not yet owned is turned away here, since unlocking goes through `OnClicUnlock`; a maxed
// one is turned away because there is no level left to buy.
void UIStrenthen::OnClickUpgrade() {
    if (m_data && m_data->isGet() && !GameHelper::isMaxLevel(*m_data))
        GameHelper::dealPay(m_data, DealReason::Upgrade, m_payPos, nullptr);
}

void UIStrenthen::OnClickQuickUpgrade() {
    if (m_data && m_data->isGet() && !GameHelper::isMaxLevel(*m_data))
        GameHelper::dealPay(m_data, DealReason::QuickUpgrade, m_payPos, nullptr);
}

void UIStrenthen::onItemUpgrade(const EventSender&, const ItemUpgradeEvent& upgrade) {
    // Events also arrive while the popup is not enabled, and those are dropped; the next `init`
    // redraws everything anyway.
    if (!m_data || !GameHelper::isOnEnable(*this)) return;
    if (upgrade.itemId == m_data->Iitem().itemId) Refresh();
}
