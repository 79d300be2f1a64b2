// A row of reward cells filled from a list of items: the first cell under the
// row is the pattern, copies are added as needed and cells beyond the list
// are hidden. Each cell carries a `RewardItemUI`.
#pragma once

#include <vector>

class RewardItemUI;
class SceneObject;
class UiImage;
struct ItemData;

namespace reward_strip {
/// Shows `rewards` in `row`'s cells, counts written "x{0}"; nothing when the row has no cell.
void show(SceneObject& row, const std::vector<ItemData>& rewards);
/// One cell: the item's icon and "x{count}".
void fill(RewardItemUI& cell, int itemID, int count);
/// The item's catalogue picture on `image`.
void setIcon(UiImage& image, int itemID);
}  // namespace reward_strip

namespace cost_view {
/// Shows `cost` on a price block: its child "Icon" takes the item's picture and
/// its child "Price" the text "x{count}"; missing children are skipped.
void show(SceneObject* block, const ItemData& cost);
}  // namespace cost_view
