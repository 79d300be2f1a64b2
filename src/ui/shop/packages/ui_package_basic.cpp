#include "ui/shop/packages/ui_package_basic.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/shop/packages/package_manager.h"

namespace {
constexpr int kSpecialBuyText = 1;
constexpr int kSpecialNoPrice = 2;
constexpr const char* kBuyText = "立即购买";
constexpr const char* kTakeText = "立即领取";

/// Closes `name` and answers the opener's callback, once, with whether it was bought.
void closeAndAnswer(const char* name, CallBack_Void_B& callback, bool bought) {
    pooled_panels::hide(name, false);
    CallBack_Void_B answer = std::move(callback);
    callback = nullptr;
    if (answer) answer(bought);
}
}  // namespace

void UIPackageBasic::describe(Type<UIPackageBasic>& type) {
    type.field("m_textButton", &UIPackageBasic::m_textButton);
    type.field("m_stringGet", &UIPackageBasic::m_stringGet);
    type.field("m_payConfig", &UIPackageBasic::m_payConfig);
    type.field("m_textPayfig", &UIPackageBasic::m_textPayfig);
    type.field("m_stringFormat", &UIPackageBasic::m_stringFormat);
    type.method("OnClickBuy", &UIPackageBasic::OnClickBuy);
    type.method("OnClose", &UIPackageBasic::OnClose);
}

void UIPackageLucky::describe(Type<UIPackageLucky>& type) { type.base<UIPackageBasic>(); }
RIPPLE_TYPE(UIPackageLucky);
void UIPackageFifth::describe(Type<UIPackageFifth>& type) { type.base<UIPackageBasic>(); }
RIPPLE_TYPE(UIPackageFifth);

bool UIPackageBasic::hiddenChannel() {
    return static_cast<int>(GameDataManager::getCurrentChannel()) == kHiddenChannel;
}

void UIPackageBasic::init(PayPosCustom payPos, int itemID) {
    m_payPos = payPos;
    m_config = PackageManager::instance().getPackage(itemID);
    m_isBuy = false;
    RefreshButton();
    RefreshPrice();
}

void UIPackageBasic::Refresh() {
    RefreshButton();
    RefreshPrice();
}

void UIPackageBasic::RefreshButton() {
    Text* label = m_textButton.get();
    if (!label) return;
    const int special = PackageConfigUI::s_isShowSpecialText();
    label->setText(special == kSpecialBuyText || special == kSpecialNoPrice ? std::string(kTakeText)
                                                                            : m_stringGet);
}

void UIPackageBasic::RefreshPrice() {
    Text* label = m_textPayfig.get();
    if (!label) return;
    if (PackageConfigUI::s_isShowSpecialText() == kSpecialNoPrice)
        label->setText("");
    else
        label->setText(text::format(m_stringFormat, m_payConfig.priceInMoney));
}

void UIPackageBasic::OnClickBuy() { buy(true); }

void UIPackageBasic::buy(bool checkOwned) {
    // Without a row there is nothing to sell.
    if (!m_config || (checkOwned && m_config->isGet())) return;
    Ref<UIPackageBasic> self(this);
    GameHelper::dealPay(m_config, DealReason::Unlock, m_payPos, [self](bool ok) {
        if (!ok || !self) return;
        self->m_isBuy = true;
        if (self->isAutoClose()) self->OnClose();
    });
}

// ---------------------------------------------------------------- the two popups

void UIPackageLucky::Show(PayPosCustom payPos, CallBack_Void_B callback) {
    if (hiddenChannel()) {
        if (callback) callback(false);
        return;
    }
    pooled_panels::showAbove(c_name);
    if (UIPackageLucky* popup = instance.get()) {
        popup->m_callback = std::move(callback);
        popup->init(payPos, PackageConfigUI::kLuckyPackage);
    }
}

void UIPackageFifth::Show(PayPosCustom payPos, CallBack_Void_B callbackClose) {
    if (hiddenChannel()) return;
    pooled_panels::showAbove(c_name);
    if (UIPackageFifth* popup = instance.get()) {
        popup->m_callback = std::move(callbackClose);
        popup->init(payPos, PackageConfigUI::kFifthPackage);
    }
}

namespace {
/// The two popups' buy text: "立即购买" on a mobile channel (every channel here), else the
/// template's text under a special-text switch.
std::string sellingText(const std::string& own) {
    if (GameHelper::isChannelMobile()) return kBuyText;
    return PackageConfigUI::s_isShowSpecialText() != 0 ? own : std::string(kBuyText);
}
}  // namespace

int UIPackageLucky::packageID() const { return PackageConfigUI::kLuckyPackage; }

int UIPackageFifth::packageID() const { return PackageConfigUI::kFifthPackage; }

void UIPackageLucky::RefreshButton() {
    if (Text* label = m_textButton.get()) label->setText(sellingText(m_stringGet));
}

void UIPackageFifth::RefreshButton() {
    if (Text* label = m_textButton.get()) label->setText(sellingText(m_stringGet));
}

void UIPackageLucky::OnClose() { closeAndAnswer(c_name, m_callback, m_isBuy); }

void UIPackageFifth::OnClose() { closeAndAnswer(c_name, m_callback, m_isBuy); }
