/*
 * Shows the rooms around the current home and switches the role and the room camera between
 * standing, moving and building. SetShowScene and UpdateSelectSceneRoom choose the current room,
 * then refreshRooms decides which rooms are visible and which doors open. beMoveAni and
 * beBuildingRoomAni hold the mode: SetRoleMove and DoCameraMove do nothing during a build,
 * onUpdate moves the role, and onLateUpdate lets the camera follow. A build starts in
 * SetSceneBuildRoom and runs through OnBuildState, first with 0 and then with 1, whether the
 * reports come from the role's clip, from the branch for a role without a figure, or from
 * finishBuild.
 */
#include "ui/home/build_scene_model_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "ui/collection/role_stage/ui_role_animator.h"
#include "ui/collection/role_stage/ui_role_model.h"
#include "ui/front/data_controller.h"
#include "ui/home/room_door_model.h"
#include "ui/home/scene_build_panel.h"
#include "ui/home/scene_data_manager.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/teach/teach_manager.h"
#include "ui/teach/teach_panel.h"

namespace {
constexpr float kNearestStart = 10000;  ///< units: farther rooms are never nearest
constexpr float kArrived = 0.1f;        ///< units in x from the view centre
constexpr float kTurnRate = 180;        ///< easing factor per second of the role's turn back
/// Seconds a build may take at most: the builder's clip reports its end at 1.46 s;
/// a clip cut short by another (the role told to idle or walk) never reports.
constexpr float kBuildLongest = 3;
}  // namespace

void RoomInfo::describe(Type<RoomInfo>& type) {
    type.field("sceneID", &RoomInfo::sceneID);
    type.field("roomShow", &RoomInfo::roomShow);
    type.field("buildRoomModel", &RoomInfo::buildRoomModel);
    type.field("leftDoor", &RoomInfo::leftDoor);
    type.field("rightDoor", &RoomInfo::rightDoor);
}
RIPPLE_TYPE(RoomInfo);

void RoomInfo::RefreshModel(const SceneAttr* attr) {
    if (BuildRoomModel* model = buildRoomModel.get()) model->RefreshModel(attr);
}

// The build model's own place wins over roomShow's; a record with neither counts as standing at
// the origin, so callers need no null check.
glm::vec3 RoomInfo::position() const {
    if (const BuildRoomModel* model = buildRoomModel.get()) return model->object().position();
    if (const SceneObject* room = roomShow.get()) return room->position();
    return glm::vec3(0);
}

void BuildSceneModelManager::describe(Type<BuildSceneModelManager>& type) {
    type.field("myCamera", &BuildSceneModelManager::myCamera);
    type.field("roleModel", &BuildSceneModelManager::roleModel);
    type.field("roomInfoList", &BuildSceneModelManager::roomInfoList);
    type.field("doorColliders", &BuildSceneModelManager::doorColliders);
    type.field("roleMoveSpeed", &BuildSceneModelManager::roleMoveSpeed);
    type.field("beCameraMove", &BuildSceneModelManager::beCameraMove);
    type.field("cameraFollowSpeed", &BuildSceneModelManager::cameraFollowSpeed);
    type.field("cameraOffestByRoleV3", &BuildSceneModelManager::cameraOffestByRoleV3);
    type.field("cameraOffestBuildByRoleV3", &BuildSceneModelManager::cameraOffestBuildByRoleV3);
    type.field("beCameraMoveSelf", &BuildSceneModelManager::beCameraMoveSelf);
    type.field("cameraLimitWidth", &BuildSceneModelManager::cameraLimitWidth);
    type.field("roleByCameraDistanceZ", &BuildSceneModelManager::roleByCameraDistanceZ);
    type.field("cameraMoveSpeed", &BuildSceneModelManager::cameraMoveSpeed);
    type.field("cameraOffestByRoom", &BuildSceneModelManager::cameraOffestByRoom);
    type.field("buildMoveBackTime", &BuildSceneModelManager::buildMoveBackTime);
    type.field("buildOffestPos", &BuildSceneModelManager::buildOffestPos);
    type.method("Hide", &BuildSceneModelManager::Hide);
    type.method("SetShowScene", &BuildSceneModelManager::SetShowScene);
    type.method("RefreshModel", &BuildSceneModelManager::RefreshModel);
    type.method("HideRoleModel", &BuildSceneModelManager::HideRoleModel);
    type.method("RoleModelMoveEnd", &BuildSceneModelManager::RoleModelMoveEnd);
    type.method("UpdateSelectSceneRoom", &BuildSceneModelManager::UpdateSelectSceneRoom);
}
RIPPLE_TYPE(BuildSceneModelManager);

