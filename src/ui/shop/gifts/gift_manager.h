// Gift packs 7001 to 7005: the shop's money bundles. A row of "GiftData" is
// the gift's own item, its charge and the items it grants; a gift may carry
// a free reward, claimed once. Whether a gift was bought is the count of its
// item; 7005 never counts as bought, so it can be bought again.
//
// Settings (plain): "GiftSaveData" + gift id, "count_flag" with flag 1 once
// the free reward was claimed.
//
// A component of the loading scene, kept across loads when at the root (the
// last created is `Instance`). It loads the table and the claimed flags when
// created; a reload reads the flags again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/items/item.h"
#include "meta/collection/item_data.h"

/// One row of "GiftData".
struct GiftData {
    static void describe(Type<GiftData>& type);

    int itemID = 0;
    std::string Icon;           ///< not read
    int ChargeId = 0;           ///< money price
    std::string Rewards;        ///< "id_count" joined by ","
    std::string FreeRewards;    ///< the same; an entry without "_" is an empty reward
    int BeHasRewardFree = 0;    ///< 1: the gift has a free reward
    bool beRewardFree = false;  ///< claimed; from the settings, not the table

    void Init();
    const std::vector<ItemData>& rewardDatas();
    const std::vector<ItemData>& freeRewardDatas();
    Item Iitem() const;
    int Count() const;
    /// One "id_count" entry; an entry without "_" gives item 0, count 0, and
    /// one that does not parse gives nothing (logged).
    static std::optional<ItemData> GetRewardData(std::string_view dataStr);

private:
    std::optional<std::vector<ItemData>> m_rewardDatas;
    std::optional<std::vector<ItemData>> m_FreeRewardDatas;
};

/// The stored state of one gift.
struct GiftSaveData {
    int ID = 0;
    int Count = 0;
    bool beRewardFree = false;
};

class GiftManager : public Component {
public:
    static void describe(Type<GiftManager>& type);

    static inline Ref<GiftManager> Instance;
    static constexpr std::string_view CnFile = "GiftData";
    static constexpr std::string_view GiftDataSaving = "GiftSaveData";
    static constexpr int kPrivilegeGift = 7004;  ///< also raises the coin bonus rate
    static constexpr int kRepeatableGift = 7005;
    static constexpr int kPrivilegeCoinRate = 10;

    std::vector<GiftData> GiftDatasList;

    void LoadCfg();
    void OnCfgUpdateResult(const std::string& cfgName);
    void ReadDatas();
    GiftSaveData ReadData(int ID) const;
    void SaveDatas();
    void SaveData(const GiftData& giftData);

    bool CheckGiftBuy(int ID) const;
    GiftData* GetGiftData(int ID);
    bool HasFreeRewards(int giftId);
    bool CanFreeRewards(int giftId);
    /// Adds the free reward, marks it claimed and saves; the caller checks
    /// `CanFreeRewards` first.
    std::vector<ItemData> GetFreeRewards(int giftId);
    /// Buys the gift with money; on success grants it and shows a toast. The
    /// callback hears the answer either way.
    void SetBuyGift(int giftID, std::function<void(bool)> successCall);
    void GiftBuyCallBack(int giftId);
    void GiftBuyCallBack(GiftData& giftData);

protected:
    void onCreated() override;
};
