/*
 * Turns a purchase request into a yes-or-no dialog priced from the shop record, and hands the
 * player's answer to the caller's callback.
 */
#include "ui/front/legacy/cost_currency_listener.h"

#include <memory>

#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/front/store_manager.h"

void CostCurrencyListener::OnCost(int reqCode, ItemID itemId, int requestCount, const std::string& message,
                                  CallBack_Void_B onResult) {
    // Tested before the request code, so even kAnswerAtOnce gets no answer with an empty message.
    // The text itself is not shown.
    if (message.empty()) return;
    if (reqCode == kAnswerAtOnce && onResult) {
        onResult(true);
        return;
    }
    std::shared_ptr<StoreItemModel> record =
        StoreManager::instance().getStoreItemByItemIDCount(static_cast<int>(itemId), requestCount);
    if (!record) {
        // The shop must price it: without a record nothing can be asked.
        Log::w("CostCurrencyListener: the shop has no record for this purchase");
        return;
    }
    const Item item =
        ItemManager::instance ? ItemManager::instance->GetItem(itemId) : Item(static_cast<int>(itemId));
    // With price "6", count 10 and item name X this reads "是否花费6购买10X".
    const std::string question =
        "是否花费" + record->price + "购买" + std::to_string(requestCount) + item.name;
    UIUniversalView::Show(
        "提 示", question, record->iconConfirm().value_or(""), "购 买", "",
        [onResult](bool answer) {
            // Hiding comes before the callback, so a dialog opened by the callback is not closed
            // again.
            if (!answer) UIUniversalView::Hide();
            if (onResult) onResult(answer);
        },
        false, false, kDepthAboveTop);  // the view adds the top panel's depth
}
