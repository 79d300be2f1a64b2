// Task cards: a chain of cards, each asking for three item counts and paying
// a reward once all three are met; after the last card the chain starts
// again. Table "taskCardAttrs" (card `ID`s 0 … N − 1, three tasks each).
//
// Stored through `PlayerUtils` (scrambled): "task_cur_order" the current
// card, "task_cards_data_progress_0" … "_2" its progress. Nothing records
// progress yet: taking a reward sets it back to 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"

/// One card: `taskStrs` "LABEL_ITEM_COUNT#…", `rewardStrs` "ITEM_COUNT#…".
struct TaskCardsItem {
    static void describe(Type<TaskCardsItem>& type);

    int ID = 1;
    std::string taskStrs;
    std::string rewardStrs;

    // Filled by `init`; a number that does not read is left out of its list.
    std::vector<std::string> m_taskInfoList;
    std::vector<int> m_taskItemIDList;
    std::vector<int> m_taskNumberList;
    std::vector<int> m_rewardItemIDList;
    std::vector<int> m_rewardNumberList;

    void init();
};

/// An item id with a count (progress or requirement).
struct TaskCardsData {
    int itemID = -1;
    int itemNumber = 0;
};

class TaskCardsManager {
public:
    static constexpr std::string_view c_task_cards_attrs = "taskCardAttrs";
    static constexpr int kTasksPerCard = 3;

    static TaskCardsManager& intance();

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);

    int m_curTask() const;
    void setCurTask(int order);
    /// The next card; after the last, the first (order 0).
    void AddTaskID();
    /// Null for an id without a card.
    const TaskCardsItem* getTaskCards(int id) const;
    const TaskCardsItem* currentCard() const { return getTaskCards(m_curTask()); }
    int cardCount() const { return static_cast<int>(m_taskCardsManager.size()); }

    /// For each of the three tasks: the current card's item and the stored progress.
    std::vector<TaskCardsData> getCompleteTaskCardsProgressList() const;
    void saveCopmleteTaskCardsProgressList(const std::vector<TaskCardsData>& result);
    void resetCompleteTaskCardProgressList();
    bool getCompleteTaskCardsWithItemID(int id) const;
    /// Position of the first entry of `list` with `itemID`; −1 when none.
    static int getCompleteTaskCardsWithItemID(int itemID, const std::vector<TaskCardsData>& list);
    /// Item −1 with the count the current card asks of `itemID` (0 when it asks none).
    TaskCardsData getCurrentTaskCardsWithID(int itemID) const;
    static void initTaskCardsData(TaskCardsData& tcd);
    static void saveTaskCardsData(const TaskCardsData& tcd);
    static void getTaskCardsData(TaskCardsData& tcd);

private:
    TaskCardsManager() = default;
    OrderedMap<int, TaskCardsItem> m_taskCardsManager;
};
