/*
 * Binds the toy-card panel's template fields and writes the held card counts into its labels when
 * the panel is enabled. The counts are read once at that moment, so a change while the panel stays
 * open is not shown.
 */
#include "ui/shop/offers/toy_exchange_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"

void ToyExchangeUI::describe(Type<ToyExchangeUI>& type) {
    type.field("toyCard1Num", &ToyExchangeUI::toyCard1Num).required();
    type.field("toyCard2Num", &ToyExchangeUI::toyCard2Num).required();
    type.field("toyCard3Num", &ToyExchangeUI::toyCard3Num).required();
    type.field("toyCard4Num", &ToyExchangeUI::toyCard4Num).required();
    type.field("Coupon5", &ToyExchangeUI::Coupon5).required();
    type.field("Coupon15", &ToyExchangeUI::Coupon15).required();
    type.field("Coupon30", &ToyExchangeUI::Coupon30).required();
    type.field("exchangeLabel", &ToyExchangeUI::exchangeLabel);
    type.field("exchageButton", &ToyExchangeUI::exchageButton);
    type.method("OnExchange", &ToyExchangeUI::OnExchange);
    type.method("OnClose", &ToyExchangeUI::OnClose);
}
RIPPLE_TYPE(ToyExchangeUI);

void ToyExchangeUI::onEnabled() {
    ItemManager* items = ItemManager::instance.get();
    // The order here is id order: label i shows item kFirstToyCard + i, so toyCard1Num reads item
    // 201 and toyCard4Num item 204. Without an item manager the four labels read 0.
    const Ref<Text>* cards[] = {&toyCard1Num, &toyCard2Num, &toyCard3Num, &toyCard4Num};
    for (int i = 0; i < 4; ++i)
        (*cards[i])->setText(std::to_string(items ? items->GetItem(kFirstToyCard + i).Count() : 0));
    for (const Ref<Text>* coupon : {&Coupon5, &Coupon15, &Coupon30}) (*coupon)->setText("0");
}

void ToyExchangeUI::OnClose() { pooled_panels::hide(c_name, false); }
