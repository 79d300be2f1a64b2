/*
 * Converts the parts of an obstacle group between their live form and their stored records, one
 * pair of functions for each kind. Functions whose names end in Data produce the record, and their
 * counterparts load it back. Fields that match on both sides go through templates that take the
 * destination first, so one list serves both directions and only the argument order decides which
 * way values flow. Kinds that live on a scene object also exchange its pose and collider with the
 * record, while enemies, bosses and plebs do their own conversion behind these calls. No state is
 * kept between calls.
 */
#include "run/track/obstacle_groups/obstacle_group_transition.h"

#include "run/obstacles/race/buff_prop_info.h"

#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/trigger_data.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/shows/story_control.h"
#include "run/core/tutorial/tutorial_triggers.h"
#include "run/enemies/bosses/boss_control.h"
#include "run/enemies/enemy_control.h"
#include "run/obstacles/movers/broken_line_attribute.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/obstacle_anim_clip.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/obstacles/volumes/trigger_result_data.h"
#include "run/track/obstacle_groups/obstacle_container_field_info.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"
#include "run/track/spawn/prop_spawn.h"

namespace {

// Gives back a clip even when nothing was stored, so later code can use it without a null test.
// The price is that the difference is lost: a null record becomes a default clip, and writeClip
// then turns that clip into a real record, not null.
std::shared_ptr<ObstacleAnimClip> readClip(const std::shared_ptr<ObstacleAnimClipData>& stored) {
    auto clip = std::make_shared<ObstacleAnimClip>();
    if (stored) {
        clip->name = stored->name.value_or("");
        clip->speed = stored->speed;
        clip->wrapMode = stored->wrapMode;
    }
    return clip;
}

// Builds a new V and fills it through SetData, so the result is a separate object from the stored
// one. A null record yields a default-built V, never null.
template <class V>
std::shared_ptr<V> readValue(const std::shared_ptr<V>& stored) {
    auto value = std::make_shared<V>();
    if (stored) value->SetData(*stored);
    return value;
}

// Reads a list entry by entry through readValue. A null entry becomes a default value instead of
// being dropped, so positions hold: a stored list of a, null, b gives three values with b still at
// index 2.
template <class V>
std::vector<std::shared_ptr<V>> readValues(const DataList<std::shared_ptr<V>>& stored) {
    std::vector<std::shared_ptr<V>> values;
    // A missing list and an empty one both end as an empty vector; writeValues later stores either
    // as an empty list.
    if (!stored) return values;
    for (const std::shared_ptr<V>& entry : *stored) values.push_back(readValue(entry));
    return values;
}

/// A local pose, shared by the trigger and catch records of either side.
template <class To, class From>
void copyPose(To& to, const From& from) {
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
}

/// How a mover starts and moves, alike in containers and obstacles and in
/// their stored forms.
template <class To, class From>
void copyMoveFields(To& to, const From& from) {
    // These are assignments without casts, so each pair of fields must convert implicitly in both
    // directions. A field that is a scoped enum on one side and an integer on the other can't be
    // added here as it stands; it needs a cast to the destination's type, as copyContainerFields
    // does for type.
    to.activeType = from.activeType;
    to.activeDistance = from.activeDistance;
    to.moveSpeed = from.moveSpeed;
    to.moveStart = from.moveStart;
    to.moveEnd = from.moveEnd;
    to.PointB = from.PointB;
    to.rotationSmooth = from.rotationSmooth;
    to.isLoop = from.isLoop;
    to.AutoClose = from.AutoClose;
    to.splineNodePos = from.splineNodePos;
    to.splineNodeRot = from.splineNodeRot;
    to.openDistanceMode = from.openDistanceMode;
}

/// The fields a container record and its stored form share by name.
template <class To, class From>
void copyContainerFields(To& to, const From& from) {
    to.containerId = from.containerId;
    // The cast takes its target from the destination's own declaration, so this one line serves
    // both reading and writing even where the two sides declare type differently.
    to.type = static_cast<decltype(to.type)>(from.type);
    copyPose(to, from);
    copyMoveFields(to, from);
    to.relativeSpeed = from.relativeSpeed;
    to.center = from.center;
    to.size = from.size;
}

/// The plain values an obstacle record and its stored form share by name:
/// its placement, its settings and its movement.
template <class To, class From>
void copyObstacleFields(To& to, const From& from) {
    // A field added here is carried in both directions at once. Fields whose names differ, or that
    // need new objects or null handling, are left to the two callers: the resurrection type, the
    // trigger target, the catch pose, the clips and the value lists. The isSpawned and isHide
    // flags are also absent, because only the writing side copies them.
    to.containerId = from.containerId;
    to.obstacleID = from.obstacleID;
    copyPose(to, from);
    to.random = from.random;
    to.randomRate = from.randomRate;
    // What the obstacle itself does.
    to.accTime = from.accTime;
    to.bounceTarget = from.bounceTarget;
    to.bounceStart = from.bounceStart;
    to.openMechanism1 = from.openMechanism1;
    to.openMechanism2 = from.openMechanism2;
    to.openMechanism3 = from.openMechanism3;
    to.openMechanism4 = from.openMechanism4;
    to.mechanismCount = from.mechanismCount;
    to.isCanShift = from.isCanShift;
    to.upSpeed = from.upSpeed;
    to.flySpeed = from.flySpeed;
    to.gravity = from.gravity;
    to.up = from.up;
    to.down = from.down;
    to.left = from.left;
    to.right = from.right;
    to.aiType = from.aiType;
    to.isRender = from.isRender;
    to.totemsAniID = from.totemsAniID;
    to.activeAnimDis = from.activeAnimDis;
    to.isFowardPlay = from.isFowardPlay;
    to.resurrectPos = from.resurrectPos;
    to.animType = from.animType;
    to.idleAnimNames = from.idleAnimNames;
    to.isActiveTargetEffect = from.isActiveTargetEffect;
    to.minRandomTime = from.minRandomTime;
    to.maxRandomTime = from.maxRandomTime;
    to.particleType = from.particleType;
    to.activeParticleDis = from.activeParticleDis;
    to.cameraParamType = from.cameraParamType;
    to.cameraParameterRecorderData = from.cameraParameterRecorderData;
    to.skillProtected = from.skillProtected;
    // How it moves.
    copyMoveFields(to, from);
    to.colliderRadius = from.colliderRadius;
    to.colliderCenter = from.colliderCenter;
    to.colliderSize = from.colliderSize;
    to.spaceType = from.spaceType;
    to.openType = from.openType;
    to.brokenLinePos = from.brokenLinePos;
    to.spawnType = from.spawnType;
    to.spawnID = from.spawnID;
    to.catchAnimID = from.catchAnimID;
    to.startSpeed = from.startSpeed;
}

/// A trigger target box, null when there is none.
template <class To, class From>
std::shared_ptr<To> copyTriggerTarget(const std::shared_ptr<From>& from) {
    // To must be named by the caller, while From is deduced from the argument. A new box is made,
    // so later edits on one side don't reach the other, and null passes through as null, which
    // lets the writer clear a target that the obstacle no longer has.
    if (!from) return nullptr;
    auto to = std::make_shared<To>();
    copyPose(*to, *from);
    to->center = from->center;
    to->size = from->size;
    return to;
}

/// The stored records of a broken line's clips and a keyframe timing.
void readObstacleMotionRecords(ObstacleComponentFieldInfo& info, const ObstacleComponentFieldInfoData& data) {
    // When the record has no list, the info is left as the caller's reset made it. An empty stored
    // list still creates an empty vector, so "no list" and "a list with no clips" remain distinct
    // and writeObstacleMotionRecords can store each as it was.
    if (data.brokenLineAnimEvent) {
        info.brokenLineAnimEvent = std::make_shared<std::vector<BrokenLineAnimEvent>>();
        for (const std::shared_ptr<BrokenLineAnimEventData>& e : *data.brokenLineAnimEvent) {
            // Null entries are dropped here, unlike in readValues, so later clips move up: a
            // stored list of a, null, b gives two clips, with b at index 1.
            if (!e) continue;
            BrokenLineAnimEvent clip;
            clip.type = static_cast<BrokenLineType>(e->type);
            clip.animName = e->animName.value_or("");
            clip.animSpeed = e->animSpeed;
            clip.loop = e->loop;
            clip.moveSpeed = e->moveSpeed;
            clip.isExpend = e->isExpend;
            info.brokenLineAnimEvent->push_back(clip);
        }
    }
    // The raw pointer is only a short name for reading; the record keeps ownership. The values go
    // into a new timing object, which is attached to the info once it is filled.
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
}

// Undoes the value_or("") used when these names are read: an absent name is read as an empty
// string and written back as absent, and any other name returns unchanged. A name stored as a
// present but empty string therefore comes back as absent.
std::optional<std::string> writeName(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

/// Writes them back, each only when the record holds it, so that an edited piece keeps them.
void writeObstacleMotionRecords(ObstacleComponentFieldInfoData& data,
                                const ObstacleComponentFieldInfo& info) {
    // Cleared first, since the record may already hold clips from an earlier write. If the info
    // has no list, the record must end with null and not with the old clips.
    data.brokenLineAnimEvent = nullptr;
    if (info.brokenLineAnimEvent) {
        data.brokenLineAnimEvent = makeDataList<std::shared_ptr<BrokenLineAnimEventData>>();
        for (const BrokenLineAnimEvent& clip : *info.brokenLineAnimEvent) {
            auto e = std::make_shared<BrokenLineAnimEventData>();
            e->type = static_cast<int32_t>(clip.type);
            e->animName = writeName(clip.animName);
            e->animSpeed = clip.animSpeed;
            e->loop = clip.loop;
            e->moveSpeed = clip.moveSpeed;
            e->isExpend = clip.isExpend;
            data.brokenLineAnimEvent->push_back(e);
        }
    }
    // The same clearing for the keyframe timing: a timing removed from the info also disappears
    // from the record.
    data.keyframeAttribute = nullptr;
    if (const KeyframeAnimAttribute* timing = info.keyframeAttribute.get()) {
        auto k = std::make_shared<KeyframeAnimAttributeData>();
        k->keyframeAnimType = static_cast<int32_t>(timing->keyframeAnimType);
        k->keyframe = timing->keyframe;
        k->totalFrame = timing->totalFrame;
        k->time = timing->time;
        k->runAnimName = writeName(timing->runAnimName);
        k->keyframeAnimName = writeName(timing->keyframeAnimName);
        k->playerSpeed = timing->playerSpeed;
        k->wayPointIndex = timing->wayPointIndex;
        k->deltaDistance = timing->deltaDistance;
        k->position = timing->position;
        data.keyframeAttribute = k;
    }
}

// Null stays null here, although readClip never produces null, so only an info filled some other
// way can clear the stored clip. The name is assigned directly and not through writeName, so an
// empty name is stored as an empty string, not as absent.
std::shared_ptr<ObstacleAnimClipData> writeClip(const std::shared_ptr<ObstacleAnimClip>& clip) {
    if (!clip) return nullptr;
    auto stored = std::make_shared<ObstacleAnimClipData>();
    stored->name = clip->name;
    stored->speed = clip->speed;
    stored->wrapMode = clip->wrapMode;
    return stored;
}

// Returns a list even when there are no values, so a record that had no list before being read
// gets an empty one when written. A null value is stored as a default entry, which keeps the later
// entries at their indexes.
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

// Updates the stored value in place and creates it only when it is missing, so other holders of
// the same pointer see the change. A null value means "leave the record alone": whatever was
// stored before stays, whereas writeClip and copyTriggerTarget would replace it with null.
template <class V>
void writeValue(std::shared_ptr<V>& stored, const std::shared_ptr<V>& value) {
    if (!value) return;
    if (!stored) stored = std::make_shared<V>();
    stored->SetData(*value);
}

template <class To, class From>
void copyPropSpawnFields(To& to, const From& from) {
    // No field here needs a cast, so both prop spawn functions are this one call with the
    // arguments swapped.
    copyPose(to, from);
    to.spawnID = from.spawnID;
    to.duration = from.duration;
    to.colliderRadius = from.colliderRadius;
    to.colliderCenter = from.colliderCenter;
    to.colliderHeight = from.colliderHeight;
    to.showRate = from.showRate;
    to.isShow = from.isShow;
    to.vehicleData = from.vehicleData;
}

/// The settings a pickup group and its stored record share by name and type.
template <class To, class From>
void copyPickupGroupFields(To& to, const From& from) {
    // The group's enum settings, point lists, container id and pose are not in this list. The
    // enums need casts and the lists need null handling, which differ by direction, so
    // TransPickupGroup and TransPickupGroupData each do them.
    to.spawnID = from.spawnID;
    to.fruitRate = from.fruitRate;
    to.isAllFruit = from.isAllFruit;
    to.minFruitIndex = from.minFruitIndex;
    to.maxFruitIndex = from.maxFruitIndex;
    to.isTriggerCreate = from.isTriggerCreate;
    to.distance = from.distance;
    to.interval = from.interval;
    to.startSpeed = from.startSpeed;
    to.height = from.height;
    to.time = from.time;
    to.shift = from.shift;
    to.forward = from.forward;
}

/// Places a record's holder where the record puts it.
template <class Data>
void placeHolder(SceneObject& holder, const Data& data) {
    holder.setLocalPosition(data.localPosition);
    holder.setLocalRotation(data.localRotation);
    holder.setLocalScale(data.localScale);
}

/// Takes a record's pose from its holder.
template <class Data>
void takePose(Data& data, const SceneObject& holder) {
    data.localPosition = holder.localPosition();
    data.localRotation = holder.localRotation();
    data.localScale = holder.localScale();
}

/// Takes the pose and the holder's trigger box, when it has one.
template <class Data>
void takeTriggerBox(Data& data, const SceneObject& holder) {
    takePose(data, holder);
    // Without a box, center and size keep the values the record already had. A caller that reuses
    // a record therefore keeps the old box, and a new record keeps its defaults.
    if (const BoxCollider* box = holder.getComponent<BoxCollider>()) {
        data.center = box->center;
        data.size = box->size;
    }
}

/// The camera set a recorder and its stored record share by name.
template <class To, class From>
void copyCameraFields(To& to, const From& from) {
    // The recorder's type is left out because it needs a cast that differs by direction. The pose
    // is left out because it belongs to the holder, not to the recorder.
    to.distance = from.distance;
    to.height = from.height;
    to.shiftAngle = from.shiftAngle;
    to.distanceDamping = from.distanceDamping;
    to.heightDamping = from.heightDamping;
    to.shiftDamping = from.shiftDamping;
    to.isFollowTarget = from.isFollowTarget;
    to.lerpDamping = from.lerpDamping;
    to.isAutoRotate = from.isAutoRotate;
    to.restorePreParam = from.restorePreParam;
    to.fileOfView = from.fileOfView;
    to.farClipPlane = from.farClipPlane;
    to.targetPos = from.targetPos;
    to.targetRot = from.targetRot;
    to.targetPosDamping = from.targetPosDamping;
    to.targetRotDamping = from.targetRotDamping;
    to.fieldOfViewDamping = from.fieldOfViewDamping;
    to.farDamping = from.farDamping;
    to.restoreDemping = from.restoreDemping;
}

/// Places the holder and gives it the record's trigger box.
template <class Data>
void placeTriggerBox(SceneObject& holder, const Data& data) {
    placeHolder(holder, data);
    BoxCollider& box = holder.addComponent<BoxCollider>();
    // The trigger flag has no counterpart in the record: it is set on each load, and
    // takeTriggerBox doesn't read it back.
    box.isTrigger = true;
    box.center = data.center;
    box.size = data.size;
}

}  // namespace

// Overwrites only the fields named in copyContainerFields; anything else in the record keeps its
// value.
void ObstacleGroupTransition::TransObstacleContainerFieldInfoData(ObstacleContainerFieldInfoData& data,
                                                                  const ObstacleContainerFieldInfo& info) {
    copyContainerFields(data, info);
}

// The reverse of the function above with the arguments swapped. The info isn't reset first, unlike
// in TransObstacleComponentFiledInfo.
void ObstacleGroupTransition::TransObstacleContainerFieldInfo(ObstacleContainerFieldInfo& info,
                                                              const ObstacleContainerFieldInfoData& data) {
    copyContainerFields(info, data);
}

void ObstacleGroupTransition::TransObstacleComponentFiledInfo(ObstacleComponentFieldInfo& info,
                                                              const ObstacleComponentFieldInfoData& data) {
    // Start from a blank info, so one that is reused keeps nothing from its previous obstacle. The
    // motion records depend on this, because they are assigned only when the stored record has
    // them. It also means isSpawned and isHide return to their defaults, since they aren't read
    // from the record.
    info = ObstacleComponentFieldInfo{};
    copyObstacleFields(info, data);
    info.resurrentType = data.resurrectionType;
    info.triggerTargetInfo = copyTriggerTarget<TriggerTargetInfo>(data.triggerTargetInfo);
    // The catch info exists after loading even when none was stored, and then has its default
    // pose. The trigger target just above stays null in the same case. Loading and writing back a
    // record without catch info therefore adds one to it.
    info.catchObsInfo = std::make_shared<CatchObstacleInfo>();
    if (data.catchObsInfo) copyPose(*info.catchObsInfo, *data.catchObsInfo);
    info.animClip = readClip(data.animClip);
    info.activeAnimClip = readClip(data.activeAnimClip);
    info.moreDataList = readValues(data.moreDataList);
    info.obstacleCurved = readValue(data.obstacleCurved);
    info.obstacleDebuff = readValue(data.obstacleDebuff);
    info.multiAnimDef = readValue(data.multiAnimDef);
    info.multiAnimList = readValues(data.multiAnimList);
    info.multiAnimTriggerData = readValue(data.multiAnimTriggerData);
    readObstacleMotionRecords(info, data);
}

void ObstacleGroupTransition::TransObstacleComponentFiledInfoData(ObstacleComponentFieldInfoData& data,
                                                                  const ObstacleComponentFieldInfo& info) {
    // The record isn't reset as the info is on loading, so each optional part below decides for
    // itself whether an absent value clears the stored one or leaves it in place.
    data.isSpawned = info.isSpawned;
    data.isHide = info.isHide;
    copyObstacleFields(data, info);
    data.resurrectionType = info.resurrentType;
    data.triggerTargetInfo = copyTriggerTarget<TriggerTargetData>(info.triggerTargetInfo);
    // Dropped before the test, so a catch pose from an earlier write doesn't outlast its removal
    // from the info. When there is one, it goes into a new object and the old one is not edited in
    // place.
    data.catchObsInfo = nullptr;
    if (info.catchObsInfo) {
        data.catchObsInfo = std::make_shared<CatchObstacleInfoData>();
        copyPose(*data.catchObsInfo, *info.catchObsInfo);
    }
    data.animClip = writeClip(info.animClip);
    data.activeAnimClip = writeClip(info.activeAnimClip);
    data.moreDataList = writeValues(info.moreDataList);
    writeValue(data.obstacleCurved, info.obstacleCurved);
    writeValue(data.obstacleDebuff, info.obstacleDebuff);
    writeValue(data.multiAnimDef, info.multiAnimDef);
    data.multiAnimList = writeValues(info.multiAnimList);
    writeValue(data.multiAnimTriggerData, info.multiAnimTriggerData);
    writeObstacleMotionRecords(data, info);
}

void ObstacleGroupTransition::TransPropSpawnInfoData(PropSpawnInfoData& data, const PropSpawnInfo& info) {
    copyPropSpawnFields(data, info);
}

void ObstacleGroupTransition::TransPropSpawnInfo(PropSpawnInfo& info, const PropSpawnInfoData& data) {
    copyPropSpawnFields(info, data);
}

namespace {

/// The settings a buff prop's placement and its stored record share.
template <class To, class From>
void copyBuffPropFields(To& to, const From& from) {
    // The prop's type is not in this list because it is an enum on one side and an integer on the
    // other. Each caller converts it after this copy.
    copyPose(to, from);
    to.spawnID = from.spawnID;
    to.buffKeepDuration = from.buffKeepDuration;
    to.showRate = from.showRate;
    to.colliderSize = from.colliderSize;
    to.isShow = from.isShow;
}

}  // namespace

void ObstacleGroupTransition::TransBuffPropInfoData(BuffPropInfoData& data, const BuffPropInfo& info) {
    copyBuffPropFields(data, info);
    data.type = int32_t(info.type);
}

void ObstacleGroupTransition::TransBuffPropInfo(BuffPropInfo& info, const BuffPropInfoData& data) {
    copyBuffPropFields(info, data);
    info.type = BuffPropType(data.type);
}

// Poses the story's holder and adds a trigger box to it, so the component must already be attached
// to a scene object.
void ObstacleGroupTransition::TransStoryControl(StoryControl& story, const StoryControlData& data) {
    placeTriggerBox(story.object(), data);
    story.storyID = data.storyID;
}

// The tutorial's trigger is a sphere, so placeTriggerBox doesn't fit: only the pose step is
// shared, and the collider is set up here from a radius and a center.
void ObstacleGroupTransition::TransTutorialShow(TutorialShow& tutorial, const TutorialShowData& data) {
    SceneObject& holder = tutorial.object();
    placeHolder(holder, data);
    SphereCollider& sphere = holder.addComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = data.radius;
    sphere.center = data.center;
    tutorial.gesture = Gesture(data.type);
}

// Sets only the recorder's type and camera values. The record also carries a name and a pose, but
// those are not applied to the holder here.
void ObstacleGroupTransition::TransCameraParamRecord(CameraParameterRecorder& recorder,
                                                     const CameraParameterRecorderData& data) {
    recorder.type = static_cast<CameraRecorderType>(data.type);
    copyCameraFields(recorder, data);
}

// Name and pose come from the holder, and type and camera values from the recorder, so the record
// describes both the object and its component.
void ObstacleGroupTransition::TransCameraParamRecordData(CameraParameterRecorderData& data,
                                                         const CameraParameterRecorder& recorder) {
    const SceneObject& holder = recorder.object();
    data.name = holder.name();
    takePose(data, holder);
    data.type = static_cast<int32_t>(recorder.type);
    copyCameraFields(data, recorder);
}

void ObstacleGroupTransition::TransSwitchRoadMode(SwitchRoadMode& mode, const SwitchRoadModeData& data) {
    placeTriggerBox(mode.object(), data);
    mode.roadType = static_cast<RoadType>(data.roadType);
}

// Reads back what TransSwitchRoadMode sets. If the holder has lost its box, the record's center
// and size stay as they were while pose and road type are still updated.
void ObstacleGroupTransition::TransSwitchRoadModeData(SwitchRoadModeData& data, const SwitchRoadMode& mode) {
    takeTriggerBox(data, mode.object());
    data.roadType = static_cast<int32_t>(mode.roadType);
}

void ObstacleGroupTransition::TransStoryControlData(StoryControlData& data, const StoryControl& story) {
    takeTriggerBox(data, story.object());
    data.storyID = story.storyID;
}

void ObstacleGroupTransition::TransTutorialShowData(TutorialShowData& data, const TutorialShow& tutorial) {
    const SceneObject& holder = tutorial.object();
    takePose(data, holder);
    // As with the boxes, a holder without a sphere leaves the record's radius and center
    // untouched.
    if (const SphereCollider* sphere = holder.getComponent<SphereCollider>()) {
        data.radius = sphere->radius;
        data.center = sphere->center;
    }
    data.type = static_cast<int32_t>(tutorial.gesture);
}

void ObstacleGroupTransition::TransPickupGroup(PickupSpawnGroup& group, const PickupSpawnGroupData& data,
                                               bool isPlaying) {
    SceneObject& o = group.object();
    // An absent name leaves the holder's present name in place instead of blanking it.
    if (data.name) o.setName(*data.name);
    group.containerId = data.containerId;
    o.setLocalPosition(data.localPosition);
    // The stored rotation goes through math::sanitize before it reaches the holder. placeHolder
    // sets the rotation exactly as stored, which is why the pose is set step by step here.
    o.setLocalRotation(math::sanitize(data.localRotation));
    o.setLocalScale(data.localScale);
    copyPickupGroupFields(group, data);
    group.spawnGroupType = static_cast<SpawnGroupType>(data.spawnGroupType);
    // A missing list becomes an empty vector, so a group that is loaded again doesn't keep its
    // earlier points. The spline points below follow the same rule.
    group.position = data.position ? *data.position : std::vector<glm::vec3>{};
    group.spawnType = static_cast<SpawnType>(data.spawnType);
    group.splinePointsPos = data.splinePointsPos ? *data.splinePointsPos : std::vector<glm::vec3>{};
    group.spawnGroupTriggerType = static_cast<SpawnGroupTriggerType>(data.spawnGroupTriggerType);
    group.spawnGroupShowType = static_cast<SpawnGroupShowType>(data.spawnGroupShowType);
    group.spawnGroupEffectType = static_cast<SpawnGroupEffectType>(data.spawnGroupEffectType);
    // Tests the value assigned just above, so this must come after the trigger type is set. Groups
    // with another trigger type get no box from this call, and their stored collider center and
    // size are not applied.
    if (group.spawnGroupTriggerType == SpawnGroupTriggerType::触发器激活) {
        BoxCollider& box = o.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.center = data.colliderCenter;
        box.size = data.colliderSize;
    }
    // Editing only: the coin-line creator lays the line's coins for the editor.
    if (!isPlaying && !group.splinePointsPos.empty())
        if (o.addComponent("SpawnCreater")) o.sendMessage("CreateSpawnCreater");
}

void ObstacleGroupTransition::TransPickupGroupData(PickupSpawnGroupData& data,
                                                   const PickupSpawnGroup& group) {
    const SceneObject& holder = group.object();
    data.name = holder.name();
    data.containerId = group.containerId;
    takePose(data, holder);
    copyPickupGroupFields(data, group);
    data.spawnGroupType = static_cast<int32_t>(group.spawnGroupType);
    // Copies the points into a new vector, so the record doesn't change when the group is edited
    // later. The pointer is set even when there are no points, so a list that was absent on
    // loading is written back as an empty one. The same goes for splinePointsPos.
    data.position = std::make_shared<std::vector<glm::vec3>>(group.position);
    data.spawnType = static_cast<int32_t>(group.spawnType);
    data.splinePointsPos = std::make_shared<std::vector<glm::vec3>>(group.splinePointsPos);
    data.spawnGroupTriggerType = static_cast<int32_t>(group.spawnGroupTriggerType);
    data.spawnGroupShowType = static_cast<int32_t>(group.spawnGroupShowType);
    data.spawnGroupEffectType = static_cast<int32_t>(group.spawnGroupEffectType);
    // A group that got no trigger box takes this path without a match, and the record keeps its
    // collider values. Writing into the record it was loaded from therefore doesn't lose them.
    if (const BoxCollider* box = holder.getComponent<BoxCollider>()) {
        data.colliderCenter = box->center;
        data.colliderSize = box->size;
    }
}

// Replaces the whole record with the one the container builds, so nothing set in it beforehand
// survives. GetData has to return a record, because its result is dereferenced at once.
void ObstacleGroupTransition::TransEnemyContainerData(EnemyContainerData& data,
                                                      const EnemyContainer& container) {
    data = *container.GetData();
}

void ObstacleGroupTransition::TransEnemyContainer(EnemyContainer& container, const EnemyContainerData& data) {
    container.Deserialize(data);
}

// Works like the container version, but the caller must also supply the group's scene object,
// which the enemy's GetData takes as an argument.
void ObstacleGroupTransition::TransEnemyControlData(EnemyControlData& data, const EnemyControl& enemy,
                                                    const SceneObject& group) {
    data = *enemy.GetData(group);
}

void ObstacleGroupTransition::TransEnemyControl(EnemyControl& enemy, const EnemyControlData& data) {
    enemy.Deserialize(data);
}

// Returns the boss's own record pointer instead of filling one passed in by the caller, so the
// result goes on exactly as GetData gives it, null included.
std::shared_ptr<BossData> ObstacleGroupTransition::TransBossData(BossObstacle& boss) {
    return boss.GetData();
}

void ObstacleGroupTransition::TransBossObstacle(BossObstacle& boss, const BossData& data) {
    boss.SetData(data);
}

// Follows the boss pattern: the pleb's GetData result is returned as it is, and TransPlebObstacle
// hands a record back through SetData.
std::shared_ptr<PlebData> ObstacleGroupTransition::TransPlebData(PlebObstacle& pleb) {
    return pleb.GetData();
}

void ObstacleGroupTransition::TransPlebObstacle(PlebObstacle& pleb, const PlebData& data) {
    pleb.SetData(data);
}
