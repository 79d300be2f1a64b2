// What the payment path and the deals ask of the screens above them: the
// host's money payment, the notices (a deal done, missing fragments, a pet
// evolved) and the end of the view that waits for an outside payment. The payment declares these and the
// screens define them (ui/front/pay_screens.cpp), so it knows no screen.
#pragma once

#include <string>

class PayScreens {
public:
    /// Asks the host to take `money` for pay point `payId` under order
    /// `orderId`; the answer comes through `GameHelper::OnPayResult`.
    static void requestMoney(int orderId, int payId, float money);
    /// Asks the host whether order `orderId` of pay point `payId`, left open by
    /// an earlier session, was paid; answered like a payment.
    static void queryMoney(int orderId, int payId);
    /// Tells the player that the fragments do not reach the price, when the panels are made.
    static void fragmentsShort();
    /// Offers the player what is missing of a price of `count` of item `itemId` (coins or
    /// diamonds), when the panels are made, as every pay button does.
    static void currencyShort(int itemId, int count);
    /// A passing notice, when the panels are made.
    static void notice(const std::string& tip);
    /// Tells the level result's tip, while it shows, that a pet evolved.
    static void petEvolved();
    /// Closes the view that waits for an outside payment.
    static void hideWaiting();
};
