/*
 * Runs the stamina shop: it shows the current stamina and sells either a fixed number of points or
 * permanent stamina. Show opens the panel and calls Refresh, which restarts a once-a-second label
 * routine and sets up both buttons again. A click first checks whether buying makes sense, then
 * goes to a deal method that takes the price, grants the stamina and refreshes. The result methods
 * enter the same deal methods with force set, for a payment answered later. PhysicalSystem holds
 * all stamina state; the panel keeps no copy of its own.
 */
#include "ui/tasks/ui_model_level_buy_physical_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/routine.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/physical_system.h"
#include "meta/pay/pay_config_table.h"
#include "ui/collection/skill_upgrade_manager.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/button_pay_config.h"

void UI_ModelLeveBuyPhysicalPanel::describe(Type<UI_ModelLeveBuyPhysicalPanel>& type) {
    type.field("m_textInfo", &UI_ModelLeveBuyPhysicalPanel::m_textInfo);
    type.field("m_buttonEndless", &UI_ModelLeveBuyPhysicalPanel::m_buttonEndless);
    type.field("m_stringEndless", &UI_ModelLeveBuyPhysicalPanel::m_stringEndless);
    type.field("m_stringEndlessPermanent", &UI_ModelLeveBuyPhysicalPanel::m_stringEndlessPermanent);
    type.field("m_buttonAdd", &UI_ModelLeveBuyPhysicalPanel::m_buttonAdd);
    type.field("m_stringAddFormat", &UI_ModelLeveBuyPhysicalPanel::m_stringAddFormat);
    type.method("OnClickBuyPhysical", &UI_ModelLeveBuyPhysicalPanel::OnClickBuyPhysical);
    type.method("OnClickBuyPermanentPhysical", &UI_ModelLeveBuyPhysicalPanel::OnClickBuyPermanentPhysical);
    type.method("OnClickVIP", &UI_ModelLeveBuyPhysicalPanel::OnClickVIP);
    type.method("OnClose", &UI_ModelLeveBuyPhysicalPanel::OnClose);
}
RIPPLE_TYPE(UI_ModelLeveBuyPhysicalPanel);

namespace {

// Tag under which the label routine is started and stopped; both calls must use the same one, or
// Refresh could not end the previous routine.
constexpr const char* kInfo = "RefreshInfo";
constexpr int kVipItem = 803;
constexpr PayPosCustom kVipPage = PayPosCustom::体力界面;

// Handed to the buttons as a function rather than as a value, so they can ask again after a
// purchase changes the answer.
bool notPermanent() { return !PhysicalSystem::instance().isPermanent(); }

/// Takes the price of `payPoint`; false, with a tip, when it cannot.
bool pay(int payPoint, bool force) {
    const PayConfigItem* price = PayConfigTable::find(payPoint);
    // A pay point without a configured price counts as a failed payment, so the deal methods grant
    // nothing for it.
    if (!price) return false;
    return payCollectiblePrice(*price, force, true);
}

}  // namespace

void UI_ModelLeveBuyPhysicalPanel::onCreated() { instance = this; }

void UI_ModelLeveBuyPhysicalPanel::onDestroyed() {
    // Clears the shared reference only while it still points here, so destroying an old panel
    // cannot wipe out a newer one.
    if (instance == this) instance = nullptr;
}

void UI_ModelLeveBuyPhysicalPanel::onEnabled() {
    // Listens only between enable and disable. The removal in onDisabled names the same object and
    // method, which is what pairs the two.
    GameEventDispatcher::addListener<ItemCountChangeEvent>(
        OnGameEvent(this, &UI_ModelLeveBuyPhysicalPanel::OnItemCountChanged));
}

void UI_ModelLeveBuyPhysicalPanel::onDisabled() {
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(
        OnGameEvent(this, &UI_ModelLeveBuyPhysicalPanel::OnItemCountChanged));
}

void UI_ModelLeveBuyPhysicalPanel::OnItemCountChanged(const EventSender&, const ItemCountChangeEvent& evt) {
    if (evt.itemId == kVipItem) Refresh();
}

void UI_ModelLeveBuyPhysicalPanel::Show() {
    // Opening comes first because instance is set in onCreated; before the panel's first creation
    // there is nothing to refresh.
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, c_name, 0);
    if (UI_ModelLeveBuyPhysicalPanel* panel = instance.get()) panel->Refresh();
}

