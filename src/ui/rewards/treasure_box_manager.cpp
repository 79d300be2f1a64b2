/*
 * Keeps two kinds of treasure box, their stored count-downs and the weighted draws that fill them.
 * The manager sets each box's fixed configuration first and then lets it read its saved state,
 * which depends on that configuration. Starting a box records the current moment, and the time
 * left is worked out from the clock on demand. Collecting lowers the held count, draws from the
 * prop and main tables and hands the result to the item manager. State changes made through
 * AddBox, SetBoxState and GetBoxReward are saved at once.
 */
#include "ui/rewards/treasure_box_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "meta/time_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/payment_manager.h"

void TreasureBoxManager::describe(Type<TreasureBoxManager>&) {}
RIPPLE_TYPE(TreasureBoxManager);

namespace {

constexpr int kSeaCard = 4000;

SaveStore& store() { return SaveStore::current(); }

/// The purple box: quick, cheap, mostly coins.
BoxData normalBox() {
    // Table rows read weight, item, smallest count, largest count: {30, 3, 1, 2} is weight 30 for
    // one or two of item 3. The weights of each table here add up to 100, so they can be read as
    // percentages.
    BoxData box;
    box.Name = "紫宝箱";
    box.ID = TreasureBoxManager::kNormalBoxId;
    box.boxType = BoxType::普通宝箱;
    box.openMaxTime = 1200;
    box.openBuyCost = ItemData(2, 2000);
    box.MaxCount = 5;
    box.MaxWatchVideo = 0;
    box.MaxWatchToQuickTime = 7200;  // s: the speed-up video's two hours
    box.rewardPropRateList = {{30, 3, 1, 2}, {30, 4, 1, 2}, {30, 20, 1, 2}, {10, 800, 1, 1}};
    box.rewardRateList = {{70, 2, 200, 500}, {30, 1, 5, 10}};
    return box;
}

/// The yellow box: earned by videos or diamonds, slow, richer.
BoxData specialBox() {
    BoxData box;
    box.Name = "黄宝箱";
    // The ID is part of the keys under which the state is saved, so a changed ID would start with
    // fresh state.
    box.ID = 6002;
    box.boxType = BoxType::特殊宝箱;
    box.openMaxTime = 7200;
    box.openBuyCost = ItemData(1, 60);
    box.MaxCount = 3;
    box.MaxWatchVideo = 3;
    box.MaxWatchToQuickTime = 7200;  // s: the speed-up video's two hours
    box.rewardPropRateList = {{25, 3, 2, 3}, {25, 4, 2, 3}, {25, 20, 2, 3}, {25, 800, 1, 2}};
    // 4000 in the first draw is one of the gold sea cards, which no run finds.
    box.rewardRateList = {{45, 2, 800, 1500}, {35, 1, 20, 40}, {20, kSeaCard, 1, 1}};
    return box;
}

int drawCount(const BoxRewardRate& entry) {
    // Equal or reversed bounds give the smaller one.
    if (entry.maxCount <= entry.minCount) return std::min(entry.minCount, entry.maxCount);
    // The upper bound of range is exclusive, hence the + 1: bounds 200 and 500 call range(200,
    // 501) and can give 500.
    return Random::range(entry.minCount, entry.maxCount + 1);
}

}  // namespace

// ---------------------------------------------------------------- one box

void BoxData::setOpenDownDateTime(int64_t moment) {
    // Keeps the two forms of the start in step: the number is for arithmetic, the text is what
    // SaveData stores. Setting one alone would make the count-down differ after a reload.
    downDateTime = moment;
    openDownTime = TimeManager::dateTimeText(moment);
}

int64_t BoxData::remainingSeconds() const {
    // A clock set back before the start does not lengthen the count-down.
    const int64_t elapsed = std::max<int64_t>(0, TimeManager::NowTime() - downDateTime);
    // Falls below zero once the time is over: 1500 s into a 1200 s count-down gives -300. Callers
    // have to allow for that, as GetQuickTimeCost does.
    return CurOpenMaxTime - elapsed;
}

// Stores the changing state but not the configuration. The keys are the tag plus a field name,
// such as "BoxDatasSaving6001Count", and must match those in ReadData.
void BoxData::SaveData() const {
    const std::string tag = SaveTag();
    store().setInt(tag + "Count", Count);
    store().setString(tag + "DownTime", openDownTime);
    store().setInt(tag + "BoxState", static_cast<int>(boxState));
    store().setInt(tag + "WatchVideo", watchVideoTime);
    store().setInt(tag + "CurOpenMaxTime", CurOpenMaxTime);
}

