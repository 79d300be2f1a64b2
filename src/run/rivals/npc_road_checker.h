// How a rival sees the road: each frame one ray ahead along each of the three
// lanes notes what lies there; an obstacle in its own lane is dodged (with a
// chance), and otherwise a buff prop or prop obstacle in view draws it a lane
// toward it. It acts through the same swipes the player gives.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/component.h"
#include "run/core/runner/run_types.h"

class CharacterControl;
class ObstacleComponent;
class SceneObject;
template <class T>
class Type;

/// What a checker last saw in one lane.
struct CheckObstacleInfo {
    Ref<ObstacleComponent> roadObjInfo;
    bool isHaveObstacle = false;
    SwipeDir dir = SwipeDir::None;
    int trackId = 0;  ///< -1 left, 0 middle, 1 right
    bool isProp = false;

    void clear() {
        dir = SwipeDir::None;
        isHaveObstacle = false;
        roadObjInfo.reset();
    }
};

class NPCRoadChecker : public Component {
public:
    static void describe(Type<NPCRoadChecker>& type);

    /// Seconds an action holds the checker back.
    static constexpr double kActionPause = 0.1;

    Ref<CharacterControl> npcCtrl;
    float AIWatchDistance = 0.7f;  ///< look-ahead, seconds of the runner's speed
    int AIHideObsProbably = 80;    ///< a draw of 0..99 at most this dodges
    bool autoFindProp = true;
    int AIFindPropProbably = 80;
    bool showRayLine = false;  ///< the editor view draws the last scan's rays
    std::array<CheckObstacleInfo, 3> roadObsInfo;
    CheckObstacleInfo curRoadObsInfo;  ///< the obstacle to dodge
    int targetPath = 0, nextPath = 0;
    LayerMask obstacleLayerMask = 0;
    bool isStart = false;
    bool isMoving = false;

    virtual ~NPCRoadChecker() = default;
    virtual void Init();
    void initRoadInfos();
    void checkRoadObstacle();
    void handleControl(SwipeDir swipeType);
    void getNextPath();
    void destroyThis();
    bool isPassThisObs() const;
    bool isFindThisProp() const;
    /// The editor view's marks: with `showRayLine`, the last scan's three rays in yellow.
    void DrawGizmos() const;

protected:
    /// A hit that is no obstacle, read by a checker that sees more of the road
    /// than a rival's; true when it has dealt with it.
    virtual bool seeOther(SceneObject& thing, CheckObstacleInfo& record, int L, int lane, bool& dodge,
                          bool& seek) {
        return false;
    }

private:
    Routine startAction();
    /// After a scan of the three lanes: dodges what stands in the runner's lane
    /// (by chance), else heads for a wanted prop (by chance).
    void actOnScan(int lane, bool dodge, bool seek, bool rewardFirst);

    struct Ray {
        glm::vec3 from{0}, to{0};
    };
    std::array<Ray, 3> rays_{};  ///< the last scan's rays, for the editor view
};
