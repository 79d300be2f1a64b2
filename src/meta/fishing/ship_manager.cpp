/*
 * Keeps the ship table, moves the player's coins in and out of a fishing run, and runs the
 * free-coin timer. A run takes coins through initFishCoin or setStartCoins, UseStartCoins passes
 * them to the collected coins, and either paidOut or leaveRun closes the escrow. The two flags
 * escrowOpen and runBegan record whether coins are still owed and which place holds them. The
 * timer is separate: it has no tick of its own, and its phase is worked out from a stored start
 * time at each look.
 */
#include "meta/fishing/ship_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/fishing/fish_manager.h"
#include "meta/game_helper_write_file.h"
#include "meta/pay/pay_path.h"

void ShipConfig::describe(Type<ShipConfig>& type) {
    type.field("itemID", &ShipConfig::itemID);
    type.field("index", &ShipConfig::index);
    type.field("propertyInfo", &ShipConfig::propertyInfo);
    type.field("unlockPayID", &ShipConfig::unlockPayID);
    type.field("QuickUpgradeID", &ShipConfig::QuickUpgradeID);
    type.field("UpgradePayID", &ShipConfig::UpgradePayID);
    type.field("maxLevel", &ShipConfig::maxLevel);
    type.field("minLevel", &ShipConfig::minLevel);
}
RIPPLE_TYPE(ShipConfig);

int ShipConfig::getPayConfigIDUpgradeByLevel(int level) {
    // Level 2 of "11,12,13" reads position 1, which is 12; level 5 is past the end and takes the
    // last id, 13.
    return collectible::clamped(collectible::parseInts(UpgradePayID), level - 1, -1);
}

int ShipConfig::getPropertyDataByLevel(int level, int index) {
    return collectible::bonusAt(collectible::parseInts(propertyInfo), level, index, maxLevel, 0);
}

int ShipConfig::getPropertyInfoByLevel(int level, int index) const {
    // The position is used as it is, so level counts from 0 inside a block here: with maxLevel 5,
    // level 2 of block 1 is entry 7.
    return collectible::at(collectible::parseInts(propertyInfo), level + index * maxLevel, 0);
}

int ShipConfig::getIntFromString(const std::string& st, int level) {
    return collectible::at(collectible::parseInts(st), level, 0);
}

float ShipConfig::getFloatfromString(const std::string& st, int level) {
    return collectible::at(collectible::parseFloats(st), level, 0.0f);
}

bool ShipConfig::isGet() { return itemID == kFirstShip || CollectibleRow::isGet(); }

void ShipConfig::dealSuccess(DealReason reason, int toLevel) {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    switch (reason) {
        case DealReason::Unlock:
            // Adding the difference brings the count to one: with none held it adds 1, with one
            // held it adds 0. The ship is added before its level is set.
            items->AddItem(itemID, 1 - items->GetItem(itemID).Count());
            items->UpgradeItemTo(itemID, toLevel);
            break;
        case DealReason::Upgrade:
        case DealReason::QuickUpgrade:
            items->UpgradeItemTo(itemID, toLevel);
            break;
        default:
            SorvikLog::Error("支付失败");
    }
}

// ---------------------------------------------------------------- the manager

ShipManager& ShipManager::instance() {
    static ShipManager manager;
    return manager;
}

ShipManager::ShipManager() { loadingConfig(); }

void ShipManager::loadingConfig() {
    // Rows are shared pointers, so one that a caller still holds outlives the reload but keeps the
    // old values.
    m_dicShip.clear();
    _IData.clear();  // screens list the rows of the table now held
    std::vector<ShipConfig> rows;
    FileUtil::loadConfig(c_pathfileName, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("ShipAttr: no rows; ships give no bonuses");
    std::vector<ShipConfig> sound;
    for (ShipConfig& row : rows) {
        if (!collectible::levelsInRange(c_pathfileName, row.itemID, row.minLevel, row.maxLevel, 0, row.index))
            continue;
        // The result of this check is not used to drop the row; only the level check above does
        // that.
        collectible::checkBonusList(c_pathfileName, row.itemID, "propertyInfo", row.propertyInfo, 1, 4,
                                    row.maxLevel);
        sound.push_back(std::move(row));
    }
    m_dicShip = collectible::byKey(
        sound, [](const ShipConfig& row) { return row.itemID; }, c_pathfileName);
}

void ShipManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_pathfileName) loadingConfig();
}

void ShipManager::createFile() { GameHelper::writeFile(ShipConfig{}, std::string(c_pathfileName), 3); }

std::shared_ptr<ShipConfig> ShipManager::getShipConfigByItemID(int itemID) const {
    const auto* row = m_dicShip.find(itemID);
    return row ? *row : nullptr;
}

std::shared_ptr<ShipConfig> ShipManager::getShipConfigByIndex(int index) const {
    for (size_t i = 0; i < m_dicShip.size(); ++i)
        if (m_dicShip.valueAt(i)->index == index) return m_dicShip.valueAt(i);
    return nullptr;
}

int ShipManager::getCurrentShip() const {
    return CollectibleRow::storedInt(kCurrentKey, ShipConfig::kFirstShip);
}

void ShipManager::setCurrentShipByItemID(int itemID) { PlayerUtils::Save(kCurrentKey, itemID); }

void ShipManager::initFishCoin(int) {
    ItemManager* items = ItemManager::instance.get();
    const int coins = items ? items->GetItem(ItemID::Coin).Count() : 0;
    m_startCoins = coins;
    // The amount is stored before the wallet pays, so if the game ends during the run,
    // UseLastCoins finds it at the next launch.
    setLastCoins(coins);
    FishManager::instance().clearFishData();
    PayPath::pay({{ItemID::Coin, coins}}, false);
    escrowOpen = true;
    runBegan = false;
}

