/*
 * Keeps the flags, counts and spent items of one run in a component that registers itself as the
 * instance, while the number of games played lives in the save store and survives Init. Init has
 * to run before the coins are read, because the untouched field of 0 reads back as the offset.
 */
#include "run/core/runner/player_flags.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"

namespace {
/// The coins of the run never stand in memory as they are.
constexpr int kCoinOffset = 0x2F1B;
}  // namespace

void PlayerFlags::describe(Type<PlayerFlags>& type) {
    type.field("disCheck", &PlayerFlags::disCheck);
    type.field("isRideShark", &PlayerFlags::isRideShark);
    type.field("isShield", &PlayerFlags::isShield);
    type.field("isMagnet", &PlayerFlags::isMagnet);
    type.field("isDoubleCoin", &PlayerFlags::isDoubleCoin);
    type.field("beatBossCount", &PlayerFlags::beatBossCount);
}
RIPPLE_TYPE(PlayerFlags);

void PlayerFlags::onCreated() { instance = this; }

void PlayerFlags::onDestroyed() {
    // A component destroyed after a newer one registered leaves the newer one in place.
    if (instance == this) instance.reset();
}

void PlayerFlags::Init() {
    resurectCount = 0;
    beatBossCount = 0;
    setSingleRoundCoin(0);
    disCheck = 1;
    isPre1000 = true;
    const CalendarTime now = Time::calendar();
    startTime = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                            now.minute, now.second);
    GameDataManager::setVal(G_DataType::Box, 0);
    acquiredToyCard.reset();
    acquiredToyCardDistance = 0;
    isRideShark = isShield = isMagnet = isDoubleCoin = false;
    costItems.clear();
}

int PlayerFlags::singleRoundCoin() const { return _singleRoundCoin + kCoinOffset; }
// Zero coins are stored as -12059; the getter adds the same offset back, so both must change
// together.
void PlayerFlags::setSingleRoundCoin(int coins) { _singleRoundCoin = coins - kCoinOffset; }

// A missing or negative stored count reads as 0.
int PlayerFlags::PlayGameNum() { return std::max(SaveStore::current().getInt(kPlayGameNumKey, 0), 0); }

void PlayerFlags::setPlayGameNum(int count) {
    SaveStore& store = SaveStore::current();
    store.setInt(kPlayGameNumKey, count);
    store.save();
}

void PlayerFlags::countPlayedGame() { setPlayGameNum(math::addSaturated(PlayGameNum(), 1)); }

void PlayerFlags::AddCostItem(int itemID, int num) {
    // Spending 2 and then 3 of one item leaves a single entry of 5.
    if (Item* item = costItems.find(itemID)) {
        item->setCount(item->Count() + num);
        return;
    }
    costItems.set(itemID, ItemManager::CloneItem(itemID, num));
}
