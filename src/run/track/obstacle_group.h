// One obstacle scheme of a road piece at run time. While its piece is laid
// it takes each obstacle from the object pool once the player comes within
// `ShowDistance`, and gives everything back when the piece is put away.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/track/obstacle_container_field_info.h"
#include "run/track/obstacle_field_info.h"

template <class T>
class Type;

class ObstacleGroup : public Component {
public:
    static void describe(Type<ObstacleGroup>& type);

    /// An obstacle is shown when the player is closer than this, world units.
    static inline float ShowDistance = 180;
    /// An obstacle without its own recycle distance goes back this far behind the player.
    static inline float HideDistance = 30;

    std::vector<ObstacleComponentFieldInfo> obstacleInfoList;
    /// One per container of the group, in the containers' order.
    std::vector<ObstacleContainerFieldInfo> obstacleContainerList;
    /// Per obstacle record: the pooled object shown for it now; empty otherwise.
    std::vector<Ref<SceneObject>> obstacleObjs;
    Ref<SceneObject> playerTrans;  ///< taken when enabled; empty without a player
    bool startShow = false;        ///< the per-frame pass runs
    bool showAllContainer = false;
    std::vector<Ref<SceneObject>> addPickupSpawnList;  ///< pickups handed to the group, destroyed at put-away

    /// Prepares a visit of the road piece.
    void ShowObstacles();
    /// Ends the visit: every borrowed object goes back, the holder is told.
    void PutbackObstacles();
    void PutbackObstaclesCoroutine();
    void RemoveObstacles();
    void addPickupSpawnToList(SceneObject& spawn, bool isSetParent);

private:
    void onEnabled() override;
    void onUpdate() override;
    void decide(int index);
    /// Whether the object shown for record `index` is still this group's.
    bool stillHolds(int index) const;
};
