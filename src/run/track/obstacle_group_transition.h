// Conversions between the stored records of an obstacle group and the
// in-memory records the run keeps. Fields are copied one to one by name,
// enumerations as their integer values, arrays handed over as they are.
#pragma once

struct ObstacleComponentFieldInfo;
struct ObstacleComponentFieldInfoData;
struct ObstacleContainerFieldInfo;
struct ObstacleContainerFieldInfoData;
struct PropSpawnInfo;
struct PropSpawnInfoData;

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
};
