/*
 * Shows toasts from a pool that grows on demand: ShowTip reuses the first inactive label in
 * `tipLabelList`, and makeLabel adds another only when every listed one is active. Nothing here
 * hides a label after its toast; it becomes free again by being deactivated elsewhere.
 */
#include "ui/framework/tips/game_tip_manager.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "ui/framework/tips/game_tip_label.h"

void GameTipManager::describe(Type<GameTipManager>& type) {
    type.field("tipLabel", &GameTipManager::tipLabel).required();
    type.method("ShowTip", &GameTipManager::ShowTip);
}
RIPPLE_TYPE(GameTipManager);

void GameTipManager::onCreated() {
    Instance = this;
    // Every session shows toasts: its first label is made with the manager, hidden, so that the
    // first toast leaves nothing behind that was not there before it.
    if (tipLabel) {
        SceneObject& copy = makeLabel();
        copy.setActive(false);
    }
}

void GameTipManager::onDestroyed() {
    // A newer manager may already have taken `Instance`, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void GameTipManager::ShowTip(const std::string& tip) {
    // Labels destroyed meanwhile leave empty references, which the loop below would dereference
    // unchecked.
    std::erase_if(tipLabelList, [](const Ref<GameTipLabel>& l) { return !l; });
    for (const Ref<GameTipLabel>& ref : tipLabelList) {
        GameTipLabel* label = ref.get();
        if (label->object().activeSelf()) continue;
        label->object().setActive(true);
        label->Init(tip);
        return;
    }
    SceneObject& copy = makeLabel();
    copy.setActive(true);
    copy.getComponent<GameTipLabel>()->Init(tip);
}

SceneObject& GameTipManager::makeLabel() {
    SceneObject& copy = tipLabel.instantiate(&object());
    copy.setLocalPosition(glm::vec3(0));
    copy.setLocalRotation(glm::quat(1, 0, 0, 0));
    copy.setLocalScale(glm::vec3(1));
    GameTipLabel* label = copy.getComponent<GameTipLabel>();
    if (!label) label = &copy.addComponent<GameTipLabel>();
    tipLabelList.emplace_back(label);
    return copy;
}
