/*
 * Carries payment requests and shop messages from the meta code to the UI that handles them. The
 * tips need a live `UIManager` and are dropped without one, while the money calls go straight to
 * `IAPRequest`.
 */
#include "meta/pay/pay_screens.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/word_config_ui.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/tip_pay_panel.h"

void PayScreens::requestMoney(int orderId, int payId, float money) { IAPRequest::Pay(orderId, payId, money); }

void PayScreens::queryMoney(int orderId, int payId) { IAPRequest::PayQuery(orderId, payId); }

void PayScreens::fragmentsShort() {
    if (UIManager::instance)
        UIManager::instance->showAlertTip(std::string(WordConfigUI::FRAGMENT_NOT_ENOUGH));
}

void PayScreens::currencyShort(int itemId, int count) {
    if (UIManager::instance) TipPayPanel::Show(itemId, count, nullptr);
}

void PayScreens::notice(const std::string& tip) {
    if (UIManager::instance) UIManager::instance->showAlertTip(tip);
}

// Reaches the result tip panel by name and message, and only while it is active in the hierarchy;
// a hidden or absent panel gets nothing.
void PayScreens::petEvolved() {
    if (UIManager* panels = UIManager::instance.get())
        if (SceneObject* tip = panels->GetPanel("LevelModelResultTipPanel"); tip && tip->activeInHierarchy())
            tip->sendMessage("RefreshAfterEvolve");
}

void PayScreens::hideWaiting() { UIUniversalView::Hide(); }
