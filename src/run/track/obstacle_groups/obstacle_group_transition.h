// Conversions between the stored records of an obstacle group and the
// in-memory records the run keeps. Fields are copied one to one by name,
// enumerations as their integer values, arrays handed over as they are.
#pragma once

#include <memory>

struct ObstacleComponentFieldInfo;
struct ObstacleComponentFieldInfoData;
struct ObstacleContainerFieldInfo;
struct ObstacleContainerFieldInfoData;
struct PropSpawnInfo;
struct PropSpawnInfoData;
struct BuffPropInfo;
struct BuffPropInfoData;
class SwitchRoadMode;
struct SwitchRoadModeData;
class CameraParameterRecorder;
struct CameraParameterRecorderData;
class StoryControl;
struct StoryControlData;
class TutorialShow;
struct TutorialShowData;
class PickupSpawnGroup;
struct PickupSpawnGroupData;
class EnemyContainer;
struct EnemyContainerData;
class EnemyControl;
struct EnemyControlData;
class BossObstacle;
struct BossData;
class PlebObstacle;
struct PlebData;
class SceneObject;

struct ObstacleGroupTransition {
    static void TransObstacleContainerFieldInfoData(ObstacleContainerFieldInfoData& data,
                                                    const ObstacleContainerFieldInfo& info);
    static void TransObstacleContainerFieldInfo(ObstacleContainerFieldInfo& info,
                                                const ObstacleContainerFieldInfoData& data);
    static void TransObstacleComponentFiledInfoData(ObstacleComponentFieldInfoData& data,
                                                    const ObstacleComponentFieldInfo& info);
    /// The placement and run-time part of an obstacle record.
    static void TransObstacleComponentFiledInfo(ObstacleComponentFieldInfo& info,
                                                const ObstacleComponentFieldInfoData& data);
    /// A road prop's placement; the ride record is shared, not copied.
    static void TransPropSpawnInfoData(PropSpawnInfoData& data, const PropSpawnInfo& info);
    static void TransPropSpawnInfo(PropSpawnInfo& info, const PropSpawnInfoData& data);
    static void TransBuffPropInfoData(BuffPropInfoData& data, const BuffPropInfo& info);
    static void TransBuffPropInfo(BuffPropInfo& info, const BuffPropInfoData& data);
    /// Pose, trigger box and dialogue id of a story volume.
    static void TransStoryControl(StoryControl& story, const StoryControlData& data);
    static void TransStoryControlData(StoryControlData& data, const StoryControl& story);
    static void TransSwitchRoadMode(SwitchRoadMode& mode, const SwitchRoadModeData& data);
    static void TransSwitchRoadModeData(SwitchRoadModeData& data, const SwitchRoadMode& mode);
    /// A placement's camera set into a recorder (what is stored only stays behind).
    static void TransCameraParamRecord(CameraParameterRecorder& recorder,
                                       const CameraParameterRecorderData& data);
    /// The recorder's name, pose and camera set; its trigger sphere is the caller's.
    static void TransCameraParamRecordData(CameraParameterRecorderData& data,
                                           const CameraParameterRecorder& recorder);
    /// Pose, trigger sphere and gesture of a tutorial volume.
    static void TransTutorialShow(TutorialShow& tutorial, const TutorialShowData& data);
    static void TransTutorialShowData(TutorialShowData& data, const TutorialShow& tutorial);
    /// Fills a pickup group from its stored record (fields one to one, enums as integers), with
    /// a trigger box when the group starts by its own trigger; while editing (not playing) a
    /// coin line also gets the creator that lays its coins for the editor.
    static void TransPickupGroup(PickupSpawnGroup& group, const PickupSpawnGroupData& data, bool isPlaying);
    /// A pickup group's object name, pose and settings, with its trigger box when it has one.
    static void TransPickupGroupData(PickupSpawnGroupData& data, const PickupSpawnGroup& group);
    /// An enemy formation's pose and settings.
    static void TransEnemyContainerData(EnemyContainerData& data, const EnemyContainer& container);
    static void TransEnemyContainer(EnemyContainer& container, const EnemyContainerData& data);
    /// An enemy placement, its pose along `group` (the obstacle group it belongs to).
    static void TransEnemyControlData(EnemyControlData& data, const EnemyControl& enemy,
                                      const SceneObject& group);
    static void TransEnemyControl(EnemyControl& enemy, const EnemyControlData& data);
    /// The placement's record copy of a road boss and of a road runner, and applying one.
    static std::shared_ptr<BossData> TransBossData(BossObstacle& boss);
    static void TransBossObstacle(BossObstacle& boss, const BossData& data);
    static std::shared_ptr<PlebData> TransPlebData(PlebObstacle& pleb);
    static void TransPlebObstacle(PlebObstacle& pleb, const PlebData& data);
};
