/*
 * Fills one store cell from a row and opens the package popup when its buy button is clicked.
 * BindItem keeps the row in item, and OnClickBuy reads it from there, so a click acts on the row
 * bound last. StoreUI binds the same cells again for each page.
 */
#include "ui/shop/store/store_item_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/front/store_manager.h"
#include "ui/shop/packages/package_manager.h"

namespace {
constexpr int kHiddenPackageChannel = 12;

bool owned(int itemId) {
    // Without an item manager nothing counts as owned, so the package stays in view.
    const ItemManager* items = ItemManager::instance.get();
    return items && items->GetItem(itemId).Count() > 0;
}
}  // namespace

void StoreItemUI::describe(Type<StoreItemUI>& type) {
    type.field("spLogo", &StoreItemUI::spLogo);
    type.field("labName", &StoreItemUI::labName);
    type.field("rlDiscount", &StoreItemUI::rlDiscount);
    type.field("labPrice", &StoreItemUI::labPrice);
    type.field("tweenPop", &StoreItemUI::tweenPop);
    type.method("OnClickBuy", &StoreItemUI::OnClickBuy);
}
RIPPLE_TYPE(StoreItemUI);

void StoreItemUI::BindItem(std::shared_ptr<StoreItemModel> row) {
    item = std::move(row);
    // Cells are reused from page to page, so one hidden earlier has to be shown again before the
    // package test may hide it.
    object().setActive(true);
    if (!item) return;
    const bool package =
        item->itemId == PackageConfigUI::kLuckyPackage || item->itemId == PackageConfigUI::kFifthPackage;
    // A package hidden here is still filled in below, and StoreUI leaves its place on the page
    // empty.
    if (package && (static_cast<int>(GameDataManager::getCurrentChannel()) == kHiddenPackageChannel ||
                    owned(item->itemId)))
        object().setActive(false);
    if (UiImage* logo = spLogo.get()) ImageUtil::SetSprite(*logo, item->iconName);
    if (Text* name = labName.get()) name->setText(item->desc);
    if (SceneObject* discount = rlDiscount.get()) discount->setActive(item->discounts);
    if (Text* price = labPrice.get()) price->setText(item->price);
}

void StoreItemUI::OnClickBuy() {
    if (!item) return;
    if (ItemManager::CloneItem(item->itemId, 0).tag != "package") return;
    PackageManager::showPopup(item->itemId, PayPosCustom::商店界面);
}