// Needs ID, MaxCount and openMaxTime to be set already: they choose the keys, cap the count and
// supply the default duration. Stored values are brought into range before use.
void BoxData::ReadData() {
    const std::string tag = SaveTag();
    int state = store().getInt(tag + "BoxState", 0);
    if (state < 0 || state > 2) {
        Log::w(fmt::format("{}BoxState {} is no box state; read as 0", tag, state));
        state = 0;
    }
    boxState = static_cast<BoxOpenState>(state);
    // A stored count above the limit is cut down, so 9 with a MaxCount of 5 loads as 5; a negative
    // one loads as 0.
    Count = std::clamp(store().getInt(tag + "Count", 0), 0, std::max(0, MaxCount));
    watchVideoTime = std::max(0, store().getInt(tag + "WatchVideo", 0));
    CurOpenMaxTime = store().getInt(tag + "CurOpenMaxTime", openMaxTime);

    const std::string minimum = TimeManager::dateTimeText(TimeManager::minDateTime());
    const std::string start = store().getString(tag + "DownTime", minimum);
    if (auto moment = TimeManager::parseDateTime(start)) {
        setOpenDownDateTime(*moment);
    } else {
        Log::w(fmt::format("{}DownTime '{}' is no moment; the box's time has run out", tag, start));
        setOpenDownDateTime(TimeManager::minDateTime());
    }
    // The clock overrides the stored state, even when Count is 0. The state alone therefore does
    // not prove that a box is held, and GetBoxReward checks the count itself.
    if (TimeManager::NowTime() - downDateTime >= CurOpenMaxTime) boxState = BoxOpenState::获得宝箱;
    // Writes the corrected values back, so that a bad entry is not met again on the next load.
    SaveData();
}

// ---------------------------------------------------------------- manager

void TreasureBoxManager::onCreated() {
    // Configuration has to come before ReadBoxDatas; the other way round it would replace the
    // loaded state with defaults.
    nomalBoxData = normalBox();
    specialBoxData = specialBox();
    ReadBoxDatas();
}

void TreasureBoxManager::ReadBoxDatas(bool) {
    nomalBoxData.ReadData();
    specialBoxData.ReadData();
}

void TreasureBoxManager::SaveBoxDatas() {
    nomalBoxData.SaveData();
    specialBoxData.SaveData();
}

BoxData& TreasureBoxManager::GetBoxData(BoxType boxType) {
    return boxType == BoxType::普通宝箱 ? nomalBoxData : specialBoxData;
}

BoxData& TreasureBoxManager::GetBoxData(int boxID) {
    // Any ID other than the normal box's selects the special box, so an unknown ID is not
    // reported.
    return boxID == nomalBoxData.ID ? nomalBoxData : specialBoxData;
}

// Boxes beyond the limit are lost: 4 held plus 3 with a MaxCount of 5 gives 5.
void TreasureBoxManager::AddBox(int Id, int num) {
    BoxData& box = GetBoxData(Id);
    box.Count = std::min(box.Count + num, box.MaxCount);
    box.SaveData();
}

void TreasureBoxManager::SetBoxState(int Id, BoxOpenState state) { SetBoxState(GetBoxData(Id), state); }

// Only the accelerating state touches the timer. The other states keep the start, the duration and
// the video count as they were.
void TreasureBoxManager::SetBoxState(BoxData& data, BoxOpenState state) {
    data.boxState = state;
    if (state == BoxOpenState::宝箱加速) {
        data.CurOpenMaxTime = data.openMaxTime;
        data.watchVideoTime = 0;
        data.setOpenDownDateTime(TimeManager::NowTime());
    }
    data.SaveData();
}

// Whole blocks plus one for a remainder: 601 s is 2 blocks and 1 s, so 3 diamonds, while 600 s
// costs 2. An overdue box has negative time left, which the final max turns into 0.
ItemData TreasureBoxManager::GetQuickTimeCost(const BoxData& data) const {
    const int64_t r = data.remainingSeconds();
    int diamonds = static_cast<int>(static_cast<float>(r) / 300.0f);
    if (r % 300 > 0) diamonds += 1;
    return ItemData(1, std::max(0, diamonds));
}

// Picks by running sum. With weights 70 and 30 the draw is 0 to 99: 69 falls in the first entry,
// 70 in the second. Negative weights count as 0 in both loops, so that total and sum agree. The
// result points into the given list and is valid only while that list is unchanged.
const BoxRewardRate* TreasureBoxManager::GetBoxRewardRate(const std::vector<BoxRewardRate>& rateList) {
    if (rateList.empty()) return nullptr;
    int total = 0;
    for (const BoxRewardRate& entry : rateList) total += std::max(0, entry.rate);
    const int a = total > 0 ? Random::range(0, total) : 0;
    int sum = 0;
    for (const BoxRewardRate& entry : rateList) {
        sum += std::max(0, entry.rate);
        if (a < sum) return &entry;
    }
    // Reached when all weights are zero or less: no sum then exceeds 0, and the first entry is
    // taken.
    return &rateList.front();
}

