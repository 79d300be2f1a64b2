// One row of "riderAttrCfg": a mount that carries the role in a run (item
// ids from 930). Riders take no part in deals: the deal members of the
// collectible contract throw `NotImplementedError`; callers read `minLevel`,
// `maxLevel`, `skillId` and `smallLogo` and test ownership on the inventory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "meta/collection/collectible_contracts.h"

class Rider : public IPayData {
public:
    static void describe(Type<Rider>& type);

    static constexpr std::string_view c_tag = "rider";

    int itemId = 930;
    int unlockPayItemId = 20;
    int quickPayItemId = 21;
    std::string gradeSpriteName = "grade_A";
    std::string smallLogo;  ///< the rider's picture in item lists
    std::string riderLevelIdStrs;
    int skillId = 0;  ///< started by the run while the rider carries the role
    int useable = 0;
    int maxLevel = 5;
    int minLevel = 1;
    std::string strUpgradeCount = "1,2,3,4,5";
    std::string upgradePayConfigId;  ///< entry level − 1 upgrades from `level`
    std::string additionId;          ///< bonus ids, entry `level` (from 0)
    std::string desc;
    std::string propertyInfosStr;  ///< blocks of `maxLevel` per index, level from 0
    bool off = false;

    std::vector<int> riderLevelIds;
    std::vector<int> upgradeCounts;

    /// Parses the lists; parts that do not read are left out.
    void Init();
    void Save() {}
    /// 0 for an empty text or an entry that is not a number.
    int getAddtionIDByLevel(int level) const;
    int getUpgradePayConfigIDByLevel(int level) const;
    int getPropertyInfosIDByLevel(int level, int index) const;

    int getRebornMaxCount() override { return 0; }
    void dealSuccess(DealReason, int) override { refuse("dealSuccess"); }
    int getPayConfigIDUnlock() override { return refuse("getPayConfigIDUnlock"); }
    int getPayConfigIDUpgradeByLevel(int) override { return refuse("getPayConfigIDUpgradeByLevel"); }
    int getPayConfigIDQuickReborn() override { return refuse("getPayConfigIDQuickReborn"); }
    int getPayConfigIDQuickUpgrade() override { return refuse("getPayConfigIDQuickUpgrade"); }
    int getMaxLevel() override { return refuse("getMaxLevel"); }
    int getMinLevel() override { return refuse("getMinLevel"); }
    bool isGet() override { return refuse("isGet") != 0; }
    Item Iitem() const override;

private:
    [[noreturn]] static int refuse(std::string_view member);
};

/// The single row of "rideUrlrCfg"; kept, not read.
struct RiderConfig {
    static void describe(Type<RiderConfig>& type);
    std::string mServerURL;
};