// Measures the scene as it was laid out. The role's offset is taken from the first room and later
// added to whichever room is current: a first room at x 0 with the role at x 1 puts the role at x
// 21 in a room at x 20. The camera's local angles are kept because a build may turn the camera,
// and OnBuildState turns it back to them.
void BuildSceneModelManager::onCreated() {
    Instance = this;
    const glm::vec3 room0 = roomInfoList.empty() ? glm::vec3(0) : roomInfoList.front().position();
    if (UIRoleModel* role = roleModel.get()) initRoleOffestPosToRoom = role->object().position() - room0;
    if (Camera* camera = myCamera.get()) {
        initCameraPos = camera->object().localPosition();
        initCameraAngle = camera->object().localEulerAngles();
    }
    Hide();
}

void BuildSceneModelManager::onDestroyed() {
    // A newer manager may already have taken Instance, and that one must stay.
    if (Instance == this) Instance = nullptr;
}

// Null both without a role and with a role whose figure is not loaded. The stand can exist without
// a figure, so code that needs something to animate or follow tests this instead of roleModel.
SceneObject* BuildSceneModelManager::figure() const {
    const UIRoleModel* role = roleModel.get();
    return role ? role->m_model.get() : nullptr;
}

// The result points into roomInfoList, so it must not be kept across a change to that list. If two
// rooms share an id, the earlier one is returned.
RoomInfo* BuildSceneModelManager::GetRoomInfo(int sceneId) {
    for (RoomInfo& room : roomInfoList)
        if (room.sceneID == sceneId) return &room;
    return roomInfoList.empty() ? nullptr : &roomInfoList.front();
}

void BuildSceneModelManager::Hide() {
    // Must come first: ending a build projects the item through the room camera and puts the role
    // to Idle, so both are still needed here. The finishBuild inside HideRoleModel then finds no
    // build and returns at once.
    finishBuild("the rooms hidden");
    if (Camera* camera = myCamera.get()) camera->object().setActive(false);
    HideRoleModel();
    for (RoomInfo& room : roomInfoList)
        if (SceneObject* o = room.roomShow.get()) o->setActive(false);
    beMoveAni = false;
    if (SceneObject* doors = doorColliders.get()) doors->setActive(false);
}

void BuildSceneModelManager::HideRoleModel() {
    // Ends the build while the role still has its figure, so that the callback is cleared and Idle
    // is set before the model is destroyed.
    finishBuild("the builder taken away");
    if (UIRoleModel* role = roleModel.get()) role->DestroyModel();
}

void BuildSceneModelManager::RefreshModel(int roleId) {
    finishBuild("the builder changed");
    if (UIRoleModel* role = roleModel.get()) role->RefreshModel(roleId);
}

void BuildSceneModelManager::RefreshAnima(AniState ani, int type) {
    if (UIRoleModel* role = roleModel.get()) role->RefreshAnima(ani, type);
}

