/*
 * Fills a price label that has two slots, one for money and one for an item, and switches between
 * them so that at most one is shown. The RefreshCost overloads end in RefreshCostByItem or
 * RefreshCostByRMB, which set the slots themselves, so the order of earlier calls does not matter.
 * The references are checked before use, so a label without some of its parts still fills the
 * others.
 */
#include "ui/shop/prices/show_cost_label.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "meta/collection/item_data.h"
#include "meta/game_helper.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/shop/prices/payment_manager.h"

namespace {
constexpr int kTenThousand = 10000;

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}
void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->setText(text);
}
bool showsPrice(SPayReason reason) { return reason == SPayReason::购买 || reason == SPayReason::立即解锁; }
}  // namespace

// The names stand in the order of the enum's values 0 to 3; a new reason has to go in at the same
// place in both.
void describe(Enum<SPayReason>& e) { e.sequence({"购买", "升级", "立即解锁", "复活"}); }

void ShowCostLabel::describe(Type<ShowCostLabel>& type) {
    type.field("costRMBObj", &ShowCostLabel::costRMBObj);
    type.field("rmbPrice", &ShowCostLabel::rmbPrice);
    type.field("costItemObj", &ShowCostLabel::costItemObj);
    type.field("costOnterIcon", &ShowCostLabel::costOnterIcon);
    type.field("costOnterCount", &ShowCostLabel::costOnterCount);
    type.field("ontherReason", &ShowCostLabel::ontherReason);
    type.field("costOnterReason", &ShowCostLabel::costOnterReason);
}
RIPPLE_TYPE(ShowCostLabel);

std::string ShowCostLabel::reasonName(SPayReason reason) {
    switch (reason) {
        case SPayReason::购买:
            return "购买";
        case SPayReason::升级:
            return "升级";
        case SPayReason::立即解锁:
            return "立即解锁";
        case SPayReason::复活:
            return "复活";
    }
    return {};
}

// Whole ten thousands only, the rest is dropped: 9999 stays "9999", 10000 gives "1万" and 29999
// gives "2万". Without `beUnit` 29999 is written out.
std::string ShowCostLabel::countText(int count, bool beUnit) {
    if (beUnit && count > kTenThousand - 1) return fmt::format("{}万", count / kTenThousand);
    return std::to_string(count);
}

// Both slots are hidden first, so a reason without a price leaves the label blank. An entry with a
// ChargeID is priced in money, one with 0 in its cost item.
void ShowCostLabel::RefreshCost(const PaymentData& data, SPayReason reason, bool beUnit) {
    setActive(costRMBObj, false);
    setActive(costItemObj, false);
    if (!showsPrice(reason)) return;
    if (data.ChargeID != 0)
        RefreshCostByRMB(data.RMBPrice, reason);
    else
        RefreshCostByItem(data.costId, data.costCount, reason, beUnit);
}

void ShowCostLabel::RefreshCost(const ItemData& data, SPayReason reason, bool beUnit) {
    RefreshCostByItem(data.itemID, data.count, reason, beUnit);
}

void ShowCostLabel::RefreshCostByItem(int itemId, int count, SPayReason reason, bool beUnit) {
    setActive(costRMBObj, false);
    setActive(costItemObj, true);
    const int r = static_cast<int>(reason);
    // For 升级 the item slot is on by now, but its icon and texts stay as they were.
    if (reason == SPayReason::升级 || r < 0 || r > 3) return;
    GameHelper::SetSpriteCustom(costOnterIcon.get(), ItemManager::CloneItem(itemId, count).spriteName);
    std::string text = countText(count, beUnit);
    if (ontherReason) text += reasonName(reason);
    setText(costOnterCount, text);
    setText(costOnterReason, reasonName(reason));
}

void ShowCostLabel::RefreshCostByRMB(float price, SPayReason reason) {
    setActive(costRMBObj, true);
    setActive(costItemObj, false);
    // Seven significant digits without trailing zeros: 6.0 for 购买 gives "6元购买", 0.99 gives
    // "0.99元购买".
    if (showsPrice(reason)) setText(rmbPrice, fmt::format("{:.7g}元{}", price, reasonName(reason)));
}

void ShowCostLabel::RefreshText(const std::string& text) {
    setActive(costRMBObj, true);
    setActive(costItemObj, false);
    setText(rmbPrice, text);
}

void ShowCostLabel::RefreshOther(const std::string& icon, const std::string& tip) {
    setActive(costRMBObj, false);
    setActive(costItemObj, true);
    if (UiImage* image = costOnterIcon.get()) ImageUtil::SetSprite(*image, icon);
    setText(costOnterCount, tip);
}