void ShipManager::setStartCoins(int coin) {
    m_startCoins = coin;
    // The ship screen took these from the wallet: they travel with the run like the whole wallet does.
    escrowOpen = true;
    runBegan = false;
}

void ShipManager::UseStartCoins() {
    GameDataManager::addVal(G_DataType::Coin_Collection, m_startCoins);
    // The stake is copied before the start coins are zeroed. Call this once per run: a second call
    // would add 0 coins and overwrite the stake with 0.
    m_stakeCoins = m_startCoins;
    m_startCoins = 0;
    runBegan = true;
}

void ShipManager::setLastCoins(int coins) { PlayerUtils::Save(kLastCoinsKey, coins); }

int ShipManager::lastCoins() { return CollectibleRow::storedInt(kLastCoinsKey, 0); }

void ShipManager::UseLastCoins() {
    const int coins = lastCoins();
    if (coins <= 0) return;
    if (ItemManager* items = ItemManager::instance.get()) items->AddItem(ItemID::Coin, coins);
    // Zeroing the stored amount makes a second call return early without another credit.
    setLastCoins(0);
}

void ShipManager::leaveRun() {
    if (escrowOpen) {
        // Before UseStartCoins the coins sit in m_startCoins, afterwards in the collected coins.
        // With 500 taken and 120 collected, leaving early returns 500 and leaving after the start
        // returns 620.
        const int coins = runBegan ? GameDataManager::getVali(G_DataType::Coin_Collection) : m_startCoins;
        if (ItemManager* items = ItemManager::instance.get(); items && coins > 0)
            items->AddItem(ItemID::Coin, coins);
        // Closing the escrow keeps a second call from paying again; after paidOut the whole block
        // is skipped.
        escrowOpen = false;
        m_startCoins = 0;
    }
    // Cleared even when nothing was paid here, otherwise UseLastCoins would credit the same coins
    // at the next launch.
    setLastCoins(0);
}

std::vector<PayDataPtr> ShipManager::IData() {
    // The list is built on first request and reused until loadingConfig empties it.
    if (_IData.empty())
        for (size_t i = 0; i < m_dicShip.size(); ++i) _IData.push_back(m_dicShip.valueAt(i));
    return _IData;
}

// ---------------------------------------------------------------- the free-coin timer

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsToYearOne = 62'135'596'800;  // 0001-01-01 to 1970-01-01

std::string countdown(double seconds) {
    const int left = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace

ShipTimeSystem& ShipTimeSystem::instance() {
    static ShipTimeSystem timer;
    return timer;
}

// The product is about 6.4e17, well inside the range of a 64-bit integer.
int64_t ShipTimeSystem::nowTicks() { return (Time::calendarSeconds() + kSecondsToYearOne) * kTicksPerSecond; }

void ShipTimeSystem::startPhase(bool ready) {
    SaveStore& store = SaveStore::current();
    // Start and flag describe one phase and are written together; elapsed reads them as a pair.
    store.setString(kTimeKey, std::to_string(nowTicks()));
    store.setInt(kReadyKey, ready ? 1 : 0);
}

double ShipTimeSystem::elapsed(bool& ready) {
    SaveStore& store = SaveStore::current();
    const std::optional<int64_t> start = text::parseInt64(store.getString(kTimeKey));
    // Nothing stored, a garbled start or one ahead of the clock (set back): wait from now.
    if (!start || *start > nowTicks()) {
        // An absent or empty start is the normal first look and is not logged.
        if (store.hasKey(kTimeKey) && !store.getString(kTimeKey).empty())
            Log::w("shipTime: the stored start is unusable; the wait begins now");
        startPhase(false);
        ready = false;
        return 0;
    }
    ready = store.getInt(kReadyKey, 0) == 1;
    return static_cast<double>(nowTicks() - *start) / kTicksPerSecond;
}

double ShipTimeSystem::currentPhase(bool& ready) {
    const double e = elapsed(ready);
    // Waiting ends at 150 seconds and ready at 300; at exactly the limit the phase turns over.
    if (e < (ready ? kReadySeconds : kWaitSeconds)) return e;
    ready = !ready;
    // The new phase starts now, not when the old one ran out, so a long absence turns over one
    // phase only: 1000 seconds after a wait began, the coins are ready for a full 300 seconds.
    startPhase(ready);
    return 0;
}

bool ShipTimeSystem::showReadyTime(std::string& label) {
    bool ready = false;
    const double e = currentPhase(ready);
    // Elapsed time is cut to whole seconds before subtracting, because countdown cuts its input
    // too: at 0.4 seconds this shows 02:30, where 149.6 would show 02:29.
    label = ready ? "可领取" : countdown(kWaitSeconds - std::trunc(e));
    return ready;
}

void ShipTimeSystem::showNextReadyTime(std::string& label) {
    bool ready = false;
    const double t = std::trunc(currentPhase(ready));
    // While ready, the rest of this phase and a whole wait lie ahead: 100 seconds in, 300 - 100 +
    // 150 = 350 gives 05:50.
    label = countdown(ready ? kReadySeconds - t + kWaitSeconds : kWaitSeconds - t);
}

void ShipTimeSystem::showAllTime(std::string& label) {
    bool ready = false;
    const double e = currentPhase(ready);
    // Sixty seconds into the ready phase, 240 remain and the label reads 04:00.
    label = countdown((ready ? kReadySeconds : kWaitSeconds) - std::trunc(e));
}
