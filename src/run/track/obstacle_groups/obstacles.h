// The holder on a road object built from a segment. The segment's obstacle
// and decoration schemes hang below it as inactive children; each time the
// road object is laid, the holder shows the one obstacle scheme and the one
// decoration scheme the visit names, and on hiding puts them away and hands
// the road object back to the scene-content pool.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

class BuildGroup;
class ObstacleComponent;
class ObstacleGroup;
class PickupSpawn;
template <class T>
class Type;

class Obstacles : public Component {
public:
    static void describe(Type<Obstacles>& type);

    int ID = 0;       ///< 0-based index into `obstacle` of this visit's scheme; out of range: none
    int buildId = 0;  ///< 0-based index into `build`; out of range: none
    /// The obstacle schemes "障碍方案"<n> (n 1-based), each with an `ObstacleGroup`; entries may be empty.
    std::vector<Ref<SceneObject>> obstacle;
    /// The decoration schemes "装饰方案"<n>; entries may be empty.
    std::vector<Ref<SceneObject>> build;
    int buildLoadType = 0;             ///< `GroundBuildLoad`, handed to the decoration scheme
    Ref<ObstacleGroup> obstacleGroup;  ///< the group shown in this visit; empty otherwise
    Ref<BuildGroup> buildGroup;        ///< the decoration scheme shown in this visit; empty otherwise
    /// A put-away has started and no visit has been prepared since.
    bool isInDisable = false;

    /// Prepares a visit: scheme numbers are 1-based; the chosen obstacle
    /// scheme is shown one step later.
    void SetObstacleID(int obstacleId, int buildId, int buildLoadType);
    /// Puts the visit away; a second call before the next visit does nothing.
    void OnDisableObstacle();
    /// Ends the put-away: the chosen scheme goes off, the road object back to the pool.
    void OnPutbackObstaclesObstacleOver();
    /// Handed to the shown obstacle group; dropped silently without one.
    void AddDropItem(PickupSpawn& spawn);
    void AddObstacles(ObstacleComponent& obj);
    /// The road object's name followed by the chosen obstacle scheme's name, when there is one.
    std::string GetObstacleName() const;
    /// Editing aids: every obstacle scheme writes its record back and goes off / every decoration scheme goes
    /// off.
    void HideObstacles();
    void HideBuilds();

private:
    Routine SetActive();
    SceneObject* chosenObstacle() const;
    SceneObject* chosenBuild() const;
};
