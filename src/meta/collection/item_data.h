// A reward or cost record: an item id and a count. Parsed from the tables'
// "id_count" texts.
#pragma once

#include <optional>
#include <string_view>

#include "engine/data/type_fwd.h"
#include "foundation/items/item_id.h"

struct ItemData {
    static void describe(Type<ItemData>& type);

    int itemID = 0;
    int count = 0;
    bool firstTag = false;  ///< shown with a first-time mark

    ItemData() = default;
    ItemData(int id, int num) : itemID(id), count(num) {}
    ItemData(ItemID id, int num) : itemID(static_cast<int>(id)), count(num) {}
    bool operator==(const ItemData& other) const { return itemID == other.itemID && count == other.count; }

    /// "id_count": a text without "_" gives item 0 with count 0; nothing when
    /// a number does not parse.
    static std::optional<ItemData> parse(std::string_view text);
};