void TreasureBoxManager::drawProps(const BoxData& data, std::vector<ItemData>& into) {
    // Works on a copy, because the drawn entry is removed so that the second draw cannot repeat
    // it; the configured table must stay whole. Once a row of weight 30 is gone, the normal box's
    // second draw runs over a total of 70.
    std::vector<BoxRewardRate> props = data.rewardPropRateList;
    for (int i = 0; i < 2; ++i) {
        const BoxRewardRate* entry = GetBoxRewardRate(props);
        if (!entry) {
            Log::w(fmt::format("box {}: the prop table has fewer than two entries", data.ID));
            return;
        }
        // The entry points into props, so it has to be used before the erase below.
        into.emplace_back(entry->rewardId, drawCount(*entry));
        props.erase(props.begin() + (entry - props.data()));
    }
}

// Gives three rewards with the configured tables: two different props and one draw from the main
// table.
std::vector<ItemData> TreasureBoxManager::GetNomalBoxReward(const BoxData& data) const {
    std::vector<ItemData> rewards;
    drawProps(data, rewards);
    if (const BoxRewardRate* entry = GetBoxRewardRate(data.rewardRateList)) {
        rewards.emplace_back(entry->rewardId, drawCount(*entry));
    } else {
        Log::w(fmt::format("box {}: the main table is empty", data.ID));
    }
    return rewards;
}

// Draws two props and then twice from the main table. When the gold card is drawn but none exists,
// that reward is left out and the box gives one fewer.
std::vector<ItemData> TreasureBoxManager::GetSpecialBoxReward(const BoxData& data) const {
    std::vector<ItemData> rewards;
    drawProps(data, rewards);
    const BoxRewardRate* first = GetBoxRewardRate(data.rewardRateList);
    if (!first) {
        Log::w(fmt::format("box {}: the main table is empty", data.ID));
        return rewards;
    }
    if (first->rewardId == kSeaCard) {
        // One of the gold cards, drawn evenly.
        SeaCardDataManager* cards = SeaCardDataManager::Instance.get();
        std::vector<SeaCardData*> gold = cards ? cards->GetGoldCards() : std::vector<SeaCardData*>{};
        if (gold.empty()) {
            Log::w(fmt::format("box {}: a gold sea card was drawn, but there is none", data.ID));
        } else {
            rewards.emplace_back(
                gold[static_cast<size_t>(Random::range(0, static_cast<int>(gold.size())))]->itemID, 1);
        }
    } else {
        rewards.emplace_back(first->rewardId, drawCount(*first));
    }
    // The first draw has shown that the table is not empty, so this one cannot be null. It uses
    // the same full table, so both main draws can give the same item.
    const BoxRewardRate* second = GetBoxRewardRate(data.rewardRateList);
    if (second->rewardId == 0) second = &data.rewardRateList.front();
    rewards.emplace_back(second->rewardId, drawCount(*second));
    return rewards;
}

void TreasureBoxManager::GetBoxReward(int Id) { GetBoxReward(GetBoxData(Id), false); }

std::vector<ItemData> TreasureBoxManager::TeachRewards() {
    return {ItemData(1, 10), ItemData(12, 20), ItemData(13, 20)};
}

std::vector<ItemData> TreasureBoxManager::GetBoxReward(BoxData& data, bool beTeachGet) {
    if (data.Count <= 0) {
        // Nothing held: collecting would grant a box from nothing and store a negative count.
        Log::w(fmt::format("box {}: none held to collect", data.ID));
        return {};
    }
    // Count and state are stored before anything is drawn or granted, so the box is already spent
    // when the rewards go out.
    data.Count -= 1;
    data.boxState = BoxOpenState::打开宝箱;
    data.SaveData();

    std::vector<ItemData> rewards =
        data.boxType == BoxType::普通宝箱 ? GetNomalBoxReward(data) : GetSpecialBoxReward(data);
    // Replaces the whole drawn list; the box is still spent, and the fixed gift is granted and
    // reported by the same loop as a normal draw.
    if (beTeachGet) rewards = TeachRewards();

    const std::string_view reason = data.boxType == BoxType::普通宝箱
                                        ? CoinChangeReason::DiamondAdd_NomalTreasure
                                        : CoinChangeReason::DiamondAdd_SpecialTreasure;
    ItemManager* items = ItemManager::instance.get();
    for (const ItemData& reward : rewards) {
        if (items) items->AddItem(reward.itemID, reward.count);
        // Items 2 and 1 are also reported, with the flag false for 2 and true for 1, under the
        // reason that fits the kind of box.
        if (reward.itemID == 2) IAPRequest::SendCoinConsume(false, reward.count, reason);
        if (reward.itemID == 1) IAPRequest::SendCoinConsume(true, reward.count, reason);
    }
    return rewards;
}

int TreasureBoxManager::WatchVideoToGetSpecialBoxNum() const { return store().getInt(kSpecialVideoKey, 0); }

void TreasureBoxManager::setWatchVideoToGetSpecialBoxNum(int value) {
    store().setInt(kSpecialVideoKey, value);
}
