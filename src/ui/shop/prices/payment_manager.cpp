/*
 * Turns two text tables into priced entries, finds them by item and quantity or level, and settles
 * purchases against the inventory or as money charges. Charge rows are loaded first because
 * payment rows copy their prices while being parsed. Lookups return pointers into the loaded rows,
 * which a table reload replaces, so a caller must not keep them across one. Purchases paid in
 * items go through UseItemsCount before any goods are added, while the entry form of BuyCharge
 * wraps the id form and adds its rewards on success.
 */
#include "ui/shop/prices/payment_manager.h"
#include "meta/pay/pay_path.h"
#include "ui/shop/prices/tip_pay_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "foundation/items/pay_config_item.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"

void PaymentChargeConfig::describe(Type<PaymentChargeConfig>& type) {
    type.field("ChargeName", &PaymentChargeConfig::ChargeName);
    type.field("ChargeID", &PaymentChargeConfig::ChargeID);
    type.field("Price", &PaymentChargeConfig::Price);
}
RIPPLE_TYPE(PaymentChargeConfig);

// Only the raw texts are table fields. The two entry lists and MaxLevel are derived from them by
// Init, which must run before any lookup.
void PaymentConfig::describe(Type<PaymentConfig>& type) {
    type.field("Name", &PaymentConfig::Name);
    type.field("ItemID", &PaymentConfig::ItemID);
    type.field("BuyPaymentStr", &PaymentConfig::BuyPaymentStr);
    type.field("RewardDataStr", &PaymentConfig::RewardDataStr);
    type.field("UPLVCostStr", &PaymentConfig::UPLVCostStr);
}
RIPPLE_TYPE(PaymentConfig);

void PaymentManager::describe(Type<PaymentManager>& type) {
    type.field("beSuccess", &PaymentManager::beSuccess);
    type.field("beCloseAndroid", &PaymentManager::beCloseAndroid);
}
RIPPLE_TYPE(PaymentManager);

// ---------------------------------------------------------------- entries

bool PaymentData::Init(std::string_view payStr, std::string_view rewardStr,
                       const std::vector<PaymentChargeConfig>& charges, std::string* problem) {
    *this = PaymentData();
    // "10_1_50" sells 10 units for 50 of item 1, and "1_0_6" sells 1 unit for the money of charge
    // 6. A text without an underscore leaves the entry without a price and still counts as
    // success.
    if (text::contains(payStr, "_")) {
        auto numbers = text::parseInts(payStr, '_');
        if (!numbers || numbers->size() != 3) {
            *problem = fmt::format("price '{}' is not three whole numbers", payStr);
            return false;
        }
        const int count = (*numbers)[0], item = (*numbers)[1], third = (*numbers)[2];
        Count = count;
        if (item != 0) {
            hasCost = true;
            costData = ItemData(item, third);
            costId = item;
            costCount = third;
        } else {
            ChargeID = third;
            costId = 0;
            auto row = std::find_if(charges.begin(), charges.end(),
                                    [&](const PaymentChargeConfig& c) { return c.ChargeID == ChargeID; });
            if (row != charges.end()) {
                RMBPrice = row->Price;
            } else {
                // Still sold for money; the price shows as 0.
                *problem =
                    fmt::format("price '{}' names charge {}, which no charge row has", payStr, ChargeID);
            }
        }
    }

    if (rewardStr.empty()) return true;
    for (std::string_view part : text::split(rewardStr, ',')) {
        // A malformed part is skipped and the remaining rewards are still read. The problem text
        // holds one message, so the last trouble found is the one reported.
        if (auto reward = ItemData::parse(part)) {
            buyRewardData.push_back(*reward);
        } else {
            *problem = fmt::format("reward '{}' is not two whole numbers; left out", part);
        }
    }
    return true;
}

void PaymentData::GiveBuyReward() const {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    for (const ItemData& reward : buyRewardData) items->AddItem(reward.itemID, reward.count);
}

void PaymentConfig::Init(const std::vector<PaymentChargeConfig>& charges) {
    auto build = [&](std::string_view texts, std::string_view rewards, bool withRewards,
                     std::vector<PaymentData>& into) {
        into.clear();
        if (texts.empty()) return;
        std::vector<std::string_view> entries{texts};
        std::vector<std::string_view> rewardParts{rewards};
        // Entries and rewards are paired by position: "1_1_10;5_1_45" with "2_100;2_600,3_1" gives
        // the second entry two rewards. Without a semicolon in the prices, the whole reward text
        // belongs to the single entry.
        if (text::contains(texts, ";")) {
            entries = text::split(texts, ';');
            rewardParts = text::split(rewards, ';');
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            std::string_view reward;
            if (withRewards) {
                if (i < rewardParts.size()) {
                    reward = rewardParts[i];
                } else {
                    Log::w(fmt::format("PaymentConfig {}: buy entry {} has no reward text", ItemID, i));
                }
            }
            PaymentData data;
            std::string problem;
            bool usable = data.Init(entries[i], reward, charges, &problem);
            // A message alone does not reject an entry. An unknown charge or a bad reward is
            // logged and the entry stays; only a price that is not three whole numbers is left
            // out.
            if (!problem.empty()) Log::w(fmt::format("PaymentConfig {}: {}", ItemID, problem));
            if (usable) into.push_back(std::move(data));
        }
    };
    build(BuyPaymentStr, RewardDataStr, true, buyPayData);
    build(UPLVCostStr, {}, false, upLVPayData);
    // A count, not the last index: five upgrade entries give MaxLevel 5, while the levels that can
    // be looked up are 0 to 4.
    MaxLevel = static_cast<int>(upLVPayData.size());
}

// ---------------------------------------------------------------- manager

