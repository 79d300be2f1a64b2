// One entry of the item catalogue: everything the player owns (currencies,
// stamina, fragments, roles, pets, riders, skins, weapons, cards, passed
// levels) is an item with a count and a level.
//
// Count and level are held as scrambled texts and converted on every read, so
// the plain numbers never stand in memory. Writing `setCount` or `setLevel`
// changes only the text; `Save` stores both under "itemNum" and "itemLevel"
// followed by the id. Change items through `ItemManager`, which stores and
// announces every change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/type_fwd.h"

class Item {
public:
    static void describe(Type<Item>& type);

    static constexpr std::string_view KEY_COUNT = "itemNum";
    static constexpr std::string_view KEY_LEVEL = "itemLevel";

    Item() = default;
    explicit Item(int id) : itemId(id) {}
    virtual ~Item() = default;
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;

    /// Reads the stored count (0 when absent) and level (1 when absent).
    virtual void Init();
    /// Stores count and level, each saved at once.
    void Save();

    /// An item without a count text (never initialised) logs an error and reads 0.
    int Count() const;
    void setCount(int value);
    /// An item without a level text reads 0.
    int Level() const;
    void setLevel(int value);

    std::string commond = "custom function";  ///< free command text, not interpreted here
    std::string description = "描述信息";
    int itemId = 0;
    std::string name = "物品名称";
    int price = 0;
    int quality = 0;
    std::string spriteName = "xr_zuanshi";
    std::string tag;  ///< "role", "pet", "rider", "skin", "fragment", ...; empty for none

private:
    std::optional<std::string> CountStr;  ///< scrambled decimal count
    std::optional<std::string> LevelStr;  ///< scrambled decimal level
};

/// A pair of item ids: an item's id now and the one it had before.
struct FixItem {
    static void describe(Type<FixItem>& type);

    int newId = 0;
    int oldId = 0;
};
