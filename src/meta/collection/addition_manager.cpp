/*
 * Adds up the bonuses that the role, ship, VIP level, weapon and backpack give, and applies the
 * totals to scores, coins, drops, cooldowns and attack values. Each table row has its bonus texts
 * parsed once at load into a kind and a number. A calculation gathers pointers to the rows that
 * count, sums them into an `AdditionCount`, and a result method then works its formula on that
 * total. Percentages are summed as fractions apart from fixed amounts, so the order of rows does
 * not matter for them. The total is built by value, so a result method changes nothing in the
 * manager.
 */
#include "meta/collection/addition_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/vip_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"

// The strings are the names used by the data, odd spellings included, and must stay when a member
// is renamed. `parsed` and `descList` are not registered: `init()` derives them from the fields
// here.
void AdditionItem::describe(Type<AdditionItem>& type) {
    type.field("id", &AdditionItem::id);
    type.field("propTime", &AdditionItem::propTime);
    type.field("propCDTime", &AdditionItem::propCDTime);
    type.field("skillCDTime", &AdditionItem::skillCDTime);
    type.field("skillDurationTimeSpecial", &AdditionItem::skillDurationTimeSpecial);
    type.field("skillDurationTime", &AdditionItem::skillDurationTime);
    type.field("scoreAdd", &AdditionItem::scoreAdd);
    type.field("coinAdd", &AdditionItem::coinAdd);
    type.field("dropAdd", &AdditionItem::dropAdd);
    type.field("freeItemID", &AdditionItem::freeItemID);
    type.field("bossAdd", &AdditionItem::bossAdd);
    type.field("rewardAdd", &AdditionItem::rewardAdd);
    type.field("letteryAdd", &AdditionItem::letteryAdd);
    type.field("privilegeAdd", &AdditionItem::privilegeAdd);
    type.field("resurrectionAdd", &AdditionItem::resurrectionAdd);
    type.field("weightAdd", &AdditionItem::weightAdd);
    type.field("hitAdd", &AdditionItem::hitAdd);
    type.field("dropProbalityAdd", &AdditionItem::dropProbalityAdd);
    type.field("critAdd", &AdditionItem::critAdd);
    type.field("autoShootAdd", &AdditionItem::autoShootAdd);
    type.field("luckyAdd", &AdditionItem::luckyAdd);
    type.field("fighting", &AdditionItem::fighting);
    type.field("attack", &AdditionItem::attack);
    type.field("attackDistance", &AdditionItem::attackDistance);
    type.field("attackSpeed", &AdditionItem::attackSpeed);
    type.field("fishCostCoin", &AdditionItem::fishCostCoin);
    type.field("bulletSpeeds", &AdditionItem::bulletSpeeds);
    type.field("bulletNumbers", &AdditionItem::bulletNumbers);
    type.field("bulletAngles", &AdditionItem::bulletAngles);
    type.field("bulletType", &AdditionItem::bulletType);
    type.field("bulletEffect", &AdditionItem::bulletEffect);
    type.field("bulletInterval", &AdditionItem::bulletInterval);
    type.field("bulletCrazy", &AdditionItem::bulletCrazy);
    type.field("desc", &AdditionItem::desc);
}
RIPPLE_TYPE(AdditionItem);

