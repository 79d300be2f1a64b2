// A row of reward cells that grows from its first cell: each item beyond the
// cells there are gets a copy of the first (same parent, local scale and
// rotation), cell i stands at the first cell's place plus i spacings along x,
// and cells past the list are hidden. The level screens' star, drop and VIP
// rows are such rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

class Item;
class RewardItemUI;

namespace reward_row {
/// What a cell shows as the count of an item; the item's own count when empty.
using CountOf = std::function<int(const Item&)>;

/// Fills `row` with `items`, counts in `format` ("{0}" the count). A row without a
/// first cell shows nothing.
void fill(std::vector<Ref<RewardItemUI>>& row, const std::vector<Item>& items, float intervalX,
          const std::string& format, const CountOf& countOf = {});
/// Hides every cell of `row`.
void hide(const std::vector<Ref<RewardItemUI>>& row);
}  // namespace reward_row
