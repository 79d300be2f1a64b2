/*
 * Registers the fields of a pay point with the type system under string keys equal to the member
 * names, so a renamed member and its key are two separate changes.
 */
#include "foundation/items/pay_config_item.h"

#include "engine/data/type.h"

void PayConfigItem::describe(Type<PayConfigItem>& type) {
    type.field("buyInFragmentId", &PayConfigItem::buyInFragmentId);
    type.field("desc", &PayConfigItem::desc);
    type.field("id", &PayConfigItem::id);
    type.field("priceInCoin", &PayConfigItem::priceInCoin);
    type.field("priceInDiamond", &PayConfigItem::priceInDiamond);
    type.field("priceInFragment", &PayConfigItem::priceInFragment);
    type.field("priceInLess", &PayConfigItem::priceInLess);
    type.field("priceInMoney", &PayConfigItem::priceInMoney);
}
RIPPLE_TYPE(PayConfigItem);