namespace {

/// The bonus texts of a row, in the order of `AdditionStat`.
const std::string& textOf(const AdditionItem& row, AdditionStat stat) {
    switch (stat) {
        case AdditionStat::Attack:
            return row.attack;
        case AdditionStat::AttackDistance:
            return row.attackDistance;
        case AdditionStat::AttackSpeed:
            return row.attackSpeed;
        case AdditionStat::DropProbality:
            return row.dropProbalityAdd;
        case AdditionStat::PropTime:
            return row.propTime;
        case AdditionStat::PropCDTime:
            return row.propCDTime;
        case AdditionStat::Score:
            return row.scoreAdd;
        case AdditionStat::Coin:
            return row.coinAdd;
        case AdditionStat::SkillCDTime:
            return row.skillCDTime;
        case AdditionStat::SkillDuration:
            return row.skillDurationTime;
        case AdditionStat::Drop:
            return row.dropAdd;
        case AdditionStat::BossHurt:
            return row.bossAdd;
        case AdditionStat::Reward:
            return row.rewardAdd;
        case AdditionStat::Lettery:
            return row.letteryAdd;
        case AdditionStat::Privilege:
            return row.privilegeAdd;
        case AdditionStat::Resurrection:
            return row.resurrectionAdd;
        case AdditionStat::Weight:
            return row.weightAdd;
        case AdditionStat::Hit:
            return row.hitAdd;
        case AdditionStat::Crit:
            return row.critAdd;
        case AdditionStat::Count:
            break;
    }
    // Static because the function returns a reference, which would dangle if it named a local
    // string.
    static const std::string none;
    return none;
}

/// Where a stat's rate and number go in the total; null for stats summed apart.
struct Sink {
    // Pointers to members of `AdditionCount`, so one loop can add every stat to its own pair of
    // fields. Both are set or both are null, and testing `rate` is enough.
    float AdditionCount::*rate;
    float AdditionCount::*numic;
};

// A new stat needs a case here as well as in `textOf`; one that ends at the null pair is parsed
// but left out of the loop in `add`.
Sink sinkOf(AdditionStat stat) {
    using C = AdditionCount;
    switch (stat) {
        case AdditionStat::PropTime:
            return {&C::propTimeRateValue, &C::propTimeNumicValue};
        case AdditionStat::PropCDTime:
            return {&C::cdTimeRateValue, &C::cdTimeNumicValue};
        case AdditionStat::Score:
            return {&C::scoreAddRateValue, &C::scoreAddNumicValue};
        case AdditionStat::Coin:
            return {&C::coinAddRateValue, &C::coinAddNumicValue};
        case AdditionStat::SkillCDTime:
            return {&C::skillCDTimeRateValue, &C::skillCDTimeNumicValue};
        case AdditionStat::SkillDuration:
            return {&C::skillDurationTimeRateValue, &C::skillDurationTimeNumicValue};
        case AdditionStat::Drop:
            return {&C::dropAddRateValue, &C::dropAddNumicValue};
        case AdditionStat::DropProbality:
            return {&C::dropProbalityAddRateValue, &C::dropPrabalityAddNumicValue};
        case AdditionStat::BossHurt:
            return {&C::bossHurtRateValue, &C::bossHurtNumicValue};
        case AdditionStat::Reward:
            return {&C::rewardRateValue, &C::rewardNumicValue};
        case AdditionStat::Lettery:
            return {&C::letteryRateValue, &C::letteryNumicValue};
        case AdditionStat::Privilege:
            return {&C::privilegeRateValue, &C::privilegeNumicValue};
        case AdditionStat::Resurrection:
            return {&C::resurrectionRateValue, &C::resurrectionNumicValue};
        case AdditionStat::Hit:
            return {&C::hitAddRateValue, &C::hitAddNumicValue};
        case AdditionStat::Attack:
            return {&C::attackRateValue, &C::attackNumicValue};
        case AdditionStat::AttackSpeed:
            return {&C::attackSpeedRateValue, &C::attackSpeedNumciValue};
        case AdditionStat::AttackDistance:
            return {&C::attackDistanceRateValue, &C::attackDistanceNumicValue};
        case AdditionStat::Crit:    // only a rate counts, summed apart
        case AdditionStat::Weight:  // parsed, never summed
        case AdditionStat::Count:
            break;
    }
    return {nullptr, nullptr};
}

/// Truncates toward zero, as every integer result does.
int truncated(float value) { return static_cast<int>(value); }

}  // namespace

// ---------------------------------------------------------------- one row

