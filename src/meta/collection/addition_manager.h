// The bonus calculator: turns what the player uses (role level, ship, VIP
// level, weapon, backpack) into bonuses, and applies them to scores, coins,
// rewards, drops, prop and skill times and attack values.
//
// Each of those names rows of the table "additionCfg". A row's bonus texts
// are a number (add that much) or a number and "%" (add that many percent).
// A total (`AdditionCount`) is gathered and summed again on every call, so a
// change of loadout shows at the next one. Rates are fractions (15% is 0.15).
//
// Only positive bonuses count: "0%", "-5" or "abc" count as none and log one
// error line. Pets and `weightAdd` never count.
//
// Made and loaded on first use of `instance()`; an update that brings an
// empty or unreadable table keeps the rows held.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"

class SkillV2;

enum class AdditionType : int { NONE = 0, NUMBIC = 1, Rate = 2 };

/// The stats a row's bonus texts feed, in the order of the table's texts.
enum class AdditionStat : int {
    Attack,
    AttackDistance,
    AttackSpeed,
    DropProbality,
    PropTime,
    PropCDTime,
    Score,
    Coin,
    SkillCDTime,
    SkillDuration,
    Drop,
    BossHurt,
    Reward,
    Lettery,
    Privilege,
    Resurrection,
    Weight,
    Hit,
    Crit,
    Count
};

/// One parsed bonus text.
struct AdditionValue {
    AdditionType type = AdditionType::NONE;
    float value = 0;  ///< percent for a rate, units for a number; 0 for none
};

/// One row of "additionCfg".
struct AdditionItem {
    static void describe(Type<AdditionItem>& type);

    int id = 0;
    std::string propTime;
    std::string propCDTime;
    std::string skillCDTime;
    std::string skillDurationTimeSpecial;  ///< "ITEM,SECONDS" for one skill
    std::string skillDurationTime;
    std::string scoreAdd;
    std::string coinAdd;
    std::string dropAdd;
    int freeItemID = -1;  ///< given by the role logic at the level that uses this row
    std::string bossAdd;
    std::string rewardAdd;
    std::string letteryAdd;
    std::string privilegeAdd;
    std::string resurrectionAdd;
    std::string weightAdd;
    std::string hitAdd;
    std::string dropProbalityAdd;
    std::string critAdd;
    bool autoShootAdd = false;
    int luckyAdd = 0;
    int fighting = 0;  ///< shown by the companion screens
    std::string attack;
    std::string attackDistance;
    std::string attackSpeed;
    int fishCostCoin = 0;
    float bulletSpeeds = 0;
    float bulletNumbers = 0;
    float bulletAngles = 0;
    int bulletType = -1;    ///< −1: none
    int bulletEffect = -1;  ///< −1: none
    float bulletInterval = 0;
    float bulletCrazy = 0;  ///< s
    std::string desc;       ///< "label:value" for the collection screens

    /// `desc` split at ':'.
    std::vector<std::string> descList;

    /// Parses every bonus text and `descList`.
    void init();
    const AdditionValue& bonus(AdditionStat stat) const { return parsed[static_cast<size_t>(stat)]; }
    /// The coin bonus's value (percent or units); 0 for none.
    float coinAddValue() const { return bonus(AdditionStat::Coin).value; }
    /// The crit bonus's value as parsed ("15%" gives 15); 0 for none.
    float critAddValue() const { return bonus(AdditionStat::Crit).value; }

    /// Reads one bonus text; a text that is not a positive number logs
    /// "<id>___Addition Parse Error <text>" and gives none.
    static AdditionValue checkType(int rowId, std::string_view text);

private:
    std::array<AdditionValue, static_cast<size_t>(AdditionStat::Count)> parsed{};
};

