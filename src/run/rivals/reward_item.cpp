/*
 * Counts road pieces towards the next red packet and books red-packet money for the racers. Reset
 * fetches the next interval and amount and restarts the count, CheckRewardCreated is then asked
 * once per road piece, and it stays true until Reset runs again. Money changes go through
 * AddRewardItem, which also updates the HUD for key 0.
 */
#include "run/rivals/reward_item.h"

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/tables/md5_code.h"
#include "foundation/values/game_data_manager.h"
#include "meta/pay/calls_manager.h"
#include "run/track/ground/ground_manager.h"
#include "ui/hud/game_run_ui.h"

void RewardNpcRunInfo::describe(Type<RewardNpcRunInfo>& type) {
    type.field("frontPlayerRank", &RewardNpcRunInfo::frontPlayerRank);
    type.field("behindPlayerRank", &RewardNpcRunInfo::behindPlayerRank);
    type.field("maxDistance", &RewardNpcRunInfo::maxDistance);
    type.field("minSpeed", &RewardNpcRunInfo::minSpeed);
    type.field("maxSpeed", &RewardNpcRunInfo::maxSpeed);
}
RIPPLE_TYPE(RewardNpcRunInfo);

void RewardShotItemInfo::describe(Type<RewardShotItemInfo>& type) {
    type.field("maxMoney", &RewardShotItemInfo::maxMoney);
    type.field("minTime", &RewardShotItemInfo::minTime);
    type.field("maxTime", &RewardShotItemInfo::maxTime);
}
RIPPLE_TYPE(RewardShotItemInfo);

void RewardItem::describe(Type<RewardItem>& type) {
    type.field("npcRunInfo", &RewardItem::npcRunInfo);
    type.field("npcShotInfo", &RewardItem::npcShotInfo);
}
RIPPLE_TYPE(RewardItem);

RewardItem* RewardItem::current() {
    GroundManager* ground = GroundManager::Instance();
    return ground ? ground->rewardItem.get() : nullptr;
}

void RewardItem::Reset(bool isReset) {
    curRoadCount = 0;
    const std::string answer = CallsManager::instance().getRedIntervalWithClear(isReset);
    // The answer is read as count, comma, price: "12,500" means 12 road pieces and an amount of
    // 500. Without a comma the whole text is the count and the price is 0.
    const size_t comma = answer.find(',');
    const std::string count = answer.substr(0, comma);
    const std::string price = comma == std::string::npos ? "0" : answer.substr(comma + 1);
    // An unreadable count becomes -1, which CheckRewardCreated takes as no red packet at all.
    nextRoadCount = text::parseInt(count).value_or(-1);
    money = MD5Code::Encode(price);
    GameDataManager::addVal(G_DataType::红包, 1, text::parseInt(price).value_or(0));
}

// With nextRoadCount at 3, the first three calls count and return false and the fourth returns
// true. At 0 the first call is already true.
bool RewardItem::CheckRewardCreated() {
    if (nextRoadCount < 0) return false;
    if (curRoadCount >= nextRoadCount) return true;
    ++curRoadCount;
    return false;
}

void RewardItem::AddRewardItem(int rewardId, int amount, bool isKnock) {
    GameDataManager::addVal(G_DataType::红包, rewardId, amount);
    // The amount is booked for any racer, but only key 0 goes on to the HUD.
    if (rewardId != 0) return;
    if (GameRunUI* hud = GameRunUI::instance.get()) {
        if (isKnock)
            hud->syncEndlessRed();
        else
            hud->showEndlessTargetRed(amount);
    }
}

// Relies on rows sorted by rising maxMoney, since the first match wins. With rows of 100 and 500,
// an amount of 100 takes the first, 300 the second, and 900, above both, also the second as the
// last row.
RewardShotItemInfo RewardItem::GetCurrentShotInfo(int amount) const {
    for (const RewardShotItemInfo& row : npcShotInfo)
        if (row.maxMoney >= amount) return row;
    return npcShotInfo.empty() ? RewardShotItemInfo{} : npcShotInfo.back();
}
