// The lucky wheel's tables and the wheel chosen for the next opening of its
// screen. A wheel offers one prize; every spin adds or takes stars, and the
// stars gathered on a wheel reaching its star count win the prize. Wheels are
// grouped in competition versions (the record at position v of the
// competition table is version v).
//
// Keys, all scrambled: "BigWheelManager." + wheel id (stars gathered),
// "BigWheelManager." + competition_id + ".Hint" (reset to "0" at each start),
// "BigWheelCompetitionVersion." + version (written only) and
// "BigWheel.rewarditemid_" + wheel id (the wheel's prize, which the wheel
// table carries as an element after the fields).
#pragma once

#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "ui/lucky/lucky_common.h"

/// One wheel.
struct BigWheelConfig {
    static void describe(Type<BigWheelConfig>& type);
    static constexpr int kNoElement = INT_MIN;

    int id = 0;
    std::string use_payconfigs;  ///< a pay point a star level; no price is taken from it
    int competition_version = 0;
    std::string results;     ///< the star change of each segment, segment 0 first
    std::string chancesid;   ///< a chance record position a star level; its length is the star count
    std::string fromserver;  ///< "Y": the completing spin waits for a grant nothing gives
    std::string ifsingle;    ///< "Y": the prize can be won once
    /// The table's `rewarditem_id` element as read; the prize lives in the store.
    int rewarditemElement = kNoElement;

    int rewarditem_id() const;
    void setRewarditem_id(int itemId) const;
    std::string starsKey() const { return "BigWheelManager." + std::to_string(id); }
};

/// The segment odds of one star level, percent, segment 0 first.
struct BigWheelChanceConfig {
    static void describe(Type<BigWheelChanceConfig>& type);
    int id = 0;  ///< not used: records are found by position
    std::string chances;
};

/// One line of the wheel's broadcast.
struct BigWheelBroadCastConfig {
    static void describe(Type<BigWheelBroadCastConfig>& type);
    int id = 0;
    std::string desc;
    std::string itemname;
    int itemnum = 0;
    int chance = 0;
    int competition_version = 0;  ///< the broadcast id the line belongs to
};

/// One competition version.
struct CompetitionConfig {
    static void describe(Type<CompetitionConfig>& type);
    int competition_id = 0;         ///< keys the version's hint flag at start
    std::string freeitem_ids;       ///< featured free items; the last one is hinted, -1 for none
    std::string freeitem_needNums;  ///< parallel to freeitem_ids
    int buystar_payid = 0;
};

/// A shop hook for the wheel; nothing registers one.
class UIBigWheelInf {
public:
    virtual ~UIBigWheelInf() = default;
    virtual void OpenShop(int itemId) = 0;
};

class UIBigWheelManager : public Component {
public:
    static void describe(Type<UIBigWheelManager>& type);
    static inline Ref<UIBigWheelManager> instance;
    static constexpr std::string_view kWheelTable = "BigWheelConfigList";
    static constexpr std::string_view kChanceTable = "BigWheelChanceConfigList";
    static constexpr std::string_view kColourTable = "BigWheelDengColorsConfigList";
    static constexpr std::string_view kBroadcastTable = "BigWheelBroadCastConfigList";
    static constexpr std::string_view kCompetitionTable = "CompetitionConfigList";

    std::vector<BigWheelConfig> bigWheelConfigList;
    /// Wheel id → position in `bigWheelConfigList`; the first record of a repeated id wins.
    std::map<int, size_t> bigWheelConfigDict;
    std::vector<BigWheelChanceConfig> bigWheelChanceConfigList;
    std::vector<BigWheelDengColorsConfig> bwdColorsConfigList;
    std::vector<BigWheelBroadCastConfig> bwBroadCastConfigList;
    std::vector<CompetitionConfig> competitionConfigList;

    int curCompetition_version = 0;
    std::vector<BigWheelConfig> curcompetition_version_bigwheelconfigList;
    int bigWheelCfgId = 0;
    /// The version's featured free items; empty before a version with a record.
    std::vector<int> freeitemidList;
    std::vector<int> freeitemuseNumList;
    int RewardNums = 1;
    bool isClearAllStars = true;  ///< clear every wheel's stars at creation
    bool isUseBroadCast = false;
    int BroadCast_MaxTime = 0;
    UIBigWheelInf* mInf = nullptr;

    static UIBigWheelManager* SharedUIBigWheelManager() { return instance.get(); }
    /// A random wheel of version `cv` among those not owned or repeatable;
    /// false, with nothing chosen, when there is none.
    bool init(int cv, int rewardNums, bool clearStar);
    /// The first wheel of version `cv` offering `rewarditemid` (wheel 0 when none).
    bool init(int cv, int rewarditemid, int rewardNums);
    void clearAllStars();
    void clearStars(int cv, int rewarditemid);
    void RegisterInf(UIBigWheelInf* inf) { mInf = inf; }
    void CreateXml();
    void CreateCompetitionXml();

    /// The wheel with that id, or null.
    const BigWheelConfig* wheel(int id) const;

private:
    void onCreated() override;
    void onDestroyed() override;
    int GetBigWheelCfgId(int cv, int rewarditemid) const;
    void MakeCurCompetitionVersionBigWheelConfigList(int competition_version);
    void OnCfgUpdateResult(const std::string& cfgName);
    void loadWheels();
    void takeFreeItems(int cv);
    template <class T>
    void load(std::string_view name, T& rows);
};