// Brings visibility, room contents and doors in line with curRoomSceneId, so it has to run after
// each change of that id.
void BuildSceneModelManager::refreshRooms() {
    SceneDataManager* homes = SceneDataManager::Instance.get();
    for (RoomInfo& room : roomInfoList) {
        // A room shows when it is the current home or next to it.
        const bool near = std::abs(room.sceneID - curRoomSceneId) <= 1;
        // With home 2 current, rooms 1, 2 and 3 are on and room 4 is off. Hidden rooms are not
        // refreshed; they catch up when they come near.
        if (SceneObject* o = room.roomShow.get()) o->setActive(near);
        if (near && homes) room.RefreshModel(homes->GetScreenAttr(room.sceneID));
    }
    RoomInfo* current = curRoomInfo();
    if (!current) return;
    const auto owned = [&](int id) { return homes && homes->CheckHasScreen(id); };
    // Doors are set after the rooms are switched on, because a door that becomes enabled asks for
    // its closed state and would undo an earlier opening. Without a SceneDataManager no home
    // counts as owned, and both doors shut.
    if (RoomDoorModel* door = current->rightDoor.get()) door->SetCanOpen(owned(curRoomSceneId + 1));
    if (RoomDoorModel* door = current->leftDoor.get()) door->SetCanOpen(owned(curRoomSceneId - 1));
}

void BuildSceneModelManager::SetShowScene(int sceneId) {
    // Comes before curRoomSceneId changes, since the end of a build refreshes the room that id
    // names.
    finishBuild("a room shown anew");
    // The camera has to be active before GetCameraPos is asked below, which returns zero for a
    // camera that is off.
    if (Camera* camera = myCamera.get()) camera->object().setActive(true);
    curRoomSceneId = sceneId;
    RoomInfo* room = curRoomInfo();
    SceneDataManager* homes = SceneDataManager::Instance.get();
    if (room && homes) room->RefreshModel(homes->GetScreenAttr(sceneId));
    const glm::vec3 roomPos = room ? room->position() : glm::vec3(0);
    // The role is placed before the camera, because in follow mode the camera's place is worked
    // out from the role's.
    if (UIRoleModel* role = roleModel.get()) role->object().setPosition(roomPos + initRoleOffestPosToRoom);
    cameraOffestPos = cameraOffestByRoleV3;
    if (Camera* camera = myCamera.get())
        camera->object().setPosition(beCameraMove ? GetCameraPos() : roomPos + cameraOffestByRoom);
    beBuildingRoomAni = false;
    if (SceneObject* doors = doorColliders.get()) doors->setActive(true);
    refreshRooms();
}

// Also resets cameraOffestPos to the walking offset, so a call replaces the closer build offset.
// With the default offset, a role at (5, 0, 0) gives (5, 2.3, -6.2); without a role the offset is
// taken from the origin.
glm::vec3 BuildSceneModelManager::GetCameraPos() {
    const Camera* camera = myCamera.get();
    if (!camera || !camera->object().activeInHierarchy()) return glm::vec3(0);
    cameraOffestPos = cameraOffestByRoleV3;
    const UIRoleModel* role = roleModel.get();
    return (role ? role->object().position() : glm::vec3(0)) + cameraOffestPos;
}

// Only records the wish; onUpdate does the walking, and it goes on until beMoveAni is cleared by
// RoleModelMoveEnd, Hide or a new build. The direction matters only when beCameraMoveSelf is off,
// since otherwise the role heads for the view's centre.
void BuildSceneModelManager::SetRoleMove(bool left) {
    if (beBuildingRoomAni) return;  // the builder stays at the thing being built
    beMoveLeft = left;
    beMoveAni = true;
}

void BuildSceneModelManager::RoleModelMoveEnd() {
    beMoveAni = false;
    RefreshAnima(AniState::Idle, 0);
}

std::array<glm::vec3, 4> BuildSceneModelManager::GetCorners(float distance) const {
    const Camera* camera = myCamera.get();
    if (!camera) return {};
    const SceneObject& eye = camera->object();
    // Half the view's height at that distance is tan(half the vertical angle) times the distance.
    // At 60 degrees and 6 units that is 0.577 * 6, about 3.46; an aspect of 1.5 then gives a half
    // width of about 5.2.
    const float halfHeight = std::tan(glm::radians(camera->verticalFieldOfView()) / 2) * distance;
    const float halfWidth = halfHeight * camera->aspect();
    const glm::vec3 centre = eye.position() + eye.forward() * distance;
    const glm::vec3 right = eye.right() * halfWidth, up = eye.up() * halfHeight;
    return {centre - right + up, centre + right + up, centre - right - up, centre + right - up};
}

