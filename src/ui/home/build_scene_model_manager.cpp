#include "ui/home/build_scene_model_manager.h"

#include "engine/animation/tween.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/collection/role_stage/role_anima_event.h"
#include "ui/collection/role_stage/ui_role_animator.h"
#include "ui/home/scene_build_panel.h"
#include "ui/home/scene_data_manager.h"
#include "ui/teach/teach_manager.h"
#include "ui/teach/teach_panel.h"

void BuildItemUI::describe(Type<BuildItemUI>& type) {
    type.field("buildItem", &BuildItemUI::buildItem);
    type.field("shadeObj", &BuildItemUI::shadeObj);
    type.field("roleModelPos", &BuildItemUI::roleModelPos);
}
RIPPLE_TYPE(BuildItemUI);

void BuildRoomUI::describe(Type<BuildRoomUI>& type) {
    type.field("buildInfoList", &BuildRoomUI::buildInfoList);
}
RIPPLE_TYPE(BuildRoomUI);

void RoomInfo::describe(Type<RoomInfo>& type) {
    type.field("sceneID", &RoomInfo::sceneID);
    type.field("roomShow", &RoomInfo::roomShow);
    type.field("buildShowList", &RoomInfo::buildShowList);
}
RIPPLE_TYPE(RoomInfo);

void BuildRoomUI::Refresh(int buildIndex) {
    for (size_t n = 0; n < buildInfoList.size(); ++n) {
        const BuildItemUI& item = buildInfoList[n];
        const int state = itemState(static_cast<int>(n), buildIndex);
        if (SceneObject* o = item.buildItem.get()) o->setActive(state != 0);
        if (SceneObject* o = item.shadeObj.get()) o->setActive(state == 0);
    }
}

void RoomInfo::RefreshModel(const SceneAttr* attr) {
    if (!attr) return;
    const size_t groups = std::min(attr->sceneBuildList.size(), buildShowList.size());
    for (size_t g = 0; g < groups; ++g) buildShowList[g].Refresh(attr->sceneBuildList[g].buildIndex);
}

void BuildSceneModelManager::describe(Type<BuildSceneModelManager>& type) {
    type.field("myCamera", &BuildSceneModelManager::myCamera);
    type.field("roleModel", &BuildSceneModelManager::roleModel);
    type.field("roomInfoList", &BuildSceneModelManager::roomInfoList);
    type.field("buildMoveBackTime", &BuildSceneModelManager::buildMoveBackTime);
    type.field("buildOffestPos", &BuildSceneModelManager::buildOffestPos);
}
RIPPLE_TYPE(BuildSceneModelManager);

void BuildSceneModelManager::onCreated() {
    Instance = this;
    if (UIRoleAnimator* role = roleModel.get()) {
        initRolePos = role->object().localPosition();
        initRoleAngles = role->object().localEulerAngles();
    }
}

void BuildSceneModelManager::onDestroyed() {
    if (Instance == this) Instance = nullptr;
}

RoomInfo* BuildSceneModelManager::GetRoomInfo(int sceneId) {
    for (RoomInfo& room : roomInfoList)
        if (room.sceneID == sceneId) return &room;
    return roomInfoList.empty() ? nullptr : &roomInfoList.front();
}

void BuildSceneModelManager::Hide() {
    if (SceneObject* camera = myCamera.get()) camera->setActive(false);
    for (RoomInfo& room : roomInfoList)
        if (SceneObject* o = room.roomShow.get()) o->setActive(false);
}

void BuildSceneModelManager::refreshRooms() {
    SceneDataManager* homes = SceneDataManager::Instance.get();
    for (RoomInfo& room : roomInfoList) {
        // A room shows when it is the current home or next to it.
        const bool near = std::abs(room.sceneID - curRoomSceneId) <= 1;
        if (SceneObject* o = room.roomShow.get()) o->setActive(near);
        if (near && homes) room.RefreshModel(homes->GetScreenAttr(room.sceneID));
    }
}

void BuildSceneModelManager::SetShowScene(int sceneId) {
    if (SceneObject* camera = myCamera.get()) camera->setActive(true);
    curRoomSceneId = sceneId;
    beBuildingRoomAni = false;
    if (UIRoleAnimator* role = roleModel.get()) {
        role->object().setLocalPosition(initRolePos);
        role->object().setLocalEulerAngles(initRoleAngles);
    }
    refreshRooms();
}

void BuildSceneModelManager::RefreshAnima(AniState ani, int type) {
    if (UIRoleAnimator* role = roleModel.get()) role->RefreshAnima(ani, type);
}

void BuildSceneModelManager::SetSceneBuildRoom(int sceneId, int buildIndex, int buildItemIndex) {
    beBuildingRoomAni = true;
    itemShown = false;
    curRoomSceneId = sceneId;
    buildGroup = buildIndex;
    buildItem = buildItemIndex;
    UIRoleAnimator* role = roleModel.get();
    RoleAnimaEvent* events =
        role ? role->object().getComponentInChildren<RoleAnimaEvent>(Inactive::Include) : nullptr;
    if (!role || !events) {
        // Nothing can play the build: report both steps now, or the screen would wait for ever.
        OnBuildState(0);
        OnBuildState(1);
        return;
    }
    if (RoomInfo* room = GetRoomInfo(sceneId);
        room && buildIndex >= 0 && buildIndex < static_cast<int>(room->buildShowList.size())) {
        const auto& items = room->buildShowList[static_cast<size_t>(buildIndex)].buildInfoList;
        if (buildItemIndex >= 0 && buildItemIndex < static_cast<int>(items.size())) {
            const BuildItemUI& item = items[static_cast<size_t>(buildItemIndex)];
            if (SceneObject* point = item.roleModelPos.get()) {
                role->object().setPosition(point->position());
                role->object().setLocalEulerAngles(point->localEulerAngles());
            } else if (SceneObject* thing = item.buildItem.get()) {
                role->object().setPosition(thing->position() + buildOffestPos);
                role->object().setLocalEulerAngles(glm::vec3(0));
            }
        }
    }
    Ref<BuildSceneModelManager> self = this;
    events->SetBuildAniEvent([self](int state) {
        if (self) self->OnBuildState(state);
    });
    role->SetShowChuiZi(true);
    role->RefreshAnima(AniState::Build, 0);
}

void BuildSceneModelManager::OnBuildState(int state) {
    if (!beBuildingRoomAni) return;  // a looping clip reports again after the build
    UIRoleAnimator* role = roleModel.get();
    if (state == 1 && !itemShown) OnBuildState(0);  // the end always follows the item's appearance
    if (state == 0) {
        if (itemShown) return;
        itemShown = true;
        refreshRooms();
        if (role) {
            Ref<SceneObject> figure = &role->object();
            tween::moveLocal(figure, initRolePos, buildMoveBackTime);
            tween::rotateLocal(figure, initRoleAngles, buildMoveBackTime);
            role->SetShowChuiZi(false);
        }
        if (SceneBuildPanel* panel = SceneBuildPanel::Instance.get()) panel->SetScoreAddChange(glm::vec3(0));
        return;
    }
    if (state != 1) return;
    beBuildingRoomAni = false;
    if (role) {
        if (RoleAnimaEvent* events = role->object().getComponentInChildren<RoleAnimaEvent>(Inactive::Include))
            events->SetBuildAniEvent(nullptr);
        role->RefreshAnima(AniState::Idle, 0);
    }
    if (!TeachManager::isOver(TeachType::建造成功分数加倍))
        TeachPanel::Show(TeachType::建造成功分数加倍, nullptr, nullptr);
}