AdditionValue AdditionItem::checkType(int rowId, std::string_view text) {
    // An empty text means the row has no such bonus, so it gives the default value without an
    // error.
    if (text.empty()) return {};
    AdditionType kind = AdditionType::NUMBIC;
    std::string_view number = text;
    if (text.find('%') != std::string_view::npos) {
        // Drops the last character, whichever it is, so the percent sign has to be the last one in
        // the text.
        number = text.substr(0, text.size() - 1);
        kind = AdditionType::Rate;
    }
    // Zero and negative numbers are turned down along with text that does not parse. A row without
    // a bonus must therefore leave the text empty: "0" is logged as an error.
    if (auto value = text::parseFloat(number); value && *value > 0) return {kind, *value};
    Log::e(fmt::format("{}___Addition Parse Error {}", rowId, text));
    return {};
}

// Must run after the fields are filled and before the row is summed; `load` does so for each row.
// The position in `parsed` is the number of the stat, so the array and the enum have to keep the
// same order.
void AdditionItem::init() {
    for (size_t i = 0; i < parsed.size(); ++i)
        parsed[i] = checkType(id, textOf(*this, static_cast<AdditionStat>(i)));
    // Cleared first, so that a second `init()` does not append the parts again. A `desc` of "a:b"
    // gives two parts.
    descList.clear();
    for (std::string_view part : text::split(desc, ':')) descList.emplace_back(part);
}

// Adds one row to the running total. Rates add up rather than compound: rows of 10% and 15% give
// 0.25, not 0.265, while fixed amounts of 20 and 5 give 25.
void AdditionCount::add(const AdditionItem& row) {
    for (int i = 0; i < static_cast<int>(AdditionStat::Count); ++i) {
        const auto stat = static_cast<AdditionStat>(i);
        const Sink sink = sinkOf(stat);
        // Passes over Crit and Weight, which have no fields in `sinkOf`.
        if (!sink.rate) continue;
        const AdditionValue& bonus = row.bonus(stat);
        if (bonus.type == AdditionType::Rate) this->*sink.rate += bonus.value / 100;
        if (bonus.type == AdditionType::NUMBIC) this->*sink.numic += bonus.value;
    }
    // Crit counts only when written as a percentage; a plain number in that text adds nothing.
    const AdditionValue& crit = row.bonus(AdditionStat::Crit);
    if (crit.type == AdditionType::Rate) critAddRateValue += crit.value / 100;
    // One row is enough to switch it on, and no later row switches it off.
    if (row.autoShootAdd) autoShoot = true;
    luckyAdd += row.luckyAdd;
    // These texts cannot be summed, so they are collected in row order and handed to the skill by
    // `CalcSKillAddition`.
    if (!row.skillDurationTimeSpecial.empty()) listSkillSpecial.push_back(row.skillDurationTimeSpecial);
    fishCostCoinValue += static_cast<float>(row.fishCostCoin);
    bulletSpeeds += row.bulletSpeeds;
    bulletNumbers += row.bulletNumbers;
    bulletAngles += row.bulletAngles;
    bulletInterval += row.bulletInterval;
    bulletCrazy += row.bulletCrazy;
    // Type and effect replace instead of adding up, and −1 leaves the earlier choice alone. The
    // last row that sets one wins, so the order in which `CalcCount` gathers rows matters: a
    // weapon's bullet type overrides a ship's.
    if (row.bulletType != -1) bulletType = row.bulletType;
    if (row.bulletEffect != -1) bulletEffect = row.bulletEffect;
}

// ---------------------------------------------------------------- the table

AdditionManager& AdditionManager::instance() {
    static AdditionManager manager;
    // The load runs once, after the manager itself is complete. The comma expression only gives
    // the static a value to hold. Until the load returns, `loaded` is still being initialised, so
    // nothing within it may call `instance()`, the update callback included.
    static const bool loaded = (manager.load(), true);
    (void)loaded;
    return manager;
}

