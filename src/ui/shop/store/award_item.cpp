/*
 * Draws one reward cell from an item id and a count by building a temporary `Item`, which supplies
 * both the sprite name and the number shown.
 */
#include "ui/shop/store/award_item.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"

void AwardItem::describe(Type<AwardItem>& type) {
    type.field("ItemIcon", &AwardItem::ItemIcon);
    type.field("ItemCount", &AwardItem::ItemCount);
}
RIPPLE_TYPE(AwardItem);

void AwardItem::Refresh(int id, int count) {
    const Item item = ItemManager::CloneItem(id, count);
    GameHelper::SetSpriteCustom(ItemIcon.get(), item.spriteName);
    if (Text* label = ItemCount.get()) label->setText(std::to_string(item.Count()));
}
