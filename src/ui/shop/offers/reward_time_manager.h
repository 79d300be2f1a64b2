// Free rewards that come back on a timer. Table "RewardTimeAttr" holds groups
// (`version`), each a cycle of entries with a wait and items. A group's
// current position ("RwardTimeItem_" + version) and the moment its entry may
// be collected ("reward_timeItemButton" + version: seconds of the online
// clock, so setting the calendar neither brings it nearer nor puts it off;
// older saves hold "Y-M-D h:m:s") are kept scrambled in the settings. Collecting pays the entry, moves the
// group on (after the last back to the first) and starts the next wait.
//
// Made and loaded on first use of `instance()`; reloaded in place when an
// update replaces the table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"

struct RewardTimeItem {
    static void describe(Type<RewardTimeItem>& type);

    int version = 0;
    int time = 60;  ///< s to wait
    std::string stringReward = "2_500#1_500";

    /// `stringReward` as items; an entry that does not parse is logged and left out.
    const std::vector<Item>& rewardItems() const;

private:
    mutable std::optional<std::vector<Item>> _rewardItems;
};

class RewardTimeManager {
public:
    static constexpr std::string_view c_path = "RewardTimeAttr";
    static constexpr std::string_view kPositionKey = "RwardTimeItem_";
    static constexpr std::string_view kReadyTimeKey = "reward_timeItemButton";

    static RewardTimeManager& instance();

    void init();
    void OnCfgResult(const std::string& path);
    static void initDebug();

    /// The group's current entry; null for a group the table lacks.
    const RewardTimeItem* getRewardTimeItemByVersion(int version) const;
    /// The local calendar moment at which the current entry may be collected; the first read
    /// stores now + the entry's wait, and a stored moment further off than that counts as it.
    int64_t getDateTimeByVersion(int version) const;
    bool isReady(int version) const;
    /// Moves the group to its next entry and starts its wait; listeners run.
    void AddRewardTimeItemByVersion(int version);
    /// Pays the group's current entry when it is ready and moves the group on.
    /// The items paid; nothing before the ready time (`tip` says why).
    std::vector<Item> collect(int version, std::string* tip);

    using Listener = std::function<void()>;
    int addListener(Listener callback);
    void removeListener(int id);

    const std::map<int, std::vector<RewardTimeItem>>& groups() const { return m_dictRewardTime; }

private:
    RewardTimeManager() = default;
    /// The stored position, within the group.
    int positionOf(int version, size_t groupSize) const;

    std::map<int, std::vector<RewardTimeItem>> m_dictRewardTime;
    std::map<int, Listener> m_callback;
    int nextListener_ = 1;
};
