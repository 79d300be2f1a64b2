// An invisible parent that moves several obstacles and pickup groups of one
// obstacle group together, back and forth between two points or along spline
// nodes. The group makes it from its record when the road model is built,
// reloads and resets it on the first running frame of every visit, and hangs
// its shown obstacles under it (under `Child` in spline mode).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/track/obstacle_groups/obstacle_container_field_info.h"
#include "run/track/obstacle_groups/spline_obstacle_attribute.h"

class BoxCollider;
template <class T>
class Type;

class ObstacleContainer : public Component {
public:
    static void describe(Type<ObstacleContainer>& type);

    int containerId = 0;  ///< number within the group; records refer to it
    ObstacleContainerType type = ObstacleContainerType::两点移动;
    Ref<SceneObject> playerTrans;  ///< taken on the first frame; empty without a player
    /// The movement has started (not the component's enable flag).
    bool enabled = false;
    /// Spline mode: the moving child "Spline_Child"; empty until made.
    Ref<SceneObject> Child;
    MoveObstacleAttribute moveObstacleAttribute;  ///< the two-point movement
    SplineObstacleAttribute splineAttribute;      ///< the movement in spline mode

    /// Back to waiting; the box is on only for a trigger start. The two-point
    /// attribute decides for type 0, the spline attribute for every other type; it is reset.
    void Init();
    /// Steps the movement once while the run is on and the movement has started.
    void UpdateLate();
    /// Makes "Spline_Child" once.
    void AddChildInSplineMode();
    /// Pose, box and type from the record, then the movement of the type.
    void Deserialize(const ObstacleContainerFieldInfo& obsInfo);
    ObstacleContainerFieldInfo Serialized() const;
    /// The editor's marks of the movement of its type: the two points' stretch or the curve; a
    /// container of another type has none.
    void DrawGizmos();

    /// Whether a waiting container starts by distance. Activation kinds: 0 by
    /// distance, 1 by trigger, 2 by keyframe; only 0 starts here. With
    /// `openDistanceMode` the straight distance counts, else the distance
    /// ahead along the player's heading (so anything level or behind starts).
    static bool StartsByDistance(int activeType, float activeDistance, bool openDistanceMode,
                                 glm::vec3 player, glm::vec3 playerForward, glm::vec3 container);

private:
    friend struct ObstacleContainerFieldInfo;  ///< reads the box and the spline nodes into a record
    void onStart() override;
    void onUpdate() override;
    void onOriginShift(glm::vec3 offset) override;
    void onTriggerEnter(Collider& other) override;
    BoxCollider* box() const;
};