void PaymentManager::onCreated() {
    // A later manager does not take over Instance, though it still loads its own copy of both
    // tables.
    if (!Instance) Instance = this;
    // This order matters: loadPayments hands the charge rows to each payment row, and with none
    // loaded every money entry would keep a price of 0.
    loadCharges();
    loadPayments();
}

void PaymentManager::onDestroyed() {
    if (Instance.get() == this) Instance = nullptr;
}

void PaymentManager::loadCharges() {
    std::vector<PaymentChargeConfig> rows;
    Ref<PaymentManager> self(this);
    // The callback may run long after this call, so it tests the reference before touching the
    // manager, and it ignores other tables' names.
    FileUtil::loadConfig(m_stringFileName_Charge, rows, [self](const std::string& name) {
        if (self && name == m_stringFileName_Charge) self->loadCharges();
    });
    PaymentChargeConfigs = std::move(rows);
    if (PaymentChargeConfigs.empty()) Log::w("PaymentChargeConfig: no rows; money prices show 0");
}

void PaymentManager::loadPayments() {
    std::vector<PaymentConfig> rows;
    Ref<PaymentManager> self(this);
    FileUtil::loadConfig(m_stringFileName_Payment, rows, [self](const std::string& name) {
        if (self && name == m_stringFileName_Payment) self->loadPayments();
    });
    // The rows are replaced as a whole, even by an empty result, which ends the life of every
    // entry pointer handed out earlier.
    PaymentConfigs = std::move(rows);
    if (PaymentConfigs.empty()) Log::w("PaymentConfig: no rows; nothing has a price");
    for (PaymentConfig& row : PaymentConfigs) row.Init(PaymentChargeConfigs);
}

const PaymentChargeConfig* PaymentManager::GetPaymentChargeID(int chargeId) const {
    for (const PaymentChargeConfig& row : PaymentChargeConfigs)
        if (row.ChargeID == chargeId) return &row;
    return nullptr;
}

const PaymentData* PaymentManager::GetPaymentConfigBuy(int itemId, int count) const {
    auto row = std::find_if(PaymentConfigs.begin(), PaymentConfigs.end(),
                            [&](const PaymentConfig& c) { return c.ItemID == itemId; });
    if (row == PaymentConfigs.end() || row->buyPayData.empty()) return nullptr;
    // Diamonds are sold in the one pack on offer, whatever was asked.
    const int wanted = itemId == static_cast<int>(ItemID::Diamond) ? 240 : count;
    if (wanted == -1) return &row->buyPayData.front();
    // Takes the first match in table order, not the closest. With counts 1, 10 and 50, asking for
    // 5 gives the 10 entry and asking for 60 falls back to the 1 entry, so rows need ascending
    // counts for the nearest pack to win.
    for (const PaymentData& entry : row->buyPayData)
        if (entry.Count >= wanted) return &entry;
    return &row->buyPayData.front();
}

const PaymentData* PaymentManager::GetPaymentConfigUpLV(int itemId, int level) const {
    if (level < 0) return nullptr;
    // A row of the right item that is too short does not end the search; a later row with the same
    // item id can still supply the level.
    for (const PaymentConfig& row : PaymentConfigs)
        if (row.ItemID == itemId && level < static_cast<int>(row.upLVPayData.size()))
            return &row.upLVPayData[static_cast<size_t>(level)];
    return nullptr;
}

bool PaymentManager::UseItemsCount(const ItemData& cost) {
    return UseItemsCount(std::vector<ItemData>{cost});
}

bool PaymentManager::UseItemsCount(const std::vector<ItemData>& costs) {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return false;
    std::vector<PayCost> price;
    for (const ItemData& cost : costs) price.emplace_back(cost.itemID, cost.count);
    // All costs are handed over in one call, so that a shortfall in one leaves the others unspent.
    if (PayPath::pay(price)) return true;
    for (const ItemData& cost : costs) {
        // Only the first cost the player cannot cover gets a prompt. It is given no callback, so
        // the purchase is not resumed from here and the caller has to ask again.
        if (items->GetItem(cost.itemID).Count() < cost.count) {
            Log::d(std::string("UseItemsCount -> ") + (beCloseAndroid ? "True" : "False"));
            TipPayPanel::Show(cost.itemID, cost.count, nullptr);
            break;
        }
    }
    return false;
}

void PaymentManager::Buy(int, int, const PayResult& callBack) const {
    // With beSuccess off the callback is not called at all, not even with false, so a caller must
    // not wait for an answer.
    if (callBack && beSuccess) callBack(true);
}

void PaymentManager::Buy(int itemId, int count, const std::vector<ItemData>& cost,
                         const PayResult& callBack) {
    // Unlike the overload without costs, this one ignores beSuccess and answers in both cases,
    // after the item has been added.
    const bool paid = UseItemsCount(cost);
    if (paid && ItemManager::instance) ItemManager::instance->AddItem(itemId, count);
    if (callBack) callBack(paid);
}

void PaymentManager::BuyCharge(const PaymentData& data, const PayResult& payResult) {
    // Copied: the entry may be rebuilt by a table update before the answer.
    PaymentData entry = data;
    // The wrapper is never empty, so the rewards are granted even when the caller passed no
    // callback. They are added before the answer, which lets the caller read the updated
    // inventory. Count itself is not added, only the reward list.
    BuyCharge(data.ChargeID, [entry, payResult](bool success) {
        if (success) entry.GiveBuyReward();
        if (payResult) payResult(success);
    });
}

void PaymentManager::BuyCharge(int, const PayResult& payResult) {
    // The answer comes before this call returns, so callers must have their state ready
    // beforehand.
    if (payResult && beSuccess) payResult(true);
}
