/*
 * Asks the player to buy a VIP level and closes itself once the purchase is paid. Show raises the
 * panel, and ShowPage stores the name before Flush writes it into the labels. The purchase button
 * goes to dealPay, whose result comes back through OnPayResult.
 */
#include "ui/shop/vip/vip_purchase_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "meta/game_helper.h"
#include "meta/game_helper_enums.h"
#include "meta/pay/vip_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"

void VIPPurchaseUI::describe(Type<VIPPurchaseUI>& type) {
    type.field("vipName", &VIPPurchaseUI::vipName);
    type.field("message", &VIPPurchaseUI::message);
    type.field("labVipName", &VIPPurchaseUI::labVipName);
    type.method("ShowPage", &VIPPurchaseUI::ShowPage);
    type.method("OnClickPurchaseVIPButton", &VIPPurchaseUI::OnClickPurchaseVIPButton);
    type.method("OnClickCloseButton", &VIPPurchaseUI::OnClickCloseButton);
    type.method("OnClose", &VIPPurchaseUI::OnClose);
}
RIPPLE_TYPE(VIPPurchaseUI);

void VIPPurchaseUI::Show(const std::string& name, int depth) {
    // Worked out before the prompt is shown, so the prompt itself is not counted as the top: a top
    // depth of 800 gives 1300.
    if (depth < 0) depth = pooled_panels::topDepth() + kAboveTop;
    pooled_panels::show(Name, depth);
    if (VIPPurchaseUI* prompt = instance.get()) prompt->ShowPage(name);
}

void VIPPurchaseUI::ShowPage(const std::string& name) {
    vipName = name;
    Flush();
}

std::string VIPPurchaseUI::messageText(const std::string& name) {
    return "[77574D]您当前未获得该特权，\n是否升级为[-][D90303]" + name + "[-][77574D]?[-]";
}

void VIPPurchaseUI::Flush() {
    if (Text* text = message.get()) text->setText(messageText(vipName));
    if (Text* text = labVipName.get()) text->setText(vipName);
}

void VIPPurchaseUI::OnClickPurchaseVIPButton() {
    // The payment may end after the prompt is gone, so the callback checks its Ref first.
    Ref<VIPPurchaseUI> self = this;
    GameHelper::dealPay(VIPManager::getMessagePtr(-1), DealReason::Unlock, PayPosCustom::VIP界面,
                        [self](bool isOK) {
                            if (VIPPurchaseUI* prompt = self.get()) prompt->OnPayResult(isOK);
                        });
}

void VIPPurchaseUI::OnPayResult(bool isOK) {
    // Without a paid result the prompt stays open, so the player can try again or close it.
    if (isOK) OnClose();
}

void VIPPurchaseUI::OnClose() { pooled_panels::hide(Name, false); }
