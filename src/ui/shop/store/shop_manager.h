// The shop's goods: table "ShopData_Android", one row an entry of a tab.
// Buys an entry (with an item or with money) and keeps the free mall's
// videos: every shop video counts toward every entry, and earning one entry
// takes its videos from all of them.
//
// Settings: "ShopManager_WatchVideoTime" (scrambled) is the moment of the last
// shop video, written as "Y-M-D h:m:s" so it reads back to the second on any
// device; a text that does not read counts as never. "ShopData{index}_WatchVideoTime"
// (plain int, never below 0) is an entry's video counter.
//
// A component of the loading scene; the last created is `Instance`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

/// One row of "ShopData_Android".
struct ShopData {
    static void describe(Type<ShopData>& type);

    int ShopType = 0;   ///< tab: 0 items, 1 the free mall, 2 gift packs
    int ShopIndex = 0;  ///< key of the row's video counter; unique
    std::string iconName;
    int itemId = 0;  ///< the item sold; for a gift pack the gift id 7001..7005
    int count = 0;
    int CostID = 0;  ///< the item paid; 0 for money
    int CostCount = 0;
    int ChargeID = 0;  ///< the charge row whose price a money entry shows
    std::string desc;  ///< a gift pack's title
    int MaxVideo = 0;  ///< videos that earn the entry; 0 or less: bought, not earned

    bool isGift() const { return ShopType == kGiftTab; }
    bool earnedByVideo() const { return MaxVideo > 0; }
    /// Videos counted toward this entry.
    int SaveWatchVideo() const;
    void setSaveWatchVideo(int value) const;

    static constexpr int kFreeMallTab = 1;
    static constexpr int kGiftTab = 2;
};

class ShopManager : public Component {
public:
    static void describe(Type<ShopManager>& type);

    static inline Ref<ShopManager> Instance;
    static constexpr std::string_view FileName = "ShopData_Android";
    static constexpr std::string_view kWatchVideoTimeKey = "ShopManager_WatchVideoTime";

    std::vector<ShopData> ShopDatas;
    int MaxWatchVideoDelayTime = 300;  ///< seconds between two shop videos

    /// The rows of tab `type`, in table order.
    std::vector<const ShopData*> GetShopDatas(int type) const;
    /// Buys one entry: money entries through their payment row, item entries
    /// by paying `CostCount` of `CostID` (a shortfall opens the pay prompt).
    /// Answers whether the goods were granted.
    bool BuyShopDatas(const ShopData& shopData);
    void BuyShopDatasBack(const ShopData& shopData, bool result);

    /// Local calendar seconds of the last shop video; `TimeManager::minDateTime` when never.
    static int64_t WatchVideoTime();
    static void setWatchVideoTime(int64_t moment);
    /// Seconds until the next shop video is allowed; 0 once the delay has passed.
    int WatchVideoTimeCountDown() const;

    /// A successful shop video: one more for every entry, and the time noted.
    void CountVideo();
    /// Takes `shopData.MaxVideo` from every counter and empties this entry's.
    void SpendVideos(const ShopData& shopData);

    void LoadTable();

private:
    void onCreated() override;
    void onDestroyed() override;
};
