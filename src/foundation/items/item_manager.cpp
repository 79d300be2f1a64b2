/*
 * Keeps the item catalogue and applies changes to it in a fixed order: set the value, save it,
 * then announce it synchronously. Count changes meet in `changeCount`, level changes in
 * `UpgradeItem`; the spending calls check the count first and end with a checkpoint of the save
 * store. `GetItem` hands out copies, so changing its result leaves the inventory as it was. Until
 * `load` has run, every id reads as outside the catalogue. `GameUtil` adds helpers that hold no
 * state of their own.
 */
#include "foundation/items/item_manager.h"

#include <algorithm>
#include <map>

#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"

void ItemManager::describe(Type<ItemManager>&) {}
RIPPLE_TYPE(ItemManager);

void ItemManager::onCreated() {
    if (!object().parent()) object().keepAcrossLoads();
    // A second manager leaves here before `load`, so its own catalogue stays empty; callers have
    // to go through `instance`.
    if (instance) return;
    instance = this;
    load();
}

void ItemManager::load() {
    std::vector<Item> items;
    FileUtil::loadConfig(kTable, items, nullptr, false);
    for (Item& item : items) {
        // The table row supplies the id, and `Init` then reads that id's stored count and level
        // before the item enters the catalogue.
        item.Init();
        if (ItemDic.contains(item.itemId)) {
            Log::w("items: id " + std::to_string(item.itemId) + " is listed twice; the first stays");
            continue;
        }
        ItemDic.set(item.itemId, std::move(item));
    }
    // The catalogue is complete, so these pointers stay valid.
    for (auto& [id, item] : ItemDic)
        if (!item.tag.empty()) itemsByTag[item.tag].push_back(&item);
    // Once this has run the stored counter is at least 1, so `IsFristLoadItemConfig` answers false
    // from here on.
    AddItemConfigLoadTimes();
}

namespace {

// A payment is a calm moment: at the step's end, with the goods it bought, what
// the log holds goes into the file itself, so a power cut loses neither.
void checkpointPayment() { SaveStore::current().checkpoint(); }

}  // namespace

// An id outside the catalogue is only logged: nothing is stored and no event goes out.
void ItemManager::changeCount(int itemId, int num, bool needSendLog) {
    Item* item = ItemDic.find(itemId);
    if (!item) {
        Log::w("Don't have item with id :" + std::to_string(itemId));
        return;
    }
    // A count of 2147483640 plus 10 stops at 2147483647, while the event below still carries the
    // 10 that was asked for.
    item->setCount(math::addSaturated(item->Count(), num));
    // Saved before the dispatch, so a listener that reads the item or the settings finds the new
    // count.
    item->Save();
    // Its own event: a listener may change items again before the next one reads it.
    ItemCountChangeEvent changed(itemId, num, num < 0);
    changed.needSendLog = needSendLog;
    GameEventDispatcher::dispatcherEvent(nullptr, changed);
}

void ItemManager::AddItem(int itemId, int num) { changeCount(itemId, num, true); }

int ItemManager::clampCount(int itemId, int most) {
    const int count = GetItem(itemId).Count();
    // An id outside the catalogue reads as 0 and is answered here, without a change being tried.
    if (count <= most || !ItemDic.find(itemId)) return std::min(count, most);
    Log::w("item " + std::to_string(itemId) + ": count " + std::to_string(count) + " read as " +
           std::to_string(most));
    // The correction goes out as an ordinary decrease: a count of 120 with `most` 100 is changed
    // by -20, with the log flag cleared.
    changeCount(itemId, most - count, false);
    return most;
}

bool ItemManager::UseItem(int itemId, int num) {
    if (GetItem(itemId).Count() < num) return false;
    changeCount(itemId, -num, true);
    // Listeners have already run by now, so what they changed in answer to the payment is covered
    // by the same checkpoint.
    checkpointPayment();
    return true;
}

bool ItemManager::UseItemWithoutLog(int itemId, int num) {
    if (GetItem(itemId).Count() < num) return false;
    changeCount(itemId, -num, false);
    checkpointPayment();
    return true;
}