/// A total of bonus rows. All values start at 0.
struct AdditionCount {
    std::vector<std::string> listSkillSpecial;  ///< "ITEM,SECONDS" texts
    float propTimeRateValue = 0;
    float cdTimeRateValue = 0;
    float scoreAddRateValue = 0;
    float coinAddRateValue = 0;
    float skillDurationTimeRateValue = 0;
    float skillCDTimeRateValue = 0;
    float dropAddRateValue = 0;
    float bossHurtRateValue = 0;
    float rewardRateValue = 0;
    float letteryRateValue = 0;
    float privilegeRateValue = 0;
    float resurrectionRateValue = 0;
    float hitAddRateValue = 0;
    float dropProbalityAddRateValue = 0;
    float fishCostCoinValue = 0;
    float bulletSpeeds = 0;
    float bulletNumbers = 0;
    float bulletAngles = 0;
    int bulletType = -1;
    int bulletEffect = -1;
    float bulletInterval = 0;
    float bulletCrazy = 0;
    float critAddRateValue = 0;
    bool autoShoot = false;
    int luckyAdd = 0;
    float attackRateValue = 0;
    float attackDistanceRateValue = 0;
    float attackSpeedRateValue = 0;
    float attackNumicValue = 0;
    float attackDistanceNumicValue = 0;
    float attackSpeedNumciValue = 0;
    float propTimeNumicValue = 0;
    float cdTimeNumicValue = 0;
    float scoreAddNumicValue = 0;
    float coinAddNumicValue = 0;
    float skillDurationTimeNumicValue = 0;
    float skillCDTimeNumicValue = 0;
    float bossHurtNumicValue = 0;
    float rewardNumicValue = 0;
    float letteryNumicValue = 0;
    float privilegeNumicValue = 0;
    float resurrectionNumicValue = 0;
    float dropPrabalityAddNumicValue = 0;
    float dropAddNumicValue = 0;
    float hitAddNumicValue = 0;

    /// Adds one row.
    void add(const AdditionItem& row);
};

class AdditionManager {
public:
    static constexpr std::string_view CFG_NAME = "additionCfg";

    static AdditionManager& instance();

    /// Only logs; the table is loaded by `instance()`.
    void init();
    void OnCfgUpgradeResult(const std::string& cfgName);

    /// The row with that id; the shared empty row (id −1, no bonus) otherwise.
    const AdditionItem& GetAddition(int additionId) const;
    const OrderedMap<int, AdditionItem>& rows() const { return itemMap; }

    /// The total over the chosen sources; the role always counts, `pet` never.
    AdditionCount CalcCount(bool pet, bool ship, bool vip, bool equipment, bool backpack) const;
    static AdditionCount CalcAdditions(const std::vector<const AdditionItem*>& items);
    /// The current ship's four rows at `level`, nothing else.
    AdditionCount CalcCountShipByLevel(int level) const;
    /// A copy of skill `skillId` at `level` with the bonuses applied; null
    /// for −1 or a skill the table lacks. The shared row is left at `level`.
    std::shared_ptr<SkillV2> CalcSKillAddition(int skillId, int level) const;

    float CalcScoreResult(float score) const;
    float CalcCoinResult(float value) const;
    float CalcRewardResult(float reward) const;
    float CalcRewardNumicResult() const;
    float CalcRewardRateResulet() const;
    float CalcLettryFreeResult() const;
    int CalcDropResult(int value) const;
    /// A drop chance in percent, raised by the drop-chance rate.
    float CalcDropPrababityResult(float value) const;
    int CalcLuckyResult() const;
    /// s, never below 0.
    float CalcPropCDTimeResult(float value) const;
    int CalcResurrection() const;
    float CalcPrivilegeResult() const;
    int CalcAttack() const;
    int CalcAttackDistance() const;
    int CalcAttackSpeed() const;
    float CalcCritAddResult() const;
    float CalcPropTimeResult(float value) const;
    float CalcDropAddResult(float value) const;
    float CalcHitPropbality() const;
    bool CalcAutoShoot() const;
    float GetBossHurtAddionResult(float value) const;
    /// Role, ship and backpack: the fishing values.
    AdditionCount CalcAdditionCount() const;
    /// `coin` times the coin bonus of the current role's row for its level,
    /// or `coin` when that row has none.
    float getCoinMultiple(float coin) const;

    /// The free list of row ids and its total.
    void Reset(const std::vector<int>& ids) { additions = ids; }
    void AddAdition(int id) { additions.push_back(id); }
    AdditionCount CalcAdditions() const;

private:
    AdditionManager() = default;
    void load();
    /// The total every plain `Calc…` uses: all but pets.
    AdditionCount standard() const { return CalcCount(false, true, true, true, true); }
    void addShipRows(std::vector<const AdditionItem*>& rows, int level) const;

    OrderedMap<int, AdditionItem> itemMap;
    std::vector<int> additions;
};
