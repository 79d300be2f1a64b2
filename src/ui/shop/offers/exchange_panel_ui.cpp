/*
 * Rebuilds the trade list from its config texts on enabling, then carries a button press through
 * name, number and record to a payment and its reward. A trade is found by its position in
 * `modelArr`, so the list must be parsed before a press can do anything. The result is told to the
 * player as a tip.
 */
#include "ui/shop/offers/exchange_panel_ui.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/kq_ui_interface.h"

namespace {
constexpr size_t kButtonPrefix = 6;  ///< characters of "Button" before the trade's number
constexpr int kFrogFragments = 50;
constexpr int kFoxFragments = 80;

void tip(const std::string& text) {
    if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip(text);
}
}  // namespace

void ExchangePanelUI::describe(Type<ExchangePanelUI>& type) {
    type.field("exchangeConfig", &ExchangePanelUI::exchangeConfig);
    type.method("OnClickTrade", &ExchangePanelUI::OnClickTrade);
    type.method("OnClose", &ExchangePanelUI::OnClose);
    type.method("OnGoodsReward", &ExchangePanelUI::OnGoodsReward);
    type.method("SetData", &ExchangePanelUI::SetData);
}
RIPPLE_TYPE(ExchangePanelUI);

void ExchangePanelUI::onCreated() { instance = this; }

void ExchangePanelUI::onDestroyed() {
    // Cleared only when it still points here, so a panel created later keeps its registration.
    if (instance == this) instance = nullptr;
}

void ExchangePanelUI::onEnabled() { parseConfig(); }

void ExchangePanelUI::parseConfig() {
    // Emptied first, because every enabling parses again and would otherwise double the trades.
    modelArr.clear();
    for (const std::string& entry : exchangeConfig) {
        const std::vector<std::string_view> parts = text::split(entry, "|");
        std::optional<int> got, paid, count, again;
        if (parts.size() == 4) {
            got = text::parseInt(parts[0]);
            paid = text::parseInt(parts[1]);
            count = text::parseInt(parts[2]);
            again = text::parseInt(parts[3]);
        }
        // Tests whether the numbers were read, not their values, so a 0 passes. "20|1040|10|1"
        // becomes item 20 for 10 of item 1040, repeatable; a last number other than 1 makes the
        // trade a role unlock.
        if (!got || !paid || !count || !again) {
            Log::w(fmt::format("ExchangePanel: trade '{}' is not 'item|fragment|count|repeatable'; left out",
                               entry));
            continue;
        }
        modelArr.push_back({*got, *paid, *count, *again == 1});
    }
}

void ExchangePanelUI::OnClickButton(SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    Log::d(name);
    // "Button2" has 7 characters, so the text from index 6 is "2" and trade 2 runs; a plain
    // "Button" gives no number.
    const std::optional<int> number = name.size() > kButtonPrefix
                                          ? text::parseInt(std::string_view(name).substr(kButtonPrefix))
                                          : std::nullopt;
    if (number) OnClickTrade(*number);
}

void ExchangePanelUI::OnClickTrade(int number) {
    // The lower bound is tested before the cast, since a negative number would turn into a huge
    // index. Trade 1 is element 0.
    if (number < 1 || static_cast<size_t>(number) > modelArr.size()) return;
    trade(modelArr[static_cast<size_t>(number - 1)]);
}

void ExchangePanelUI::trade(const ExchangeModel& model) {
    ItemManager* items = ItemManager::instance.get();
    // Tested before paying, so that no fragments are taken when there is no inventory to receive
    // the prop.
    if (!items) return;
    // The fragments are a price: paid whole through the pay path, or nothing happens.
    if (!PayPath::pay(model.debrisItem, model.exchangeNum)) {
        tip(ItemManager::CloneItem(model.debrisItem, 0).name + "不足!");
        return;
    }
    if (model.isExchangeAgain) {
        items->AddItem(model.exchangeItem, 1);
    } else if (KqUIInterface* run = KqUIInterface::instance.get()) {
        // The price picks the role, not `exchangeItem`: a count changed in the config must be
        // changed in these constants too.
        if (model.exchangeNum == kFrogFragments) run->UnlockRole(1, true);
        if (model.exchangeNum == kFoxFragments) run->UnlockRole(2, true);
    }
    tip("兑换" + ItemManager::CloneItem(model.exchangeItem, 0).name + "成功!");
}

Item ExchangePanelUI::GetItemById(const std::string& itemID) {
    const std::optional<int> id = text::parseInt(itemID);
    ItemManager* items = ItemManager::instance.get();
    return id && items ? items->GetItem(*id) : Item();
}

void ExchangePanelUI::OnClose() { pooled_panels::hide(PanelName, false); }

void ExchangePanelUI::OnGoodsReward() { pooled_panels::showAbove("ToyExchangePanel"); }
