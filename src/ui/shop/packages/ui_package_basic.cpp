/*
 * Runs the lucky and fifth package popups on one shared base. Show turns away the hidden channel,
 * then opens the panel and calls init, which fetches the row and fills in the button and price. A
 * buy click passes the row to the pay helper; success sets m_isBuy and closes the popup, and
 * closing hands that flag to the opener's callback.
 */
#include "ui/shop/packages/ui_package_basic.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/shop/packages/package_manager.h"

namespace {
constexpr const char* kBuyText = "立即购买";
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

// The base is abstract and is not registered itself, so its fields and click methods reach both
// popups through base<>().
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
    // The same popup object can be opened again, and without this reset an earlier purchase would
    // be reported to the next opener.
    m_isBuy = false;
    RefreshButton();
    RefreshPrice();
}

// Redraws only: unlike init it keeps the row and m_isBuy, so a purchase already made is still
// reported on closing.
void UIPackageBasic::Refresh() {
    RefreshButton();
    RefreshPrice();
}

void UIPackageBasic::RefreshButton() {
    if (Text* label = m_textButton.get()) label->setText(PackageConfigUI::buyCaption(m_stringGet));
}

void UIPackageBasic::RefreshPrice() {
    if (Text* label = m_textPayfig.get())
        label->setText(PackageConfigUI::priceLine(m_stringFormat, m_payConfig.priceInMoney));
}

void UIPackageBasic::OnClickBuy() { buy(true); }

void UIPackageBasic::buy(bool checkOwned) {
    // Without a row there is nothing to sell.
    if (!m_config || (checkOwned && m_config->isGet())) return;
    // The payment may answer after the popup is gone, so the handler holds a Ref and tests it
    // before use.
    Ref<UIPackageBasic> self(this);
    GameHelper::dealPay(m_config, DealReason::Unlock, m_payPos, [self](bool ok) {
        if (!ok || !self) return;
        // The flag is set before OnClose, because closeAndAnswer passes it to the callback. A
        // failed payment returns earlier and leaves the popup open.
        self->m_isBuy = true;
        if (self->isAutoClose()) self->OnClose();
    });
}

// ---------------------------------------------------------------- the two popups

void UIPackageBasic::showAbove(const char* name) { pooled_panels::showAbove(name); }

void UIPackageBasic::closeAndAnswer(const char* name, CallBack_Void_B& callback) {
    pooled_panels::hide(name, false);
    // The callback is taken out and cleared before it is called. It may open the popup again and
    // store a new callback, which must not be wiped afterwards, and a second close finds nothing
    // left to answer.
    CallBack_Void_B answer = std::move(callback);
    callback = nullptr;
    if (answer) answer(m_isBuy);
}

void UIPackageLucky::Show(PayPosCustom payPos, CallBack_Void_B callback) {
    // An opener waiting for a result still gets one, false, although no popup appears.
    if (hiddenChannel()) {
        if (callback) callback(false);
        return;
    }
    open(payPos, PackageConfigUI::kLuckyPackage, std::move(callback));
}

void UIPackageFifth::Show(PayPosCustom payPos, CallBack_Void_B callbackClose) {
    if (hiddenChannel()) return;
    open(payPos, PackageConfigUI::kFifthPackage, std::move(callbackClose));
}

/// The two popups' buy text: "立即购买" on a mobile channel (every channel here), else the
/// template's text under a special-text switch.
void UIPackageBasic::showSellingText() {
    Text* label = m_textButton.get();
    if (!label) return;
    if (GameHelper::isChannelMobile())
        label->setText(kBuyText);
    else
        label->setText(PackageConfigUI::s_isShowSpecialText() != 0 ? m_stringGet : std::string(kBuyText));
}

int UIPackageLucky::packageID() const { return PackageConfigUI::kLuckyPackage; }

int UIPackageFifth::packageID() const { return PackageConfigUI::kFifthPackage; }