void BuildSceneModelManager::onUpdate() {
    // Timed before the role is looked up, so a build whose role has gone still reaches its limit
    // and ends.
    if (beBuildingRoomAni) {
        buildSeconds += Time::delta();
        if (buildSeconds > kBuildLongest) finishBuild("the clip never reported");
    }
    UIRoleModel* role = roleModel.get();
    if (!role) return;
    SceneObject& stand = role->object();
    const float dt = Time::delta();
    if (!beMoveAni) {
        // A standing role turns back to zero angles, undoing the sideways facing of a walk. During
        // a build this is held off, because the role point may have set a facing that the
        // hammering needs.
        if (curRoomInfo() && !beBuildingRoomAni)
            if (const glm::vec3 e = stand.eulerAngles(); e != glm::vec3(0)) {
                const float t = dt * kTurnRate;
                stand.setEulerAngles(glm::vec3(math::lerpAngle(e.x, 0, t), math::lerpAngle(e.y, 0, t),
                                               math::lerpAngle(e.z, 0, t)));
            }
        return;
    }
    if (beCameraMoveSelf) {
        const auto corners = GetCorners(roleByCameraDistanceZ);
        // The mean of the two upper corners is the x of the view's centre line, so the role walks
        // to wherever the camera has been dragged.
        const float targetX = (corners[0].x + corners[1].x) / 2;
        glm::vec3 at = stand.position();
        if (std::abs(at.x - targetX) > kArrived) {
            stand.setEulerAngles(glm::vec3(0, targetX > at.x ? 90 : 270, 0));
            // Moves by a share of the remaining way, so steps shrink as the role gets near: at
            // rate 3 and a 0.02 s frame the share is 0.06, or 0.12 units when 2 remain. Such
            // easing closes in without quite arriving, which is why kArrived decides when the walk
            // is over.
            at = math::lerp(at, glm::vec3(targetX, at.y, at.z), roleMoveSpeed * dt);
            stand.setPosition(at);
            RefreshAnima(AniState::Walk, 0);
        } else {
            RoleModelMoveEnd();
        }
        return;
    }
    // Here the speed is plain units a second: 3 at a 0.02 s frame moves 0.06. Left means rising x,
    // and yaw 90 faces that way, as in the branch above.
    const float step = roleMoveSpeed * dt;
    stand.setPosition(stand.position() + glm::vec3(beMoveLeft ? step : -step, 0, 0));
    stand.setEulerAngles(glm::vec3(0, beMoveLeft ? 90 : 270, 0));
    RefreshAnima(AniState::Walk, 0);
}

// Runs after the frame's onUpdate, so the camera eases toward where the role stands now and not
// where it stood a frame ago. Without a figure there is nothing to follow and the camera keeps its
// place.
void BuildSceneModelManager::onLateUpdate() {
    Camera* camera = myCamera.get();
    if (!camera || !camera->object().activeInHierarchy() || !beCameraMove || !figure()) return;
    SceneObject& eye = camera->object();
    eye.setPosition(math::lerp(eye.position(), GetCameraPos(), cameraFollowSpeed * Time::delta()));
}

void BuildSceneModelManager::DoCameraMove(glm::vec2 offestPos) {
    if (beBuildingRoomAni) return;  // the camera watches the build
    // Set even when there is no camera; it starts the role walking in onUpdate, toward the new
    // view centre if beCameraMoveSelf is on.
    beMoveAni = true;
    Camera* camera = myCamera.get();
    if (!camera) return;
    SceneObject& eye = camera->object();
    const glm::vec2 direction = math::normalize(offestPos);
    // Only the direction of the drag counts, not its length: (3, 4) becomes (0.6, 0.8), so at
    // speed 4 and a 0.02 s frame the camera slides 4 * 0.02 * 0.6 = 0.048 units.
    eye.setPosition(eye.position() + eye.right() * (cameraMoveSpeed * Time::delta() * direction.x));
    if (RoomInfo* room = curRoomInfo()) initCameraPos = room->position() + cameraOffestByRoom;
    glm::vec3 at = eye.position();
    // The limits are centred on the current room's camera point. With that point at x 10 and a
    // width of 3, x stays between 7 and 13. Without any room the last known point is used.
    at.x = std::clamp(at.x, initCameraPos.x - cameraLimitWidth, initCameraPos.x + cameraLimitWidth);
    eye.setPosition(at);
}

