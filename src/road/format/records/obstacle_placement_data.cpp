/*
 * Builds an obstacle placement with its nested records, passes them all through a DataSerializer,
 * and copies settings from one record to another. The placement hands over its nested records as
 * single fields, and each record type lists its own fields in its own Serialize. The SetData
 * methods overwrite a record in place, so references that belong to the template have to be saved
 * across the copy. A new stored field needs a line in Serialize; in SetData it is picked up by
 * itself, except in the debuff record, which copies field by field.
 */
#include "road/format/records/obstacle_placement_data.h"

#include "road/format/records/camera_data.h"

// Gives the placement its own instances of the records that readers use without a null check.
// Other pointers, such as triggerTargetInfo, catchObsInfo, animClip and keyframeAttribute, start
// null, as do lists like splineNodePos and brokenLinePos, so code that uses those must allow for
// null. The constructor is defined here because the header only forward-declares the record types
// ahead of the placement, and make_shared needs them complete.
ObstacleComponentFieldInfoData::ObstacleComponentFieldInfoData()
    : moreDataList(makeDataList<std::shared_ptr<ObstacleMoreData>>()),
      obstacleCurved(std::make_shared<ObstacleComponentCurvedVO>()),
      obstacleData(std::make_shared<ObstacleData>()),
      obstacleDebuff(std::make_shared<ObstacleComponentDebuffVO>()),
      multiAnimDef(std::make_shared<ObstacleMultiAnimData>()),
      multiAnimList(makeDataList<std::shared_ptr<ObstacleMultiAnimData>>()),
      multiAnimTriggerData(std::make_shared<ObstacleMultiAnimTriggerData>()) {}

// The settings are passed without looking at activeType, openType, animType or the other modes, so
// values for a mode that is not in use are kept as well. The strings match the member names, odd
// spellings included; renaming a member need not change its string.
void ObstacleComponentFieldInfoData::Serialize(DataSerializer& s) {
    s.Serialize("isSpawned", isSpawned);
    s.Serialize("isHide", isHide);
    s.Serialize("containerId", containerId);
    s.Serialize("obstacleID", obstacleID);
    s.Serialize("moveSpeed", moveSpeed);
    s.Serialize("activeDistance", activeDistance);
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("colliderRadius", colliderRadius);
    s.Serialize("colliderCenter", colliderCenter);
    s.Serialize("colliderSize", colliderSize);
    s.Serialize("activeType", activeType);
    // Null by default, and still passed when activeType is not 1.
    s.Serialize("triggerTargetInfo", triggerTargetInfo);
    s.Serialize("spaceType", spaceType);
    s.Serialize("moveStart", moveStart);
    s.Serialize("moveEnd", moveEnd);
    s.Serialize("PointB", PointB);
    s.Serialize("rotationSmooth", rotationSmooth);
    s.Serialize("isLoop", isLoop);
    s.Serialize("AutoClose", AutoClose);
    s.Serialize("isRot2", isRot2);
    s.Serialize("splineNodePos", splineNodePos);
    s.Serialize("splineNodeRot", splineNodeRot);
    s.Serialize("openType", openType);
    s.Serialize("brokenLinePos", brokenLinePos);
    s.Serialize("brokenLineAnimEvent", brokenLineAnimEvent);
    s.Serialize("catchObsInfo", catchObsInfo);
    s.Serialize("spawnType", spawnType);
    s.Serialize("spawnID", spawnID);
    s.Serialize("catchAnimID", catchAnimID);
    s.Serialize("startSpeed", startSpeed);
    s.Serialize("bounceTarget", bounceTarget);
    s.Serialize("bounceStart", bounceStart);
    s.Serialize("openMechanism1", openMechanism1);
    s.Serialize("openMechanism2", openMechanism2);
    s.Serialize("openMechanism3", openMechanism3);
    s.Serialize("openMechanism4", openMechanism4);
    // A bit mask in spite of its name: 5 is binary 101, so bits 0 and 2 are set and mechanisms 1
    // and 3 show.
    s.Serialize("mechanismCount", mechanismCount);
    s.Serialize("isCanShift", isCanShift);
    s.Serialize("upSpeed", upSpeed);
    s.Serialize("flySpeed", flySpeed);
    s.Serialize("gravity", gravity);
    s.Serialize("accTime", accTime);
    s.Serialize("up", up);
    s.Serialize("down", down);
    s.Serialize("left", left);
    s.Serialize("right", right);
    s.Serialize("aiType", aiType);
    s.Serialize("random", random);
    s.Serialize("randomRate", randomRate);
    s.Serialize("totemsAniID", totemsAniID);
    // Passed as it stands: the special reading of 1 is not applied here, so the record goes on
    // holding 1, which is also the default.
    s.Serialize("activeAnimDis", activeAnimDis);
    s.Serialize("isFowardPlay", isFowardPlay);
    s.Serialize("isActiveTargetEffect", isActiveTargetEffect);
    s.Serialize("resurrectionType", resurrectionType);
    s.Serialize("resurrectPos", resurrectPos);
    // Position carries meaning, because entries are matched to the template's by index. Dropping
    // entry 1 of three would make the former entry 2 override the template's entry 1.
    s.Serialize("moreDataList", moreDataList);
    s.Serialize("obstacleCurved", obstacleCurved);
    s.Serialize("obstacleData", obstacleData);
    s.Serialize("obstacleDebuff", obstacleDebuff);
    s.Serialize("animType", animType);
    s.Serialize("animClip", animClip);
    s.Serialize("activeAnimClip", activeAnimClip);
    s.Serialize("idleAnimNames", idleAnimNames);
    s.Serialize("multiAnimDef", multiAnimDef);
    s.Serialize("multiAnimList", multiAnimList);
    s.Serialize("multiAnimTriggerData", multiAnimTriggerData);
    s.Serialize("minRandomTime", minRandomTime);
    s.Serialize("maxRandomTime", maxRandomTime);
    s.Serialize("particleType", particleType);
    s.Serialize("activeParticleDis", activeParticleDis);
    s.Serialize("isRender", isRender);
    s.Serialize("isDisableOnLow", isDisableOnLow);
    s.Serialize("openDistanceMode", openDistanceMode);
    s.Serialize("keyframeAttribute", keyframeAttribute);
    s.Serialize("cameraParamType", cameraParamType);
    s.Serialize("cameraParameterRecorderData", cameraParameterRecorderData);
    s.Serialize("skillProtected", skillProtected);
}

