// The riders: the rows of "riderAttrCfg" by item id and the rider the player
// carries into a run, stored through `PlayerUtils` under "equip_rider" (−1
// for none). Made and loaded on first use; an update of either table reloads
// it. The rider table is cleared before each load, so an empty one leaves no
// riders.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"
#include "foundation/events/game_event.h"

class Rider;
struct RiderConfig;

/// Raised when the carried rider changes; one instance reused.
struct OnRiderEquipChangeEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "OnRiderEquipChangeEvent";
    OnRiderEquipChangeEvent(int pre = -1, int cur = -1)
        : GameEvent(std::string(EVT_TAG)), preEquipId(pre), curEquipId(cur) {}
    int preEquipId;
    int curEquipId;
};

/// A rider's model finished downloading.
struct OnRiderModelDownloadedEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "OnRiderModelDownloadedEvent";
    explicit OnRiderModelDownloadedEvent(int rider = -1) : GameEvent(std::string(EVT_TAG)), riderId(rider) {}
    int riderId;
};

class RiderManager {
public:
    static constexpr std::string_view Rider_Attr_Config_Name = "riderAttrCfg";
    /// The per-level rider table; the levels live in the rider rows, so it is not read.
    static constexpr std::string_view Rider_Level_Config_Name = "riderLevelCfg";
    static constexpr std::string_view Rider_Config_Name = "rideUrlrCfg";
    static constexpr std::string_view kEquipKey = "equip_rider";
    static constexpr int kFirstRider = 930;

    static RiderManager& instance();
    static void Initialize() { (void)instance(); }

    /// Ids below 930 count from it; null without a row.
    std::shared_ptr<Rider> getRider(int riderId) const;
    int getRiderCount() const { return static_cast<int>(riderMap.size()); }
    int RiderCount() const { return getRiderCount(); }

    int curRiderId() const;
    /// Stores and announces a change; the same rider again does nothing.
    void setCurRiderId(int riderId);
    int getCurRiderItemID() const { return curRiderId(); }
    /// The carried rider's skill; −1 for no rider or one without a row.
    int curRiderSkillID() const;

    bool isAllRiderGot() const;
    void UnLockAllRider();
    /// The counter of repeated upgrades within the rider's current count and level (1 by default).
    int getRiderUpgradeCount(int riderID) const;
    void setRiderUpgradeCount(int riderID, int count);
    bool isBuyVailable() const { return false; }
    void initRiderSkill() {}
    void OnCfgUpdate(const std::string& cfgName);

    const RiderConfig* config() const { return mConfig.get(); }

private:
    RiderManager();
    void loadRiders();
    void loadConfig();
    static std::string upgradeCountKey(int riderID);

    OrderedMap<int, std::shared_ptr<Rider>> riderMap;
    OnRiderEquipChangeEvent mOnEquipChangeEvent;
    std::unique_ptr<RiderConfig> mConfig;
};
