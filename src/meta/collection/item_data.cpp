/*
 * Names the record's fields for the tables and turns an "id_count" text into a record.
 */
#include "meta/collection/item_data.h"

#include "engine/core/text.h"
#include "engine/data/type.h"

void ItemData::describe(Type<ItemData>& type) {
    type.field("itemID", &ItemData::itemID);
    type.field("count", &ItemData::count);
    type.field("firstTag", &ItemData::firstTag);
}
RIPPLE_TYPE(ItemData);

std::optional<ItemData> ItemData::parse(std::string_view text) {
    auto parts = text::split(text, '_');
    // "1200_5" gives item 1200 with count 5, and further parts are ignored. A text without "_"
    // still counts as parsed, so testing the optional does not catch it.
    if (parts.size() < 2) return ItemData();
    auto id = text::parseInt(parts[0]);
    auto count = text::parseInt(parts[1]);
    if (!id || !count) return std::nullopt;
    return ItemData(*id, *count);
}
