// The rooms behind the menu: one per home, each showing what has been built.
// Built items are shown, the next one too, later ones hide behind their
// placeholder. A build moves the role to the item and plays its hammering;
// the animation reports state 0 when the item appears (the building screen's
// score effect starts) and state 1 when it is over (the screen may close).
//
// A component of the menu scene; the last created is `Instance`.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class Camera;
class UIRoleAnimator;
class RoleAnimaEvent;
struct SceneAttr;
enum class AniState : int;

/// One item of a group in a room.
struct BuildItemUI {
    static void describe(Type<BuildItemUI>& type);

    Ref<SceneObject> buildItem;
    Ref<SceneObject> shadeObj;      ///< placeholder while the item is not next; may be empty
    Ref<SceneObject> roleModelPos;  ///< may be empty: the role stands by the item
};

/// The items of one build group in a room, in build order.
struct BuildRoomUI {
    static void describe(Type<BuildRoomUI>& type);

    std::vector<BuildItemUI> buildInfoList;

    /// 2 built, 1 next, 0 later.
    static int itemState(int item, int buildIndex) {
        return item < buildIndex ? 2 : item == buildIndex ? 1 : 0;
    }
    void Refresh(int buildIndex);
};

/// One room.
struct RoomInfo {
    static void describe(Type<RoomInfo>& type);

    int sceneID = 0;
    Ref<SceneObject> roomShow;
    std::vector<BuildRoomUI> buildShowList;  ///< one per build group, in group order

    void RefreshModel(const SceneAttr* attr);
};

class BuildSceneModelManager : public Component {
public:
    static void describe(Type<BuildSceneModelManager>& type);

    static inline Ref<BuildSceneModelManager> Instance;

    Ref<SceneObject> myCamera;             ///< may be empty
    Ref<UIRoleAnimator> roleModel;         ///< the role figure; may be empty
    std::vector<RoomInfo> roomInfoList;    ///< may be empty: the role builds where it stands
    float buildMoveBackTime = 0.3f;        ///< seconds
    glm::vec3 buildOffestPos{0, 0, 1.2f};  ///< role offset from an item without a role point

    int curRoomSceneId = 0;
    bool beBuildingRoomAni = false;

    void Hide();
    void SetShowScene(int sceneId);
    void RefreshAnima(AniState ani, int type);
    /// Plays the build of item `buildItemIndex` of group `buildIndex` of the home.
    void SetSceneBuildRoom(int sceneId, int buildIndex, int buildItemIndex);
    /// The room of that home, else the first; null without rooms.
    RoomInfo* GetRoomInfo(int sceneId);
    /// The build animation's report: 0 the item appears, 1 the build is over.
    void OnBuildState(int state);

private:
    void onCreated() override;
    void onDestroyed() override;
    void refreshRooms();

    glm::vec3 initRolePos{0};
    glm::vec3 initRoleAngles{0};
    int buildGroup = 0;
    int buildItem = 0;
    bool itemShown = false;  ///< state 0 reported for the build under way
};
