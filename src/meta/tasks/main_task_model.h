// One task: a row of any of the four task tables (main, daily, achievement,
// endless). Progress, completion and claim live in the settings store, keyed
// by group and id; the row holds the copy in use.
#pragma once

#include <string>

#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"

class MainTaskModel {
public:
    static void describe(Type<MainTaskModel>& type);

    static constexpr int kMainGroup = 1;
    static constexpr int kDailyGroup = 2;
    static constexpr int kAchievementGroup = 3;

    int taskId = 0;         ///< unique in its table; part of the stored keys
    int taskType = 0;       ///< a `TaskType`
    int taskGameModel = 0;  ///< a `GameModelTask`; 0 takes reports of any mode
    /// The goal: a count; "KEY_COUNT" for props used, moves and props taken;
    /// "FORM_VALUE" for a level-mode game start; an id for a given pet, role or mount.
    std::string taskTargetValue = "0";
    std::string taskTitle = "-";
    std::string taskDescript = "-";
    std::string taskIconSpriteName = "-";
    std::string taskRewardStr = "-";  ///< "ITEM_COUNT"
    int taskCanTotal = 0;  ///< 1: progress adds up across runs; else a run start resets an open task
    int taskProgressValue = 0;
    int taskGroup = 0;  ///< 1 main, 2 daily, 3 achievement; set by the loader
    bool isComplete = false;
    bool isGotAward = false;

    /// Builds the reward item from `taskRewardStr` (a part that does not read counts 0).
    void Init();
    const Item& getItem() const { return item; }
    /// The goal shown: the number after the first "_", else the whole text; 0 when none reads.
    int TaskTargetValue() const;

private:
    Item item;
};
