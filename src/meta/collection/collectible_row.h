// What every collectible row (role, pet, weapon, ship, ...) does alike: its
// inventory entry, ownership, and the common completion of a paid deal.
// Ownership and level live in the inventory, never in the row, so reloading
// a table loses no progress.
//
// A kind derives from it, names its item id and its level bounds, and
// overrides what it does differently.
#pragma once

#include <string>
#include <string_view>

#include "meta/collection/collectible_contracts.h"

class CollectibleRow : public IPayData, public IPropertyData {
public:
    /// The row's inventory item id.
    virtual int rowItemId() const = 0;

    /// The inventory's entry now (count 0, level 0 for an item the catalogue
    /// lacks or before the inventory exists).
    Item Iitem() const override;
    /// Owned: a count above 0.
    bool isGet() override;

    /// Unlock: count made exactly 1, level raised to `toLevel`, tip "恭喜您解锁 "
    /// + name. Upgrade and QuickUpgrade: level raised to `toLevel`. Others: nothing.
    void dealSuccess(DealReason reason, int toLevel) override;

    /// The inventory entry of any item, as `Iitem` reads it.
    static Item inventoryItem(int itemId);
    /// A kind's stored choice or counter (through `PlayerUtils`); `fallback`
    /// when absent or garbled, which is logged.
    static int storedInt(std::string_view key, int fallback);

protected:
    /// The common steps of `dealSuccess`; true when the reason did something.
    bool applyDeal(DealReason reason, int toLevel);
};
