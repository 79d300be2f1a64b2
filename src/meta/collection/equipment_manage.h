// The weapons: the rows of "equipmentattrs" (item ids from 850, tag
// "equipment"), the weapon the player carries into a run, and the counters of
// repeated upgrades within a level.
//
// Levels run across evolution stages of `maxLevel` levels each; an upgrade
// deal raises the level only once the level's count of deals is reached.
// Stored through `PlayerUtils`: "cur_equipment_itemID" (−1 for none) and one
// counter per weapon, level and count.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "foundation/events/game_event.h"
#include "meta/collection/collectible_row.h"

class EquipmentConfig : public CollectibleRow {
public:
    static void describe(Type<EquipmentConfig>& type);

    static constexpr std::string_view c_tag = "equipment";

    int equipmentID = 0;
    int unlockPayConfigId = 0;
    int quickUpgradePayConfigId = 0;
    int quickEvolutionPayConfigId = 0;
    std::string gradeSprite = "grade_A";
    std::string strUpgradeCount = "1,2,3,4,5";  ///< deals needed at level i + 1
    std::string smallLogo;
    std::string upgradePayConfigID;  ///< entry level − 1, the last for higher levels
    std::string propertyInfo;        ///< a "#" group per stage of four blocks of `maxLevel`
    std::string strBulletType = "1,2,3,4,5";
    std::string strBulletNumber = "1,2,3,4,5,1,2,3,4,5";
    int maxLevel = 5;
    int minLevel = 1;
    int index = 0;  ///< page on the weapon screen, from 1
    int maxEvolution = 0;

    std::vector<int> upgradeCounts;
    std::vector<int> _bulletType;
    std::vector<int> _bulletNumber;

    int itemID() const { return equipmentID; }
    /// Parses the lists; a list stops at its first part that is no number (logged).
    void init();
    /// The integers of a "," list into `out`; false at the first part that is no number.
    static bool resolve(const std::string& st, std::vector<int>& out);

    /// Of the weapon's level; 0 past the list.
    int bulletType();
    int bulletNumber();

    int getUpgradePayConfigID(int level) const;
    /// Bonus `index` at `level` (from 1) in the stage of that level; −1 outside.
    int getPropertyDataByLevel(int level, int index) override;
    /// The same lookup with the level counted from 0 (logged when nothing reads).
    int getPropertyInfo(int level, int index) const;

    int rowItemId() const override { return equipmentID; }
    int getPayConfigIDUnlock() override { return unlockPayConfigId; }
    int getPayConfigIDUpgradeByLevel(int level) override { return getUpgradePayConfigID(level); }
    int getPayConfigIDQuickReborn() override { return quickEvolutionPayConfigId; }
    int getPayConfigIDQuickUpgrade() override { return quickUpgradePayConfigId; }
    int getMaxLevel() override { return maxLevel; }
    int getMinLevel() override { return minLevel; }
    int getRebornMaxCount() override { return maxEvolution; }
    /// As every kind, but an upgrade first counts deals within the level.
    void dealSuccess(DealReason reason, int toLevel) override;
};

/// Announces that the carried weapon changed; the run dresses its player again.
struct EquipmentUpdateEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "EquipmentUpdateEvent";
    EquipmentUpdateEvent() : GameEvent(std::string(EVT_TAG)) {}
};

/// Raised by the run when the tutorial weapon on the road is picked up.
struct EquipCreatedEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "EquipCreatedEvent";
    explicit EquipCreatedEvent(bool ride = false) : GameEvent(std::string(EVT_TAG)), isRide(ride) {}
    bool isRide;
};

class EquipmentManage : public IManager {
public:
    static constexpr std::string_view c_equipment_attrs_name = "equipmentattrs";
    static constexpr std::string_view kCurrentKey = "cur_equipment_itemID";
    static constexpr std::string_view kCountKey = "equipment_level_counts_";
    static constexpr int kFirstEquipment = 850;

    /// Made empty on first use; `loadEquipmentAttrs` fills it.
    static EquipmentManage& instance();

    void loadEquipmentAttrs();
    void Initialize() { loadEquipmentAttrs(); }
    void OnCfgUpdateResult(const std::string& cfgName);

    std::shared_ptr<EquipmentConfig> getEquipmentByItemID(int itemID) const;
    std::shared_ptr<EquipmentConfig> getEquipmentByIndex(int index) const;
    int getEquipmentCount() const { return static_cast<int>(equimentMap.size()); }

    int getCurEquipmentItemID() const;
    void setCurEquipmentItemID(int itemID);
    int m_curEquipmentItemID() const { return getCurEquipmentItemID(); }

    /// Deals counted at the weapon's current level and count, from 1.
    int getEquipmentUpgradeCount(int equipID) const;
    void setEquipmentUpgardeCount(int equipID, int count);
    static std::string upgradeCountKey(int equipID);

    int getEquipmentOrder(int id) const { return id - kFirstEquipment; }
    /// The first role, whatever the weapon; −1 without roles.
    int FindEquipmentOwner(int equipId) const;
    bool isAllEquip() const;
    bool isAllMaxLevel() const;
    std::vector<int> getNotBuyList() const;
    int getCurEquipmentForShow() const;
    int getEquipmentStream(int) const { return 0; }
    int getEquipmentItemID(int) const { return -1; }
    int getEquipmentItemIDTeach(int) const { return -1; }
    bool isBuyVailable() const { return false; }
    bool isUpgradeVailable(const EquipmentConfig&) const { return false; }

    std::vector<PayDataPtr> IData() override;
    int ICurrentID() override { return getCurEquipmentItemID(); }
    void setICurrentID(int id) override { setCurEquipmentItemID(id); }
    std::string toString() const override { return "EquipmentManage"; }

private:
    EquipmentManage() = default;

    OrderedMap<int, std::shared_ptr<EquipmentConfig>> equimentMap;
    OrderedMap<int, std::shared_ptr<EquipmentConfig>> equipmentIndexMap;
    std::vector<PayDataPtr> _IData;
};
