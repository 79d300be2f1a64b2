/*
 * Copies obstacle, container and prop records between their stored and run-time forms, and puts
 * stored story, tutorial, camera and road mode records onto live components. Reading an obstacle
 * resets the run-time record and then fills it through two helpers, one for its settings and one
 * for its movement. Writing an obstacle works in place on the record it is given, so what that
 * record held before can matter. The small templates at the top differ in how they treat null,
 * which decides whether a missing part stays missing after a read and a write.
 */
#include "run/track/obstacle_group_transition.h"

#include "engine/core/pending.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/trigger_data.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/camera_parameter_recorder.h"
#include "run/core/story_control.h"
#include "run/core/tutorial_triggers.h"
#include "run/obstacles/broken_line_attribute.h"
#include "run/obstacles/move_obstacle_attribute.h"
#include "run/obstacles/obstacle_anim_clip.h"
#include "run/obstacles/road_mode_volumes.h"
#include "run/obstacles/trigger_result_data.h"
#include "run/track/obstacle_container_field_info.h"
#include "run/track/obstacle_field_info.h"
#include "run/track/prop_spawn.h"

namespace {

// Never returns null: a missing stored clip gives a clip with default values, so code using the
// result needs no null check. After a read and a write, a clip that was absent is therefore
// present in the stored record.
std::shared_ptr<ObstacleAnimClip> readClip(const std::shared_ptr<ObstacleAnimClipData>& stored) {
    auto clip = std::make_shared<ObstacleAnimClip>();
    if (stored) {
        // The stored name is optional. A missing one becomes an empty string, after which the two
        // cases can't be told apart.
        clip->name = stored->name.value_or("");
        clip->speed = stored->speed;
        clip->wrapMode = stored->wrapMode;
    }
    return clip;
}

// Builds a new V and fills it through SetData instead of passing on the stored pointer. A null
// source gives a default V, so the result is never null.
template <class V>
std::shared_ptr<V> readValue(const std::shared_ptr<V>& stored) {
    auto value = std::make_shared<V>();
    if (stored) value->SetData(*stored);
    return value;
}

// Keeps positions: a null entry becomes a default value instead of being dropped. A stored list of
// a, null, b gives three values with a default one in the middle. A missing list gives an empty
// vector.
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
    // The two sides spell this field differently, resurrectionType in the stored record and
    // resurrentType in the run-time one. The write direction has the same pair.
    info.resurrentType = data.resurrectionType;
    info.resurrectPos = data.resurrectPos;
    info.animType = data.animType;
    // Both clips are non-null from here on, whether or not the stored record had them.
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
    // The camera record is passed on in its stored form, not rebuilt the way the clips are.
    info.cameraParameterRecorderData = data.cameraParameterRecorderData;
    info.skillProtected = data.skillProtected;
}

