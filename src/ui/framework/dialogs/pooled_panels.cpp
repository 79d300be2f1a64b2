#include "ui/framework/dialogs/pooled_panels.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

#include "meta/game_helper.h"
#include "ui/framework/panels/ui_manager.h"

void pooled_panels::show(const std::string& name, int depth) {
    if (UIManager* manager = UIManager::instance.get()) GameHelper::ShowPanelPoor(*manager, name, depth);
}

void pooled_panels::hide(const std::string& name, bool destroy) {
    if (UIManager* manager = UIManager::instance.get()) GameHelper::HidePanelPoor(*manager, name, destroy);
}

int pooled_panels::topDepth() {
    UIManager* manager = UIManager::instance.get();
    return manager ? manager->GetTopPanelZ() : 0;
}

void pooled_panels::showAbove(const std::string& name, int extra) {
    constexpr int kAbove = 600;  // a model in a panel stands up to some 400 in front of its depth
    // Above every panel shown, not only the last: a model stage opened earlier may stand higher.
    int highest = 0;
    if (UIManager* manager = UIManager::instance.get())
        for (int i = 0; SceneObject* panel = manager->GetTopPanel(i); ++i)
            if (panel->name() != name)
                highest = std::max(highest, static_cast<int>(std::abs(panel->localPosition().z)));
    show(name, highest + kAbove + extra);
}
