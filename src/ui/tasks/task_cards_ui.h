// The task-card panel: the current card's three tasks, each stamped once its
// progress reaches its count, and the reward button once all three are.
// Taking the reward pays the card's coins (other reward items are not paid),
// moves the chain on and clears the progress. Pooled panel "TaskCardsUI".
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/tasks/task_cards_manager.h"

template <class T>
class Type;

class TaskCardsUI : public Component {
public:
    static void describe(Type<TaskCardsUI>& type);

    static constexpr const char* c_name = "TaskCardsUI";
    static inline Ref<TaskCardsUI> instance;

    /// One per task of a card, each with a child "Spritestamp".
    std::vector<Ref<SceneObject>> m_objectTaskItems;
    std::vector<Ref<SceneObject>> m_objectReward;
    Ref<SceneObject> m_buttonGetReward;

    static void Show();
    void refresh();
    void refreshTaskProgress();
    void refreshTask() {}
    void refreshReward() {}
    void onClickGotReward();
    void onClickClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    Routine close();

    int m_task = 0;
    const TaskCardsItem* m_taskItem = nullptr;
    std::vector<TaskCardsData> m_taskProgressList;
};