/// The movement of the obstacle.
void readObstacleMovement(ObstacleComponentFieldInfo& info, const ObstacleComponentFieldInfoData& data) {
    info.moveSpeed = data.moveSpeed;
    info.activeDistance = data.activeDistance;
    info.colliderRadius = data.colliderRadius;
    info.colliderCenter = data.colliderCenter;
    info.colliderSize = data.colliderSize;
    info.activeType = data.activeType;
    // Built only when stored, so a null triggerTargetInfo means that there is no target. This
    // relies on the caller having reset info, since nothing here clears an old one.
    if (const TriggerTargetData* t = data.triggerTargetInfo.get()) {
        info.triggerTargetInfo = std::make_shared<TriggerTargetInfo>();
        info.triggerTargetInfo->localPosition = t->localPosition;
        info.triggerTargetInfo->localRotation = t->localRotation;
        info.triggerTargetInfo->localScale = t->localScale;
        info.triggerTargetInfo->center = t->center;
        info.triggerTargetInfo->size = t->size;
    }
    info.spaceType = data.spaceType;
    info.moveStart = data.moveStart;
    info.moveEnd = data.moveEnd;
    info.PointB = data.PointB;
    info.rotationSmooth = data.rotationSmooth;
    info.isLoop = data.isLoop;
    info.AutoClose = data.AutoClose;
    info.splineNodePos = data.splineNodePos;
    info.splineNodeRot = data.splineNodeRot;
    info.openType = data.openType;
    info.brokenLinePos = data.brokenLinePos;
    // A missing list stays null, while a stored but empty one becomes an empty list, so the two
    // remain distinct.
    if (data.brokenLineAnimEvent) {
        info.brokenLineAnimEvent = std::make_shared<std::vector<BrokenLineAnimEvent>>();
        for (const std::shared_ptr<BrokenLineAnimEventData>& e : *data.brokenLineAnimEvent) {
            // Null events are dropped, unlike in readValues. Events at 0 and 2 with a null between
            // them end up at 0 and 1, so positions in this list need not match the stored ones.
            if (!e) continue;
            BrokenLineAnimEvent clip;
            // The stored integer is cast without a range check, so the enumerator values are part
            // of the stored format and must not be renumbered.
            clip.type = static_cast<BrokenLineType>(e->type);
            clip.animName = e->animName.value_or("");
            clip.animSpeed = e->animSpeed;
            clip.loop = e->loop;
            clip.moveSpeed = e->moveSpeed;
            info.brokenLineAnimEvent->push_back(clip);
        }
    }
    // Like the trigger target, the keyframe timing stays null when none is stored. Both of its
    // names fall back to an empty string.
    if (const KeyframeAnimAttributeData* k = data.keyframeAttribute.get()) {
        auto timing = std::make_shared<KeyframeAnimAttribute>();
        timing->keyframeAnimType = static_cast<KeyframeAnimType>(k->keyframeAnimType);
        timing->keyframe = k->keyframe;
        timing->totalFrame = k->totalFrame;
        timing->time = k->time;
        timing->runAnimName = k->runAnimName.value_or("");
        timing->keyframeAnimName = k->keyframeAnimName.value_or("");
        timing->playerSpeed = k->playerSpeed;
        timing->wayPointIndex = k->wayPointIndex;
        timing->deltaDistance = k->deltaDistance;
        timing->position = k->position;
        info.keyframeAttribute = timing;
    }
    // Made in every case, unlike the trigger target. Without a stored record it holds default
    // values, and writing it back then produces a stored record where there was none.
    info.catchObsInfo = std::make_shared<CatchObstacleInfo>();
    if (const CatchObstacleInfoData* c = data.catchObsInfo.get()) {
        info.catchObsInfo->localPosition = c->localPosition;
        info.catchObsInfo->localRotation = c->localRotation;
        info.catchObsInfo->localScale = c->localScale;
    }
    info.spawnType = data.spawnType;
    info.spawnID = data.spawnID;
    info.catchAnimID = data.catchAnimID;
    info.startSpeed = data.startSpeed;
    info.openDistanceMode = data.openDistanceMode;
}

// Null stays null here, whereas readClip turns null into a default clip. The result is a new
// object, so a stored clip that data held before is replaced and not altered.
std::shared_ptr<ObstacleAnimClipData> writeClip(const std::shared_ptr<ObstacleAnimClip>& clip) {
    if (!clip) return nullptr;
    auto stored = std::make_shared<ObstacleAnimClipData>();
    stored->name = clip->name;
    stored->speed = clip->speed;
    stored->wrapMode = clip->wrapMode;
    return stored;
}

// Builds a new list with one entry per value. A null value is written as a default entry to keep
// the later ones at their positions. The result is a list even for no values, so a list that was
// missing when read is written back as an empty one.
template <class V>
DataList<std::shared_ptr<V>> writeValues(const std::vector<std::shared_ptr<V>>& values) {
    auto stored = makeDataList<std::shared_ptr<V>>();
    for (const std::shared_ptr<V>& value : values) {
        auto entry = std::make_shared<V>();
        if (value) entry->SetData(*value);
        stored->push_back(entry);
    }
    return stored;
}

