/*
 * Passes runner placements and their carried pickups to a DataSerializer, and copies them field by
 * field. The two lists of fields are kept by hand: a new stored field needs a line in Serialize
 * and one in SetData, or it is lost in storage or in copies.
 */
#include "road/format/records/pleb_data.h"

void PlebData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("plebId", plebId);
    s.Serialize("runState", runState);
    s.Serialize("isHitNpc", isHitNpc);
    s.Serialize("isHitPlayer", isHitPlayer);
    s.Serialize("hitDistance", hitDistance);
    s.Serialize("isOut", isOut);
    s.Serialize("isIn", isIn);
    s.Serialize("isChangeSpeed", isChangeSpeed);
    s.Serialize("speedScale", speedScale);
    s.Serialize("isPlayAnim", isPlayAnim);
    s.Serialize("animName", animName);
    s.Serialize("isSpline", isSpline);
    s.Serialize("points", points);
    s.Serialize("splineTime", splineTime);
    s.Serialize("isDropProp", isDropProp);
    s.Serialize("dropPropId", dropPropId);
    s.Serialize("dropPropDelayTime", dropPropDelayTime);
    // With a delay of 1 and a gap of 0.5 the first drop comes after 1.5 seconds and the next at 2.
    s.Serialize("dropPropGapTime", dropPropGapTime);
    s.Serialize("dropPropCountTotal", dropPropCountTotal);
    s.Serialize("isSelfProp", isSelfProp);
    s.Serialize("selfSpawnDataList", selfSpawnDataList);
    s.Serialize("selfSpawnId", selfSpawnId);
    s.Serialize("isHitSpawn", isHitSpawn);
    s.Serialize("hitSpawnIdList", hitSpawnIdList);
}

// `other` must be a different record: the pickup list is replaced here before the one in `other`
// is read.
void PlebData::SetData(const PlebData& other) {
    // The flag belongs to this record and comes out of the copy with the value it had.
    bool keepTest = isHitSpawnTest;
    localPosition = other.localPosition;
    localRotation = other.localRotation;
    localScale = other.localScale;
    plebId = other.plebId;
    runState = other.runState;
    isHitNpc = other.isHitNpc;
    isHitPlayer = other.isHitPlayer;
    hitDistance = other.hitDistance;
    isOut = other.isOut;
    isIn = other.isIn;
    isChangeSpeed = other.isChangeSpeed;
    speedScale = other.speedScale;
    isPlayAnim = other.isPlayAnim;
    animName = other.animName;
    isSpline = other.isSpline;
    // Copies the pointer, not the points: a point changed through one record shows in the other.
    // To change one alone, give it a new list.
    points = other.points;
    splineTime = other.splineTime;
    isDropProp = other.isDropProp;
    dropPropId = other.dropPropId;
    dropPropDelayTime = other.dropPropDelayTime;
    dropPropGapTime = other.dropPropGapTime;
    dropPropCountTotal = other.dropPropCountTotal;
    isSelfProp = other.isSelfProp;
    // Starts from a new list, so a null list in `other` becomes an empty one here. Null entries
    // are kept, so {A, null, B} still gives three entries at the same indexes.
    selfSpawnDataList = makeDataList<std::shared_ptr<PlebDataPickupVO>>();
    if (other.selfSpawnDataList)
        for (const auto& pickup : *other.selfSpawnDataList)
            selfSpawnDataList->push_back(pickup ? std::make_shared<PlebDataPickupVO>(pickup.get()) : nullptr);
    selfSpawnId = other.selfSpawnId;
    isHitSpawn = other.isHitSpawn;
    // Null becomes an empty list here too, so the id list is never null after a copy.
    hitSpawnIdList = other.hitSpawnIdList ? std::make_shared<std::vector<int32_t>>(*other.hitSpawnIdList)
                                          : makeDataList<int32_t>();
    isHitSpawnTest = keepTest;
}

void PlebDataPickupVO::Serialize(DataSerializer& s) {
    s.Serialize("type", type);
    s.Serialize("num", num);
}

// The pointer constructor calls this only for a non-null source; otherwise the new record keeps
// its defaults, with `num` 0.
void PlebDataPickupVO::SetData(const PlebDataPickupVO& other) {
    type = other.type;
    num = other.num;
}