bool ItemManager::UseItems(const std::vector<Item>& items) {
    // Amounts are summed per id because entries may repeat one: with 50 owned, two entries of 30
    // each fit alone but not together. The wide type keeps the sum from overflowing an int.
    std::map<int, long long> wanted;
    for (const Item& item : items) wanted[item.itemId] += item.Count();
    for (auto& [id, amount] : wanted)
        if (GetItem(id).Count() < amount) return false;
    // Spending goes entry by entry, so an id listed twice raises two events and makes two
    // checkpoints.
    for (const Item& item : items) UseItem(item.itemId, item.Count());
    return true;
}

void ItemManager::UpgradeItem(int itemId, int level) {
    Item* item = ItemDic.find(itemId);
    if (!item) {
        Log::w("Don't have item with id :" + std::to_string(itemId));
        return;
    }
    item->setLevel(math::addSaturated(item->Level(), level));
    item->Save();
    ItemUpgradeEvent upgraded(itemId);
    GameEventDispatcher::dispatcherEvent(nullptr, upgraded);
}

void ItemManager::UpgradeItemTo(int itemId, int levelTo) {
    // The target is turned into a difference: from level 3 to 10 adds 7, and to the present level
    // adds 0, which is still saved.
    UpgradeItem(itemId, levelTo - GetItem(itemId).Level());
}

Item ItemManager::GetItem(int itemId) const {
    if (const Item* item = ItemDic.find(itemId)) return *item;
    // This item has no count text, so its `Count` logs an error and reads 0.
    return Item(itemId);
}

// The copy keeps the real id, so calling `Save` on it would overwrite the player's stored count
// and level for that item.
Item ItemManager::CloneItem(int itemId, int level, int count) {
    Item copy(itemId);
    Item source = instance ? instance->GetItem(itemId) : Item(itemId);
    copy.name = source.name;
    copy.spriteName = source.spriteName;
    copy.description = source.description;
    copy.price = source.price;
    copy.quality = source.quality;
    copy.tag = source.tag;
    copy.setLevel(level);
    copy.setCount(count);
    return copy;
}

const std::vector<Item*>* ItemManager::getItemsByTag(std::string_view tag) const {
    return itemsByTag.find(std::string(tag));
}

std::string ItemManager::GetItemDataString() const {
    std::string summary;
    for (const auto& [id, item] : ItemDic) {
        int count = item.Count();
        // Leaves out negative counts as well as 0. An item 5 with count 2 and level 1 adds
        // "5_2_1,", and the last entry keeps its comma.
        if (count < 1) continue;
        summary +=
            std::to_string(id) + "_" + std::to_string(count) + "_" + std::to_string(item.Level()) + ",";
    }
    return summary;
}

bool ItemManager::IsFristLoadItemConfig() { return PlayerUtils::GetInt(kLoadTimesKey, 0) < 1; }

void ItemManager::AddItemConfigLoadTimes() {
    // Held at the largest int: wrapped below 1 it would read as a first load and grant the start again.
    PlayerUtils::Save(kLoadTimesKey,
                      math::addSaturated(std::max(PlayerUtils::GetInt(kLoadTimesKey, 0), 0), 1));
}

// ---------------------------------------------------------------- GameUtil

int GameUtil::GetIDByRateArray(const std::vector<int>& rates, int p) {
    long long end = 0;
    for (size_t i = 0; i < rates.size(); ++i) {
        long long begin = end;
        end += rates[i];
        // A band includes its start but not its end: rates {10, 20, 70} give 0 for `p` 9, 1 for 10
        // and 2 for 30. A rate of 0 makes an empty band that is never chosen.
        if (p >= begin && p < end) return static_cast<int>(i);
    }
    return 0;
}

bool GameUtil::isFirstEnterPage(std::string_view pageName) {
    // Asking does not mark the page; it counts as new until `SaveEnterPage` stores 1 under the
    // same key.
    return PlayerUtils::GetInt("enter_" + std::string(pageName), 0) == 0;
}

void GameUtil::SaveEnterPage(std::string_view pageName) {
    PlayerUtils::Save("enter_" + std::string(pageName), 1);
}

void GameUtil::SetSceneObjectLayer(SceneObject& object, int layer) {
    object.setLayer(layer);
    for (SceneObject* child : object.children()) SetSceneObjectLayer(*child, layer);
}
