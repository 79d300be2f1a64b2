/*
 * Passes the five kinds of road volume to a DataSerializer under fixed names, and works out where
 * a kill zone puts the player back.
 */
#include "road/format/records/trigger_data.h"

void SwitchRoadModeData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    // This record's box goes under "center" and "size", not the "colliderCenter" and
    // "colliderSize" of the other four.
    s.Serialize("center", center);
    s.Serialize("size", size);
    s.Serialize("roadType", roadType);
}

void DeadTriggerData::Serialize(DataSerializer& s) {
    s.Serialize("name", name);
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("colliderCenter", colliderCenter);
    s.Serialize("colliderSize", colliderSize);
    s.Serialize("resurrectPosition", resurrectPosition);
}

// Rotates the stored offset, then adds the position; localScale plays no part. The rotation must
// be a unit quaternion. A trigger at (0, 0, 10) turned 90 degrees about y, with offset (0, 0, 2),
// gives (2, 0, 10).
glm::vec3 DeadTriggerData::ResurrectionPoint(const glm::vec3& triggerPosition,
                                             const glm::quat& triggerRotation) const {
    return triggerPosition + triggerRotation * resurrectPosition;
}

void BoxColliderData::Serialize(DataSerializer& s) {
    s.Serialize("name", name);
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("colliderCenter", colliderCenter);
    s.Serialize("colliderSize", colliderSize);
}

void RoadChangeData::Serialize(DataSerializer& s) {
    s.Serialize("swipeDir", swipeDir);
    s.Serialize("targetTrack", targetTrack);
    // Numbered differently from targetTrack: 1 is LeftMiddle here but the middle lane there, and
    // the middle alone is 5.
    s.Serialize("disableTrack", disableTrack);
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("colliderCenter", colliderCenter);
    s.Serialize("colliderSize", colliderSize);
}

void RoadSplineData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("colliderCenter", colliderCenter);
    s.Serialize("colliderSize", colliderSize);
    s.Serialize("splineNodesPos", splineNodesPos);
    // Paired with splineNodesPos by index; the lengths are not compared here, so keep both lists
    // in step.
    s.Serialize("splineNodesRot", splineNodesRot);
    s.Serialize("speed", speed);
    s.Serialize("trackId", trackId);
}
