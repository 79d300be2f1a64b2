/*
 * Fills one attribute row with the name and value it is given and a cost of `kPrice` coins, the
 * same for each attribute; a widget that is not assigned is skipped.
 */
#include "ui/shop/store/attr_label.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "ui/shop/prices/show_cost_label.h"

namespace {
constexpr int kCoin = 2;
}

void AttrLabel::describe(Type<AttrLabel>& type) {
    type.field("attrName", &AttrLabel::attrName);
    type.field("attrValue", &AttrLabel::attrValue);
    type.field("costLabel", &AttrLabel::costLabel);
}
RIPPLE_TYPE(AttrLabel);

void AttrLabel::Refresh(const std::string& name, const std::string& value, IPayData*) {
    if (Text* label = attrName.get()) label->setText(name);
    if (Text* label = attrValue.get()) label->setText(value);
    if (ShowCostLabel* cost = costLabel.get())
        cost->RefreshCostByItem(kCoin, kPrice, SPayReason::购买, false);
}
