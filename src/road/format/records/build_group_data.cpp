/*
 * Names the stored fields of a scenery group, its models and their motion, nested in that order.
 */
#include "road/format/records/build_group_data.h"

#include "road/format/records/camera_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/trigger_data.h"

// The list element types are only forward-declared in the header, and the includes above complete
// them.
void BuildGroupData::Serialize(DataSerializer& s) {
    s.Serialize("buildList", buildList);
    s.Serialize("deadZone", deadZone);
    s.Serialize("boxCollider", boxCollider);
    s.Serialize("roadChange", roadChange);
    s.Serialize("roadSpline", roadSpline);
    s.Serialize("fishPush", fishPush);
}

void BuildInfoData::Serialize(DataSerializer& s) {
    s.Serialize("buildName", buildName);
    s.Serialize("localPosition", localPosition);
    // Three Euler angles, where most other placement records store a quat; changing the type would
    // change the stored value from three numbers to four.
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("buildCompInfo", buildCompInfo);
}

void BuildComponentInfoData::Serialize(DataSerializer& s) {
    s.Serialize("moveType", moveType);
    s.Serialize("rotateType", rotateType);
    s.Serialize("target", target);
    s.Serialize("speed", speed);
    s.Serialize("acceration", acceration);
    s.Serialize("activeDis", activeDis);
    s.Serialize("animClip", animClip);
}
