/*
 * Parses the task cards into lists and keeps the player's place in the chain, along with the
 * progress on the current card. The cards live in a map filled by `Initialize`, while order and
 * progress go straight to and from `PlayerUtils`, so no copy of them is held here. Progress is
 * stored by task position, and the item it belongs to is looked up in the current card. Moving to
 * another card therefore has to go with a reset of the progress, which `AddTaskID` does not do
 * itself.
 */
#include "ui/tasks/task_cards_manager.h"

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"

void TaskCardsItem::describe(Type<TaskCardsItem>& type) {
    type.field("ID", &TaskCardsItem::ID);
    type.field("taskStrs", &TaskCardsItem::taskStrs);
    type.field("rewardStrs", &TaskCardsItem::rewardStrs);
}
RIPPLE_TYPE(TaskCardsItem);

namespace {

constexpr std::string_view kOrderKey = "task_cur_order";
constexpr std::string_view kItemKey = "taskcardsData_itemid";
constexpr std::string_view kNumberKey = "taskcardsData_itemNumber";

std::string progressKey(int i) { return "task_cards_data_progress_" + std::to_string(i); }

// Text that is not an integer adds nothing, which leaves the list shorter instead of putting a 0
// in it.
void appendIfInt(std::vector<int>& list, std::string_view part) {
    if (auto value = text::parseInt(text::trim(part))) list.push_back(*value);
}

}  // namespace

// "A_2_100#B_5_3" gives labels A, B, items 2, 5 and counts 100, 3; the rewards "2_50" give item 2
// and count 50. An index links the lists only if every number parsed.
void TaskCardsItem::init() {
    // Emptied first so that a second call does not append to the results of the first.
    m_taskInfoList.clear();
    m_taskItemIDList.clear();
    m_taskNumberList.clear();
    m_rewardItemIDList.clear();
    m_rewardNumberList.clear();
    if (!taskStrs.empty()) {
        for (std::string_view entry : text::split(taskStrs, '#')) {
            std::vector<std::string_view> parts = text::split(entry, '_');
            // The label is kept even if the numbers after it are missing, so this list can be
            // longer than the other two.
            m_taskInfoList.emplace_back(parts[0]);
            if (parts.size() > 1) appendIfInt(m_taskItemIDList, parts[1]);
            if (parts.size() > 2) appendIfInt(m_taskNumberList, parts[2]);
        }
    }
    if (!rewardStrs.empty()) {
        for (std::string_view entry : text::split(rewardStrs, '#')) {
            std::vector<std::string_view> parts = text::split(entry, '_');
            appendIfInt(m_rewardItemIDList, parts[0]);
            if (parts.size() > 1) appendIfInt(m_rewardNumberList, parts[1]);
        }
    }
}

TaskCardsManager& TaskCardsManager::intance() {
    static TaskCardsManager manager;
    return manager;
}

void TaskCardsManager::Initialize() {
    std::vector<TaskCardsItem> rows;
    FileUtil::loadConfig(c_task_cards_attrs, rows,
                         [](const std::string& name) { intance().OnCfgUpdateResult(name); });
    for (TaskCardsItem& row : rows) {
        row.init();
        m_taskCardsManager.set(row.ID, row);  // a later card of one id replaces the earlier
    }
}

void TaskCardsManager::OnCfgUpdateResult(const std::string& cfgName) {
    if (cfgName == c_task_cards_attrs) Initialize();
}

int TaskCardsManager::m_curTask() const { return PlayerUtils::GetInt(kOrderKey, 0); }

void TaskCardsManager::setCurTask(int order) { PlayerUtils::Save(kOrderKey, order); }

// With 5 cards, order 3 goes to 4, and 4 goes to 0 because 5 is not below the count. The wrap goes
// by the number of cards, not by their ids, so it relies on ids running from 0 without gaps.
// Without cards the order becomes 0.
void TaskCardsManager::AddTaskID() {
    const int next = m_curTask() + 1;
    setCurTask(next >= cardCount() ? 0 : next);
}

const TaskCardsItem* TaskCardsManager::getTaskCards(int id) const { return m_taskCardsManager.find(id); }

// The list has three entries even without a current card; an entry without a task keeps item −1
// but still carries the stored number.
std::vector<TaskCardsData> TaskCardsManager::getCompleteTaskCardsProgressList() const {
    const TaskCardsItem* card = currentCard();
    std::vector<TaskCardsData> list;
    for (int i = 0; i < kTasksPerCard; ++i) {
        TaskCardsData data;
        if (card && i < static_cast<int>(card->m_taskItemIDList.size()))
            data.itemID = card->m_taskItemIDList[static_cast<size_t>(i)];
        data.itemNumber = PlayerUtils::GetInt(progressKey(i), 0);
        list.push_back(data);
    }
    return list;
}

// Only the counts are written, under their position; the item ids come from the card when read
// back. A list shorter than three leaves the later positions as they were.
void TaskCardsManager::saveCopmleteTaskCardsProgressList(const std::vector<TaskCardsData>& result) {
    for (size_t i = 0; i < result.size(); ++i)
        PlayerUtils::Save(progressKey(static_cast<int>(i)), result[i].itemNumber);
}

// Without this, the counts gathered for one card would be taken as progress on the next.
void TaskCardsManager::resetCompleteTaskCardProgressList() {
    for (int i = 0; i < kTasksPerCard; ++i) PlayerUtils::Save(progressKey(i), 0);
}

// Tells whether the current card asks for the item. The static overload of the same name returns a
// position instead, where 0 is a hit and −1 a miss, so its result must not be used as a bool.
bool TaskCardsManager::getCompleteTaskCardsWithItemID(int id) const {
    const TaskCardsItem* card = currentCard();
    if (!card) return false;
    for (int item : card->m_taskItemIDList)
        if (item == id) return true;
    return false;
}

int TaskCardsManager::getCompleteTaskCardsWithItemID(int itemID, const std::vector<TaskCardsData>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].itemID == itemID) return static_cast<int>(i);
    return -1;
}

// For a card with items 2, 5, 1 and counts 100, 3, 1, asking for 5 gives count 3. The first match
// wins if an item appears twice.
TaskCardsData TaskCardsManager::getCurrentTaskCardsWithID(int itemID) const {
    TaskCardsData data;
    const TaskCardsItem* card = currentCard();
    if (!card) return data;
    for (size_t i = 0; i < card->m_taskItemIDList.size(); ++i) {
        if (card->m_taskItemIDList[i] != itemID) continue;
        if (i < card->m_taskNumberList.size()) data.itemNumber = card->m_taskNumberList[i];
        break;
    }
    return data;
}

void TaskCardsManager::initTaskCardsData(TaskCardsData& tcd) {
    tcd.itemID = -1;
    tcd.itemNumber = 0;
}

// This single pair has its own two keys, apart from the progress of the card.
void TaskCardsManager::saveTaskCardsData(const TaskCardsData& tcd) {
    PlayerUtils::Save(kItemKey, tcd.itemID);
    PlayerUtils::Save(kNumberKey, tcd.itemNumber);
}

// When nothing was saved, the result equals that of `initTaskCardsData`.
void TaskCardsManager::getTaskCardsData(TaskCardsData& tcd) {
    tcd.itemID = PlayerUtils::GetInt(kItemKey, -1);
    tcd.itemNumber = PlayerUtils::GetInt(kNumberKey, 0);
}
