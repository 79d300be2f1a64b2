// One obstacle group of a road segment: everything laid on one road piece
// apart from scenery. Lists are null when the group has nothing of a kind;
// readers treat null as empty.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializer.h"

struct ObstacleComponentFieldInfoData;
struct ObstacleContainerFieldInfoData;
struct PropSpawnInfoData;
struct BuffPropInfoData;
struct PickupSpawnGroupData;
struct CameraParameterRecorderData;
struct EnemyControlData;
struct SwitchRoadModeData;
struct StoryControlData;
struct TutorialShowData;
struct BossData;
struct PlebData;
struct EnemyContainerData;

struct ObstacleGroupData : IDataSerializable {
    bool canUseDriver = true;
    DataList<std::shared_ptr<ObstacleComponentFieldInfoData>> obstacleInfoList;
    DataList<std::shared_ptr<ObstacleContainerFieldInfoData>> obstacleContainerList;
    DataList<std::shared_ptr<PropSpawnInfoData>> propSpawnInfos;
    DataList<std::shared_ptr<BuffPropInfoData>> buffPropInfos;
    DataList<std::shared_ptr<PickupSpawnGroupData>> pickupGroups;  ///< coin lines and the like
    DataList<std::shared_ptr<CameraParameterRecorderData>> cameraParameterRecord;
    DataList<std::shared_ptr<EnemyControlData>> enemys;
    DataList<std::shared_ptr<SwitchRoadModeData>> roadModes;
    DataList<std::shared_ptr<StoryControlData>> storyControl;
    DataList<std::shared_ptr<TutorialShowData>> tutorialShow;
    DataList<std::shared_ptr<BossData>> bossList;
    DataList<std::shared_ptr<PlebData>> plebs;  ///< road-runner placements
    DataList<std::shared_ptr<EnemyContainerData>> enemyContainer;

    void Serialize(DataSerializer& s) override;
    /// Takes `canUseDriver` and the obstacle, prop and buff-prop lists
    /// themselves (shared, not copied); the other lists stay.
    void Clone(const ObstacleGroupData& data);
};

/// An invisible parent that moves the obstacles and pickup groups naming its
/// `containerId` as one, between two points or along spline nodes.
struct ObstacleContainerFieldInfoData : IDataSerializable {
    /// Ids start at 1: obstacles without a container hold 0.
    int32_t containerId = 0;
    int32_t type = 0;  ///< ObstacleContainerType: 0 two points (两点移动), 1 curve (曲线移动)
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    bool openDistanceMode = false;
    glm::vec3 center{0};  ///< trigger box
    glm::vec3 size{0};
    int32_t activeType = 0;  ///< ActiveType: 0 distance, 1 trigger, 2 key frame
    float activeDistance = 0;
    float moveSpeed = 0;
    glm::vec3 moveStart{0};
    glm::vec3 moveEnd{0};
    glm::vec3 PointB{0};
    float rotationSmooth = 0;
    bool isLoop = false;
    bool AutoClose = false;  ///< spline closed into a loop
    bool isRot2 = false;     ///< stored only
    DataList<glm::vec3> splineNodePos;
    DataList<glm::quat> splineNodeRot;  ///< one per position
    bool relativeSpeed = true;          ///< speed relative to the player's

    void Serialize(DataSerializer& s) override;
};

class ObstacleGroupFactory : public DefaultDataSerializableFactory<ObstacleGroupData> {};
class ObstacleContainerFieldInfoFactory
    : public DefaultDataSerializableFactory<ObstacleContainerFieldInfoData> {};
