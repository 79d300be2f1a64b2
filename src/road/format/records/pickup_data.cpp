/*
 * Hands the stored members of three record types to a DataSerializer, one call per member under a
 * fixed text name. The name is separate from the C++ member, so renaming a member leaves the
 * stored name as it is, and a new member is passed on only once it has its own line here.
 */
#include "road/format/records/pickup_data.h"

#include "road/format/records/vehicle_data.h"

void PickupSpawnGroupData::Serialize(DataSerializer& s) {
    s.Serialize("name", name);
    s.Serialize("containerId", containerId);
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("spawnGroupType", spawnGroupType);
    s.Serialize("position", position);
    s.Serialize("spawnType", spawnType);
    s.Serialize("spawnID", spawnID);
    s.Serialize("fruitRate", fruitRate);
    s.Serialize("isAllFruit", isAllFruit);
    s.Serialize("minFruitIndex", minFruitIndex);
    s.Serialize("maxFruitIndex", maxFruitIndex);
    s.Serialize("isTriggerCreate", isTriggerCreate);
    // Both lists are passed as they stand. Nothing here lays out `position` again from these
    // points, so an edit to the curve must bring its new positions with it.
    s.Serialize("splinePointsPos", splinePointsPos);
    s.Serialize("spawnGroupTriggerType", spawnGroupTriggerType);
    s.Serialize("spawnGroupShowType", spawnGroupShowType);
    s.Serialize("spawnGroupEffectType", spawnGroupEffectType);
    s.Serialize("distance", distance);
    s.Serialize("interval", interval);
    s.Serialize("startSpeed", startSpeed);
    s.Serialize("height", height);
    s.Serialize("time", time);
    s.Serialize("shift", shift);
    s.Serialize("forward", forward);
    s.Serialize("colliderCenter", colliderCenter);
    s.Serialize("colliderSize", colliderSize);
}

void PropSpawnInfoData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("spawnID", spawnID);
    s.Serialize("duration", duration);
    s.Serialize("colliderRadius", colliderRadius);
    s.Serialize("colliderHeight", colliderHeight);
    s.Serialize("colliderCenter", colliderCenter);
    // With a rate of 0.25 a draw of 0.2 places the prop and a draw of 0.25 does not; at 1 every
    // draw passes.
    s.Serialize("showRate", showRate);
    s.Serialize("isShow", isShow);
    // The header only forward-declares VehicleData; the include above gives this call the full
    // type. The pointer is null by default.
    s.Serialize("vehicleData", vehicleData);
}

void BuffPropInfoData::Serialize(DataSerializer& s) {
    s.Serialize("type", type);
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("spawnID", spawnID);
    s.Serialize("buffKeepDuration", buffKeepDuration);
    s.Serialize("showRate", showRate);
    s.Serialize("colliderSize", colliderSize);
    s.Serialize("isShow", isShow);
}