// A null value leaves stored untouched, so a reused record keeps the sub-record it had. If stored
// already exists, it is overwritten in place, and anyone else holding the same pointer sees the
// new contents. A new V is made only when there is none.
template <class V>
void writeValue(std::shared_ptr<V>& stored, const std::shared_ptr<V>& value) {
    if (!value) return;
    if (!stored) stored = std::make_shared<V>();
    stored->SetData(*value);
}

}  // namespace

// Mirrors TransObstacleContainerFieldInfo field for field. A field added to one direction has to
// be added to the other as well, or it is lost on the way through.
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
    // The run-time record holds its node lists by shared pointer, so the pointer is handed on and
    // not the points. Changing a point through one record would change it for the other too.
    data.splineNodePos = info.splineNodePos;
    data.splineNodeRot = info.splineNodeRot;
}

void ObstacleGroupTransition::TransObstacleContainerFieldInfo(ObstacleContainerFieldInfo& info,
                                                              const ObstacleContainerFieldInfoData& data) {
    info.containerId = data.containerId;
    // The number is cast unchecked. One that matches no enumerator passes through as it is, and
    // ObstacleContainer then finds no movement for it in Deserialize.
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

// Fills a run-time record from a stored one. isSpawned and isHide are left out, although the write
// direction stores them, so a freshly read record carries their default values and not the state
// of an earlier visit.
void ObstacleGroupTransition::TransObstacleComponentFiledInfo(ObstacleComponentFieldInfo& info,
                                                              const ObstacleComponentFieldInfoData& data) {
    // The reset must come first. The helpers assign triggerTargetInfo, brokenLineAnimEvent and
    // keyframeAttribute only when the stored record has them, so without it a reused info would
    // keep those of its previous obstacle.
    info = ObstacleComponentFieldInfo{};
    info.containerId = data.containerId;
    info.obstacleID = data.obstacleID;
    info.localPosition = data.localPosition;
    info.localRotation = data.localRotation;
    info.localScale = data.localScale;
    info.random = data.random;
    info.randomRate = data.randomRate;
    readObstacleSettings(info, data);
    readObstacleMovement(info, data);
}

// Writes into data without resetting it first. Parts that may be absent are therefore handled one
// by one: some are cleared when info lacks them, others keep what data already held.
void ObstacleGroupTransition::TransObstacleComponentFiledInfoData(ObstacleComponentFieldInfoData& data,
                                                                  const ObstacleComponentFieldInfo& info) {
    data.isSpawned = info.isSpawned;
    data.isHide = info.isHide;
    data.containerId = info.containerId;
    data.obstacleID = info.obstacleID;
    data.moveSpeed = info.moveSpeed;
    data.activeDistance = info.activeDistance;
    data.localPosition = info.localPosition;
    data.localRotation = info.localRotation;
    data.localScale = info.localScale;
    data.colliderRadius = info.colliderRadius;
    data.colliderCenter = info.colliderCenter;
    data.colliderSize = info.colliderSize;
    data.activeType = info.activeType;
    // Cleared before the test, so a target left in a reused record goes away when info has none.
    // When there is one, a new object is made, and an old one that others still hold is not
    // changed.
    data.triggerTargetInfo = nullptr;
    if (const TriggerTargetInfo* t = info.triggerTargetInfo.get()) {
        data.triggerTargetInfo = std::make_shared<TriggerTargetData>();
        data.triggerTargetInfo->localPosition = t->localPosition;
        data.triggerTargetInfo->localRotation = t->localRotation;
        data.triggerTargetInfo->localScale = t->localScale;
        data.triggerTargetInfo->center = t->center;
        data.triggerTargetInfo->size = t->size;
    }
    data.spaceType = info.spaceType;
    data.moveStart = info.moveStart;
    data.moveEnd = info.moveEnd;
    data.PointB = info.PointB;
    data.rotationSmooth = info.rotationSmooth;
    data.isLoop = info.isLoop;
    data.AutoClose = info.AutoClose;
    data.splineNodePos = info.splineNodePos;
    data.splineNodeRot = info.splineNodeRot;
    data.openType = info.openType;
    data.brokenLinePos = info.brokenLinePos;
    // The same pattern as for the trigger target: cleared, then rebuilt only if info has a record.
    // For an info filled by the read direction it is there, because that always makes one.
    data.catchObsInfo = nullptr;
    if (const CatchObstacleInfo* c = info.catchObsInfo.get()) {
        data.catchObsInfo = std::make_shared<CatchObstacleInfoData>();
        data.catchObsInfo->localPosition = c->localPosition;
        data.catchObsInfo->localRotation = c->localRotation;
        data.catchObsInfo->localScale = c->localScale;
    }
    data.spawnType = info.spawnType;
    data.spawnID = info.spawnID;
    data.catchAnimID = info.catchAnimID;
    data.startSpeed = info.startSpeed;
    data.bounceTarget = info.bounceTarget;
    data.bounceStart = info.bounceStart;
    data.openMechanism1 = info.openMechanism1;
    data.openMechanism2 = info.openMechanism2;
    data.openMechanism3 = info.openMechanism3;
    data.openMechanism4 = info.openMechanism4;
    data.mechanismCount = info.mechanismCount;
    data.isCanShift = info.isCanShift;
    data.upSpeed = info.upSpeed;
    data.flySpeed = info.flySpeed;
    data.gravity = info.gravity;
    data.accTime = info.accTime;
    data.up = info.up;
    data.down = info.down;
    data.left = info.left;
    data.right = info.right;
    data.aiType = info.aiType;
    data.random = info.random;
    data.randomRate = info.randomRate;
    data.totemsAniID = info.totemsAniID;
    data.activeAnimDis = info.activeAnimDis;
    data.isFowardPlay = info.isFowardPlay;
    data.isActiveTargetEffect = info.isActiveTargetEffect;
    data.resurrectionType = info.resurrentType;
    data.resurrectPos = info.resurrectPos;
    data.moreDataList = writeValues(info.moreDataList);
    // With a null obstacleCurved in info the stored one survives, because writeValue returns
    // early. The same holds for obstacleDebuff, multiAnimDef and multiAnimTriggerData.
    writeValue(data.obstacleCurved, info.obstacleCurved);
    writeValue(data.obstacleDebuff, info.obstacleDebuff);
    data.animType = info.animType;
    // Assigned outright, so a null clip in info clears the stored one, in contrast to the fields
    // that go through writeValue.
    data.animClip = writeClip(info.animClip);
    data.activeAnimClip = writeClip(info.activeAnimClip);
    data.idleAnimNames = info.idleAnimNames;
    writeValue(data.multiAnimDef, info.multiAnimDef);
    data.multiAnimList = writeValues(info.multiAnimList);
    writeValue(data.multiAnimTriggerData, info.multiAnimTriggerData);
    data.minRandomTime = info.minRandomTime;
    data.maxRandomTime = info.maxRandomTime;
    data.particleType = info.particleType;
    data.activeParticleDis = info.activeParticleDis;
    data.isRender = info.isRender;
    data.openDistanceMode = info.openDistanceMode;
    data.cameraParamType = info.cameraParamType;
    data.cameraParameterRecorderData = info.cameraParameterRecorderData;
    data.skillProtected = info.skillProtected;
}

void ObstacleGroupTransition::TransPropSpawnInfoData(PropSpawnInfoData& data, const PropSpawnInfo& info) {
    data.localPosition = info.localPosition;
    data.localRotation = info.localRotation;
    data.localScale = info.localScale;
    data.spawnID = info.spawnID;
    data.duration = info.duration;
    data.colliderRadius = info.colliderRadius;
    data.colliderCenter = info.colliderCenter;
    data.colliderHeight = info.colliderHeight;
    data.showRate = info.showRate;
    data.isShow = info.isShow;
    // Since both sides refer to one ride record, a change made through either is seen by the
    // other.
    data.vehicleData = info.vehicleData;
}

// The exact reverse of TransPropSpawnInfoData, so the two have to be extended together. showRate
// and isShow are only copied; no roll is made here.
void ObstacleGroupTransition::TransPropSpawnInfo(PropSpawnInfo& info, const PropSpawnInfoData& data) {
    info.localPosition = data.localPosition;
    info.localRotation = data.localRotation;
    info.localScale = data.localScale;
    info.spawnID = data.spawnID;
    info.duration = data.duration;
    info.colliderRadius = data.colliderRadius;
    info.colliderCenter = data.colliderCenter;
    info.colliderHeight = data.colliderHeight;
    info.showRate = data.showRate;
    info.isShow = data.isShow;
    info.vehicleData = data.vehicleData;
}

// Turns the object that holds the story component into a placed trigger box. It changes the holder
// itself, not only the component, so the holder should not be shared with something that has its
// own placement.
void ObstacleGroupTransition::TransStoryControl(StoryControl& story, const StoryControlData& data) {
    SceneObject& holder = story.object();
    holder.setLocalPosition(data.localPosition);
    holder.setLocalRotation(data.localRotation);
    holder.setLocalScale(data.localScale);
    // A box is added without looking for an existing one, so this is meant to run once per holder.
    BoxCollider& box = holder.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = data.center;
    box.size = data.size;
    story.storyID = data.storyID;
}

// Works like TransStoryControl but with a sphere, so the volume is given by a radius and a centre.
// It too adds its collider on each call.
void ObstacleGroupTransition::TransTutorialShow(TutorialShow& tutorial, const TutorialShowData& data) {
    SceneObject& holder = tutorial.object();
    holder.setLocalPosition(data.localPosition);
    holder.setLocalRotation(data.localRotation);
    holder.setLocalScale(data.localScale);
    SphereCollider& sphere = holder.addComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = data.radius;
    sphere.center = data.center;
    // The stored type number becomes the gesture directly, which ties the order of the Gesture
    // enumerators to the stored data.
    tutorial.gesture = Gesture(data.type);
}

// Sets values on the recorder only. Unlike the story, tutorial and road mode conversions, it
// neither moves the holder nor adds a collider.
void ObstacleGroupTransition::TransCameraParamRecord(CameraParameterRecorder& recorder,
                                                     const CameraParameterRecorderData& data) {
    recorder.type = static_cast<CameraRecorderType>(data.type);
    recorder.distance = data.distance;
    recorder.height = data.height;
    recorder.shiftAngle = data.shiftAngle;
    recorder.distanceDamping = data.distanceDamping;
    recorder.heightDamping = data.heightDamping;
    recorder.shiftDamping = data.shiftDamping;
    // Flags and the values beside them are copied independently: the damping and target values are
    // taken over even when isFollowTarget or isAutoRotate is off.
    recorder.isFollowTarget = data.isFollowTarget;
    recorder.lerpDamping = data.lerpDamping;
    recorder.isAutoRotate = data.isAutoRotate;
    recorder.restorePreParam = data.restorePreParam;
    recorder.fileOfView = data.fileOfView;
    recorder.farClipPlane = data.farClipPlane;
    recorder.targetPos = data.targetPos;
    recorder.targetRot = data.targetRot;
    recorder.targetPosDamping = data.targetPosDamping;
    recorder.targetRotDamping = data.targetRotDamping;
    recorder.fieldOfViewDamping = data.fieldOfViewDamping;
    recorder.farDamping = data.farDamping;
    recorder.restoreDemping = data.restoreDemping;
}

// Places the holder and gives it a trigger box as TransStoryControl does, then sets the road type.
// It should likewise run once per holder.
void ObstacleGroupTransition::TransSwitchRoadMode(SwitchRoadMode& mode, const SwitchRoadModeData& data) {
    SceneObject& holder = mode.object();
    holder.setLocalPosition(data.localPosition);
    holder.setLocalRotation(data.localRotation);
    holder.setLocalScale(data.localScale);
    BoxCollider& box = holder.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = data.center;
    box.size = data.size;
    // Cast from the stored integer with no check, so RoadType values must keep their numbers.
    mode.roadType = static_cast<RoadType>(data.roadType);
}
