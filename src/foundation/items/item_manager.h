// The inventory: the item catalogue from the "items" table, with every count
// and level read from the scrambled settings. The one place through which
// counts and levels change: each change is stored at once, then announced
// ("ItemCountChangeEvent", "ItemUpgradeEvent", no sender), and a listener may
// change items again.
//
// A component of the first scene, kept across scene loads. The first one
// created is `instance` and loads the catalogue; a second stays inert.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/items/item.h"
#include "foundation/items/item_id.h"

class ItemManager : public Component {
public:
    static void describe(Type<ItemManager>& type);

    static inline Ref<ItemManager> instance;
    static constexpr std::string_view kTable = "items";
    static constexpr std::string_view kLoadTimesKey = "item_config_load_times";

    /// Adds `num` (negative subtracts, down below zero too); the count stops
    /// at the largest int rather than wrapping.
    void AddItem(int itemId, int num);
    /// Spends `num` when the count is at least that; false and no change otherwise.
    bool UseItem(int itemId, int num);
    /// The same, with the event's log flag cleared.
    bool UseItemWithoutLog(int itemId, int num);
    /// Spends every listed count, or nothing at all when the sum per id
    /// exceeds what the player has.
    bool UseItems(const std::vector<Item>& items);
    /// Lowers a count above `most` (a damaged save) to `most` and stores it; answers the count.
    int clampCount(int itemId, int most);
    /// Adds `level` to the level.
    void UpgradeItem(int itemId, int level);
    /// Sets the level; the event is raised even when it does not change.
    void UpgradeItemTo(int itemId, int levelTo);

    void AddItem(ItemID id, int num) { AddItem(static_cast<int>(id), num); }
    bool UseItem(ItemID id, int num) { return UseItem(static_cast<int>(id), num); }
    bool UseItemWithoutLog(ItemID id, int num) { return UseItemWithoutLog(static_cast<int>(id), num); }
    void UpgradeItem(ItemID id, int level) { UpgradeItem(static_cast<int>(id), level); }
    void UpgradeItemTo(ItemID id, int levelTo) { UpgradeItemTo(static_cast<int>(id), levelTo); }

    /// The catalogue entry, or a fresh `Item(itemId)` (not added) for an id
    /// outside the catalogue.
    Item GetItem(int itemId) const;
    Item GetItem(ItemID id) const { return GetItem(static_cast<int>(id)); }
    /// The catalogue entry itself; null outside the catalogue.
    const Item* find(int itemId) const { return ItemDic.find(itemId); }
    /// A detached copy for reward displays and records, with the entry's
    /// texts; outside the catalogue the defaults. Works without a manager.
    static Item CloneItem(int itemId, int count) { return CloneItem(itemId, 0, count); }
    static Item CloneItem(int itemId, int level, int count);

    const OrderedMap<int, Item>& getItems() const { return ItemDic; }
    /// Items of `tag` in table order; null when the tag has none.
    const std::vector<Item*>* getItemsByTag(std::string_view tag) const;

    /// "id_count_level," for every owned item.
    std::string GetItemDataString() const;
    static bool IsFristLoadItemConfig();
    static void AddItemConfigLoadTimes();

private:
    void onCreated() override;
    void load();
    void changeCount(int itemId, int num, bool needSendLog);

    OrderedMap<int, Item> ItemDic;
    OrderedMap<std::string, std::vector<Item*>> itemsByTag;
};

/// Small operations of the inventory's module.
class GameUtil {
public:
    /// The index of the band holding `p` when the rates are laid end to end
    /// from 0; 0 when empty, in the first band, below it or past them all.
    static int GetIDByRateArray(const std::vector<int>& rates, int p);
    /// Whether the page has not been entered yet ("enter_" + name, stored).
    static bool isFirstEnterPage(std::string_view pageName);
    static void SaveEnterPage(std::string_view pageName);
    /// Sets the layer of `object` and of everything below it.
    static void SetSceneObjectLayer(SceneObject& object, int layer);
};
