// Packages 120 to 124: bundles sold under an item id of their own (role,
// companion, pet, lucky and a fifth package). A row of "PackageAttr" lists
// the contents with a count and a minimum level each, and the pay point.
// Ownership is worked out from the inventory every time: the lucky package
// (123) is never owned, the fifth (124) when its own item is held, any other
// when every content item but coins, diamonds and fragments is held at its
// level.
//
// `PackageManager::instance()` is made and loaded on first use; an update of
// the table reloads it in place. `PackagePushManage` would push packages by a
// remote text that is never set, so it shows nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "meta/collection/collectible_contracts.h"

/// One row of "PackageAttr".
class PackageConfigUI : public IPayData {
public:
    static void describe(Type<PackageConfigUI>& type);

    static constexpr int kLuckyPackage = 123;
    static constexpr int kFifthPackage = 124;
    static constexpr int kPetPackage = 122;

    int itemID = 0;
    std::string GiftItemID;     ///< content item ids, ","
    std::string GiftItemCount;  ///< a count per content item, ","
    std::string GiftLevel;      ///< a minimum level per content item, ","
    int unlockPayID = 0;

    /// Entries that are not integers are left out.
    std::vector<int> getGiftItemID() const;
    std::vector<int> getGiftItemCount() const;
    std::vector<int> getGiftItemLevel() const;
    void init() {}

    Item Iitem() const override;
    bool isGet() override;
    /// Unlock adds every content item, raises it to its level and shows what
    /// was granted; any other reason logs "packageconfig 支付出现异常".
    void dealSuccess(DealReason reason, int toLevel) override;
    /// Unlock: every content item with its count and level.
    std::vector<DealGood> dealGoods(DealReason reason) override;
    int getPayConfigIDUnlock() override { return unlockPayID; }
    int getMaxLevel() override { return 1; }
    int getMinLevel() override { return 1; }
    int getRebornMaxCount() override { return 0; }
    int getPayConfigIDUpgradeByLevel(int) override { throw NotImplementedError("package upgrade"); }
    int getPayConfigIDQuickUpgrade() override { throw NotImplementedError("package quick upgrade"); }
    int getPayConfigIDQuickReborn() override { throw NotImplementedError("package reborn"); }

    /// The remote switches "packagePayConfig" and "packagePayConfigPopWindow": 0.
    static int s_isShowSpecialText();
    static int s_isShowDoubleWindow();
    /// A popup's buy caption: "立即领取" under special text 1 or 2, else `own`.
    static std::string buyCaption(const std::string& own);
    /// A popup's price line: `format` with the price, or nothing under special text 2.
    static std::string priceLine(const std::string& format, float price);
};

class PackageManager : public IManager {
public:
    static constexpr std::string_view c_pathFilename = "PackageAttr";

    static PackageManager& instance();

    /// Registers the manager with the helper (start-up).
    void init1();
    void init() { LoadConfig(); }
    void LoadConfig();
    void OnCfgUpdateResult(const std::string& cfgName);

    /// The row of a package; null when none.
    std::shared_ptr<PackageConfigUI> getPackage(int itemID) const;
    const OrderedMap<int, std::shared_ptr<PackageConfigUI>>& packages() const { return m_dictPackage; }

    /// Every row in table order, built on the first request after each load.
    std::vector<PayDataPtr> IData() override;
    std::string toString() const override { return "PackageManager"; }

    /// Opens the popup of a random package not owned; nothing when all are.
    void ShowRandom();
    void ShowRandom1(int itemID);
    /// Opens the popup that sells package `itemID` at `payPos`; nothing for another item.
    static void showPopup(int itemID, PayPosCustom payPos);

private:
    PackageManager() = default;

    OrderedMap<int, std::shared_ptr<PackageConfigUI>> m_dictPackage;
    std::vector<PayDataPtr> _IData;
    bool _IDataBuilt = false;
};

/// Screen transitions at which a package could be pushed.
enum class TypePos : int {
    None = 0,
    封面到选人 = 1,
    选人到伙伴 = 2,
    选人到背包 = 3,
    选人到豆豆 = 4,
    选人到武器 = 5,
    游戏到主菜单 = 6,
    大地图到主菜单 = 7
};

struct PackagePushItem {
    int pushPos = -1;
    int pushCountMax = 0;
    int pushProbalility = -1;
    int pushType = -1;
    int pushCount = 0;
};

class PackagePushManage {
public:
    /// The remote text "PackagePushManage"; never set, so empty.
    static std::string s_stringPush();
    /// Builds the rules when the remote text is set; shows nothing.
    static void Show(TypePos pos);
    static void initItem(std::string_view push);
    static void showPage(TypePos) {}
    /// Positions 1..7 give pay positions 100..106; any other −1.
    static int getPayPos(int pos);

    static inline std::unique_ptr<std::vector<PackagePushItem>> s_listItem;
};
