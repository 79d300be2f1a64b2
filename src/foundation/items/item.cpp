/*
 * Binds the table columns to the fields of `Item` and `FixItem`, and moves an item's count and
 * level between the settings and two encoded texts. `itemId` must be filled before `Init` or
 * `Save`, because it is part of both settings keys. The setters change only the texts; nothing
 * reaches the settings until `Save`.
 */
#include "foundation/items/item.h"

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/logs/log.h"
#include "foundation/tables/md5_code.h"
#include "foundation/values/player_utils.h"

void Item::describe(Type<Item>& type) {
    type.field("commond", &Item::commond);
    type.field("description", &Item::description);
    type.field("itemId", &Item::itemId);
    type.field("name", &Item::name);
    type.field("price", &Item::price);
    type.field("quality", &Item::quality);
    type.field("spriteName", &Item::spriteName);
    type.field("tag", &Item::tag);
}
RIPPLE_TYPE(Item);

void FixItem::describe(Type<FixItem>& type) {
    type.field("newId", &FixItem::newId);
    type.field("oldId", &FixItem::oldId);
}
RIPPLE_TYPE(FixItem);

namespace {

// Absent and unreadable texts both give 0 here, which is why `Init` parses for itself when it has
// to tell damage from a real 0.
int decodeNumber(const std::optional<std::string>& scrambled) {
    if (!scrambled) return 0;
    return text::parseInt(MD5Code::Decode(*scrambled)).value_or(0);
}

std::string key(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }

}  // namespace

void Item::Init() {
    // The fallbacks are encoded like stored values, so an absent key decodes by the same path as a
    // present one.
    CountStr = PlayerUtils::GetString(key(KEY_COUNT, itemId), MD5Code::Encode("0"));
    LevelStr = PlayerUtils::GetString(key(KEY_LEVEL, itemId), MD5Code::Encode("1"));
    // The game never stores a count that does not read or lies below zero:
    // such a count is damage, and counts as none rather than as whatever it parses to.
    std::optional<int> count = text::parseInt(MD5Code::Decode(*CountStr));
    if (!count || *count < 0) {
        SaveStore::current().reportDamage(key(KEY_COUNT, itemId));
        // This replaces only the text held by the item; `Init` does not call `Save`.
        setCount(0);
    }
    if (!text::parseInt(MD5Code::Decode(*LevelStr))) {
        SaveStore::current().reportDamage(key(KEY_LEVEL, itemId));
        setLevel(1);
    }
}

void Item::Save() {
    PlayerUtils::Save(key(KEY_COUNT, itemId), CountStr.value_or(""));
    PlayerUtils::Save(key(KEY_LEVEL, itemId), LevelStr.value_or(""));
}

int Item::Count() const {
    if (!CountStr || CountStr->empty())
        Log::e("item of : " + name + "_and id is_" + std::to_string(itemId) + " cout str is null");
    return decodeNumber(CountStr);
}

void Item::setCount(int value) { CountStr = MD5Code::Encode(std::to_string(value)); }

int Item::Level() const { return decodeNumber(LevelStr); }

void Item::setLevel(int value) { LevelStr = MD5Code::Encode(std::to_string(value)); }
