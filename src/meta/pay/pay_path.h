// The one way the game takes a price from the player. A price is a list of
// item counts; the path adds up the counts of each item, checks that the
// player holds all of them, and then takes every one or none. Goods come
// after: the caller grants them only when `pay` answered true, or hands them
// to `pay` to be granted once the price is taken.
//
// Nothing else spends items (the layer test keeps `UseItem` to the
// inventory and this file). A negative count is no price: it would add items,
// so such a price is refused whole. A count of 0 asks nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "foundation/items/item_id.h"
#include "foundation/items/pay_config_item.h"

/// How the price of a pay point went.
enum class PriceOutcome : unsigned char {
    Paid,            ///< Taken whole (or nothing to pay).
    Short,           ///< Too few coins or diamonds: nothing taken.
    FragmentsShort,  ///< A price in fragments alone that they do not reach: nothing taken.
    WaitsForMoney,   ///< A money price: the host takes it.
    Refused,  ///< A price that cannot be paid (a negative part, money that is no number): nothing taken.
};

/// One part of a price: `count` of item `itemId`.
struct PayCost {
    int itemId = 0;
    int count = 0;

    PayCost() = default;
    PayCost(int id, int n) : itemId(id), count(n) {}
    PayCost(ItemID id, int n) : itemId(static_cast<int>(id)), count(n) {}
};

class PayPath {
public:
    /// Whether the player holds the whole price now (false without an inventory
    /// and for a price with a negative count).
    static bool canPay(const std::vector<PayCost>& price);
    static bool canPay(int itemId, int count) { return canPay({{itemId, count}}); }
    static bool canPay(ItemID itemId, int count) { return canPay({{itemId, count}}); }

    /// Takes the whole price and answers true, or takes nothing and answers false.
    /// `log` false clears the log flag of the count events.
    static bool pay(const std::vector<PayCost>& price, bool log = true);
    static bool pay(int itemId, int count) { return pay({{itemId, count}}); }
    static bool pay(ItemID itemId, int count) { return pay({{itemId, count}}); }

    /// Takes the whole price, then runs `grant`; nothing is granted when the
    /// price could not be taken. Answers whether it was.
    static bool pay(const std::vector<PayCost>& price, const std::function<void()>& grant);

    /// Pays the price of a pay point: its fragments when the player has them
    /// all, else the first of coins and diamonds that it names, and only that
    /// one. `moneyPaid` says the money part was paid outside (the host took
    /// it): a money price, and a coin or diamond price beside one, is then paid.
    /// A price with a negative part, money that is not a finite number, or fragments
    /// named with no count and nothing else is refused whole.
    static PriceOutcome payPrice(const PayConfigItem& price, bool moneyPaid);
    /// Whether `price` can be paid at all (see `payPrice`).
    static bool soundPrice(const PayConfigItem& price);
};
