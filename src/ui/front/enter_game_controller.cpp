/*
 * Shows the tunnel with the current role's figure and, when the tunnel's end event fires, fills in
 * the values of a level run and enters the level. SetEnterGame hands EnterGame to the event
 * receiver, so control comes back here through CallEnterEnd. The run's values travel through
 * ModelLevelManager and GameDataManager and are written before the level-mode interface is asked
 * to load. Hide undoes the showing, at creation and again after a level load.
 */
#include "ui/front/enter_game_controller.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_manager.h"
#include "meta/roles/role_manager.h"
#include "meta/tasks/task_manager.h"
#include "meta/tasks/task_types.h"
#include "ui/collection/role_stage/ui_role_animator.h"
#include "ui/collection/role_stage/ui_role_model.h"
#include "ui/front/data_controller.h"
#include "ui/front/enter_game_event.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/load_game_scene_ui.h"
#include "ui/home/scene_data_manager.h"

void EnterGameController::describe(Type<EnterGameController>& type) {
    type.field("guanDaoObj", &EnterGameController::guanDaoObj).required();
    type.field("cameraObj", &EnterGameController::cameraObj);
    type.field("roleModel", &EnterGameController::roleModel).required();
    type.field("enterGameEvent", &EnterGameController::enterGameEvent).required();
    type.method("EnterGame", &EnterGameController::EnterGame);
}
RIPPLE_TYPE(EnterGameController);

void EnterGameController::onCreated() {
    Instance = this;
    // An object with a parent is not marked here; it lives and goes with that parent.
    if (!object().parent()) object().keepAcrossLoads();
    Hide();
}

void EnterGameController::onDestroyed() {
    // Another controller may have taken the slot since, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void EnterGameController::Hide() {
    for (const Ref<SceneObject>& part : {guanDaoObj, cameraObj})
        if (SceneObject* shown = part.get()) shown->setActive(false);
    if (UIRoleModel* role = roleModel.get()) {
        // The model is destroyed, not just hidden, so SetEnterGame has to build it again.
        role->DestroyModel();
        role->object().setActive(false);
    }
}

void EnterGameController::SetEnterGame() {
    for (const Ref<SceneObject>& part : {guanDaoObj, cameraObj})
        if (SceneObject* shown = part.get()) shown->setActive(true);
    if (UIRoleModel* role = roleModel.get()) {
        role->object().setActive(true);
        role->RefreshModel(RoleManager::instance().curRoleID());
        role->RefreshAnima(AniState::KaiChang, 0);
    }
    if (EnterGameEvent* tunnel = enterGameEvent.get()) tunnel->SetEnterEndAC([this] { EnterGame(); });
}

void EnterGameController::EnterGame() {
    ModelLevelManager* levels = ModelLevelManager::instance();
    if (levels) {
        // Level 1 is chosen before the manager is asked for its level message; without a home
        // manager the scene index is 0.
        levels->setCurLevelID(kHubLevel);
        SceneDataManager* homes = SceneDataManager::Instance.get();
        levels->setSceneID(homes ? homes->CurSceneIndex() : 0);
    }
    GameDataManager::setVal(G_DataType::Score_Add_Rate, DataController::ScoreAddRate());
    if (SceneDataManager* homes = SceneDataManager::Instance.get())
        GameDataManager::SetUnlockSceneIds(homes->GetUnlockSceneIDIndex());
    if (levels) message = levels->getLevelShowMessage();
    // The id comes from the message just fetched; message is stale without a level manager, hence
    // the constant.
    GameDataManager::setVal(G_DataType::Game_Level, levels ? message.id : kHubLevel);
    ModelLevelInterface* levelMode = ModelLevelUIController::ModelLevelImpl();
    if (levelMode) levelMode->clearFishData();
    GameDataManager::setVal(G_DataType::Game_Mode, kAdventureMode);
    // The level-mode interface marks the loading panel's pool state and loads the level scene.
    if (levelMode) levelMode->EnterModelLevel();
    if (TaskManager* tasks = TaskManager::instance.get())
        tasks->onTaskProgress(TaskType::开始游戏, 1, kAdventureMode);
    if (DataController* root = DataController::instance.get()) root->ReliveNum = 0;
}
