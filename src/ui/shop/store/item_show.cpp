/*
 * Shows an icon beside a count in one of two ways: from an item id, whose temporary clone supplies
 * the sprite name, or from a sprite name and a finished text such as "x5", which is shown
 * unchanged.
 */
#include "ui/shop/store/item_show.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "ui/framework/sprites/image_util.h"

void ItemShow::describe(Type<ItemShow>& type) {
    type.field("itemIcon", &ItemShow::itemIcon);
    type.field("itemCount", &ItemShow::itemCount);
}
RIPPLE_TYPE(ItemShow);

void ItemShow::Refresh(int itemId, int count) {
    GameHelper::SetSpriteCustom(itemIcon.get(), ItemManager::CloneItem(itemId, count).spriteName);
    if (Text* label = itemCount.get()) label->setText(std::to_string(count));
}

void ItemShow::Refresh(const std::string& icon, const std::string& count) {
    if (UiImage* image = itemIcon.get()) ImageUtil::SetSprite(*image, icon);
    if (Text* label = itemCount.get()) label->setText(count);
}
