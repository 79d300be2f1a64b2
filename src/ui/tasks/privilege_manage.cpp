/*
 * Turns two config tables into keyed maps, one of reward pools and one of lucky rewards, and keeps
 * the player's award and lucky position in `PlayerUtils`. On a load, the raw strings of a row are
 * parsed by its `init` before the row goes into its map, so lookups hand out rows with their lists
 * filled. Both loads pass a callback that runs the load again through the singleton. Pools are
 * there only after `Initialize`, while the lucky table loads when its manager is built. The stored
 * values are read afresh on each call, with 0 for a key that was never saved.
 */
#include "ui/tasks/privilege_manage.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"

// Only the two raw columns are described; the lists are derived from `infostring` by `init`.
void PrivilegeItem::describe(Type<PrivilegeItem>& type) {
    type.field("ID", &PrivilegeItem::ID);
    type.field("infostring", &PrivilegeItem::infostring);
}
RIPPLE_TYPE(PrivilegeItem);

// "5_2_100_40_0#7_1_0_60_100" gives species 5, 7, counts 2, 1, free weights 100, 0, coin 40, 60
// and diamond 0, 100. A part that is absent or does not parse adds nothing, so one index means the
// same entry in all five lists only when every entry is complete.
void PrivilegeItem::init() {
    if (infostring.empty()) return;
    for (std::string_view entry : text::split(infostring, '#')) {
        std::vector<std::string_view> parts = text::split(entry, '_');
        auto number = [&](size_t i) { return i < parts.size() ? text::parseInt(parts[i]) : std::nullopt; };
        auto weight = [&](size_t i) { return i < parts.size() ? text::parseFloat(parts[i]) : std::nullopt; };
        if (auto kind = number(0)) m_itemSpecies.push_back(*kind);
        if (auto count = number(1)) m_itemNumbers.push_back(*count);
        if (auto free = weight(2)) m_itemProbabilityForFree.push_back(*free);
        if (auto coin = weight(3)) m_itemProbabilityForCoin.push_back(*coin);
        if (auto diamond = weight(4)) m_itemProbabilityForDiamond.push_back(*diamond);
    }
    const std::pair<const std::vector<float>*, const char*> draws[] = {
        {&m_itemProbabilityForFree, "_免费奖励物品概率和为 == "},
        {&m_itemProbabilityForCoin, "_金币奖励物品概率和为 == "},
        {&m_itemProbabilityForDiamond, "_钻石奖励物品概率和为 == "}};
    // The comparison is exact: whole-number weights add up without rounding, while fractions can
    // land just beside 100. A draw without weights is logged as well, with a sum of 0.
    for (auto [weights, label] : draws) {
        float sum = 0;
        for (float w : *weights) sum += w;
        if (weights->empty() || sum != 100.0f)
            SorvikLog::Error(fmt::format("ID=={}{}{}——————请修正", ID, label, sum));
    }
}

PrivilegeManage& PrivilegeManage::instance() {
    static PrivilegeManage manager;
    return manager;
}

void PrivilegeManage::Initialize() {
    std::vector<PrivilegeItem> rows;
    FileUtil::loadConfig(c_privilege_attrs_filename, rows,
                         [](const std::string& name) { instance().OnCfgUpdateResult(name); });
    if (rows.empty()) Log::w("privilegeattrs: no rows; there are no privilege pools");
    // A later pool of one id replaces the earlier, as a reload replaces all.
    m_dicPrivilege.clear();
    // Parsing comes before storing, since the map's rows are what `getPrivilegeItem` returns.
    for (PrivilegeItem& row : rows) {
        row.init();
        m_dicPrivilege.set(row.ID, row);
    }
}

void PrivilegeManage::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_privilege_attrs_filename) Initialize();
}

// Do not keep the pointer across a reload: `Initialize` clears the map.
const PrivilegeItem* PrivilegeManage::getPrivilegeItem(int id) const { return m_dicPrivilege.find(id); }