// Loads nothing: the first call of `instance()` has already read the table.
void AdditionManager::init() { SorvikLog::Log("Additon init"); }

void AdditionManager::load() {
    std::vector<AdditionItem> list;
    FileUtil::loadConfig(CFG_NAME, list,
                         [](const std::string& name) { instance().OnCfgUpgradeResult(name); });
    // Checked before the map is cleared, so a failed or empty reload keeps the rows already in
    // use.
    if (list.empty()) {
        Log::w("additionCfg: no rows; the bonuses held stay");
        return;
    }
    // `GetAddition` hands out references into this map, so none may be kept across a reload.
    itemMap.clear();
    for (AdditionItem& row : list) {
        // Parsing comes before the key checks, so faulty bonus texts are logged even for rows that
        // are then dropped.
        row.init();
        if (!collectible::isKey(row.id)) {
            collectible::logMissingKey(CFG_NAME, row.id);
            continue;
        }
        if (itemMap.contains(row.id)) {
            Log::w(fmt::format("additionCfg: id {} twice; the first row counts", row.id));
            continue;
        }
        itemMap.set(row.id, std::move(row));
    }
}

// Updates of other tables are ignored.
void AdditionManager::OnCfgUpgradeResult(const std::string& cfgName) {
    if (cfgName == CFG_NAME) load();
}

// Gives a shared empty row with id −1 when the id is not in the table, never a null. Callers can
// therefore take the address without a test, and the empty row's address stays good for the whole
// run.
const AdditionItem& AdditionManager::GetAddition(int additionId) const {
    static const AdditionItem EmptyItem = [] {
        AdditionItem row;
        row.id = -1;
        return row;
    }();
    const AdditionItem* row = itemMap.find(additionId);
    return row ? *row : EmptyItem;
}

// ---------------------------------------------------------------- gathering

AdditionCount AdditionManager::CalcAdditions(const std::vector<const AdditionItem*>& items) {
    // Starts from a fresh total, so an empty list gives the default `AdditionCount`. Null entries
    // are skipped.
    AdditionCount total;
    for (const AdditionItem* row : items)
        if (row) total.add(*row);
    return total;
}

// Sums the rows named in `additions`. An id listed twice is counted twice.
AdditionCount AdditionManager::CalcAdditions() const {
    std::vector<const AdditionItem*> rows;
    for (int id : additions) rows.push_back(&GetAddition(id));
    return CalcAdditions(rows);
}

// Appends the four bonus rows of the current ship. A negative `level` asks for the ship's present
// level; 0 and above are used as given, which lets a caller look at a level not yet reached.
void AdditionManager::addShipRows(std::vector<const AdditionItem*>& rows, int level) const {
    const int ship = GameDataManager::getVali(G_DataType::Ship_ID);
    // A negative game value means no ship, so no rows are added.
    if (ship < 0) return;
    // The game value counts ships from 0 and the table goes by item id, so the first id is added
    // back.
    std::shared_ptr<ShipConfig> row =
        ShipManager::instance().getShipConfigByItemID(ship + ShipConfig::kFirstShip);
    if (!row) return;
    const int at = level < 0 ? GameHelper::getLevel(*row) : level;
    for (int slot = 0; slot < 4; ++slot) rows.push_back(&GetAddition(row->getPropertyDataByLevel(at, slot)));
}

namespace {

/// The run's role: the game value `Role_Id` is its number; null without a row.
std::shared_ptr<RoleAttr> runRole() {
    // Role number 2 looks up 102.
    return RoleManager::instance().getRoleAttr(GameDataManager::getVali(G_DataType::Role_Id) + 100);
}

}  // namespace

