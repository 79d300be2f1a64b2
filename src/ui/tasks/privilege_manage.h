// Privilege reward pools ("privilegeattrs") with the stored privilege award
// that a run can be paid, and the chain of lucky rewards ("LuckyAtts") with
// its stored position ("luckyManager_cur", from 0).
//
// A pool's `infostring` is "KIND_COUNT_FREE[_COIN[_DIAMOND]]#…": the weights
// of each draw should sum to exactly 100; a pool that does not is logged and
// kept. Stored through `PlayerUtils`: "privilege_coin", "privilege_diamond",
// "privilege_collection", "privilege_magnet", "privilege_shildNum",
// "privilege_doubleCoinNum".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"

struct PrivilegeItem {
    static void describe(Type<PrivilegeItem>& type);

    int ID = 0;
    std::string infostring;

    std::vector<int> m_itemSpecies;
    std::vector<int> m_itemNumbers;
    std::vector<float> m_itemProbabilityForFree;
    std::vector<float> m_itemProbabilityForCoin;
    std::vector<float> m_itemProbabilityForDiamond;

    /// Parses `infostring` and logs every draw whose weights do not sum to 100.
    void init();
};

struct Privilege {
    int coinNumber = 0;
    int diamondNumber = 0;
    int collectNumber = 0;
    int magnetNum = 0;
    int shildNum = 0;
    int doubleCoinNum = 0;
};

class PrivilegeManage {
public:
    static constexpr std::string_view c_privilege_attrs_filename = "privilegeattrs";

    static PrivilegeManage& instance();

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);
    /// Null for an id without a pool.
    const PrivilegeItem* getPrivilegeItem(int id) const;
    int count() const { return static_cast<int>(m_dicPrivilege.size()); }

    static Privilege getPrivilegeAward();
    static void setPrivilegeAward(const Privilege& pri);
    static void initPrivilegeAward(Privilege& pri) { pri = Privilege{}; }
    /// Adds the stored coins, diamonds and collection items to the run's values.
    static void UsePrivilege();

private:
    PrivilegeManage() = default;
    OrderedMap<int, PrivilegeItem> m_dicPrivilege;
};

/// One lucky reward: `reward` is "ITEM,COUNT#…".
struct LuckyReward {
    static void describe(Type<LuckyReward>& type);

    int ID = 10;
    std::string reward = "1,100#200,300";
    std::vector<Item> listItem;

    /// An entry that is not two integers is logged and left out.
    void init();
};

class LuckyMananger {
public:
    static constexpr std::string_view c_fileNameLuck = "LuckyAtts";
    static constexpr std::string_view kCurrentKey = "luckyManager_cur";

    /// Made and loaded on first use.
    static LuckyMananger& instance();

    void init() { LoadConfig(); }
    void LoadConfig();
    int getCount() const { return static_cast<int>(m_dictLucky.size()); }
    /// Null without a row of that id.
    const LuckyReward* getLuckyRewardByID(int id) const;
    const LuckyReward* getCurLuckyReward() const { return getLuckyRewardByID(m_curRewardID()); }
    int m_curRewardID() const;
    void setCurRewardID(int id);
    void setNextLuckReward() { setCurRewardID(m_curRewardID() + 1); }

private:
    LuckyMananger() { LoadConfig(); }
    OrderedMap<int, LuckyReward> m_dictLucky;
};
