#include "ui/hud/run_scene_interface.h"

#include "engine/data/type.h"
#include "foundation/values/game_data_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/hud/game_run_ui.h"

void RunSceneInterface::describe(Type<RunSceneInterface>& type) {
    type.field("root", &RunSceneInterface::root);
    type.field("lives", &RunSceneInterface::lives);
    type.field("gameMode", &RunSceneInterface::gameMode);
    type.order(-100);  // before the run's loaders ask for the panel manager
}
RIPPLE_TYPE(RunSceneInterface);

void RunSceneInterface::onCreated() {
    if (UIManager::instance || !root) return;
    root.instantiate().keepAcrossLoads();
    broughtOwn_ = true;
    brought_ = UIManager::instance;
}

bool RunSceneInterface::broughtInterface() { return brought_ && brought_ == UIManager::instance; }

void RunSceneInterface::onStart() {
    if (!broughtOwn_) return;
    // Without a run entry before it, the run plays its scene's own mode: an
    // adventure, as the hub's would be, or the fishing run.
    if (GameDataManager::getVali(G_DataType::Game_Mode) == 0)
        GameDataManager::setVal(G_DataType::Game_Mode, gameMode);
    if (GameDataManager::getVali(G_DataType::Health_Max) == 0)
        GameDataManager::setVal(G_DataType::Health_Max, lives);
    GameRunUI::Show();
}
