/*
 * Keeps the rows of the card table in one shared list and draws from it in two ways. The single
 * draw follows the rows' rates, while the draw of several rows ignores them and picks evenly. Both
 * hand out copies, so a reload does not change cards that are already bound.
 */
#include "ui/levels/card_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/file_util.h"

void CardItem::describe(Type<CardItem>& type) {
    type.field("id", &CardItem::id);
    type.field("itemId", &CardItem::itemId);
    type.field("count", &CardItem::count);
    type.field("rate", &CardItem::rate);
}
RIPPLE_TYPE(CardItem);

// The item is not among the described fields, so each loaded row has to build it here.
void CardItem::Parse() { item = ItemManager::CloneItem(itemId, count); }

// After a load that brought no rows the list is still empty, so the next call tries again.
void CardManager::Initilize() {
    if (items.empty()) LoadCfg();
}

void CardManager::LoadCfg() {
    std::vector<CardItem> rows;
    FileUtil::loadConfig(CFG_NAME, rows, [](const std::string& name) { OnCfgUpgradeResult(name); });
    if (rows.empty()) return;
    items.clear();
    for (CardItem& row : rows) {
        row.Parse();
        items.push_back(row);
    }
}

void CardManager::OnCfgUpgradeResult(const std::string& cfgName) {
    if (cfgName == CFG_NAME) LoadCfg();
}

std::optional<CardItem> CardManager::GetRandomCard() {
    if (items.empty()) return std::nullopt;
    const float r = Random::range(0.0f, 100.0f);
    float sum = 0;
    for (const CardItem& row : items) {
        // With rates 20, 30 and 50, a draw of 35 passes the first sum of 20 and stops at the
        // second, 50, so it takes the second row.
        sum += row.rate;
        if (r <= sum) return row;
    }
    // Weights that add up to less than the draw: the last row rather than none.
    return items.back();
}

std::vector<CardItem> CardManager::GetRandomCard(int nums, const std::vector<int>& exceptIds) {
    std::vector<CardItem> pool = items, chosen;
    // The pool shrinks by one each turn, so the draw ends even when too few rows are left.
    while (int(chosen.size()) < nums && !pool.empty()) {
        // The upper bound has to be exclusive, since a pick equal to the size would lie past the
        // end of the pool.
        const size_t pick = size_t(Random::range(0, int(pool.size())));
        const CardItem row = pool[pick];
        pool.erase(pool.begin() + std::ptrdiff_t(pick));
        // An excepted row has already left the pool, so it costs a turn but cannot come up again.
        const bool excepted = std::find(exceptIds.begin(), exceptIds.end(), row.id) != exceptIds.end();
        if (!excepted) chosen.push_back(row);
    }
    return chosen;
}

void CardManager::CreateDefaultCfg() {
    FileUtil::writeConfigToFile(CFG_NAME, std::vector<CardItem>(3), false);
}
