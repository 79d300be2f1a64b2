// The money payments asked of the host and not yet settled. An order is stored
// in the save in the step that asks the host, so that a game killed behind the
// host's payment sheet still knows, at the next launch, what the player paid
// for: the host's answer names the order, and only that order is settled.
//
// An order holds its pay point's price and what it buys: its goods (item ids,
// counts and levels) when the deal is nothing but items, else a model (found
// again by the finders that the kinds register, by item id and pay point).
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/items/pay_config_item.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/game_helper_enums.h"

/// One money payment waiting for the host.
struct PayOrder {
    int id = 0;  ///< 1 and up, never reused
    PayConfigItem price;
    bool forModel = false;  ///< the goods are a model's deal, else `count` of item `itemId`
    int itemId = -1;        ///< the model's item id, or the item a plain purchase buys
    DealReason reason = DealReason::Unlock;
    int toLevel = 0;
    int count = 0;
    PayPosCustom payPos = static_cast<PayPosCustom>(0);
    /// What the order buys when its goods are plain items, kept from the moment it was
    /// opened: a table updated before it is settled changes nothing. Empty for a deal
    /// that is more than items (a model unlocked or raised), and in orders of earlier versions.
    std::vector<DealGood> goods;
};

class PayOrders {
public:
    static constexpr std::string_view kNextKey = "PayOrders.next";
    static constexpr std::string_view kOrderPrefix = "PayOrder.";

    /// Gives the order the next id and stores it; answers the id, or 0 when
    /// every id has been used.
    static int open(PayOrder order);
    /// The open order of that id; nothing when none is open (settled, never
    /// made, or damaged in the save).
    static std::optional<PayOrder> find(int id);
    /// Settles the order: it is gone from the save.
    static void close(int id);
    /// Every open order, oldest first.
    static std::vector<PayOrder> openOrders();

    /// A kind's way to find its model again: null when the kind has none with
    /// that item id and pay point.
    using Finder = std::function<PayDataPtr(int itemId, int payId)>;
    static void addFinder(Finder finder);
    /// The model an order buys, asked of each finder in turn; null when none knows it.
    static PayDataPtr findModel(int itemId, int payId);
    /// Forgets the finders (a test).
    static void clearFinders();

private:
    static inline std::vector<Finder> finders_;
};
