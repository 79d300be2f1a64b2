// Prices: what each item costs, in another item or in money, per quantity and
// per upgrade level, and what a purchase grants. Pays costs out of the
// inventory (all or nothing) and carries out money purchases.
//
// No money purchase reaches a store: a charge answers success at once and
// grants its goods. `BuyCharge(int, ...)` is the one place where a real store
// would be attached.
//
// A component of the first scene; the first one created is `Instance` and
// loads the two tables "PaymentChargeConfig" and "PaymentConfig" (reloaded
// when an update replaces them).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/collection/item_data.h"

enum class ItemID : int;

/// One money price, table "PaymentChargeConfig".
struct PaymentChargeConfig {
    static void describe(Type<PaymentChargeConfig>& type);

    std::string ChargeName;  ///< label only
    int ChargeID = 0;
    float Price = 0;  ///< yuan
};

/// One price entry: `Count` units for `costCount` of `costId`, or, when
/// `costId` is 0, for the money of charge row `ChargeID`.
struct PaymentData {
    int Count = 0;  ///< units sold; also the threshold of the buy lookup
    int costId = 0;
    int costCount = 0;
    int ChargeID = 0;
    float RMBPrice = 0;    ///< copied from the charge row when built
    bool hasCost = false;  ///< false for a money entry: `costData` is then meaningless
    ItemData costData;
    std::vector<ItemData> buyRewardData;  ///< may be empty

    bool isMoney() const { return !hasCost && ChargeID != 0; }
    /// Parses "count_item_cost" (or "count_0_charge") and the reward text
    /// "id_count,id_count". False, with the cause in `problem`, when a number
    /// does not parse; the entry is then unusable.
    bool Init(std::string_view payStr, std::string_view rewardStr,
              const std::vector<PaymentChargeConfig>& charges, std::string* problem);
    /// Adds every reward, in order.
    void GiveBuyReward() const;
};

/// One priced item, table "PaymentConfig".
struct PaymentConfig {
    static void describe(Type<PaymentConfig>& type);

    std::string Name;  ///< label only
    int ItemID = 0;
    std::string BuyPaymentStr;  ///< entries joined by ";"
    std::string RewardDataStr;  ///< one reward text per buy entry, joined by ";"
    std::string UPLVCostStr;    ///< entry i prices upgrade level i

    std::vector<PaymentData> buyPayData;
    std::vector<PaymentData> upLVPayData;
    int MaxLevel = 0;

    /// Builds the entries; an entry that cannot be built is logged and left out.
    void Init(const std::vector<PaymentChargeConfig>& charges);
};

/// Reasons passed with the coin and diamond analytics.
namespace CoinChangeReason {
inline constexpr std::string_view CoinAdd_Login = "签到";
inline constexpr std::string_view CoinAdd_Free1 = "免费领取";
inline constexpr std::string_view CoinAdd_Free2 = "免费金币";
inline constexpr std::string_view CoinAdd_Lucky = "转盘";
inline constexpr std::string_view CoinAdd_Task = "任务";
inline constexpr std::string_view CoinAdd_ShopFree = "免费商店";
inline constexpr std::string_view CoinAdd_ShopBuy = "商店购买";
inline constexpr std::string_view CoinAdd_LevelSettle = "关卡结算";
inline constexpr std::string_view CoinAdd_SeaCard = "海洋报告";
inline constexpr std::string_view CoinAdd_CDK = "";
inline constexpr std::string_view CoinCost_Build = "建造";
inline constexpr std::string_view CoinCost_Lucky = "转盘";
inline constexpr std::string_view CoinCost_BuyTreasure = "买紫箱子";
inline constexpr std::string_view DiamondAdd_NomalTreasure = "紫箱子";
inline constexpr std::string_view DiamondAdd_SpecialTreasure = "黄箱子";
inline constexpr std::string_view DiamondAdd_ShopFree = "免费商店";
inline constexpr std::string_view DiamondAdd_Lucky = "转盘";
inline constexpr std::string_view DiamondAdd_OnlineReward = "在线奖励";
inline constexpr std::string_view DiamondAdd_LevelSettle = "关卡结算";
inline constexpr std::string_view DiamondCost_SpecialTreasure = "买黄箱子";
inline constexpr std::string_view DiamondCost_TreasureQuick = "宝箱加速";
inline constexpr std::string_view DiamondCost_Build = "建造";
inline constexpr std::string_view DiamondCost_Lucky = "转盘";
inline constexpr std::string_view DiamondCost_ShopBuy = "商店购买";
/// Diamond unlocks of roles 101 to 105: "解锁" and the role's name.
inline constexpr std::string_view DiamondCost_UnlockRole101 = "解锁跳跳";
inline constexpr std::string_view DiamondCost_UnlockRole102 = "解锁阿橙";
inline constexpr std::string_view DiamondCost_UnlockRole103 = "解锁墩墩";
inline constexpr std::string_view DiamondCost_UnlockRole104 = "解锁栗子";
inline constexpr std::string_view DiamondCost_UnlockRole105 = "解锁泡泡";
}  // namespace CoinChangeReason

class PaymentManager : public Component {
public:
    static void describe(Type<PaymentManager>& type);

    using PayResult = std::function<void(bool)>;

    static inline Ref<PaymentManager> Instance;
    static constexpr std::string_view m_stringFileName_Charge = "PaymentChargeConfig";
    static constexpr std::string_view m_stringFileName_Payment = "PaymentConfig";

    std::vector<PaymentChargeConfig> PaymentChargeConfigs;
    std::vector<PaymentConfig> PaymentConfigs;
    /// False: charges answer nothing at all.
    bool beSuccess = true;
    /// Read by the role screens: a shortfall offers a video (true) or opens the shop (false).
    bool beCloseAndroid = false;

    /// The first charge row with that id; null when none.
    const PaymentChargeConfig* GetPaymentChargeID(int chargeId) const;
    /// The buy entry for a wanted quantity: the first whose `Count` reaches
    /// it, else the first; -1 asks for the first. Diamonds (item 1) always
    /// ask for 240. Null when no row sells the item or its row has no entry.
    const PaymentData* GetPaymentConfigBuy(int itemId, int count) const;
    /// Upgrade entry `level` (from 0) of the first row long enough; null when none.
    const PaymentData* GetPaymentConfigUpLV(int itemId, int level) const;

    /// Pays every cost or none; a shortfall opens the pay prompt and answers false.
    bool UseItemsCount(const ItemData& cost);
    bool UseItemsCount(const std::vector<ItemData>& costs);

    /// A purchase that grants nothing here: answers true unless purchases answer nothing.
    void Buy(int itemId, int count, const PayResult& callBack) const;
    /// Pays `cost`, then adds `count` of the item; answers whether it was paid.
    void Buy(int itemId, int count, const std::vector<ItemData>& cost, const PayResult& callBack);
    /// Money purchase of an entry: grants its rewards, then answers true.
    void BuyCharge(const PaymentData& data, const PayResult& payResult);
    /// Money purchase of a charge row: answers true at once; grants nothing.
    void BuyCharge(int chargeID, const PayResult& payResult);

    static bool CheckItemIDIsRole(int itemId) { return itemId == 100 || itemId == 101 || itemId == 102; }

private:
    void onCreated() override;
    void onDestroyed() override;
    void loadCharges();
    void loadPayments();
};