// Gathers the rows of what is carried and sums them. The role counts whatever the flags say, and
// the first parameter is not used. Rows go in as role, ship, VIP, weapon, backpack, an order that
// decides which bullet type and effect stand at the end.
AdditionCount AdditionManager::CalcCount(bool, bool ship, bool vip, bool equipment, bool backpack) const {
    std::vector<const AdditionItem*> rows;
    if (std::shared_ptr<RoleAttr> role = runRole()) {
        const int level = GameHelper::getLevel(*role);
        for (int slot = 0; slot < 2; ++slot)
            rows.push_back(&GetAddition(role->getPropertyDataByLevel(level, slot)));
    }
    if (ship) addShipRows(rows, -1);
    // The flag only allows the bonus: the player must be VIP as well, and a message must be found,
    // or no row is added.
    if (vip && VIPManager::isVip()) {
        if (const VipMessage* message = VIPManager::getMessage(-1))
            rows.push_back(&GetAddition(message->additionId));
    }
    // −1 stands for no weapon. Any other value is a number counted from the first equipment id,
    // and a number without a row adds nothing.
    const int weapon = GameDataManager::getVali(G_DataType::Weapon_Id);
    if (equipment && weapon != -1)
        if (auto row =
                EquipmentManage::instance().getEquipmentByItemID(weapon + EquipmentManage::kFirstEquipment)) {
            const int level = GameHelper::getLevel(*row);
            for (int slot = 0; slot < 4; ++slot)
                rows.push_back(&GetAddition(row->getPropertyDataByLevel(level, slot)));
        }
    const int carried = GameDataManager::getVali(G_DataType::背包);
    if (backpack && carried != -1)
        if (auto row = BackpackManager::instance().getBackpackConfigByItemID(
                carried + BackpackManager::kFirstBackpack)) {
            const int level = GameHelper::getLevel(*row);
            for (int slot = 0; slot < 2; ++slot)
                rows.push_back(&GetAddition(row->getPropertyDataByLevel(level, slot)));
        }
    return CalcAdditions(rows);
}

// The ship's bonuses alone, without the role's. A negative level falls back to the ship's present
// one.
AdditionCount AdditionManager::CalcCountShipByLevel(int level) const {
    std::vector<const AdditionItem*> rows;
    addShipRows(rows, level);
    return CalcAdditions(rows);
}

AdditionCount AdditionManager::CalcAdditionCount() const {
    // Role, ship and backpack count here; VIP and weapon are left out.
    const AdditionCount c = CalcCount(false, true, false, false, true);
    SorvikLog::Log("CalcAdditionCount--  fishCostCoinValue :", c.fishCostCoinValue,
                   " bulletSpeeds:  ", c.bulletSpeeds, " bulletNumbers: ", c.bulletNumbers,
                   " bulletAngles: ", c.bulletAngles, "  bulletType: ", c.bulletType,
                   " bulletEffect:   ", c.bulletEffect, "  bulletInterval: ", c.bulletInterval,
                   " bulletCrazy:  ", c.bulletCrazy);
    return c;
}

// Returns a copy of the skill at `level` with the bonuses applied, or null for id −1 or an unknown
// skill.
std::shared_ptr<SkillV2> AdditionManager::CalcSKillAddition(int skillId, int level) const {
    if (skillId == -1) return nullptr;
    std::shared_ptr<SkillV2> shared = SkillConfigManager::getSkill(skillId);
    if (!shared) return nullptr;
    // Done before the clone, so the copy starts from the values of this level. It works on the
    // shared skill, which stays at this level after the call.
    shared->initByLevel(level);
    // The bonuses go onto the copy. Applied to the shared skill they would pile up with every
    // call.
    std::shared_ptr<SkillV2> skill = shared->Clone();
    const AdditionCount c = standard();
    SkillAdditionTotals totals;
    totals.skillCDTimeRateValue = c.skillCDTimeRateValue;
    totals.skillCDTimeNumicValue = c.skillCDTimeNumicValue;
    totals.skillDurationTimeRateValue = c.skillDurationTimeRateValue;
    totals.skillDurationTimeNumicValue = c.skillDurationTimeNumicValue;
    totals.listSkillSpecial = c.listSkillSpecial;
    // Read before `add_count` changes them, for the log below.
    const float cd = skill->cdTime();
    const float duration = skill->duration();
    skill->add_count(totals);
    SorvikLog::Log("技能__", skillId, "__CD时间由 ", cd, " 加成到 ", skill->cdTime(), "  技能__", skillId,
                   "__持续时间由 ", duration, " 加成到 ", skill->duration());
    return skill;
}