void UI_ModelLeveBuyPhysicalPanel::Refresh() {
    // Stopping first keeps a single label routine alive however often Refresh runs, for instance
    // after several purchases in a row.
    stop(kInfo);
    if (object().activeInHierarchy()) start(RefreshInfo(), kInfo);
    RefreshButton();
}

// Rewrites the label once a second, for example "30/60" for 30 points of 60. The permanent flag is
// read again on each pass, so the loop also ends when permanence is gained outside this panel.
Routine UI_ModelLeveBuyPhysicalPanel::RefreshInfo() {
    PhysicalSystem& stamina = PhysicalSystem::instance();
    while (object().activeInHierarchy() && !stamina.isPermanent()) {
        if (Text* info = m_textInfo.get())
            info->setText(std::to_string(stamina.getPhysicalPoint()) + "/" +
                          std::to_string(stamina.getPhysicalLimit()));
        co_await realSeconds(1);
    }
    if (Text* info = m_textInfo.get()) info->setText("无限体力");
}

void UI_ModelLeveBuyPhysicalPanel::RefreshButton() {
    // With kPointsAdded at 10, the format "体力+{0}" becomes "体力+10". Both buttons share the same
    // label for the permanent state.
    if (ButtonPayConfig* add = m_buttonAdd.get())
        add->init(kAddPayPoint, notPermanent, text::format(m_stringAddFormat, kPointsAdded),
                  m_stringEndlessPermanent, TypeButtonPay::None, 0);
    if (ButtonPayConfig* endless = m_buttonEndless.get())
        endless->init(kPermanentPayPoint, notPermanent, m_stringEndless, m_stringEndlessPermanent,
                      TypeButtonPay::None, 0);
}

void UI_ModelLeveBuyPhysicalPanel::tip(const std::string& text) {
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip(text);
}

void UI_ModelLeveBuyPhysicalPanel::OnClickBuyPhysical() {
    PhysicalSystem& stamina = PhysicalSystem::instance();
    // The test is strict: at 59 of 60 the purchase goes ahead with the full ten points, while at
    // 60 of 60 only the tip appears and no price is taken.
    if (stamina.getPhysicalPoint() < stamina.getPhysicalLimit()) {
        dealBuyPhysical(false);
    } else {
        tip("体力已满，无需购买体力！");
    }
}

void UI_ModelLeveBuyPhysicalPanel::OnClickBuyPermanentPhysical() {
    // Asked before any payment, so an owner of permanent stamina is not charged for it again.
    if (PhysicalSystem::instance().isPermanent()) {
        tip("你已拥有无限体力,无需购买!");
    } else {
        dealBuyPermanentPhysical(false);
    }
}

void UI_ModelLeveBuyPhysicalPanel::dealBuyPhysical(bool force) {
    // Payment comes before the grant; when it fails, the method leaves with a tip and stamina is
    // untouched.
    if (!pay(kAddPayPoint, force)) return tip("购买失败！");
    PhysicalSystem::instance().buyPhysicalByPoint(kPointsAdded);
    Refresh();
}

void UI_ModelLeveBuyPhysicalPanel::dealBuyPermanentPhysical(bool force) {
    if (!pay(kPermanentPayPoint, force)) return tip("购买失败！");
    PhysicalSystem::instance().buyPermanent();
    // Restarts the label routine, which skips its loop once stamina is permanent and writes the
    // unlimited text without waiting for the next second.
    Refresh();
}

void UI_ModelLeveBuyPhysicalPanel::buyPhysicalResult(bool result) {
    // The dialog is closed for either answer, before the deal or the failure tip. On success the
    // deal runs with force true, so a money price is not asked for a second time.
    UIUniversalView::Hide();
    if (result) {
        dealBuyPhysical(true);
    } else {
        tip("购买失败！");
    }
}

void UI_ModelLeveBuyPhysicalPanel::buyPermanentPhysicalResult(bool result) {
    UIUniversalView::Hide();
    if (result) {
        dealBuyPermanentPhysical(true);
    } else {
        tip("购买失败！");
    }
}

void UI_ModelLeveBuyPhysicalPanel::OnClickVIP() {
    if (ModelLevelInterface* levels = ModelLevelUIController::ModelLevelImpl())
        levels->ShowVIP(kVipPage, -1, -1);
}

void UI_ModelLeveBuyPhysicalPanel::OnClose() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, c_name, false);
}
