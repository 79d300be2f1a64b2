#include "run/track/obstacle_group_transition.h"

#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/obstacles/obstacle_anim_clip.h"
#include "run/track/obstacle_container_field_info.h"
#include "run/track/obstacle_field_info.h"

namespace {

std::shared_ptr<ObstacleAnimClip> readClip(const std::shared_ptr<ObstacleAnimClipData>& stored) {
    auto clip = std::make_shared<ObstacleAnimClip>();
    if (stored) {
        clip->name = stored->name.value_or("");
        clip->speed = stored->speed;
        clip->wrapMode = stored->wrapMode;
    }
    return clip;
}

template <class V>
std::shared_ptr<V> readValue(const std::shared_ptr<V>& stored) {
    auto value = std::make_shared<V>();
    if (stored) value->SetData(*stored);
    return value;
}

template <class V>
std::vector<std::shared_ptr<V>> readValues(const DataList<std::shared_ptr<V>>& stored) {
    std::vector<std::shared_ptr<V>> values;
    if (!stored) return values;
    for (const std::shared_ptr<V>& entry : *stored) values.push_back(readValue(entry));
    return values;
}

/// What the obstacle itself takes from its placement.
void readObstacleSettings(ObstacleComponentFieldInfo& info, const ObstacleComponentFieldInfoData& data) {
    info.accTime = data.accTime;
    info.bounceTarget = data.bounceTarget;
    info.bounceStart = data.bounceStart;
    info.openMechanism1 = data.openMechanism1;
    info.openMechanism2 = data.openMechanism2;
    info.openMechanism3 = data.openMechanism3;
    info.openMechanism4 = data.openMechanism4;
    info.mechanismCount = data.mechanismCount;
    info.isCanShift = data.isCanShift;
    info.upSpeed = data.upSpeed;
    info.flySpeed = data.flySpeed;
    info.gravity = data.gravity;
    info.up = data.up;
    info.down = data.down;
    info.left = data.left;
    info.right = data.right;
    info.aiType = data.aiType;
    info.isRender = data.isRender;
    info.totemsAniID = data.totemsAniID;
    info.activeAnimDis = data.activeAnimDis;
    info.isFowardPlay = data.isFowardPlay;
    info.resurrentType = data.resurrectionType;
    info.resurrectPos = data.resurrectPos;
    info.animType = data.animType;
    info.animClip = readClip(data.animClip);
    info.activeAnimClip = readClip(data.activeAnimClip);
    info.idleAnimNames = data.idleAnimNames;
    info.isActiveTargetEffect = data.isActiveTargetEffect;
    info.minRandomTime = data.minRandomTime;
    info.maxRandomTime = data.maxRandomTime;
    info.particleType = data.particleType;
    info.activeParticleDis = data.activeParticleDis;
    info.moreDataList = readValues(data.moreDataList);
    info.obstacleCurved = readValue(data.obstacleCurved);
    info.obstacleDebuff = readValue(data.obstacleDebuff);
    info.multiAnimDef = readValue(data.multiAnimDef);
    info.multiAnimList = readValues(data.multiAnimList);
    info.multiAnimTriggerData = readValue(data.multiAnimTriggerData);
    info.cameraParamType = data.cameraParamType;
    info.cameraParameterRecorderData = data.cameraParameterRecorderData;
    info.skillProtected = data.skillProtected;
}

}  // namespace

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
    readObstacleSettings(info, data);
}
