// The rooms behind the menu, one per home side by side, each showing what has
// been built. The player's role stands in the current room; the room camera
// follows it or is dragged sideways while the role walks to the middle of the
// view. A build moves role and camera to the item and plays the hammering;
// the animation reports state 0 when the item appears (the building screen's
// score effect starts) and state 1 when it is over (the screen may close).
// Doors open only toward owned homes.
//
// A component of the menu scene; the last created is `Instance`.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "ui/home/build_room_model.h"

template <class T>
class Type;
class Camera;
class UIRoleModel;
class RoomDoorModel;
enum class AniState : int;

/// One room.
struct RoomInfo {
    static void describe(Type<RoomInfo>& type);

    int sceneID = 0;
    Ref<SceneObject> roomShow;
    Ref<BuildRoomModel> buildRoomModel;
    Ref<RoomDoorModel> leftDoor;   ///< toward the home before; may be empty
    Ref<RoomDoorModel> rightDoor;  ///< toward the home after; may be empty

    void RefreshModel(const SceneAttr* attr);
    glm::vec3 position() const;
};

class BuildSceneModelManager : public Component {
public:
    static void describe(Type<BuildSceneModelManager>& type);

    static inline Ref<BuildSceneModelManager> Instance;

    Ref<Camera> myCamera;                ///< the room camera; may be empty
    Ref<UIRoleModel> roleModel;          ///< where the role figure stands; may be empty
    std::vector<RoomInfo> roomInfoList;  ///< may be empty: the role builds where it stands
    Ref<SceneObject> doorColliders;      ///< may be empty

    float roleMoveSpeed = 3;  ///< units a second (walking), or an easing rate (to the view centre)
    bool beCameraMove = false;
    float cameraFollowSpeed = 3;  ///< easing rate, per second
    glm::vec3 cameraOffestByRoleV3{0, 2.3f, -6.2f};
    glm::vec3 cameraOffestBuildByRoleV3{0, 1.6f, -4};
    bool beCameraMoveSelf = true;
    float cameraLimitWidth = 3;  ///< units either side of the room's camera point
    float roleByCameraDistanceZ = 6;
    float cameraMoveSpeed = 4;  ///< units a second at a full drag
    glm::vec3 cameraOffestByRoom{0, 2.3f, -5.6f};
    float buildMoveBackTime = 0.3f;         ///< seconds
    glm::vec3 buildOffestPos{0, 0, -0.9f};  ///< role offset from an item without a role point

    int curRoomSceneId = 0;
    bool beBuildingRoomAni = false;
    float buildSeconds = 0;  ///< how long the build under way has run
    bool beMoveAni = false;
    bool beMoveLeft = false;
    glm::vec3 cameraOffestPos{0};

    RoomInfo* curRoomInfo() { return GetRoomInfo(curRoomSceneId); }

    void Hide();
    void SetShowScene(int sceneId);
    void RefreshModel(int roleId);
    void RefreshAnima(AniState ani, int type);
    void HideRoleModel();
    void DoCameraMove(glm::vec2 offestPos);
    /// Plays the build of item `buildItemIndex` of group `buildIndex` of the home.
    void SetSceneBuildRoom(int sceneId, int buildIndex, int buildItemIndex);
    /// The room of that home, else the first; null without rooms.
    RoomInfo* GetRoomInfo(int sceneId);
    /// A new room record with nothing in it (no room is looked up).
    RoomInfo GetRoleModelPos() const { return {}; }
    /// Zero while the room camera is missing or off.
    glm::vec3 GetCameraPos();
    void SetRoleMove(bool left);
    void RoleModelMoveEnd();
    /// The corners of the camera's view `distance` ahead: upper left, upper
    /// right, lower left, lower right.
    std::array<glm::vec3, 4> GetCorners(float distance) const;
    void UpdateSelectSceneRoom();
    /// The build animation's report: 0 the item appears, 1 the build is over.
    void OnBuildState(int state);
    /// Ends a build under way at once, as its clip would have.
    void finishBuild(const char* why);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void refreshRooms();
    SceneObject* figure() const;

    glm::vec3 initRoleOffestPosToRoom{0};
    glm::vec3 initCameraPos{0};
    glm::vec3 initCameraAngle{0};
    int buildGroup = 0;
    int buildItem = 0;
    bool itemShown = false;  ///< state 0 reported for the build under way
};