// Multiplies the coins by the current role's own coin bonus, looked up directly in its bonus list
// and not in the summed total. The second block is tried only when the first gives 0, so the two
// never combine. A value of 1.5 turns 100 coins into 150; with no role or no value the coins come
// back unchanged.
float AdditionManager::getCoinMultiple(float coin) const {
    std::shared_ptr<RoleAttr> role = RoleManager::instance().curRoleAttr();
    if (!role) return coin;
    const int level = role->Iitem().Level();
    const std::vector<int>& rows = role->propertyInfos;
    const int n = static_cast<int>(rows.size());
    // Levels count from 1 and the list from 0. The test covers both ends, since a level of 0 would
    // read entry −1.
    if (level - 1 >= 0 && level - 1 < n) {
        if (const float value = GetAddition(rows[static_cast<size_t>(level - 1)]).coinAddValue(); value != 0)
            return value * coin;
    }
    // The same level in the second block, with five levels to a block: level 3 reads entry 2 above
    // and entry 7 here.
    if (level + 4 >= 0 && level + 4 < n) {
        if (const float value = GetAddition(rows[static_cast<size_t>(level + 4)]).coinAddValue(); value != 0)
            return value * coin;
    }
    return coin;
}

// ---------------------------------------------------------------- results

float AdditionManager::CalcScoreResult(float score) const {
    const AdditionCount c = standard();
    // The percentage scales the score and the fixed amount is added after, unscaled: 1000 with 20%
    // and 50 gives 1.2 × 1000 + 50 = 1250.
    return c.scoreAddNumicValue + (c.scoreAddRateValue + 1) * score;
}

float AdditionManager::CalcCoinResult(float value) const {
    const AdditionCount c = standard();
    // The fixed part does not depend on the input, so even 0 coins come out as
    // `coinAddNumicValue`.
    const float result = (c.coinAddRateValue + 1) * value + c.coinAddNumicValue;
    SorvikLog::Log("金币加成---[", value, "--", result, "]__", c.coinAddRateValue, "__", c.coinAddNumicValue);
    return result;
}

float AdditionManager::CalcRewardResult(float reward) const {
    const AdditionCount c = standard();
    const float result = (c.rewardRateValue + 1) * reward + c.rewardNumicValue;
    SorvikLog::Log("奖品加成: ", reward, "------", result);
    return result;
}

// The fixed part alone, for use without a base reward. The rate method below gives the other part
// as a fraction, 0.2 for 20%.
float AdditionManager::CalcRewardNumicResult() const { return standard().rewardNumicValue; }

float AdditionManager::CalcRewardRateResulet() const { return standard().rewardRateValue; }

// Only fixed amounts count; a percentage in the lottery text has no effect on this result.
float AdditionManager::CalcLettryFreeResult() const { return standard().letteryNumicValue; }

int AdditionManager::CalcDropResult(int value) const {
    const AdditionCount c = standard();
    // The fraction is cut off after both parts are applied: 3 drops with 25% make 3.75 and return
    // 3. `CalcDropAddResult` uses the same formula and keeps the 3.75.
    const int result = truncated((c.dropAddRateValue + 1) * static_cast<float>(value) + c.dropAddNumicValue);
    SorvikLog::Log("掉落加成: ", value, "-------", result);
    return result;
}

float AdditionManager::CalcDropPrababityResult(float value) const {
    // `value` is in percent, so the summed fraction is turned back into points and added, not
    // multiplied: 20 with a 5% bonus gives 25, not 21. Fixed amounts are not used here.
    const float result = value + 100 * standard().dropProbalityAddRateValue;
    SorvikLog::Log("关卡掉落概率加成:", value, " ---- ", result);
    return result;
}

