/*
 * Fills reward cells and price blocks from item data. reward_strip::show brings the row to enough
 * cells and calls fill for each reward, and setIcon places the picture for both cells and price
 * blocks.
 */
#include "ui/pages/reward_strip.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/collection/item_data.h"
#include "ui/framework/widgets/reward_item_ui.h"

void reward_strip::setIcon(UiImage& image, int itemID) {
    // A name without a folder leaves the image as it was, including a picture from an earlier
    // fill.
    const std::string sprite = ItemManager::CloneItem(itemID, 0).spriteName;
    // Catalogue names with a folder ("icon/gem") are the sprite pages' own names.
    if (sprite.find('/') != std::string::npos) {
        image.setEnabled(true);
        image.setSprite(sprite);
    }
}

void reward_strip::fill(RewardItemUI& cell, int itemID, int count) {
    cell.init(itemID, count, "x{0}", false);
    if (UiImage* icon = cell.m_icon.get()) setIcon(*icon, itemID);
}

void reward_strip::show(SceneObject& row, const std::vector<ItemData>& rewards) {
    // The first cell is the pattern for clone, so an empty row cannot grow.
    if (row.childCount() == 0) return;
    while (row.childCount() < static_cast<int>(rewards.size())) clone(*row.child(0), &row);
    // With 3 cells and 2 rewards the third is hidden, not removed, and serves again for a longer
    // list.
    for (int i = 0; i < row.childCount(); ++i) {
        SceneObject& cell = *row.child(i);
        const bool shown = i < static_cast<int>(rewards.size());
        cell.setActive(shown);
        if (!shown) continue;
        if (RewardItemUI* ui = cell.getComponent<RewardItemUI>())
            fill(*ui, rewards[i].itemID, rewards[i].count);
    }
}

void cost_view::show(SceneObject* block, const ItemData& cost) {
    if (!block) return;
    if (SceneObject* icon = block->findChild("Icon"))
        if (UiImage* image = icon->getComponent<UiImage>()) reward_strip::setIcon(*image, cost.itemID);
    if (SceneObject* price = block->findChild("Price"))
        if (Text* text = price->getComponent<Text>()) text->setText("x" + std::to_string(cost.count));
}
