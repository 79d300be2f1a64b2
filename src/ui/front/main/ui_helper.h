// Handlers a screen template binds its shop, package, VIP, rank and upgrade
// buttons to: each opens one page, naming `m_payPos` as the screen it came
// from. `ExecuteEvent` (sent by a panel as it opens) runs the template's own
// event.
#pragma once

#include "engine/data/method_binding.h"
#include "engine/scene/component.h"
#include "meta/game_helper_enums.h"

template <class T>
class Type;

class UIHelper : public Component {
public:
    static void describe(Type<UIHelper>& type);

    MethodBinding onEvent, onEvent1, onEvent2;  ///< may be unbound
    PayPosCustom m_payPos = PayPosCustom::VIP界面;

    void ExecuteEvent();
    void ExecuteEvent1();
    void ExecuteEvent2();
    void OnClickStore();
    void onClickGift();
    void OnClickUpgrade();
    void OnClickVIP();
    void OnClickPackageRole();
    void OnClickPackageCompanion();
    void OnClickPackagePet();
    /// One of the role, companion and pet packages not yet bought, at random; any of the three
    /// once all are bought.
    void OnClickRandomRoleCompaionPackage();
    /// The same with the companion and pet packages.
    void OnClickAcitivityDiamond();
    void OnClickRank();
    void OnClickUpgradeShip();
    void OnClickPageagePos(int pos);
    void onClickNothing();
    void onClickExitingEvents() {}
    void OnClickWeb() {}
    void OnClickActivity() {}
    void OnClickActivityInter() {}

    /// The package items among `packages` not yet bought, or all of them when every one is.
    static std::vector<int> packagesOnOffer(const std::vector<int>& packages);
};
