/*
 * Hands out timed rewards from groups of table rows, keeping for each group a stored position in
 * its cycle and the moment its entry may be collected. getDateTimeByVersion settles that moment:
 * it accepts the stored one, converts it or starts a fresh wait, and isReady builds on the result.
 * collect checks readiness, pays the items and calls AddRewardTimeItemByVersion, which saves the
 * next position and wait before it runs the listeners. A reload rebuilds only the table in memory;
 * positions and moments stay in the settings.
 */
#include "ui/shop/offers/reward_time_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/online_clock.h"
#include "foundation/values/player_utils.h"
#include "meta/time_manager.h"

void RewardTimeItem::describe(Type<RewardTimeItem>& type) {
    type.field("version", &RewardTimeItem::version);
    type.field("time", &RewardTimeItem::time);
    type.field("stringReward", &RewardTimeItem::stringReward);
}
RIPPLE_TYPE(RewardTimeItem);

// Parsed on the first call and cached, so a bad part is logged once per loaded row. "2_500#1_500"
// gives 500 of item 2 and 500 of item 1.
const std::vector<Item>& RewardTimeItem::rewardItems() const {
    if (_rewardItems) return *_rewardItems;
    _rewardItems.emplace();
    if (stringReward.empty()) return *_rewardItems;
    for (std::string_view part : text::split(stringReward, '#')) {
        auto numbers = text::parseInts(part, '_');
        if (!numbers || numbers->size() != 2) {
            Log::w(fmt::format("RewardTimeAttr {}: reward '{}' is not 'id_count'; left out", version, part));
            continue;
        }
        _rewardItems->push_back(ItemManager::CloneItem((*numbers)[0], (*numbers)[1]));
    }
    return *_rewardItems;
}

namespace {

std::string positionKey(int version) {
    return std::string(RewardTimeManager::kPositionKey) + std::to_string(version);
}
std::string readyKey(int version) {
    return std::string(RewardTimeManager::kReadyTimeKey) + std::to_string(version);
}

int64_t onlineNow() { return static_cast<int64_t>(std::floor(OnlineClock::now())); }

void saveTimeByKey(const std::string& key, int64_t moment) {
    PlayerUtils::Save(key, TimeManager::dateTimeText(moment));
}

}  // namespace

RewardTimeManager& RewardTimeManager::instance() {
    static RewardTimeManager manager;
    // The second static runs init exactly once, after the manager is constructed. The reload
    // callback comes back through instance(), so it must not run before this first load has
    // finished.
    static const bool loaded = (manager.init(), true);
    (void)loaded;
    return manager;
}

void RewardTimeManager::init() {
    // Entry pointers handed out earlier become invalid here. Listeners are not called on a reload.
    m_dictRewardTime.clear();
    std::vector<RewardTimeItem> rows;
    FileUtil::loadConfig(c_path, rows, [](const std::string& path) { instance().OnCfgResult(path); });
    if (rows.empty()) Log::w("RewardTimeAttr: no rows; no timed reward is offered");
    for (RewardTimeItem& row : rows) {
        if (row.time < 0) {
            Log::w(fmt::format("RewardTimeAttr {}: wait {} is negative; read as 0", row.version, row.time));
            row.time = 0;
        }
        m_dictRewardTime[row.version].push_back(std::move(row));
    }
}

void RewardTimeManager::OnCfgResult(const std::string& path) {
    if (path == c_path) init();
}

void RewardTimeManager::initDebug() { SorvikLog::Log("RewardTimeSystem: initSuccess"); }

int RewardTimeManager::positionOf(int version, size_t groupSize) const {
    const int stored = PlayerUtils::GetInt(positionKey(version), 0);
    // The group must not be empty, which callers check first. In a group of 3, a stored 5 gives 2
    // and a stored -1 also gives 2.
    const int n = static_cast<int>(groupSize);
    // A table update may have shortened the group since the position was stored.
    return ((stored % n) + n) % n;
}

const RewardTimeItem* RewardTimeManager::getRewardTimeItemByVersion(int version) const {
    auto group = m_dictRewardTime.find(version);
    if (group == m_dictRewardTime.end() || group->second.empty()) return nullptr;
    return &group->second[static_cast<size_t>(positionOf(version, group->second.size()))];
}

int64_t RewardTimeManager::getDateTimeByVersion(int version) const {
    const RewardTimeItem* entry = getRewardTimeItemByVersion(version);
    // An unknown group has a wait of 0, so being ready does not prove that a group exists; collect
    // looks up the entry first.
    const int64_t wait = entry ? entry->time : 0;
    const int64_t now = TimeManager::NowTime();
    const std::string key = readyKey(version);
    const std::string stored = PlayerUtils::GetString(key, "");
    // Never further off than the entry's wait: a calendar set back (or a moment from another
    // device) does not lengthen it, and nothing is paid for the moved calendar.
    if (auto moment = TimeManager::parseDateTime(stored); moment && *moment <= now + wait) return *moment;
    // The full wait applies when nothing usable is stored. For an online-clock value with a wait
    // of 60, 30 s left stays 30, 500 is cut to 60 and a passed moment gives 0.
    int64_t ready = now + wait;
    // A save of an earlier version holds the online clock's moment: what was left of its wait carries on.
    if (auto online = text::parseInt64(stored))
        ready = now + std::clamp<int64_t>(*online - onlineNow(), 0, wait);
    // Without this save each read would start the wait afresh and the moment would never come.
    saveTimeByKey(key, ready);
    return ready;
}

bool RewardTimeManager::isReady(int version) const {
    return TimeManager::NowTime() >= getDateTimeByVersion(version);
}

void RewardTimeManager::AddRewardTimeItemByVersion(int version) {
    auto group = m_dictRewardTime.find(version);
    if (group == m_dictRewardTime.end() || group->second.empty()) return;
    const size_t n = group->second.size();
    const int next = (positionOf(version, n) + 1) % static_cast<int>(n);
    PlayerUtils::Save(positionKey(version), next);
    // The wait is that of the entry moved to, not of the one just collected. Both values are saved
    // before the listeners run, as they read them back.
    saveTimeByKey(readyKey(version), TimeManager::NowTime() + group->second[static_cast<size_t>(next)].time);
    // Copied: a listener may remove itself.
    std::map<int, Listener> listeners = m_callback;
    for (auto& [id, listener] : listeners)
        if (listener) listener();
}

std::vector<Item> RewardTimeManager::collect(int version, std::string* tip) {
    const RewardTimeItem* entry = getRewardTimeItemByVersion(version);
    if (!entry) return {};
    if (!isReady(version)) {
        if (tip) *tip = "时间未到,暂时无法领取!";
        return {};
    }
    // Copied, so the returned list does not depend on the table's storage.
    std::vector<Item> paid = entry->rewardItems();
    std::string message = "恭喜您获得:";
    for (const Item& item : paid) {
        if (ItemManager::instance) ItemManager::instance->AddItem(item.itemId, item.Count());
        message += fmt::format("{}X{}\n", item.name, item.Count());
    }
    if (tip) *tip = message;
    AddRewardTimeItemByVersion(version);
    return paid;
}

int RewardTimeManager::addListener(Listener callback) {
    // Ids start at 1 and are not reused, so a listener id of 0 matches no entry.
    const int id = nextListener_++;
    m_callback[id] = std::move(callback);
    return id;
}

void RewardTimeManager::removeListener(int id) { m_callback.erase(id); }
