// One pay point of the payment configuration, paid in fragments, coins,
// diamonds or money; the payment code of the screens reads it.
#pragma once

#include <string>

#include "engine/data/type_fwd.h"

struct PayConfigItem {
    static void describe(Type<PayConfigItem>& type);

    int buyInFragmentId = 0;  ///< fragments paying `priceInFragment`; below 1 for none
    std::string desc = "desc";
    int id = 0;
    int priceInCoin = 0;
    int priceInDiamond = 0;
    int priceInFragment = 0;
    int priceInLess = 0;
    float priceInMoney = 0;  ///< real money
};
