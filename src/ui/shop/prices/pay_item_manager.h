// The older way of selling an item by a pay point: fragments when the player
// has them, else coins, else diamonds, else money once the host has taken
// it. Every part is taken through the pay path before the item is added.
// Also the pay codes of the older host protocol and the older price record.
#pragma once

#include "foundation/items/pay_config_item.h"

enum class ItemID : int;

/// Pay codes of the older host protocol.
namespace PayCodes {
inline constexpr int PAY_RESURRECT = 30;
inline constexpr int PAY_RESURRECT_DIAMOND = 34;
inline constexpr int PAY_BUY_PROP = 40;
inline constexpr int PAY_GIFT_BOX = 50;
inline constexpr int PAY_SHOP = 100;
inline constexpr int PAY_LOTTERY = 130;
inline constexpr int PAY_SKILL = 150;
inline constexpr int PAY_PET_MODULES = 170;
inline constexpr int PAY_BUY_EGG_NORMAL = 170;
inline constexpr int PAY_BUY_FOOD1 = 171;
inline constexpr int PAY_BUY_FOOD2 = 172;
inline constexpr int PAY_BUY_PET_NET = 173;
inline constexpr int PAY_EVOLUE_PET = 174;
inline constexpr int PAY_EVOLUE_PET_SUPER = 175;
inline constexpr int PAY_BUY_EGG_Super = 176;
inline constexpr int PAY_PET_MODULES_END = 220;
inline constexpr int PAY_GAME_LEVEL_MODULES = 230;
inline constexpr int PAY_GAME_LEVEL_PHYSIC_COIN = 230;
inline constexpr int PAY_GAME_LEVEL_PHYSIC_DIAMOND = 231;
inline constexpr int PAY_GAME_LEVEL_MODULES_END = 250;
}  // namespace PayCodes

/// The older price record.
struct PayConfig {
    int payConfigId = 0;
    int priceInCoin = 0;
    int priceInDiamond = 0;
    int priceInMoney = 0;
    int buyInFragmentId = 0;
    int priceInFragment = 0;
};

class PayItemManager {
public:
    /// Keeps the purchase as the pending one, then sells `count` of `itemId`
    /// by the first part of the price that applies: fragments (when taken),
    /// coins, diamonds, money (only with `force`, the host having taken it).
    /// A coin or diamond price the player cannot pay sells nothing.
    static void dealPay(const PayConfigItem& payItem, ItemID itemId, int count, bool force);
    /// The host's answer: a paid one sells the pending purchase with `force`.
    static void OnPayResult(bool result, int param1, int param2);

    static inline PayConfigItem _payItem;
    static inline int _itemId = 0;
    static inline int _count = 0;
};