// Makes the room nearest the role the current one. Hidden rooms take part as well, and on equal
// distances the earlier room in the list wins. If no room lies within kNearestStart, the id falls
// back to 0.
void BuildSceneModelManager::UpdateSelectSceneRoom() {
    const UIRoleModel* role = roleModel.get();
    if (!role) return;
    const glm::vec3 at = role->object().position();
    float nearest = kNearestStart;
    int id = 0;
    for (const RoomInfo& room : roomInfoList) {
        const SceneObject* shown = room.roomShow.get();
        if (!shown) continue;
        const float distance = glm::distance(shown->position(), at);
        if (distance < nearest) {
            nearest = distance;
            id = room.sceneID;
        }
    }
    curRoomSceneId = id;
    SceneDataManager* homes = SceneDataManager::Instance.get();
    // The new id is stored before the hub is refreshed, so that the hub redraws for the room just
    // chosen.
    if (homes) homes->setCurScreenID(id);
    refreshRooms();
    if (SelectScreenPanel* hub = SelectScreenPanel::instance.get()) {
        if (homes) hub->m_screenIndex = homes->GetSelectScene(id);
        hub->RefreshUI();
    }
}

// Flags and counters are set before anything else, because OnBuildState ignores reports while
// beBuildingRoomAni is off and skips state 0 while itemShown is on. The group and item numbers are
// kept for state 0, which looks the item up again to place the score effect.
void BuildSceneModelManager::SetSceneBuildRoom(int sceneId, int buildIndex, int buildItemIndex) {
    beBuildingRoomAni = true;
    buildSeconds = 0;
    // A walk still under way (after a drag of the hub) would turn the builder away
    // every step, and the build's clip, whose events end the build, would never play.
    beMoveAni = false;
    itemShown = false;
    curRoomSceneId = sceneId;
    buildGroup = buildIndex;
    buildItem = buildItemIndex;
    UIRoleModel* role = roleModel.get();
    SceneObject* held = figure();
    if (!role || !held) {
        // Nothing can play the build: report both steps now, or the screen would wait for ever.
        OnBuildState(0);
        OnBuildState(1);
        return;
    }
    RoomInfo* room = GetRoomInfo(sceneId);
    BuildRoomModel* model = room ? room->buildRoomModel.get() : nullptr;
    BuildItemUI* item = model ? model->item(buildIndex, buildItemIndex) : nullptr;
    SceneObject& stand = role->object();
    // The item's role point gives both place and facing. Without one the role stands at the item
    // plus buildOffestPos: an item at (2, 0, 5) puts it at (2, 0, 4.1) by default. Without an item
    // it builds where it is.
    if (SceneObject* point = item ? item->rolePoint() : nullptr) {
        stand.setPosition(point->position());
        stand.setEulerAngles(point->eulerAngles());
    } else if (SceneObject* thing = item ? item->buildItem.get() : nullptr) {
        stand.setPosition(thing->position() + buildOffestPos);
        stand.setLocalEulerAngles(glm::vec3(0));
    }
    RefreshAnima(AniState::Build, 0);
    role->SetShowChuiZi(true);
    cameraOffestPos = cameraOffestBuildByRoleV3;
    if (Camera* camera = myCamera.get()) {
        SceneObject& eye = camera->object();
        if (SceneObject* point = item ? item->cameraPoint() : nullptr) {
            eye.setPosition(point->position());
            eye.setRotation(point->rotation());
        } else {
            // Depends on the role having been placed above. With the role at (2, 0, 4.1) and the
            // default build offset, the camera goes to (2, 1.6, 0.1) and keeps its rotation.
            eye.setPosition(stand.position() + cameraOffestPos);
        }
    }
    // The callback holds a reference and not a bare this, and tests it on each report, so a report
    // that finds it empty does nothing.
    Ref<BuildSceneModelManager> self = this;
    role->SetBuildAnimaCallBack([self](int state) {
        if (self) self->OnBuildState(state);
    });
}

