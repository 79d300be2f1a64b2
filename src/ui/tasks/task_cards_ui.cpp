/*
 * Shows the current task card and pays it out. `Show` opens the panel and then has `refresh` copy
 * the order, card and progress from `TaskCardsManager`; the stamps and the reward button are set
 * from that copy. Taking the reward pays from the copied card and then moves the manager's stored
 * state on, which the panel shows only after another `refresh`.
 */
#include "ui/tasks/task_cards_ui.h"

#include "engine/core/routine.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"

void TaskCardsUI::describe(Type<TaskCardsUI>& type) {
    type.field("m_objectTaskItems", &TaskCardsUI::m_objectTaskItems);
    type.field("m_objectReward", &TaskCardsUI::m_objectReward);
    type.field("m_buttonGetReward", &TaskCardsUI::m_buttonGetReward);
    type.method("onClickGotReward", &TaskCardsUI::onClickGotReward);
    type.method("onClickClose", &TaskCardsUI::onClickClose);
}
RIPPLE_TYPE(TaskCardsUI);

namespace {
constexpr int kCoin = 2;
}  // namespace

void TaskCardsUI::onCreated() { instance = this; }

// Clears the reference only if it still points here, so a newer panel stays registered.
void TaskCardsUI::onDestroyed() {
    if (instance == this) instance = nullptr;
}

// The panel is pooled and may still show an earlier card, so it is refreshed on each opening. This
// comes after the opening call because `instance` is set in `onCreated`.
void TaskCardsUI::Show() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, c_name, 0);
    if (TaskCardsUI* panel = instance.get()) panel->refresh();
}

void TaskCardsUI::refresh() {
    TaskCardsManager& cards = TaskCardsManager::intance();
    m_taskProgressList = cards.getCompleteTaskCardsProgressList();
    m_task = cards.m_curTask();
    m_taskItem = cards.getTaskCards(m_task);
    refreshTaskProgress();
}

void TaskCardsUI::refreshTaskProgress() {
    // Without a card the button stays hidden, although the loop below finds nothing unmet.
    bool allMet = m_taskItem != nullptr;
    const std::vector<int> none;
    const std::vector<int>& required = m_taskItem ? m_taskItem->m_taskNumberList : none;
    for (size_t i = 0; i < required.size(); ++i) {
        const int progress = i < m_taskProgressList.size() ? m_taskProgressList[i].itemNumber : 0;
        const bool met = progress >= required[i];
        // Counted before rows without an object are skipped, so a task that has no row can still
        // hold back the reward.
        allMet = allMet && met;
        if (i >= m_objectTaskItems.size()) continue;
        if (SceneObject* row = m_objectTaskItems[i].get())
            if (SceneObject* stamp = row->findChild("Spritestamp")) stamp->setActive(met);
    }
    if (SceneObject* button = m_buttonGetReward.get()) button->setActive(allMet);
}

// Relies on `refreshTaskProgress` showing the button only when all counts are met; they are not
// compared again here.
void TaskCardsUI::onClickGotReward() {
    start(close(), "close");
    if (m_taskItem) {
        // An item without a matching count, or the reverse, is not paid.
        const size_t rewards =
            std::min(m_taskItem->m_rewardItemIDList.size(), m_taskItem->m_rewardNumberList.size());
        for (size_t i = 0; i < rewards; ++i)
            if (m_taskItem->m_rewardItemIDList[i] == kCoin && ItemManager::instance)
                ItemManager::instance->AddItem(kCoin, m_taskItem->m_rewardNumberList[i]);
    }
    TaskCardsManager& cards = TaskCardsManager::intance();
    cards.AddTaskID();
    cards.resetCompleteTaskCardProgressList();
}

void TaskCardsUI::onClickClose() { start(close(), "close"); }

Routine TaskCardsUI::close() {
    // The one-frame wait lets the click handler finish paying and saving before the panel is
    // hidden.
    co_await nextFrame();
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, c_name, false);
}
