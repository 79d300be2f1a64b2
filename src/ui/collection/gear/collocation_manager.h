// The outfit sets: the rows of "CollocationAttrs", each an item of its own
// (ids from 600) grouping three pieces among weapons, hats and pets. A set is
// complete when all three pieces are owned; its one deal buys the missing
// pieces at a price chosen by how many are owned, and grants the set's item.
// Sets have no levels: an unlock leaves the set item at level 2, above its
// top of 1, so it always reads as at its top.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"
#include "meta/collection/collectible_contracts.h"

class CollocationConfig : public IPayData {
public:
    static void describe(Type<CollocationConfig>& type);

    int itemID = 0;  ///< the set's own item, from 600
    int itemIDA = 1;
    int itemIDB = 1;
    int itemIDC = 1;
    int priceAB = 1;   ///< pay point when only the third piece is owned
    int priceAC = 1;   ///< when only the second is owned
    int priceBC = 1;   ///< when only the first is owned
    int priceAll = 1;  ///< when none is owned

    void init() {}
    /// The three pieces in order.
    std::vector<int> pieces() const { return {itemIDA, itemIDB, itemIDC}; }

    /// Every piece owned; the set's own item is not consulted.
    bool isGet() override;
    /// The pay point for the missing pieces; 0 with two or three owned.
    int getPayConfigIDUnlock() override;
    /// Unlock: each piece and the set item held exactly once, the set at `toLevel`,
    /// a three-line tip. Any other reason is logged and changes nothing.
    void dealSuccess(DealReason reason, int toLevel) override;
    int getPayConfigIDUpgradeByLevel(int) override {
        throw NotImplementedError("CollocationConfig::getPayConfigIDUpgradeByLevel");
    }
    int getPayConfigIDQuickUpgrade() override {
        throw NotImplementedError("CollocationConfig::getPayConfigIDQuickUpgrade");
    }
    int getPayConfigIDQuickReborn() override {
        throw NotImplementedError("CollocationConfig::getPayConfigIDQuickReborn");
    }
    int getMaxLevel() override { return 1; }
    int getMinLevel() override { return 2; }
    int getRebornMaxCount() override { return 0; }
    /// The set's inventory entry now.
    Item Iitem() const override;
};

class CollocationManager {
public:
    static constexpr std::string_view c_fileNameCollocation = "CollocationAttrs";
    static constexpr int kFirstCollocation = 600;

    /// Made and loaded on first use.
    static CollocationManager& instance();

    void init() { LoadConfig(); }
    /// Clears the sets and reads the table again. A row naming a currency (item 1
    /// or 2) as a piece, which a missing piece element also gives, is logged and
    /// left out: its deal would rewrite the player's diamonds or coins.
    void LoadConfig();
    void OnCfgUpdateResult(const std::string& cfgName);

    /// The first set, in table order, with `buyItemID` among its pieces; null for none.
    std::shared_ptr<CollocationConfig> getCollocationByBuyItemID(int buyItemID) const;
    std::shared_ptr<CollocationConfig> getCollocationByItemID(int itemID) const;
    int getCount() const { return static_cast<int>(m_dicColloction.size()); }

private:
    CollocationManager();

    OrderedMap<int, std::shared_ptr<CollocationConfig>> m_dicColloction;
};
