/*
 * Hands out the money prizes of a run row by row from loaded tables, and picks the item rewards
 * offered for that money. Loading goes through one template that turns a list of rows into a map
 * by ID, and an update callback comes back to the same loaders by table name. The two prize
 * requests share a row cursor, so a request for one kind also moves the other kind on.
 * `Initialize` has to run before the first request, since the maps start empty. Package and
 * balloon progress is worked out from item counts and saved flags.
 */
#include "meta/pay/calls_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"

void CallsItem::describe(Type<CallsItem>& type) {
    type.field("ID", &CallsItem::ID);
    type.field("minInterval", &CallsItem::minInterval);
    type.field("maxInterval", &CallsItem::maxInterval);
    type.field("price", &CallsItem::price);
}
RIPPLE_TYPE(CallsItem);

void RedPaperDistance::describe(Type<RedPaperDistance>& type) {
    type.field("ID", &RedPaperDistance::ID);
    type.field("minInterval", &RedPaperDistance::minInterval);
    type.field("maxInterval", &RedPaperDistance::maxInterval);
    type.field("price", &RedPaperDistance::price);
}
RIPPLE_TYPE(RedPaperDistance);

void RedPaperItem::describe(Type<RedPaperItem>& type) {
    type.field("ID", &RedPaperItem::ID);
    type.field("rewardID", &RedPaperItem::rewardID);
    type.field("rewardNumber", &RedPaperItem::rewardNumber);
    type.field("goal", &RedPaperItem::goal);
    type.field("payID", &RedPaperItem::payID);
}
RIPPLE_TYPE(RedPaperItem);

namespace {

/// Element 1 of the run's money: what is already scheduled.
int scheduledMoney() { return GameDataManager::getVali(G_DataType::红包, 1); }

// Zero stands both for an item not held and for an item manager that does not exist yet, so the
// ownership tests below simply fail in either case.
int countOf(int id) {
    ItemManager* items = ItemManager::instance.get();
    return items && items->find(id) ? items->GetItem(id).Count() : 0;
}

// Loads a table and replaces the whole map with it. Pointers into the old rows, such as the one
// `getRedPerReward` returns, do not outlive this. The row type needs an `ID` field.
template <class Row>
void fill(std::string_view name, std::map<int, Row>& into) {
    std::vector<Row> rows;
    FileUtil::loadConfig(name, rows,
                         [](const std::string& cfg) { CallsManager::instance().OnCfgUpdateResult(cfg); });
    if (rows.empty()) Log::w(fmt::format("{}: no rows; no such prize", name));
    // Cleared even when nothing was loaded, so an empty table also removes the rows of the one
    // before.
    into.clear();
    for (Row& row : rows) {
        if (!into.emplace(row.ID, row).second)
            Log::w(fmt::format("{}: ID {} twice; the first row counts", name, row.ID));
    }
}

// Draws from the minimum up to, but not including, the maximum: 5 and 8 give 5, 6 or 7. Equal or
// reversed bounds give the minimum, so the random call never gets an empty range.
template <class Row>
int drawInterval(const Row& row) {
    return row.maxInterval > row.minInterval ? Random::range(row.minInterval, row.maxInterval)
                                             : row.minInterval;
}

}  // namespace

CallsManager& CallsManager::instance() {
    static CallsManager manager;
    return manager;
}

void CallsManager::Initialize() {
    loadCalls();
    loadRedPaper();
    loadRedPaperDistance();
}

void CallsManager::loadCalls() { fill(c_calls_attrs_name, m_dicCallsItems); }
void CallsManager::loadRedPaper() { fill(c_redPaper_attrs_name, m_dicRedPaperItems); }
void CallsManager::loadRedPaperDistance() { fill(c_redPaperDistance_attrs_name, m_dicRedPaperDistance); }

// A name that matches none of the three tables changes nothing. The cursor is not reset, so a run
// under way goes on from its position in the new rows.
void CallsManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_calls_attrs_name) loadCalls();
    if (cfgName == c_redPaper_attrs_name) loadRedPaper();
    if (cfgName == c_redPaperDistance_attrs_name) loadRedPaperDistance();
}

