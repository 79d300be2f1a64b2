// The ships of the fishing mode: the rows of "ShipAttr" (item ids from 1300;
// ship 1300 is always owned), the current ship, the escrow of the player's
// coins while a fishing run holds them, and the free-coin timer.
//
// Stored: "ship__current_itemID" and "ShipManager_lastCoints_" through
// `PlayerUtils`; the timer's "shipTime" (the phase's start in 100-nanosecond
// ticks from year 1) and "shipTime0" (1 while ready) as plain values.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "meta/collection/collectible_row.h"

class ShipConfig : public CollectibleRow {
public:
    static void describe(Type<ShipConfig>& type);

    static constexpr int kFirstShip = 1300;

    int itemID = 0;
    int index = 0;             ///< place on the ship screen, from 1
    std::string propertyInfo;  ///< four blocks of `maxLevel` bonus ids
    int unlockPayID = 0;
    int QuickUpgradeID = 0;
    std::string UpgradePayID;  ///< entry level − 1, the last for higher levels
    int maxLevel = 5;
    int minLevel = 1;

    void init() {}
    /// −1 for an empty list or no number.
    int getPayConfigIDUpgradeByLevel(int level) override;
    /// Bonus `index` at `level` (from 1); 0 outside the list.
    int getPropertyDataByLevel(int level, int index) override;
    int getPropertyInfoByLevel(int level, int index) const;
    /// Entry `level` of a "," list; 0 outside or for no number.
    static int getIntFromString(const std::string& st, int level);
    static float getFloatfromString(const std::string& st, int level);

    int rowItemId() const override { return itemID; }
    int getPayConfigIDUnlock() override { return unlockPayID; }
    int getPayConfigIDQuickReborn() override {
        throw NotImplementedError("ShipConfig::getPayConfigIDQuickReborn");
    }
    int getPayConfigIDQuickUpgrade() override { return QuickUpgradeID; }
    int getMaxLevel() override { return maxLevel; }
    int getMinLevel() override { return minLevel; }
    int getRebornMaxCount() override { return 0; }
    /// The first ship is always owned.
    bool isGet() override;
    /// As every kind but without a tip; another reason logs "支付失败".
    void dealSuccess(DealReason reason, int toLevel) override;
};

class ShipManager : public IManager {
public:
    static constexpr std::string_view c_pathfileName = "ShipAttr";
    static constexpr std::string_view kCurrentKey = "ship__current_itemID";
    static constexpr std::string_view kLastCoinsKey = "ShipManager_lastCoints_";

    /// Made and loaded on first use.
    static ShipManager& instance();

    void init() { loadingConfig(); }
    /// Developer tool: writes a plain "ShipAttr" of three empty rows to the downloaded tables.
    static void createFile();
    void loadingConfig();
    void OnCfgUpdateResult(const std::string& cfgName);

    std::shared_ptr<ShipConfig> getShipConfigByItemID(int itemID) const;
    std::shared_ptr<ShipConfig> getShipConfigByIndex(int index) const;
    int getShipCount() const { return static_cast<int>(m_dicShip.size()); }
    int getCurrentShip() const;
    void setCurrentShipByItemID(int itemID);

    // ------------------------------------------------------------ the coin escrow of a fishing run

    /// Takes the whole wallet into the run; it is also stored to come back after a crash.
    void initFishCoin(int payPos = 0);
    /// Coins the ship screen took for the next run.
    void setStartCoins(int coin);
    /// The run's display shows: the start coins join the run's collected coins.
    void UseStartCoins();
    void setLastCoins(int coins);
    /// Coins a run took from the wallet and still holds; 0 when none.
    static int lastCoins();
    /// At launch: coins a run kept when the game ended are given back once.
    void UseLastCoins();
    /// The game-over panel paid the run's coins back itself.
    void paidOut() { escrowOpen = false; }
    /// Back to the menu: a run that kept the wallet and paid nothing back gives
    /// its coins back now, once; then nothing is kept.
    void leaveRun();
    int startCoins() const { return m_startCoins; }
    /// The coins the last fishing run took from the wallet as it began, which its collected coins
    /// hold and bring home with the catch; 0 before any.
    int stakeCoins() const { return m_stakeCoins; }
    /// A new launch: nothing is held in memory any more (the stored last coins stay).
    void forgetRun() {
        m_startCoins = 0;
        m_stakeCoins = 0;
        escrowOpen = false;
        runBegan = false;
    }

    std::vector<PayDataPtr> IData() override;
    int ICurrentID() override { return getCurrentShip(); }
    void setICurrentID(int id) override { setCurrentShipByItemID(id); }
    std::string toString() const override { return "ShipManager"; }

private:
    ShipManager();

    OrderedMap<int, std::shared_ptr<ShipConfig>> m_dicShip;
    int m_startCoins = 0;
    int m_stakeCoins = 0;
    bool escrowOpen = false;  ///< a run holds the wallet and has not paid it back
    bool runBegan = false;    ///< the start coins went into the run's collected coins
    std::vector<PayDataPtr> _IData;
};

/// The ship button's free coins: 150 seconds waiting, then 300 seconds ready,
/// one phase after the other; a phase starts when the timer is looked at.
class ShipTimeSystem {
public:
    static constexpr std::string_view kTimeKey = "shipTime";
    static constexpr std::string_view kReadyKey = "shipTime0";
    static constexpr double kWaitSeconds = 150;
    static constexpr double kReadySeconds = 300;

    static ShipTimeSystem& instance();

    /// Moves the timer on and writes "可领取" or the time left ("02:30") into `label`;
    /// true while the free coins are ready.
    bool showReadyTime(std::string& label);
    /// The same, with the time left of either phase.
    void showAllTime(std::string& label);
    /// Writes the time until the next ready phase begins: for coins already taken in this one.
    void showNextReadyTime(std::string& label);

    /// Now, in the stored form.
    static int64_t nowTicks();

private:
    /// Seconds since the phase began; a new waiting phase when none is stored or it lies ahead.
    double elapsed(bool& ready);
    /// Seconds into the phase, the phase (`ready`) turning over once its time is up.
    double currentPhase(bool& ready);
    void startPhase(bool ready);
};
