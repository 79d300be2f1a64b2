// VIP levels. The player's VIP level is the count of item 803; nothing here
// raises it. The levels are the rows of "VipCfg", keyed by `level`; what a
// level grants is read by the bonus calculator (its bonus row), the VIP
// screen (a daily reward), the resurrect offer (free resurrections a day) and
// the level results.
//
// Settings (scrambled): "collection_vip_reward_" + date + "_" + level, 1 once
// that level's daily reward was collected today; date alone, the VIP
// resurrections used today. The date is "2024_5_3", local.
//
// `Init` loads the table at start-up; an update that brings an empty or
// unreadable table keeps the rows held.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"
#include "meta/collection/collectible_contracts.h"

/// What the VIP module asks of the screen side.
class VIPInf {
public:
    virtual ~VIPInf() = default;
    /// The `desc` text of a bonus row; empty when it has none.
    virtual std::string GetAdditionDesc(int additionId) = 0;
};

/// One VIP level, a row of "VipCfg".
class VipMessage : public IPayData {
public:
    static void describe(Type<VipMessage>& type);

    int level = 0;
    std::string rewards = "1_2";  ///< the daily reward, "id_count" joined by ","
    std::string vipName = "钻石VIP";
    int additionId = 1;  ///< bonus row while VIP
    int bindItemId = 100;
    int bindItemLevel = 1;
    int timeToRefresh = 100;  ///< carried, not read
    int unlock = 0;           ///< pay point that buys this level

    /// A new list each call; a part that does not parse gives −1 there.
    std::vector<Item> getRewards() const;

    Item Iitem() const override;
    bool isGet() override;
    int getPayConfigIDUnlock() override { return unlock; }
    int getMinLevel() override { return 1; }
    int getMaxLevel() override { return 3; }
    int getRebornMaxCount() override { return 0; }
    int getPayConfigIDUpgradeByLevel(int) override { throw NotImplementedError("VipMessage upgrade"); }
    int getPayConfigIDQuickUpgrade() override { throw NotImplementedError("VipMessage quick upgrade"); }
    int getPayConfigIDQuickReborn() override { throw NotImplementedError("VipMessage reborn"); }
    /// Unlock grants the bound collectible at least at `bindItemLevel`; any
    /// other reason logs "VIP 支付失败! ". The VIP item is not changed.
    void dealSuccess(DealReason reason, int toLevel) override;
};

class VIPManager {
public:
    static constexpr std::string_view kTable = "VipCfg";
    static constexpr int kVipItem = 803;

    static void Init(std::shared_ptr<VIPInf> inf);
    static void LoadCfg();
    static void OnCfgUpdateResult(const std::string& cfgName);

    /// A level below 0 means the player's, at least 1. Null without a row.
    static const VipMessage* getMessage(int level);
    static std::shared_ptr<VipMessage> getMessagePtr(int level);
    static int getVipLevel();
    static bool isVip() { return getVipLevel() > 0; }
    /// Whether a higher level exists; the argument is not read.
    static bool hasNextLevel(int level);
    /// The number of rows.
    static int getMaxLevel() { return static_cast<int>(messages.size()); }
    /// Level 1 for a player without VIP, the next level for a VIP, null at the top.
    static const VipMessage* getBuyMessage();
    static bool isTodayHasCollected(int level);
    static void setTodayHasCollected(int level, bool isCollection);
    /// A VIP may resurrect free while today's count is below the VIP level.
    static bool canResurrect();
    static VIPInf* inf() { return mInf.get(); }
    /// The VIP item (803) as the inventory holds it; its count is the VIP level.
    static Item m_itemVIP();

    /// "2024_5_3" for today.
    static std::string dateKey();

private:
    static inline std::map<int, std::shared_ptr<VipMessage>> messages;
    static inline std::shared_ptr<VIPInf> mInf;
};
