/*
 * Trades one fish kind against the currency item, with all amounts ending in buySell. Show opens
 * the panel and init stores kind and direction before Refresh writes the captions and the title.
 * The amount buttons trade in the stored direction, while the sell-all button passes Sell itself.
 * buySell changes the stock through setWeight and does not refresh the dialog; the title is
 * brought up to date by the FishManager listener, which is held while the dialog is enabled. A
 * purchase that is too dear leaves its amount in m_count, from which OnPayResult can repeat it.
 */
#include "ui/fish/ui_fish_buy_sell.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/fishing/fish_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/tips/game_tip_manager.h"

void describe(Enum<TypeFishBuySell>& e) { e.sequence({"Buy", "Sell"}); }

void UIFishBuySell::describe(Type<UIFishBuySell>& type) {
    type.field("m_listButton", &UIFishBuySell::m_listButton);
    type.field("m_listCount", &UIFishBuySell::m_listCount);
    type.field("m_buttonAll", &UIFishBuySell::m_buttonAll);
    type.field("m_stringLabelBuy", &UIFishBuySell::m_stringLabelBuy);
    type.field("m_stringLabelSell", &UIFishBuySell::m_stringLabelSell);
    type.field("m_stringSpriteBuy", &UIFishBuySell::m_stringSpriteBuy);
    type.field("m_stringSpriteSell", &UIFishBuySell::m_stringSpriteSell);
    type.field("m_stringLabelBuyAll", &UIFishBuySell::m_stringLabelBuyAll);
    type.field("m_payItemID", &UIFishBuySell::m_payItemID);
    type.field("m_stringTipSell", &UIFishBuySell::m_stringTipSell);
    type.field("m_labelName", &UIFishBuySell::m_labelName).required();
    type.field("m_stringLabelName", &UIFishBuySell::m_stringLabelName);
    type.method("OnClickBuySell1", &UIFishBuySell::OnClickBuySell1);
    type.method("OnClickBuySell5", &UIFishBuySell::OnClickBuySell5);
    type.method("OnClickBuySell10", &UIFishBuySell::OnClickBuySell10);
    type.method("OnClickSellAll", &UIFishBuySell::OnClickSellAll);
    type.method("OnClose", &UIFishBuySell::OnClose);
}
RIPPLE_TYPE(UIFishBuySell);

namespace {
// Inactive children are included, so a caption is found and written even while it is hidden.
Text* captionOf(Button& button) { return button.getComponentInChildren<Text>(Inactive::Include); }
}  // namespace

void UIFishBuySell::onDestroyed() {
    if (s_instance == this) s_instance = nullptr;
}

void UIFishBuySell::onEnabled() {
    Ref<UIFishBuySell> self(this);
    listener_ = FishManager::instance().addListener([self] {
        if (self) self->Refresh();
    });
}

void UIFishBuySell::onDisabled() {
    FishManager::instance().removeListener(listener_);
    listener_ = 0;
}

void UIFishBuySell::Show(int itemID, TypeFishBuySell type) {
    pooled_panels::show(c_name, pooled_panels::topDepth() + 800);
    if (UIFishBuySell* dialog = s_instance.get()) dialog->init(itemID, type);
}

void UIFishBuySell::init(int itemID, TypeFishBuySell type) {
    m_typeFish = type;
    m_fishItemID = itemID;
    Refresh();
}

const FishConfig* UIFishBuySell::m_fish() const {
    return FishManager::instance().getFishConfigByItemID(m_fishItemID);
}

void UIFishBuySell::Refresh() {
    RefreshButton();
    RefreshTitle();
}

void UIFishBuySell::RefreshButton() {
    const bool buy = m_typeFish == TypeFishBuySell::Buy;
    // Buttons and counts are paired by index and the shorter list sets the end. A count of 5 gives
    // "买5斤" when buying and "卖5斤" when selling.
    for (size_t i = 0; i < m_listButton.size() && i < m_listCount.size(); ++i) {
        Button* button = m_listButton[i].get();
        if (!button) continue;
        if (Text* caption = captionOf(*button))
            caption->setText(text::format(buy ? m_stringLabelBuy : m_stringLabelSell, m_listCount[i]));
        if (UiImage* face = button->getComponent<UiImage>())
            GameHelper::SetSpriteCustom(face, buy ? m_stringSpriteBuy : m_stringSpriteSell);
    }
    // One caption serves both directions, because this button sells even when the dialog was
    // opened for buying.
    if (Button* all = m_buttonAll.get())
        if (Text* caption = captionOf(*all)) caption->setText(m_stringLabelBuyAll);
}

void UIFishBuySell::RefreshTitle() {
    const FishConfig* fish = m_fish();
    if (!fish) return;
    m_labelName->setText(text::format(m_stringLabelName, fish->Iitem().name, fish->weight()));
}

// An index without a count does nothing, so a shortened m_listCount disables the later buttons
// instead of reading past its end.
void UIFishBuySell::clickAmount(size_t index) {
    if (index < m_listCount.size()) buySell(static_cast<float>(m_listCount[index]), m_typeFish);
}

void UIFishBuySell::OnClickSellAll() {
    // The amount equals the stock exactly, which the test in buySell lets through, and the weight
    // ends at 0.
    if (const FishConfig* fish = m_fish()) buySell(fish->weight(), TypeFishBuySell::Sell);
}

void UIFishBuySell::OnPayResult(bool result, int, int) {
    // The repeat runs through all checks again at the price of that moment, so it can be refused
    // and remembered once more. Before any refusal m_count is 0, which buySell ignores.
    if (result) buySell(m_count, TypeFishBuySell::Buy);
}

void UIFishBuySell::OnClose() { pooled_panels::hide(c_name, false); }

void UIFishBuySell::buySell(float amount, TypeFishBuySell type) {
    const FishConfig* fish = m_fish();
    ItemManager* items = ItemManager::instance.get();
    if (!fish || !items) return;
    // An amount or a stock that is not a finite positive number (a damaged
    // save) trades nothing: an endless stock would sell for ever.
    if (!std::isfinite(amount) || !(amount > 0)) return;
    // In double, then held to what a count holds: a large stock at a high
    // price passes the largest int, and a float cast past it is undefined.
    const double cost = std::min(static_cast<double>(fish->getCurrentPrice()) * amount,
                                 static_cast<double>(std::numeric_limits<int>::max()));
    // A sale pays whole coins, rounded down: 2.5 斤 at a price of 7 cost 17.5 and bring 17.
    if (type == TypeFishBuySell::Sell) {
        const float stock = fish->weight();
        // The stock needs its own test, because a finite amount says nothing about it: amount >
        // stock is false for a NaN or infinite stock, and the sale would go through.
        if (!std::isfinite(stock) || !(stock > 0)) return;
        // Selling more than is held is refused as a whole with a tip; it is not cut down to the
        // stock.
        if (amount > stock) {
            if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(m_stringTipSell);
            return;
        }
        fish->setWeight(stock - amount);
        if (cost > 0) items->AddItem(m_payItemID, static_cast<int>(cost));
        return;
    }
    // Exactly what is held buys: only a cost above it is refused.
    if (cost > static_cast<double>(items->GetItem(m_payItemID).Count())) {
        m_count = amount;
        return;
    }
    SorvikLog::Log("buySell: ", cost);
    // Payment comes before the fish: when it fails, the stock stays as it was. The cast is in
    // range because cost was capped at the largest int above.
    if (!PayPath::pay(m_payItemID, static_cast<int>(cost))) return;
    fish->setWeight(fish->weight() + amount);
}
