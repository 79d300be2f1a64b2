// Conversions between the stored records of a decoration scheme and the
// build records and trigger holders the run keeps. Fields are copied one to
// one by name. Build rotations are stored as Euler degrees, the holders'
// rotations as quaternions.
#pragma once

struct BuildInfo;
struct BuildInfoData;
struct BoxColliderData;
struct DeadTriggerData;
struct RoadChangeData;
class DeadTrigger;
class RoadChangeTrigger;
class SceneObject;

struct BuildGroupTransition {
    /// Motion settings (and their clip) are written only when the build has them.
    static void TransBuildInfoData(BuildInfoData& data, const BuildInfo& info);
    /// Every build read gets motion settings (all zero without stored ones), and
    /// with stored ones a clip (speed 1, no name, unless stored).
    static void TransBuildInfo(BuildInfo& info, const BuildInfoData& data);
    /// A kill zone: the holder's name, pose, box and the zone's resurrection point.
    static void TransDeadTriggerData(DeadTriggerData& data, const SceneObject& holder);
    /// Names and places `holder`, gives it a trigger box on layer "Obstacle" and a `DeadTrigger`.
    static void TransDeadTriggerInfo(SceneObject& holder, const DeadTriggerData& data);
    static void TransBoxColliderData(BoxColliderData& data, const SceneObject& holder);
    /// Names and places `holder` and gives it a solid box on layer "Ground".
    static void TransBoxColliderInfo(SceneObject& holder, const BoxColliderData& data);
    static void TransRoadChangeData(RoadChangeData& data, const SceneObject& holder);
    /// Places `holder` and gives it a trigger box on layer "Obstacle" and its lane-change trigger.
    static void TransRoadChangeInfo(SceneObject& holder, const RoadChangeData& data);
};
