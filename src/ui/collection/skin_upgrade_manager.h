// The pay routine of role skins, the twin of `SkillUpgradeManager`: an
// Upgrade raises the skin item to the target level, an Unlock adds it once.
#pragma once

#include <optional>

#include "foundation/items/item_id.h"
#include "foundation/items/pay_config_item.h"

enum class DealSkinReason : int { Unlock = 0, Upgrade = 1, QuickUpgrade = 2 };

class SkinUpgradeManager {
public:
    static void dealPay(const PayConfigItem& payItem, ItemID roleId, int toLevel, DealSkinReason reason,
                        bool force);
    static void OnPayResult(bool result, int param1, int param2);

private:
    static inline std::optional<PayConfigItem> _payItem;
    static inline ItemID _roleId = ItemID::None;
    static inline int _toLevel = 0;
    static inline DealSkinReason _reason = DealSkinReason::Unlock;
};
