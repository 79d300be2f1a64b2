/*
 * Holds the VIP levels read from the VipCfg table and answers questions about the player's level,
 * which is the inventory count of the VIP item. Loading builds one shared row per level number,
 * and an update of the table comes back through the same load. The lookups join that map with the
 * live inventory count, so the level itself is not cached here. Daily state sits in the player's
 * stored values under keys that contain the date, so a new day starts without a reset.
 */
#include "meta/pay/vip_manager.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "meta/pay/pay_screens.h"

void VipMessage::describe(Type<VipMessage>& type) {
    type.field("level", &VipMessage::level);
    type.field("rewards", &VipMessage::rewards);
    type.field("vipName", &VipMessage::vipName);
    type.field("additionId", &VipMessage::additionId);
    type.field("bindItemId", &VipMessage::bindItemId);
    type.field("bindItemLevel", &VipMessage::bindItemLevel);
    type.field("timeToRefresh", &VipMessage::timeToRefresh);
    type.field("unlock", &VipMessage::unlock);
}
RIPPLE_TYPE(VipMessage);

namespace {

Item inventoryItem(int id) {
    if (ItemManager* items = ItemManager::instance.get()) return items->GetItem(id);
    return Item(id);
}

int countOf(int id) {
    // An item the inventory never initialised has no count text.
    ItemManager* items = ItemManager::instance.get();
    return items && items->find(id) ? items->GetItem(id).Count() : 0;
}

std::string collectedKey(int level) {
    return fmt::format("collection_vip_reward_{}_{}", VIPManager::dateKey(), level);
}

}  // namespace

// ---------------------------------------------------------------- one level

std::vector<Item> VipMessage::getRewards() const {
    std::vector<Item> list;
    if (rewards.empty()) return list;
    for (std::string_view entry : text::split(rewards, ',')) {
        auto parts = text::split(entry, '_');
        const int id = text::parseInt(parts[0]).value_or(-1);
        // "1_2" gives item 1 with count 2; "5" has no count part and gives item 5 with count −1;
        // "x_2" gives item −1 with count 2.
        const int count = parts.size() > 1 ? text::parseInt(parts[1]).value_or(-1) : -1;
        list.push_back(ItemManager::CloneItem(id, count));
    }
    return list;
}

Item VipMessage::Iitem() const { return inventoryItem(VIPManager::kVipItem); }

bool VipMessage::isGet() { return countOf(VIPManager::kVipItem) >= level; }

void VipMessage::dealSuccess(DealReason reason, int) {
    if (reason != DealReason::Unlock) {
        SorvikLog::Error("VIP 支付失败! ");
        return;
    }
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    if (countOf(bindItemId) < 1) items->AddItem(bindItemId, 1);
    // Asks for the higher of the two levels: a collectible held at 4 with bindItemLevel 1 stays at
    // 4. The item is added first, because its level is read on this line.
    items->UpgradeItemTo(bindItemId, std::max(items->GetItem(bindItemId).Level(), bindItemLevel));
    PayScreens::notice("恭喜您VIP升级成功\n\n获得: " + items->GetItem(bindItemId).name);
}

// ---------------------------------------------------------------- the levels

void VIPManager::Init(std::shared_ptr<VIPInf> inf) {
    mInf = std::move(inf);
    LoadCfg();
}

void VIPManager::LoadCfg() {
    std::vector<VipMessage> list;
    FileUtil::loadConfig(kTable, list, [](const std::string& name) { OnCfgUpdateResult(name); });
    if (list.empty()) {
        Log::w("VipCfg: no rows; the VIP levels held stay");
        return;
    }
    // A row someone holds through getMessagePtr outlives this clear; a raw pointer from getMessage
    // does not keep its row alive.
    messages.clear();
    for (VipMessage& row : list) {
        if (messages.count(row.level)) {
            Log::w(fmt::format("VipCfg: level {} twice; the first row counts", row.level));
            continue;
        }
        // Since C++17 the right side runs first, so row.level is read after the move; that works
        // because it is an int, which the move leaves as it was.
        messages[row.level] = std::make_shared<VipMessage>(std::move(row));
    }
}

void VIPManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == kTable) LoadCfg();
}

std::shared_ptr<VipMessage> VIPManager::getMessagePtr(int level) {
    // With −1 a player without VIP gets row 1 and a VIP 2 gets row 2; 0 is not replaced and is
    // looked up as it stands.
    if (level < 0) level = std::max(1, getVipLevel());
    auto row = messages.find(level);
    return row == messages.end() ? nullptr : row->second;
}

const VipMessage* VIPManager::getMessage(int level) { return getMessagePtr(level).get(); }

int VIPManager::getVipLevel() { return countOf(kVipItem); }

Item VIPManager::m_itemVIP() { return inventoryItem(kVipItem); }

// Compares a level with a row count, so the levels must be numbered 1, 2, 3 without a gap.
bool VIPManager::hasNextLevel(int) { return getVipLevel() < getMaxLevel(); }

const VipMessage* VIPManager::getBuyMessage() {
    if (!isVip()) return getMessage(1);
    if (hasNextLevel(0)) return getMessage(getVipLevel() + 1);
    return nullptr;
}

std::string VIPManager::dateKey() {
    const CalendarTime now = Time::calendar();
    return fmt::format("{}_{}_{}", now.year, now.month, now.day);
}

bool VIPManager::isTodayHasCollected(int level) { return PlayerUtils::GetInt(collectedKey(level), 0) > 0; }

void VIPManager::setTodayHasCollected(int level, bool isCollection) {
    PlayerUtils::Save(collectedKey(level), isCollection ? 1 : 0);
}

bool VIPManager::canResurrect() {
    if (!isVip()) return false;
    // Today's count is only read here. At VIP 2 a count of 1 still allows a resurrection and 2
    // does not.
    return PlayerUtils::GetInt(dateKey(), 0) < getVipLevel();
}