void BuildSceneModelManager::finishBuild(const char* why) {
    // The builder's clip reports the build's end; a builder taken away or a room
    // shown anew mid-build would leave the building page waiting for ever, slid
    // out and deaf to back. The build ends now instead.
    if (!beBuildingRoomAni) return;
    Log::w(fmt::format("a build ended before its clip did: {}", why));
    // State 1 is enough: OnBuildState supplies state 0 itself if the item has not appeared yet.
    OnBuildState(1);
}

// Takes a build through its two steps, each at most once: itemShown stops a second 0, and clearing
// beBuildingRoomAni stops whatever comes after 1. Numbers other than 0 and 1 change nothing once
// the item is shown.
void BuildSceneModelManager::OnBuildState(int state) {
    if (!beBuildingRoomAni) return;                 // a looping clip reports again after the build
    if (state == 1 && !itemShown) OnBuildState(0);  // the end always follows the item's appearance
    UIRoleModel* role = roleModel.get();
    if (state == 0) {
        if (itemShown) return;
        itemShown = true;
        RoomInfo* room = GetRoomInfo(curRoomSceneId);
        const glm::vec3 roomPos = room ? room->position() : glm::vec3(0);
        // The refresh makes the new item visible, and comes before the item is looked up for the
        // score effect.
        if (room)
            if (SceneDataManager* homes = SceneDataManager::Instance.get())
                room->RefreshModel(homes->GetScreenAttr(curRoomSceneId));
        if (role) {
            Ref<SceneObject> stand = &role->object();
            // Role and camera glide back over the same time, so they reach their usual places
            // together.
            tween::move(stand, roomPos + initRoleOffestPosToRoom, buildMoveBackTime);
            tween::rotateLocal(stand, glm::vec3(0), buildMoveBackTime);
            role->SetShowChuiZi(false);
        }
        glm::vec3 scorePoint(0);
        if (Camera* camera = myCamera.get()) {
            Ref<SceneObject> eye = &camera->object();
            BuildRoomModel* model = room ? room->buildRoomModel.get() : nullptr;
            BuildItemUI* item = model ? model->item(buildGroup, buildItem) : nullptr;
            if (SceneObject* thing = item ? item->buildItem.get() : nullptr) {
                const DataController* data = DataController::instance.get();
                const Camera* ui = data ? data->uiCamera.get() : nullptr;
                // Carries the item's place from the room camera's world to the screen and from
                // there into the interface camera's world. This is done before the camera's tween
                // is started, while it still looks at the item. If the camera, the item or the
                // interface camera is missing, the point stays at the origin.
                const glm::vec3 screen = camera->worldToScreenPoint(thing->position());
                if (ui) scorePoint = ui->screenToWorldPoint(glm::vec3(screen.x, screen.y, 0));
            }
            tween::move(eye, roomPos + cameraOffestByRoom, buildMoveBackTime);
            tween::rotateLocal(eye, initCameraAngle, buildMoveBackTime);
        }
        cameraOffestPos = cameraOffestByRoleV3;
        // Called even without a role, room or camera, since the building page waits for it.
        if (SceneBuildPanel* panel = SceneBuildPanel::Instance.get()) panel->SetScoreAddChange(scorePoint);
        return;
    }
    if (state != 1) return;
    // Cleared before the role and the teaching panel are called, so a report arriving from within
    // those calls is ignored.
    beBuildingRoomAni = false;
    if (role) {
        role->SetBuildAnimaCallBack(nullptr);
        role->RefreshAnima(AniState::Idle, 0);
    }
    if (!TeachManager::isOver(TeachType::建造成功分数加倍))
        TeachPanel::Show(TeachType::建造成功分数加倍, nullptr, nullptr);
}
