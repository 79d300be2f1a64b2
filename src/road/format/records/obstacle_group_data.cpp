/*
 * Passes an obstacle group and its moving containers through a DataSerializer field by field, and
 * lets one group take over part of another. The lists hold shared pointers to records that the
 * group's header only forward-declares, so their full definitions are included here. No field is
 * skipped because of a mode such as type or activeType.
 */
#include "road/format/records/obstacle_group_data.h"

#include "road/format/records/boss_data.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/pleb_data.h"
#include "road/format/records/trigger_data.h"

void ObstacleGroupData::Serialize(DataSerializer& s) {
    s.Serialize("canUseDriver", canUseDriver);
    s.Serialize("obstacleInfoList", obstacleInfoList);
    s.Serialize("obstacleContainerList", obstacleContainerList);
    s.Serialize("propSpawnInfos", propSpawnInfos);
    s.Serialize("buffPropInfos", buffPropInfos);
    s.Serialize("pickupGroups", pickupGroups);
    s.Serialize("cameraParameterRecord", cameraParameterRecord);
    s.Serialize("enemys", enemys);
    s.Serialize("roadModes", roadModes);
    s.Serialize("storyControl", storyControl);
    s.Serialize("tutorialShow", tutorialShow);
    s.Serialize("bossList", bossList);
    s.Serialize("plebs", plebs);
    s.Serialize("enemyContainer", enemyContainer);
}

// Each assignment copies a shared pointer, so afterwards both groups refer to the same vector: an
// obstacle appended through one group's list shows up in the other's. A null list in the source
// replaces the target's list with null.
void ObstacleGroupData::Clone(const ObstacleGroupData& data) {
    canUseDriver = data.canUseDriver;
    obstacleInfoList = data.obstacleInfoList;
    propSpawnInfos = data.propSpawnInfos;
    buffPropInfos = data.buffPropInfos;
}

void ObstacleContainerFieldInfoData::Serialize(DataSerializer& s) {
    s.Serialize("containerId", containerId);
    s.Serialize("type", type);
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("openDistanceMode", openDistanceMode);
    s.Serialize("center", center);
    s.Serialize("size", size);
    s.Serialize("activeType", activeType);
    s.Serialize("activeDistance", activeDistance);
    s.Serialize("moveSpeed", moveSpeed);
    s.Serialize("moveStart", moveStart);
    s.Serialize("moveEnd", moveEnd);
    s.Serialize("PointB", PointB);
    s.Serialize("rotationSmooth", rotationSmooth);
    s.Serialize("isLoop", isLoop);
    s.Serialize("AutoClose", AutoClose);
    s.Serialize("isRot2", isRot2);
    // These two lists run in parallel: rotation i belongs to position i, so an edit to one must be
    // matched in the other. Both are null until something fills them.
    s.Serialize("splineNodePos", splineNodePos);
    s.Serialize("splineNodeRot", splineNodeRot);
    s.Serialize("relativeSpeed", relativeSpeed);
}