void TriggerTargetData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("center", center);
    s.Serialize("size", size);
}

void BrokenLineAnimEventData::Serialize(DataSerializer& s) {
    s.Serialize("type", type);
    s.Serialize("animName", animName);
    s.Serialize("animSpeed", animSpeed);
    s.Serialize("loop", loop);
    s.Serialize("moveSpeed", moveSpeed);
    s.Serialize("isExpend", isExpend);
}

void CatchObstacleInfoData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    // Three Euler angles here, whereas the trigger box and the placement use a quaternion under
    // the same name, so the values cannot be exchanged without conversion.
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
}

void ObstacleMoreData::Serialize(DataSerializer& s) {
    s.Serialize("state", state);
    s.Serialize("gapTime", gapTime);
    s.Serialize("type", type);
    s.Serialize("Vec", Vec);
    s.Serialize("time", time);
    s.Serialize("str", str);
    s.Serialize("Vec1", Vec1);
}

// Assigns the whole record and then puts the template's object back. The reference has to be saved
// first, since the assignment overwrites target with the other record's. Another run-time field
// added to this struct would need the same saving and restoring.
void ObstacleMoreData::SetData(const ObstacleMoreData& other) {
    const Ref<SceneObject> kept = target;  // set by the template, not stored
    *this = other;
    target = kept;
}

void ObstacleComponentCurvedVO::Serialize(DataSerializer& s) {
    s.Serialize("isOpen", isOpen);
    // A stored bend value, unlike the target of ObstacleMoreData, which is a scene object and is
    // left out of Serialize.
    s.Serialize("target", target);
    s.Serialize("distance", distance);
    s.Serialize("duration", duration);
}

// Plain assignment is enough because the fields are all values: nothing is shared with the source
// afterwards and there is no template reference to keep.
void ObstacleComponentCurvedVO::SetData(const ObstacleComponentCurvedVO& other) { *this = other; }

void ObstacleData::Serialize(DataSerializer& s) {
    s.Serialize("roadInd", roadInd);
    s.Serialize("driveDisable", driveDisable);
    s.Serialize("disableJump", disableJump);
    s.Serialize("shipInd", shipInd);
    s.Serialize("cameraSharkNum", cameraSharkNum);
    s.Serialize("cameraSharkDuration", cameraSharkDuration);
    s.Serialize("pathFlyCenter", pathFlyCenter);
    s.Serialize("pathFlyEnd", pathFlyEnd);
    s.Serialize("pathFlyTime", pathFlyTime);
}

void ObstacleData::SetData(const ObstacleData& other) { *this = other; }

