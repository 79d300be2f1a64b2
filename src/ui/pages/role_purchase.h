// Buying a role at its shop price: the one purchase the role screen and the
// role main panel share. The price is the role's buy row of the payment
// table (coins or diamonds; a row without a cost sells through the role's
// gift page); short of the currency, the player is offered the free shop or
// a charge, and the purchase goes through once the currency is there.
#pragma once

#include <functional>

namespace role_purchase {
/// Buys role `roleItemID`; `bought` runs once it is owned. Nothing happens for a role already
/// owned or without a price.
void buy(int roleItemID, std::function<void()> bought);
}  // namespace role_purchase
