/*
 * Loads the outfit sets into one map keyed by the set's item and finds a set by that item or by
 * one of its pieces. Each row also acts as its own deal: it reads the inventory to choose a pay
 * point, and on an unlock it writes the pieces first and the set item after them. Ownership is not
 * cached, so a price follows the inventory at the moment of the call. A reload replaces the map's
 * contents, while rows already handed out live on through their shared pointers.
 */
#include "ui/collection/gear/collocation_manager.h"

#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "meta/collection/collectible_row.h"
#include "ui/framework/panels/ui_manager.h"

namespace {

bool owned(int itemId) { return CollectibleRow::inventoryItem(itemId).Count() > 0; }
}  // namespace

void CollocationConfig::describe(Type<CollocationConfig>& type) {
    type.field("itemID", &CollocationConfig::itemID);
    type.field("itemIDA", &CollocationConfig::itemIDA);
    type.field("itemIDB", &CollocationConfig::itemIDB);
    type.field("itemIDC", &CollocationConfig::itemIDC);
    type.field("priceAB", &CollocationConfig::priceAB);
    type.field("priceAC", &CollocationConfig::priceAC);
    type.field("priceBC", &CollocationConfig::priceBC);
    type.field("priceAll", &CollocationConfig::priceAll);
}
RIPPLE_TYPE(CollocationConfig);

bool CollocationConfig::isGet() { return owned(itemIDA) && owned(itemIDB) && owned(itemIDC); }

// The price names tell what is bought, not what is held: with only A owned the count is 1 and
// priceBC pays for the other two. With A and C owned the count is 2, and 0 comes back before the
// single-piece tests.
int CollocationConfig::getPayConfigIDUnlock() {
    const bool a = owned(itemIDA), b = owned(itemIDB), c = owned(itemIDC);
    const int count = int(a) + int(b) + int(c);
    if (count == 0) return priceAll;
    if (count >= 2) return 0;
    if (a) return priceBC;
    if (b) return priceAC;
    return priceAB;
}

Item CollocationConfig::Iitem() const { return CollectibleRow::inventoryItem(itemID); }

void CollocationConfig::dealSuccess(DealReason reason, int toLevel) {
    if (reason != DealReason::Unlock) {
        SorvikLog::Error("Collocation:dealSuccess 支付失败");
        return;
    }
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    // Adding 1 minus the held count brings the count to one: 0 held adds 1, 1 held adds 0 and 3
    // held takes 2 away. The count is read afresh on each pass, so a piece named twice in the row
    // is not added twice.
    for (int piece : pieces()) items->AddItem(piece, 1 - items->GetItem(piece).Count());
    if (UIManager* panels = UIManager::instance.get())
        panels->showAlertTip("恭喜您解锁 " + items->GetItem(itemIDA).name + "\n解锁 " +
                             items->GetItem(itemIDB).name + "\n解锁 " + items->GetItem(itemIDC).name);
    items->AddItem(itemID, 1 - items->GetItem(itemID).Count());
    items->UpgradeItemTo(itemID, toLevel);
}

CollocationManager& CollocationManager::instance() {
    static CollocationManager manager;
    return manager;
}

CollocationManager::CollocationManager() { LoadConfig(); }

void CollocationManager::LoadConfig() {
    m_dicColloction.clear();
    std::vector<CollocationConfig> rows;
    FileUtil::loadConfig(c_fileNameCollocation, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("CollocationAttrs: no rows; every outfit set button hides");
    std::vector<CollocationConfig> sound;
    for (CollocationConfig& row : rows) {
        // One currency among the three pieces drops the whole row; the other rows still load.
        bool currency = false;
        for (int piece : row.pieces()) currency = currency || collectible::isCurrency(piece);
        if (currency) {
            Log::w("CollocationAttrs: set " + std::to_string(row.itemID) +
                   " names a currency as a piece; it is left out");
            continue;
        }
        sound.push_back(std::move(row));
    }
    m_dicColloction = collectible::byKey(
        sound, [](const CollocationConfig& row) { return row.itemID; }, c_fileNameCollocation);
}

void CollocationManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_fileNameCollocation) LoadConfig();
}

std::shared_ptr<CollocationConfig> CollocationManager::getCollocationByBuyItemID(int buyItemID) const {
    for (size_t i = 0; i < m_dicColloction.size(); ++i) {
        const auto& set = m_dicColloction.valueAt(i);
        for (int piece : set->pieces())
            if (piece == buyItemID) return set;
    }
    return nullptr;
}

std::shared_ptr<CollocationConfig> CollocationManager::getCollocationByItemID(int itemID) const {
    // The lookup points at the map's own shared pointer, or is null for an unknown id; returning a
    // copy keeps the row alive past a reload.
    const auto* set = m_dicColloction.find(itemID);
    return set ? *set : nullptr;
}
