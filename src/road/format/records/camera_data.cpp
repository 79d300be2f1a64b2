/*
 * Lists the stored fields of the camera, story, tutorial and fish-push triggers. Each record
 * passes its members to the serialiser under a fixed key, with no range checks or conversions on
 * the way. The string is the key in stored data, so a member can be renamed freely while its key
 * has to stay.
 */
#include "road/format/records/camera_data.h"

void CameraParameterRecorderData::Serialize(DataSerializer& s) {
    s.Serialize("name", name);
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("type", type);
    s.Serialize("distance", distance);
    s.Serialize("height", height);
    s.Serialize("shiftAngle", shiftAngle);
    s.Serialize("distanceDamping", distanceDamping);
    s.Serialize("heightDamping", heightDamping);
    s.Serialize("shiftDamping", shiftDamping);
    s.Serialize("isFollowTarget", isFollowTarget);
    s.Serialize("isLerpDamping", isLerpDamping);
    s.Serialize("lerpDamping", lerpDamping);
    s.Serialize("isAutoReset", isAutoReset);
    s.Serialize("duration", duration);
    s.Serialize("isAutoRotate", isAutoRotate);
    s.Serialize("restorePreParam", restorePreParam);
    s.Serialize("colliderCenter", colliderCenter);
    s.Serialize("colliderRadius", colliderRadius);
    // The spelling of this key is part of the stored data, as is that of "restoreDemping" below;
    // correcting either would lose the match with existing records.
    s.Serialize("fileOfView", fileOfView);
    s.Serialize("farClipPlane", farClipPlane);
    s.Serialize("targetPos", targetPos);
    // Euler angles in a vec3, unlike the quat stored under "localRotation" in the same record.
    s.Serialize("targetRot", targetRot);
    s.Serialize("targetPosDamping", targetPosDamping);
    s.Serialize("targetRotDamping", targetRotDamping);
    s.Serialize("fieldOfViewDamping", fieldOfViewDamping);
    s.Serialize("farDamping", farDamping);
    s.Serialize("restoreDemping", restoreDemping);
}

void StoryControlData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    // The volume is stored as "center" and "size" here but as "colliderCenter" and "colliderSize"
    // in FishPushData, so the two records cannot share one routine without changing keys.
    s.Serialize("center", center);
    s.Serialize("size", size);
    s.Serialize("storyID", storyID);
}

void TutorialShowData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("radius", radius);
    s.Serialize("center", center);
    s.Serialize("type", type);
}

void FishPushData::Serialize(DataSerializer& s) {
    s.Serialize("type", type);
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("colliderCenter", colliderCenter);
    s.Serialize("colliderSize", colliderSize);
}
