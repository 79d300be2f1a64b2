// The pay routine of role skills: pays a price and raises the skill item.
// A price is paid in fragments when it names them and they are there, else in
// the first of coins, diamonds or money that it asks; a money price is paid
// only by a later `OnPayResult(true, …)`, which repeats the pending deal with
// `force`. One pending deal at a time; a new request replaces it.
//
// No screen calls it; the role screen's skill upgrades pay through the shop's
// price rows.
#pragma once

#include <optional>

#include "foundation/items/item_id.h"
#include "foundation/items/pay_config_item.h"

enum class DealSkillReason : int { Unlock = 0, Upgrade = 1, QuickUpgrade = 2 };

/// Takes `payItem`'s price; `fragmentNeedsId` also asks `buyInFragmentId` ≥ 1
/// before a missing fragment price stops the deal. True when paid.
bool payCollectiblePrice(const PayConfigItem& payItem, bool force, bool fragmentNeedsId);

class SkillUpgradeManager {
public:
    static void dealPay(const PayConfigItem& payItem, ItemID roleId, int toLevel, int maxLevel,
                        DealSkillReason reason, bool force);
    static void OnPayResult(bool result, int param1, int param2);

private:
    static inline std::optional<PayConfigItem> _payItem;
    static inline ItemID _roleId = ItemID::None;
    static inline int _toLevel = 0;
    static inline int _maxLevel = 0;
    static inline DealSkillReason _reason = DealSkillReason::Unlock;
};