int AdditionManager::CalcLuckyResult() const {
    const int lucky = standard().luckyAdd;
    SorvikLog::Log("幸运值加成: ", lucky);
    return lucky;
}

float AdditionManager::CalcPropCDTimeResult(float value) const {
    const AdditionCount c = standard();
    // Bonuses shorten the cooldown, so both parts are subtracted: 10 with 20% and 1 gives 0.8 × 10
    // − 1 = 7.
    const float result = (1 - c.cdTimeRateValue) * value - c.cdTimeNumicValue;
    SorvikLog::Log("道具CD时间由 ", value, " 加成到 ", result);
    // Large bonuses can push the result below zero, and it is held at 0. The log line above shows
    // the figure before that.
    return std::max(0.0f, result);
}

// Counts whole revivals: the fixed amounts are summed first and the fraction is cut from the sum.
int AdditionManager::CalcResurrection() const { return truncated(standard().resurrectionNumicValue); }

float AdditionManager::CalcPrivilegeResult() const { return standard().privilegeNumicValue; }

int AdditionManager::CalcAttack() const {
    const AdditionCount c = standard();
    // There is no base value to pass in: the fixed amounts are the base and the percentage scales
    // them. 40 with 25% gives 50, while a percentage without any fixed amount gives 0.
    const int result = truncated(c.attackNumicValue * (c.attackRateValue + 1));
    SorvikLog::Log("攻击加成: ", result);
    return result;
}

int AdditionManager::CalcAttackDistance() const {
    const AdditionCount c = standard();
    // As for attack, the rate works on the summed amounts and the result is cut to a whole number.
    const int result = truncated(c.attackDistanceNumicValue * (c.attackDistanceRateValue + 1));
    SorvikLog::Log("攻击距离加成: ", result);
    return result;
}

int AdditionManager::CalcAttackSpeed() const {
    const AdditionCount c = standard();
    const int result = truncated(c.attackSpeedNumciValue * (c.attackSpeedRateValue + 1));
    SorvikLog::Log("攻击速度加成: ", result);
    return result;
}

float AdditionManager::CalcCritAddResult() const {
    // A fraction, not percent: rows of 10% and 5% give 0.15.
    const float crit = standard().critAddRateValue;
    SorvikLog::Log("暴击加成: ", crit);
    return crit;
}

float AdditionManager::CalcPropTimeResult(float value) const {
    const AdditionCount c = standard();
    // Bonuses lengthen the time here, the opposite of the cooldown above, and no lower limit is
    // needed because parsed bonuses are positive.
    const float result = (c.propTimeRateValue + 1) * value + c.propTimeNumicValue;
    SorvikLog::Log("道具持续时间由 ", value, " 加成到 ", result);
    return result;
}

float AdditionManager::CalcDropAddResult(float value) const {
    const AdditionCount c = standard();
    const float result = (c.dropAddRateValue + 1) * value + c.dropAddNumicValue;
    SorvikLog::Log("关卡掉落物品由 ", value, " 加成到 ", result);
    return result;
}

float AdditionManager::CalcHitPropbality() const {
    // The fraction from percentages only; fixed amounts in the hit text are summed but not
    // returned here.
    const float hit = standard().hitAddRateValue;
    SorvikLog::Log("命中基础概率: ", hit);
    return hit;
}

bool AdditionManager::CalcAutoShoot() const {
    const bool autoShoot = standard().autoShoot;
    SorvikLog::Log("自动射击: ", autoShoot);
    return autoShoot;
}

float AdditionManager::GetBossHurtAddionResult(float value) const {
    const AdditionCount c = standard();
    // Damage of 200 with 10% and 30 gives 30 + 1.1 × 200 = 250.
    return c.bossHurtNumicValue + (c.bossHurtRateValue + 1) * value;
}
