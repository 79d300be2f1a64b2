// What the content check asks of the price and timed-reward tables: every
// price entry parses, every money entry names a charge row that exists, and
// every timed reward is a list of "id_count".
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/type.h"
#include "foundation/tables/content_tables.h"
#include "ui/shop/offers/reward_time_manager.h"
#include "ui/shop/prices/payment_manager.h"

namespace {

// Runs each price text through PaymentData::Init, the same parser PaymentConfig uses, so the check
// and the game agree on what is valid. The parsed data is thrown away; only the message matters.
void checkPrices(const std::string& root, ContentErrors& errors) {
    std::vector<PaymentChargeConfig> charges;
    std::vector<PaymentConfig> payments;
    // A failed read here does not stop the check. The prices are still parsed, and against an
    // empty charge list each well-formed money entry is reported as naming an unknown charge.
    contentTables::read(root, PaymentManager::m_stringFileName_Charge, charges, &errors);
    if (!contentTables::read(root, PaymentManager::m_stringFileName_Payment, payments, &errors)) return;
    const std::string file = contentTables::fileOf(PaymentManager::m_stringFileName_Payment);
    for (const PaymentConfig& row : payments) {
        auto entries = [&](const std::string& texts, const std::string& rewards, bool withRewards) {
            if (texts.empty()) return;
            auto parts = text::split(texts, ';');
            auto rewardParts = text::split(rewards, ';');
            for (size_t i = 0; i < parts.size(); ++i) {
                PaymentData data;
                std::string problem;
                std::string_view reward = withRewards && i < rewardParts.size() ? rewardParts[i] : "";
                // Entries are counted from 1 in this message, while the log written by
                // PaymentConfig::Init counts them from 0. The message is replaced if parsing the
                // price finds trouble of its own.
                if (withRewards && i >= rewardParts.size())
                    problem = fmt::format("buy entry {} has no reward text", i + 1);
                // The result can be ignored because every false return also sets the problem text.
                data.Init(parts[i], reward, charges, &problem);
                if (!problem.empty()) errors.add(file, 0, fmt::format("item {}: {}", row.ItemID, problem));
            }
        };
        entries(row.BuyPaymentStr, row.RewardDataStr, true);
        entries(row.UPLVCostStr, {}, false);
    }
}

void checkTimedRewards(const std::string& root, ContentErrors& errors) {
    std::vector<RewardTimeItem> rows;
    if (!contentTables::read(root, RewardTimeManager::c_path, rows, &errors)) return;
    const std::string file = contentTables::fileOf(RewardTimeManager::c_path);
    for (const RewardTimeItem& row : rows) {
        // Timed rewards are joined by "#", not by the comma of the price table: "1_100#2_5" is two
        // rewards. Only the shape is tested, not whether the ids exist.
        for (std::string_view part : text::split(row.stringReward, '#')) {
            auto numbers = text::parseInts(part, '_');
            if (!numbers || numbers->size() != 2)
                errors.add(file, 0,
                           fmt::format("version {}: reward '{}' is not id_count", row.version, part));
        }
        // A wait of 0 is accepted.
        if (row.time < 0) errors.add(file, 0, fmt::format("version {}: the wait is negative", row.version));
    }
}

// The initializer registers both rules during static initialization, so no other code has to call
// into this one.
const bool shopRules = [] {
    content::addCheckRule("prices", checkPrices);
    content::addCheckRule("timed rewards", checkTimedRewards);
    return true;
}();

}  // namespace