Privilege PrivilegeManage::getPrivilegeAward() {
    Privilege award;
    award.coinNumber = PlayerUtils::GetInt("privilege_coin", 0);
    award.diamondNumber = PlayerUtils::GetInt("privilege_diamond", 0);
    award.collectNumber = PlayerUtils::GetInt("privilege_collection", 0);
    award.magnetNum = PlayerUtils::GetInt("privilege_magnet", 0);
    award.shildNum = PlayerUtils::GetInt("privilege_shildNum", 0);
    award.doubleCoinNum = PlayerUtils::GetInt("privilege_doubleCoinNum", 0);
    return award;
}

// Replaces the whole award. Saving one with only `coinNumber` = 50 sets the other five values to
// 0, so to change a single value read the award first. The keys must stay the same as in
// `getPrivilegeAward`.
void PrivilegeManage::setPrivilegeAward(const Privilege& pri) {
    PlayerUtils::Save("privilege_coin", pri.coinNumber);
    PlayerUtils::Save("privilege_diamond", pri.diamondNumber);
    PlayerUtils::Save("privilege_collection", pri.collectNumber);
    PlayerUtils::Save("privilege_magnet", pri.magnetNum);
    PlayerUtils::Save("privilege_shildNum", pri.shildNum);
    PlayerUtils::Save("privilege_doubleCoinNum", pri.doubleCoinNum);
}

// The stored award is read, not used up: with 50 coins stored, two calls add 100.
void PrivilegeManage::UsePrivilege() {
    const Privilege award = getPrivilegeAward();
    GameDataManager::addVal(G_DataType::Coin_Collection, award.coinNumber);
    GameDataManager::addVal(G_DataType::Diamond_Collectdion, award.diamondNumber);
    GameDataManager::addVal(G_DataType::Collect_Item, award.collectNumber);
}

// ---------------------------------------------------------------- lucky rewards

void LuckyReward::describe(Type<LuckyReward>& type) {
    type.field("ID", &LuckyReward::ID);
    type.field("reward", &LuckyReward::reward);
}
RIPPLE_TYPE(LuckyReward);

void LuckyReward::init() {
    // Cleared first so that parsing again does not double the items.
    listItem.clear();
    if (reward.empty()) return;
    for (std::string_view entry : text::split(reward, '#')) {
        auto parts = text::parseInts(entry, ',');
        // Further numbers are ignored here: "1,100,5" yields item 1 with count 100, though the
        // content check accepts exactly two.
        if (!parts || parts->size() < 2) {
            Log::w(fmt::format("LuckyAtts: reward {}: '{}' is not ITEM,COUNT; left out", ID, entry));
            continue;
        }
        listItem.push_back(ItemManager::CloneItem((*parts)[0], (*parts)[1]));
    }
}

LuckyMananger& LuckyMananger::instance() {
    static LuckyMananger manager;
    return manager;
}

// The map is emptied before the table is read, so a load without rows leaves no rewards and
// lookups return null.
void LuckyMananger::LoadConfig() {
    m_dictLucky.clear();
    std::vector<LuckyReward> rows;
    FileUtil::loadConfig(c_fileNameLuck, rows, [](const std::string&) { instance().LoadConfig(); });
    if (rows.empty()) Log::w("LuckyAtts: no rows; the result shows no lucky bar");
    for (LuckyReward& row : rows) {
        row.init();
        m_dictLucky.set(row.ID, row);
    }
}

// `setNextLuckReward` adds 1 without wrapping. With rows 0 to 4, the step after 4 stores 5, and
// the current reward is null from then on.
const LuckyReward* LuckyMananger::getLuckyRewardByID(int id) const { return m_dictLucky.find(id); }

int LuckyMananger::m_curRewardID() const { return PlayerUtils::GetInt(kCurrentKey, 0); }

void LuckyMananger::setCurRewardID(int id) { PlayerUtils::Save(kCurrentKey, id); }