void ObstacleComponentDebuffVO::Serialize(DataSerializer& s) {
    s.Serialize("iconId", iconId);
    s.Serialize("debuffLifeTime", debuffLifeTime);
    s.Serialize("debuffAddSpeed", debuffAddSpeed);
    s.Serialize("debuffRemoveSpeed", debuffRemoveSpeed);
    s.Serialize("debuffMin", debuffMin);
    s.Serialize("debuffMax", debuffMax);
    s.Serialize("debuffCurr", debuffCurr);
    s.Serialize("debuffType", debuffType);
    s.Serialize("debuffOtherId", debuffOtherId);
    s.Serialize("debuffOtherRemoveDistance", debuffOtherRemoveDistance);
    s.Serialize("debuffSeflLiveIdList", debuffSeflLiveIdList);
}

// Copies field by field because plain assignment would share the id list between both records. A
// field added to the struct must be added here too, or the target silently keeps its old value.
void ObstacleComponentDebuffVO::SetData(const ObstacleComponentDebuffVO& other) {
    iconId = other.iconId;
    debuffLifeTime = other.debuffLifeTime;
    debuffAddSpeed = other.debuffAddSpeed;
    debuffRemoveSpeed = other.debuffRemoveSpeed;
    debuffMin = other.debuffMin;
    debuffMax = other.debuffMax;
    debuffCurr = other.debuffCurr;
    debuffType = other.debuffType;
    debuffOtherId = other.debuffOtherId;
    debuffOtherRemoveDistance = other.debuffOtherRemoveDistance;
    // The ids go into a new vector, so a later change to one record's list leaves the other alone.
    // A null source list becomes a list made by makeDataList, so this member is not null after the
    // call.
    debuffSeflLiveIdList = other.debuffSeflLiveIdList
                               ? std::make_shared<std::vector<int32_t>>(*other.debuffSeflLiveIdList)
                               : makeDataList<int32_t>();
}

void ObstacleAnimClipData::Serialize(DataSerializer& s) {
    s.Serialize("name", name);
    s.Serialize("speed", speed);
    // A plain int here, while ObstacleMultiAnimData holds the AnimationWrapMode enumeration under
    // the same name; looping is 2 in both.
    s.Serialize("wrapMode", wrapMode);
}

void ObstacleMultiAnimData::Serialize(DataSerializer& s) {
    s.Serialize("animTargetPos", animTargetPos);
    s.Serialize("isActive", isActive);
    s.Serialize("nextTime", nextTime);
    s.Serialize("defShow", defShow);
    s.Serialize("activeShow", activeShow);
    // A plain string, so a step without an animation holds an empty one; the broken-line event's
    // animName is optional instead.
    s.Serialize("animName", animName);
    s.Serialize("speed", speed);
    // Once and Clamp both have the value 1, so once loaded the two cannot be told apart.
    s.Serialize("wrapMode", wrapMode);
    s.Serialize("isMove", isMove);
    s.Serialize("moveVec", moveVec);
    s.Serialize("moveTime", moveTime);
    s.Serialize("isRot", isRot);
    s.Serialize("rotVec", rotVec);
    s.Serialize("rotTime", rotTime);
}

void ObstacleMultiAnimData::SetData(const ObstacleMultiAnimData& other) {
    // The part and its clip player are the template's own, not stored.
    const Ref<SceneObject> keptTarget = animTarget;
    const Ref<Animation> keptAnim = anim;
    *this = other;
    // Both references are restored together after the assignment, which had replaced them with the
    // source's. Without this the step would act on the other record's part.
    animTarget = keptTarget;
    anim = keptAnim;
}

void ObstacleMultiAnimTriggerData::Serialize(DataSerializer& s) { s.Serialize("activeTime", activeTime); }

void ObstacleMultiAnimTriggerData::SetData(const ObstacleMultiAnimTriggerData& other) { *this = other; }

void KeyframeAnimAttributeData::Serialize(DataSerializer& s) {
    s.Serialize("keyframeAnimType", keyframeAnimType);
    s.Serialize("keyframe", keyframe);
    s.Serialize("totalFrame", totalFrame);
    s.Serialize("time", time);
    s.Serialize("runAnimName", runAnimName);
    s.Serialize("keyframeAnimName", keyframeAnimName);
    s.Serialize("playerSpeed", playerSpeed);
    s.Serialize("wayPointIndex", wayPointIndex);
    s.Serialize("deltaDistance", deltaDistance);
    s.Serialize("position", position);
}
