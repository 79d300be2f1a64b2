// Asks the player to confirm spending a currency, priced from the shop table.
#pragma once

#include "meta/collection/collectible_contracts.h"

class CostCurrencyListener : public OnCostCurrencyListener {
public:
    /// Request code answered yes at once, without asking.
    static constexpr int kAnswerAtOnce = 100;
    /// Above the top panel.
    static constexpr int kDepthAboveTop = 500;

    void OnCost(int reqCode, ItemID itemId, int requestCount, const std::string& message,
                CallBack_Void_B onResult) override;
};