// The IDs must run from 1 to the number of rows without gaps, because the row count serves as the
// last key. With IDs 1, 2 and 4 the count is 3, so key 3 finds nothing and row 4 is not reached.
template <class Row>
const Row* CallsManager::nextRow(const std::map<int, Row>& rows, bool bl, std::string_view table) {
    const int n = static_cast<int>(rows.size());
    // An empty table leaves the cursor alone: the other kind shares it.
    if (n == 0) {
        Log::w(fmt::format("{}: no rows; no prize", table));
        return nullptr;
    }
    if (bl) m_accessID = 1;
    // A shorter table repeats its last row; only the key is clamped to it.
    const int key = std::clamp(m_accessID, 1, n);
    // With three rows the keys go 1, 2, 3, 3. The cursor moves before the lookup and before the
    // callers check the money, so a refused prize still uses up its turn.
    m_accessID = std::min(key + 1, n);
    auto row = rows.find(key);
    if (row == rows.end()) {
        Log::w(fmt::format("{}: no row {}; no prize", table, key));
        return nullptr;
    }
    return &row->second;
}

std::string CallsManager::getCallsInterValWithClear(bool bl) {
    const CallsItem* row = nextRow(m_dicCallsItems, bl, c_calls_attrs_name);
    if (!row) return std::string(kNone);
    const int interval = drawInterval(*row);
    // A total of exactly 99 is allowed: with 95 scheduled, a price of 4 passes and a price of 5
    // answers "-1,0". The total is only read here; the price is not added to it.
    if (scheduledMoney() + row->price > kMaxRunMoney) return std::string(kNone);
    return fmt::format("{},{}", interval, row->price);
}

std::string CallsManager::getRedIntervalWithClear(bool bl) {
    const RedPaperDistance* row = nextRow(m_dicRedPaperDistance, bl, c_redPaperDistance_attrs_name);
    if (!row) return std::string(kNone);
    SorvikLog::Log("getRedIntervalWithClear:0:", GameDataManager::getVali(G_DataType::红包, 0),
                   " 1: ", scheduledMoney(), " price: ", row->price);
    if (scheduledMoney() + row->price > kMaxRunMoney) return std::string(kNone);
    return fmt::format("{},{}", drawInterval(*row), row->price);
}

std::vector<RedPaperItem> CallsManager::getRandomRedPaperReward(int, int& count) const {
    std::vector<RedPaperItem> candidates;
    ItemManager* items = ItemManager::instance.get();
    for (const auto& [id, row] : m_dicRedPaperItems) {
        const Item* item = items ? items->find(row.rewardID) : nullptr;
        const bool collectible = item && (item->tag == "role" || item->tag == "rider" || item->tag == "pet" ||
                                          item->tag == "equipment");
        // Only the four collectible tags are left out once owned; other items may be offered
        // again. A reward the item manager does not know counts as not collectible and stays in.
        if (collectible && countOf(row.rewardID) >= 1) continue;
        candidates.push_back(row);
    }
    count = static_cast<int>(candidates.size());
    // Drops random entries until three remain. Erasing, rather than picking, keeps the survivors
    // in ID order.
    while (candidates.size() > 3)
        candidates.erase(candidates.begin() + Random::range(0, static_cast<int>(candidates.size())));
    return candidates;
}

// Goes by ID, not by the size of the goal, and the comparison is strict: with goals 10, 20 and 30
// in that order, a price of 20 gives the row with 30.
const RedPaperItem* CallsManager::getRedPerReward(int price) const {
    for (const auto& [id, row] : m_dicRedPaperItems)
        if (row.goal > price) return &row;
    return nullptr;
}

bool CallsManager::isZXJPackage() const {
    return countOf(103) >= 1 && countOf(930) >= 1 && countOf(853) >= 1;
}

bool CallsManager::isXAPackage() const { return countOf(100) >= 1; }

// Reader and writer both build their key here. A change to the text would make flags already saved
// under the old key unreadable.
std::string CallsManager::bollonKey(int i) {
    std::string key = "ballonPackageUI" + std::to_string(i);
    if (i == 1) {
        // The long date of the day, so the flag lasts one local day.
        const CalendarTime now = Time::calendar();
        key += fmt::format("{}年{}月{}日", now.year, now.month, now.day);
    }
    return key;
}

// Only the value 1 counts as done; a flag that was never saved reads as 0.
bool CallsManager::getBollonProgress(int i) const { return PlayerUtils::GetInt(bollonKey(i), 0) == 1; }

void CallsManager::setBollonProgress(int i, int data) { PlayerUtils::Save(bollonKey(i), data); }

// Flag 1 is kept per day, so a full result turns false again the next day until that flag is set
// once more.
bool CallsManager::getAllBollonProgress() const {
    return getBollonProgress(0) && getBollonProgress(1) && isZXJPackage() && isXAPackage() && isLXEPackage();
}
