// One obstacle placement of an obstacle group, kept as a record until the
// player comes near and a pooled obstacle is set up from it. Holds the
// placement and the run flags the group reads; what the obstacle itself
// reads from the record joins it with the obstacle component.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"

class SceneObject;
struct TriggerTargetInfo;
struct ObstacleAnimClip;
struct ObstacleMoreData;
struct ObstacleComponentCurvedVO;
struct ObstacleComponentDebuffVO;
struct ObstacleMultiAnimData;
struct ObstacleMultiAnimTriggerData;
struct CameraParameterRecorderData;
class KeyframeAnimAttribute;
struct BrokenLineAnimEvent;
class ObstacleComponent;
class MoveObstacleAttribute;
class SplineObstacleAttribute;
class BrokenLineAttribute;
struct TriggerResultData;
enum class TriggerResult : int;

/// Where a broken-line obstacle holds what it throws or catches. All zero when made.
struct CatchObstacleInfo {
    glm::vec3 localPosition{0};
    glm::vec3 localRotation{0};  ///< Euler angles, degrees
    glm::vec3 localScale{0};
};

struct ObstacleComponentFieldInfo {
    /// The record of an edited obstacle: its placement, its movement, its
    /// contact result (not for a broken line) and its runner-AI answers.
    static ObstacleComponentFieldInfo CreateObstacleComponentInfo(const ObstacleComponent& obstacleComponent);
    void SetStaticObstacleInfo(const ObstacleComponent& obstacleComp);
    /// The movement of the obstacle's type; none for a type that does not move along a path.
    void SetObstacleAttribute(const ObstacleComponent& obstacleComponent);
    void SetMoveObstacleInfo(const MoveObstacleAttribute& attribute);
    void SetSplineObstacleInfo(const SplineObstacleAttribute& attribute);
    void SetBrokenLineObstacleInfo(const BrokenLineAttribute& attribute);
    void SetTriggerResultData(TriggerResult result, const TriggerResultData& data);
    void SetNPCControlData(const ObstacleComponent& obstacleComp);

    bool isSpawned = false;  ///< decided for the present visit
    bool isHide = false;     ///< skipped or returned during the present visit
    int containerId = 0;     ///< 0: directly under the group
    int obstacleID = 0;      ///< 1-based template id in the pool's obstacle list
    glm::vec3 localPosition{0};
    glm::quat localRotation{0, 0, 0, 0};  ///< all zero acts as no rotation
    glm::vec3 localScale{0};
    bool random = false;   ///< shown by chance
    float randomRate = 0;  ///< share of the draws that show it

    // The obstacle's movement: two points, a spline or a broken line.
    float moveSpeed = 0;
    bool relativeSpeed = true;  ///< not stored: a read record always has it
    float activeDistance = 0;   ///< world units
    float colliderRadius = 1;   ///< carried only
    glm::vec3 colliderCenter{0};
    glm::vec3 colliderSize{3, 3, 1};
    int activeType = 0;                                    ///< 0 by distance, 1 by trigger, 2 by keyframe
    std::shared_ptr<TriggerTargetInfo> triggerTargetInfo;  ///< trigger start only; may be null
    int spaceType = 0;                                     ///< 0 world space, 1 local space
    glm::vec3 moveStart{0}, moveEnd{0}, PointB{0};
    float rotationSmooth = 0;
    bool isLoop = false;
    bool AutoClose = true;
    std::shared_ptr<std::vector<glm::vec3>> splineNodePos;  ///< shared with the stored record; may be null
    std::shared_ptr<std::vector<glm::quat>> splineNodeRot;
    int openType = 0;
    std::shared_ptr<std::vector<glm::vec3>> brokenLinePos;                  ///< may be null
    std::shared_ptr<std::vector<BrokenLineAnimEvent>> brokenLineAnimEvent;  ///< may be null
    std::shared_ptr<KeyframeAnimAttribute> keyframeAttribute;  ///< shared by the placements; may be null
    std::shared_ptr<CatchObstacleInfo> catchObsInfo;           ///< never null once read
    int spawnType = 0;
    int spawnID = 0;
    int catchAnimID = 0;
    float startSpeed = 0;
    bool openDistanceMode = false;  ///< straight distance (else ahead along the heading)

    // What the obstacle takes from its placement when it is shown.
    float accTime = 0.7f;                       ///< seconds of a speed-up or slow-down
    glm::vec3 bounceTarget{0}, bounceStart{0};  ///< local positions
    glm::vec3 openMechanism1{0}, openMechanism2{0}, openMechanism3{0}, openMechanism4{0};
    int mechanismCount = 0;  ///< bit k-1 shows mechanism k
    bool isCanShift = false;
    float upSpeed = 15, flySpeed = 15, gravity = 15;
    /// Pickup groups released by the obstacle; only records made from an edited scene have them.
    std::shared_ptr<std::vector<Ref<SceneObject>>> pickupTrigger;
    bool up = false, down = false, left = false, right = false;
    int aiType = 0;
    bool isRender = true;
    int totemsAniID = 1;
    float activeAnimDis = 1;  ///< the obstacle reads 1 as 35
    bool isFowardPlay = true;
    int resurrentType = 0;
    glm::vec3 resurrectPos{0};
    int animType = 0;
    std::shared_ptr<ObstacleAnimClip> animClip,
        activeAnimClip;  ///< shared with the obstacle; never null once read
    std::shared_ptr<std::vector<std::string>> idleAnimNames;  ///< shared with the obstacle; may be null
    bool isActiveTargetEffect = true;
    float minRandomTime = 0, maxRandomTime = 0;
    int particleType = 0;
    float activeParticleDis = 0;
    std::vector<std::shared_ptr<ObstacleMoreData>> moreDataList;
    std::shared_ptr<ObstacleComponentCurvedVO> obstacleCurved;  ///< may be null
    std::shared_ptr<ObstacleComponentDebuffVO> obstacleDebuff;  ///< may be null
    std::shared_ptr<ObstacleMultiAnimData> multiAnimDef;        ///< may be null
    std::vector<std::shared_ptr<ObstacleMultiAnimData>> multiAnimList;
    std::shared_ptr<ObstacleMultiAnimTriggerData> multiAnimTriggerData;  ///< may be null
    int cameraParamType = 0;
    std::shared_ptr<CameraParameterRecorderData> cameraParameterRecorderData;  ///< may be null
    bool skillProtected = false;
};
