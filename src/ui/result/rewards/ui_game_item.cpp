/*
 * Fills one item cell and switches its optional effects. The owner enables the cell, calls an
 * `init`, then turns on the badge and the effects as its pop-in proceeds.
 */
#include "ui/result/rewards/ui_game_item.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "ui/result/run_links.h"

void UIGameItem::describe(Type<UIGameItem>& type) {
    type.field("itemName", &UIGameItem::itemName);
    type.field("itemIcon", &UIGameItem::itemIcon).required();
    type.field("itemCount", &UIGameItem::itemCount).required();
    type.field("specialAni", &UIGameItem::specialAni);
    type.field("appearAni", &UIGameItem::appearAni);
    type.field("firstShow", &UIGameItem::firstShow);
}
RIPPLE_TYPE(UIGameItem);

// The effects are optional in the template, so an empty reference is skipped.
void UIGameItem::showIf(const Ref<SceneObject>& o, bool shown) {
    if (SceneObject* obj = o.get()) obj->setActive(shown);
}

// A reused cell starts with no effect left over. A badge set before enabling would be lost here,
// so `SetFirstTag` must come after it.
void UIGameItem::onEnabled() {
    showIf(appearAni, false);
    showIf(specialAni, false);
    showIf(firstShow, false);
}

void UIGameItem::init(const Item& item, const std::string& stf) {
    GameHelper::SetSpriteCustom(itemIcon.get(), item.spriteName);
    // `stf` wraps the count: "x{0}" with 12 gives "x12".
    itemCount->setText(text::format(stf, item.Count()));
}

// Builds an item with this count so that both forms share one way of drawing.
void UIGameItem::init(int itemID, int count, const std::string& stf) {
    init(ItemManager::CloneItem(itemID, count), stf);
}

void UIGameItem::SetShowAppearAni(int index, bool show, bool beSound) {
    showIf(appearAni, show);
    if (beSound) run_links::playItemGet(index);
}
