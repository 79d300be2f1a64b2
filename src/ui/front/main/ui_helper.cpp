/*
 * Gives screen buttons plain methods to call, each forwarding to the `Show` of a page or to an
 * event set on the component. The package and VIP handlers pass `m_payPos` on; the store, gift,
 * upgrade, rank and ship handlers do not use it. Two handlers pick a package at random through
 * `showOneOf`, which filters the candidates with `packagesOnOffer` and hands the winner to
 * `showPackage`.
 */
#include "ui/front/main/ui_helper.h"
#include "meta/fishing/ship_manager.h"
#include "ui/collection/ships/ui_ship_upgrade.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "meta/game_helper.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/upgrade_in_game.h"
#include "ui/framework/dialogs/notice_ui.h"
#include "ui/shop/gifts/gift_ui.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/shop/packages/ui_package_offer.h"
#include "ui/shop/rank/ui_rank.h"
#include "ui/shop/store/store_ui.h"
#include "ui/shop/vip/ui_vip.h"

namespace {
constexpr int kShipPopupStep = 1000;  ///< depths above the top panel

constexpr int kRolePackage = 120, kCompanionPackage = 121, kPetPackage = 122;
constexpr float kNoticeSeconds = 1.5f;

// The item ids are distinct, so at most one page opens; an id that is none of the three opens
// nothing.
void showPackage(int item, PayPosCustom pos) {
    if (item == kRolePackage) UIPackageRole::Show(pos);
    if (item == kCompanionPackage) UIPackageCompanion::Show(pos);
    if (item == kPetPackage) UIPackagePet::Show(pos);
}

void showOneOf(const std::vector<int>& packages, PayPosCustom pos) {
    const std::vector<int> offer = UIHelper::packagesOnOffer(packages);
    // `packagesOnOffer` falls back to its input, so this is empty only when `packages` was;
    // drawing from an empty range would give no valid index.
    if (offer.empty()) return;
    // With the role package bought, {120, 121, 122} becomes {121, 122} and each draw is between
    // those two.
    showPackage(offer[size_t(Random::range(0, int(offer.size())))], pos);
}

}  // namespace

void UIHelper::describe(Type<UIHelper>& type) {
    type.field("onEvent", &UIHelper::onEvent);
    type.field("onEvent1", &UIHelper::onEvent1);
    type.field("onEvent2", &UIHelper::onEvent2);
    type.field("m_payPos", &UIHelper::m_payPos);
    // These strings are the names the methods are registered under, odd spellings included, so a
    // binding by name has to match them letter for letter.
    type.method("ExecuteEvent", &UIHelper::ExecuteEvent);
    type.method("ExecuteEvent1", &UIHelper::ExecuteEvent1);
    type.method("ExecuteEvent2", &UIHelper::ExecuteEvent2);
    type.method("OnClickStore", &UIHelper::OnClickStore);
    type.method("onClickGift", &UIHelper::onClickGift);
    type.method("OnClickUpgrade", &UIHelper::OnClickUpgrade);
    type.method("OnClickVIP", &UIHelper::OnClickVIP);
    type.method("OnClickPackageRole", &UIHelper::OnClickPackageRole);
    type.method("OnClickPackageCompanion", &UIHelper::OnClickPackageCompanion);
    type.method("OnClickPackagePet", &UIHelper::OnClickPackagePet);
    type.method("OnClickRandomRoleCompaionPackage", &UIHelper::OnClickRandomRoleCompaionPackage);
    type.method("OnClickAcitivityDiamond", &UIHelper::OnClickAcitivityDiamond);
    type.method("OnClickRank", &UIHelper::OnClickRank);
    type.method("OnClickUpgradeShip", &UIHelper::OnClickUpgradeShip);
    type.method("OnClickPageagePos", &UIHelper::OnClickPageagePos);
    type.method("onClickNothing", &UIHelper::onClickNothing);
    type.method("onClickExitingEvents", &UIHelper::onClickExitingEvents);
    type.method("OnClickWeb", &UIHelper::OnClickWeb);
    type.method("OnClickActivity", &UIHelper::OnClickActivity);
    type.method("OnClickActivityInter", &UIHelper::OnClickActivityInter);
}
RIPPLE_TYPE(UIHelper);

// An unbound event is skipped, so a caller may send this to a screen that has set none.
void UIHelper::ExecuteEvent() {
    if (onEvent) onEvent.invoke();
}

void UIHelper::ExecuteEvent1() {
    if (onEvent1) onEvent1.invoke();
}

void UIHelper::ExecuteEvent2() {
    if (onEvent2) onEvent2.invoke();
}

void UIHelper::OnClickStore() { StoreUI::Show(); }

void UIHelper::onClickGift() { GiftUI::Show(GiftType::ZJGift, nullptr, false); }

// Opens the page on the role currently selected in `RoleManager`.
void UIHelper::OnClickUpgrade() {
    UpgradeInGame::Show(GameHelper::getDataCurrent(RoleManager::instance()), false);
}

void UIHelper::OnClickVIP() { UIVIP::Show(m_payPos, -1, -1); }

void UIHelper::OnClickPackageRole() { UIPackageRole::Show(m_payPos); }

void UIHelper::OnClickPackageCompanion() { UIPackageCompanion::Show(m_payPos); }

void UIHelper::OnClickPackagePet() { UIPackagePet::Show(m_payPos); }

std::vector<int> UIHelper::packagesOnOffer(const std::vector<int>& packages) {
    std::vector<int> open;
    for (int item : packages) {
        PayDataPtr package = GameHelper::getDataByItemID(PackageManager::instance(), item);
        // An item without package data is left out like a bought one, so it can be offered only
        // through the fallback below.
        if (package && !package->isGet()) open.push_back(item);
    }
    // Returning the whole list when nothing is left keeps the button working: with 121 and 122
    // both bought, the diamond button still opens one of them.
    return open.empty() ? packages : open;
}

void UIHelper::OnClickRandomRoleCompaionPackage() {
    showOneOf({kRolePackage, kCompanionPackage, kPetPackage}, m_payPos);
}

void UIHelper::OnClickAcitivityDiamond() { showOneOf({kCompanionPackage, kPetPackage}, m_payPos); }

void UIHelper::OnClickRank() { UIRank::Show(); }

// Opens on the `kFirstShip` configuration, whichever ship the player is using.
void UIHelper::OnClickUpgradeShip() {
    UIShipUpgrade::Show(ShipManager::instance().getShipConfigByItemID(ShipConfig::kFirstShip), kShipPopupStep,
                        nullptr);
}

// The button passes a plain number, cast without a range check, so it must be the value of a
// `TypePos` entry.
void UIHelper::OnClickPageagePos(int pos) { PackagePushManage::Show(static_cast<TypePos>(pos)); }

// Tells the player that the feature is not open yet; the notice has no callback.
void UIHelper::onClickNothing() { NoticeUI::Show("该功能尚未开启，敬请期待！", nullptr, kNoticeSeconds, -1); }
