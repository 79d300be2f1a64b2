// Timed treasure boxes: the normal box 6001 and the special box. A held box
// is started (its count-down runs), waits or is sped up, and is collected,
// which draws its rewards from weighted tables.
//
// The two boxes are configured by the manager (`defaultBoxes`) and keep their
// state in plain settings keys under "BoxDatasSaving" + id. Moments are local
// calendar seconds; a start never set is 0001-01-01, so a box loads ready.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "foundation/singleton.h"
#include "meta/collection/item_data.h"

enum class BoxType : int { 普通宝箱 = 1, 特殊宝箱 = 2 };

enum class BoxOpenState : int { 打开宝箱 = 0, 宝箱加速 = 1, 获得宝箱 = 2 };

/// One weighted entry of a reward table.
struct BoxRewardRate {
    int rate = 0;      ///< weight; 0 is never drawn unless all are 0
    int rewardId = 0;  ///< in the special box's first main draw 4000 is a random gold sea card
    int minCount = 1;
    int maxCount = 1;  ///< inclusive
};

struct BoxData {
    // Configuration.
    std::string Name;
    int ID = 0;
    BoxType boxType = BoxType::普通宝箱;
    int openMaxTime = 0;  ///< s
    ItemData openBuyCost;
    int MaxCount = 0;
    int MaxWatchVideo = 0;
    int MaxWatchToQuickTime = 0;  ///< s removed by one speed-up video
    std::vector<BoxRewardRate> rewardPropRateList;
    std::vector<BoxRewardRate> rewardRateList;

    // State.
    int CurOpenMaxTime = 0;  ///< s
    BoxOpenState boxState = BoxOpenState::打开宝箱;
    int Count = 0;
    int watchVideoTime = 0;

    std::string SaveTag() const { return "BoxDatasSaving" + std::to_string(ID); }
    void SaveData() const;
    void ReadData();
    int64_t OpenDownDateTime() const { return downDateTime; }
    void setOpenDownDateTime(int64_t moment);
    /// `CurOpenMaxTime` less the whole seconds since the start.
    int64_t remainingSeconds() const;

private:
    std::string openDownTime;
    int64_t downDateTime = 0;
};

class TreasureBoxManager : public DSingleton<TreasureBoxManager> {
public:
    static void describe(Type<TreasureBoxManager>& type);

    static constexpr std::string_view BoxDatasSaving = "BoxDatasSaving";
    static constexpr std::string_view kSpecialVideoKey = "WatchVideoToGetSpecialBoxNum";
    static constexpr int kNormalBoxId = 6001;

    BoxData nomalBoxData;
    BoxData specialBoxData;

    void ReadBoxDatas(bool reset = false);
    void SaveBoxDatas();
    void SaveBoxData(const BoxData& data) { data.SaveData(); }
    BoxData& GetBoxData(BoxType boxType);
    BoxData& GetBoxData(int boxID);
    /// Adds up to `MaxCount`; the state is kept.
    void AddBox(int Id, int num);
    void SetBoxState(int Id, BoxOpenState state);
    /// State 1 restarts the count-down from now at its full length.
    void SetBoxState(BoxData& data, BoxOpenState state);
    /// One diamond per started 300 s left.
    ItemData GetQuickTimeCost(const BoxData& data) const;
    void GetBoxReward(int Id);
    /// Collects one box and grants what it drew (during the first box's
    /// teaching a fixed gift instead).
    std::vector<ItemData> GetBoxReward(BoxData& data, bool beTeachGet);
    /// What the first box of the teaching gives, whatever the tables hold.
    static std::vector<ItemData> TeachRewards();
    std::vector<ItemData> GetNomalBoxReward(const BoxData& data) const;
    std::vector<ItemData> GetSpecialBoxReward(const BoxData& data) const;
    /// One weighted draw; null for an empty table.
    static const BoxRewardRate* GetBoxRewardRate(const std::vector<BoxRewardRate>& rateList);

    int WatchVideoToGetSpecialBoxNum() const;
    void setWatchVideoToGetSpecialBoxNum(int value);

private:
    void onCreated() override;
    /// Draws two different props into `into`, as far as the table has entries.
    static void drawProps(const BoxData& data, std::vector<ItemData>& into);
};
