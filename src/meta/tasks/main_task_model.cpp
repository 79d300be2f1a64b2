/*
 * Registers the fields of a task row and turns its two packed texts, the reward and the goal, into
 * usable numbers.
 */
#include "meta/tasks/main_task_model.h"

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"

void MainTaskModel::describe(Type<MainTaskModel>& type) {
    type.field("taskId", &MainTaskModel::taskId);
    type.field("taskType", &MainTaskModel::taskType);
    type.field("taskGameModel", &MainTaskModel::taskGameModel);
    type.field("taskTargetValue", &MainTaskModel::taskTargetValue);
    type.field("taskTitle", &MainTaskModel::taskTitle);
    type.field("taskDescript", &MainTaskModel::taskDescript);
    type.field("taskIconSpriteName", &MainTaskModel::taskIconSpriteName);
    type.field("taskRewardStr", &MainTaskModel::taskRewardStr);
    type.field("taskCanTotal", &MainTaskModel::taskCanTotal);
    type.field("taskProgressValue", &MainTaskModel::taskProgressValue);
    type.field("taskGroup", &MainTaskModel::taskGroup);
}
RIPPLE_TYPE(MainTaskModel);

void MainTaskModel::Init() {
    // "2_500" clones item 2 with count 500. The default "-" is not empty, so it passes this check
    // and yields id 0 and count 0.
    if (taskRewardStr.empty()) return;
    std::vector<std::string_view> parts = text::split(taskRewardStr, '_');
    auto part = [&](size_t i) { return i < parts.size() ? text::parseInt(parts[i]).value_or(0) : 0; };
    item = ItemManager::CloneItem(part(0), part(1));
}

int MainTaskModel::TaskTargetValue() const {
    // "3_20" gives 20. Without an underscore the whole text is the goal, so "15" gives 15.
    const size_t cut = taskTargetValue.find('_');
    const std::string_view goal = cut == std::string::npos
                                      ? std::string_view(taskTargetValue)
                                      : std::string_view(taskTargetValue).substr(cut + 1);
    return text::parseInt(goal).value_or(0);
}
