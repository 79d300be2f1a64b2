#include "run/track/obstacle_group_transition.h"

#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/track/obstacle_container_field_info.h"
#include "run/track/obstacle_field_info.h"

void ObstacleGroupTransition::TransObstacleContainerFieldInfoData(ObstacleContainerFieldInfoData& data,
                                                                  const ObstacleContainerFieldInfo& info) {
    data.containerId = info.containerId;
    data.type = static_cast<int32_t>(info.type);
    data.localPosition = info.localPosition;
    data.localRotation = info.localRotation;
    data.localScale = info.localScale;
    data.openDistanceMode = info.openDistanceMode;
    data.relativeSpeed = info.relativeSpeed;
    data.center = info.center;
    data.size = info.size;
    data.activeType = info.activeType;
    data.activeDistance = info.activeDistance;
    data.moveSpeed = info.moveSpeed;
    data.moveStart = info.moveStart;
    data.moveEnd = info.moveEnd;
    data.PointB = info.PointB;
    data.rotationSmooth = info.rotationSmooth;
    data.isLoop = info.isLoop;
    data.AutoClose = info.AutoClose;
    data.splineNodePos = info.splineNodePos;
    data.splineNodeRot = info.splineNodeRot;
}

void ObstacleGroupTransition::TransObstacleContainerFieldInfo(ObstacleContainerFieldInfo& info,
                                                              const ObstacleContainerFieldInfoData& data) {
    info.containerId = data.containerId;
    info.type = static_cast<ObstacleContainerType>(data.type);
    info.localPosition = data.localPosition;
    info.localRotation = data.localRotation;
    info.localScale = data.localScale;
    info.openDistanceMode = data.openDistanceMode;
    info.relativeSpeed = data.relativeSpeed;
    info.center = data.center;
    info.size = data.size;
    info.activeType = data.activeType;
    info.activeDistance = data.activeDistance;
    info.moveSpeed = data.moveSpeed;
    info.moveStart = data.moveStart;
    info.moveEnd = data.moveEnd;
    info.PointB = data.PointB;
    info.rotationSmooth = data.rotationSmooth;
    info.isLoop = data.isLoop;
    info.AutoClose = data.AutoClose;
    info.splineNodePos = data.splineNodePos;
    info.splineNodeRot = data.splineNodeRot;
}

void ObstacleGroupTransition::TransObstacleComponentFiledInfo(ObstacleComponentFieldInfo& info,
                                                              const ObstacleComponentFieldInfoData& data) {
    info = ObstacleComponentFieldInfo{};
    info.containerId = data.containerId;
    info.obstacleID = data.obstacleID;
    info.localPosition = data.localPosition;
    info.localRotation = data.localRotation;
    info.localScale = data.localScale;
    info.random = data.random;
    info.randomRate = data.randomRate;
}
