/*
 * Copies a decoration scheme both ways between its stored form and the live one. Methods ending in
 * `Data` fill a stored record; those ending in `Info` fill a build record or dress a holder
 * object. The trigger conversions share two helpers, one that puts pose and box on a holder and
 * one that reads them back. Layer and trigger flag are not read back, because the kind of volume
 * fixes them when a holder is filled.
 */
#include "run/track/scenery/build_group_transition.h"

#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/trigger_data.h"
#include "run/obstacles/obstacle_anim_clip.h"
#include "run/obstacles/volumes/dead_trigger.h"
#include "run/track/scenery/build_info.h"
#include "run/track/volumes/road_change_trigger.h"

namespace {

/// A holder's pose and box from a stored trigger record.
template <class Data>
BoxCollider& placeBox(SceneObject& holder, const Data& data, const char* layer, bool trigger) {
    holder.setLocalPosition(data.localPosition);
    // The stored quaternion goes through `math::sanitize` first; `readPose` takes the holder's
    // rotation back as it is.
    holder.setLocalRotation(math::sanitize(data.localRotation));
    holder.setLocalScale(data.localScale);
    holder.setLayer(layers::index(layer));
    BoxCollider* box = holder.getComponent<BoxCollider>();
    // A box already on the holder is reused, so filling the same holder twice does not stack
    // colliders.
    if (!box) box = &holder.addComponent<BoxCollider>();
    box->isTrigger = trigger;
    box->center = data.colliderCenter;
    box->size = data.colliderSize;
    return *box;
}

// The reverse of `placeBox`, for pose and box only.
template <class Data>
void readPose(Data& data, const SceneObject& holder) {
    data.localPosition = holder.localPosition();
    data.localRotation = holder.localRotation();
    data.localScale = holder.localScale();
    // Without a box, the record's center and size keep the values they had.
    if (const BoxCollider* box = holder.getComponent<BoxCollider>()) {
        data.colliderCenter = box->center;
        data.colliderSize = box->size;
    }
}

}  // namespace

void BuildGroupTransition::TransBuildInfoData(BuildInfoData& data, const BuildInfo& info) {
    data.buildName = info.buildName;
    data.localPosition = info.localPosition;
    data.localRotation = info.localRotation;
    data.localScale = info.localScale;
    // A build without motion leaves `data.buildCompInfo` untouched.
    if (!info.buildCompInfo) return;
    const BuildComponentInfo& motion = *info.buildCompInfo;
    // The record gets its own motion and clip objects, so later changes to the live build do not
    // reach it.
    auto stored = std::make_shared<BuildComponentInfoData>();
    stored->moveType = motion.moveType;
    stored->rotateType = motion.rotateType;
    stored->target = motion.target;
    stored->speed = motion.speed;
    stored->acceration = motion.acceration;
    stored->activeDis = motion.activeDis;
    if (motion.animClip) {
        auto clip = std::make_shared<ObstacleAnimClipData>();
        clip->name = motion.animClip->name;
        clip->speed = motion.animClip->speed;
        clip->wrapMode = motion.animClip->wrapMode;
        stored->animClip = clip;
    }
    data.buildCompInfo = stored;
}

// Spawn state (`isSpawned`, `isHide`) is not part of the record and is left alone here.
void BuildGroupTransition::TransBuildInfo(BuildInfo& info, const BuildInfoData& data) {
    info.buildName = data.buildName.value_or("");
    info.localPosition = data.localPosition;
    info.localRotation = data.localRotation;
    info.localScale = data.localScale;
    // Made before the check below, so a build captured without motion comes back with zeroed
    // settings instead of an empty pointer.
    info.buildCompInfo = std::make_shared<BuildComponentInfo>();
    if (!data.buildCompInfo) return;
    BuildComponentInfo& motion = *info.buildCompInfo;
    const BuildComponentInfoData& stored = *data.buildCompInfo;
    motion.moveType = stored.moveType;
    motion.rotateType = stored.rotateType;
    motion.target = stored.target;
    motion.speed = stored.speed;
    motion.acceration = stored.acceration;
    motion.activeDis = stored.activeDis;
    // The clip exists whenever motion was stored, even if the record has none: motion written
    // without a clip reads back with a default one.
    motion.animClip = std::make_shared<ObstacleAnimClip>();
    if (stored.animClip) {
        motion.animClip->name = stored.animClip->name.value_or("");
        motion.animClip->speed = stored.animClip->speed;
        motion.animClip->wrapMode = stored.animClip->wrapMode;
    }
}

void BuildGroupTransition::TransDeadTriggerData(DeadTriggerData& data, const SceneObject& holder) {
    data.name = holder.name();
    readPose(data, holder);
    // A holder without the component still yields name, pose and box; the resurrection point in
    // `data` then stays as it was.
    if (const DeadTrigger* zone = holder.getComponent<DeadTrigger>())
        data.resurrectPosition = zone->resurrectPosition;
}

void BuildGroupTransition::TransDeadTriggerInfo(SceneObject& holder, const DeadTriggerData& data) {
    // A record without a name leaves the holder's present name.
    if (data.name) holder.setName(*data.name);
    placeBox(holder, data, "Obstacle", true);
    DeadTrigger* zone = holder.getComponent<DeadTrigger>();
    if (!zone) zone = &holder.addComponent<DeadTrigger>();
    zone->resurrectPosition = data.resurrectPosition;
}

void BuildGroupTransition::TransBoxColliderData(BoxColliderData& data, const SceneObject& holder) {
    data.name = holder.name();
    readPose(data, holder);
}

void BuildGroupTransition::TransBoxColliderInfo(SceneObject& holder, const BoxColliderData& data) {
    if (data.name) holder.setName(*data.name);
    placeBox(holder, data, "Ground", false);
}

// Unlike the two kinds above, a lane-change record takes no name from its holder.
void BuildGroupTransition::TransRoadChangeData(RoadChangeData& data, const SceneObject& holder) {
    readPose(data, holder);
    if (const RoadChangeTrigger* change = holder.getComponent<RoadChangeTrigger>()) {
        data.swipeDir = int32_t(change->swipeDir);
        data.targetTrack = change->targetTrack;
        data.disableTrack = change->disableTrack;
    }
}

void BuildGroupTransition::TransRoadChangeInfo(SceneObject& holder, const RoadChangeData& data) {
    placeBox(holder, data, "Obstacle", true);
    RoadChangeTrigger* change = holder.getComponent<RoadChangeTrigger>();
    if (!change) change = &holder.addComponent<RoadChangeTrigger>();
    // The stored number becomes the enumerator directly, so renumbering `SwipeDir` would change
    // what existing records mean.
    change->swipeDir = static_cast<SwipeDir>(data.swipeDir);
    change->targetTrack = data.targetTrack;
    change->disableTrack = data.disableTrack;
}
