/*
 * Turns an edited obstacle into the plain record from which a pooled obstacle can later be set up.
 * Serialized hands the component to CreateObstacleComponentInfo, which starts from a default
 * record and fills it in steps: placement and looks, the movement of the obstacle's type, the
 * contact result, then the runner-AI answers. A step writes only the fields its case uses, so the
 * others keep their defaults. Scene objects that are referred to become local poses, except the
 * pickup groups of a contact result, which stay references.
 */
#include "run/track/obstacle_groups/obstacle_field_info.h"

#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/obstacles/movers/broken_line_attribute.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/volumes/trigger_result_data.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_group_transition.h"
#include "run/track/obstacle_groups/spline_obstacle_attribute.h"

namespace {

/// A fresh copy of each value record, filled with `SetData`.
template <class V>
std::vector<std::shared_ptr<V>> copyValues(const std::vector<std::shared_ptr<V>>& values) {
    std::vector<std::shared_ptr<V>> copies;
    copies.reserve(values.size());
    for (const std::shared_ptr<V>& value : values) {
        auto copy = std::make_shared<V>();
        // An empty entry still yields a default record, so the copy has the length and order of
        // the source and holds no null.
        if (value) copy->SetData(*value);
        copies.push_back(copy);
    }
    return copies;
}

template <class V>
std::shared_ptr<V> copyValue(const std::shared_ptr<V>& value) {
    // A null source gives a default-made record, so the caller gets a pointer it can follow in
    // both cases.
    auto copy = std::make_shared<V>();
    if (value) copy->SetData(*value);
    return copy;
}

/// The trigger box that starts a mover: the pose of its object and its box.
std::shared_ptr<TriggerTargetInfo> triggerTargetOf(const SceneObject* target) {
    auto info = std::make_shared<TriggerTargetInfo>();
    // Without a target the info is still made and keeps its defaults, so a trigger start leaves
    // triggerTargetInfo set. Without a box only center and size keep theirs.
    if (!target) return info;
    info->localPosition = target->localPosition();
    info->localRotation = target->localRotation();
    info->localScale = target->localScale();
    if (const BoxCollider* box = target->getComponent<BoxCollider>()) {
        info->center = box->center;
        info->size = box->size;
    }
    return info;
}

/// How a two-point or spline mover starts.
template <class Attribute>
void takeActivation(ObstacleComponentFieldInfo& info, const Attribute& a) {
    // The kind is stored in every case, then only the fields that kind needs. The last branch
    // takes the trigger start and any value that is neither keyframe nor distance.
    info.activeType = static_cast<int>(a.activeType);
    if (a.activeType == ActiveType::关键帧激活) {
        info.keyframeAttribute = a.keyframeAttribute;
    } else if (a.activeType == ActiveType::距离激活) {
        info.activeDistance = a.ActiveDistance;
        info.openDistanceMode = a.openDistanceMode;
    } else {
        info.triggerTargetInfo = triggerTargetOf(a.triggerTarget.get());
    }
}

}  // namespace

ObstacleComponentFieldInfo ObstacleComponent::Serialized() const {
    return ObstacleComponentFieldInfo::CreateObstacleComponentInfo(*this);
}

ObstacleComponentFieldInfo ObstacleComponentFieldInfo::CreateObstacleComponentInfo(
    const ObstacleComponent& obstacleComponent) {
    ObstacleComponentFieldInfo info;
    // The placement goes first because it sets obstacleID, which the spline step names in its log
    // line.
    info.SetStaticObstacleInfo(obstacleComponent);
    // A broken line and a bounce both write gravity. As a broken line skips the contact step
    // below, the two cannot overwrite each other in one record.
    info.SetObstacleAttribute(obstacleComponent);
    // A broken line's contact belongs to the items it carries.
    if (obstacleComponent.type != ObstacleType::折线移动)
        info.SetTriggerResultData(obstacleComponent.triggerResult, obstacleComponent.triggerData);
    info.SetNPCControlData(obstacleComponent);
    return info;
}

void ObstacleComponentFieldInfo::SetStaticObstacleInfo(const ObstacleComponent& obstacleComp) {
    const SceneObject& self = obstacleComp.object();
    const SceneObject* parent = self.parent();
    // Only the direct parent is asked for a container. Without one the number is 0, which no
    // container has, since ids start at 1.
    const ObstacleContainer* container = parent ? parent->getComponent<ObstacleContainer>() : nullptr;
    containerId = container ? container->containerId : 0;
    obstacleID = obstacleComp.obstacleID;
    localPosition = self.localPosition();
    localRotation = self.localRotation();
    localScale = self.localScale();
    random = obstacleComp.random;
    randomRate = obstacleComp.randomRate;
    isRender = obstacleComp.isRender;
    totemsAniID = obstacleComp.totemsAniID;
    activeAnimDis = obstacleComp.activeAnimDis;
    isFowardPlay = obstacleComp.isFowardPlay;
    animType = static_cast<int>(obstacleComp.animType);
    animClip = obstacleComp.animClip;
    activeAnimClip = obstacleComp.activeAnimClip;
    idleAnimNames = obstacleComp.idleAnimNames;
    resurrentType = static_cast<int>(obstacleComp.resurrentType);
    // Without a resurrection point resurrectPos stays at the record's zero.
    if (const SceneObject* point = obstacleComp.resurrectionPoint.get())
        resurrectPos = point->localPosition();
    moreDataList = copyValues(obstacleComp.moreDataList);
    obstacleCurved = copyValue(obstacleComp.obstacleCurved);
    obstacleDebuff = copyValue(obstacleComp.obstacleDebuff);
    multiAnimDef = copyValue(obstacleComp.multiAnimDef);
    multiAnimTriggerData = copyValue(obstacleComp.multiAnimTriggerData);
    // Each step first learns where its target stands now.
    multiAnimList.clear();
    // The steps are reached through shared pointers, so this loop writes animTargetPos into the
    // component's own steps although the component is const. The copy is taken afterwards, from
    // the updated step; an empty step becomes a default record and keeps its place in the list.
    for (const std::shared_ptr<ObstacleMultiAnimData>& step : obstacleComp.multiAnimList) {
        if (step)
            if (const SceneObject* target = step->animTarget.get())
                step->animTargetPos = target->localPosition();
        multiAnimList.push_back(copyValue(step));
    }
    isActiveTargetEffect = obstacleComp.isActiveTargetEffect;
    minRandomTime = obstacleComp.minRandomTime;
    maxRandomTime = obstacleComp.maxRandomTime;
    particleType = static_cast<int>(obstacleComp.particleType);
    activeParticleDis = obstacleComp.activeParticleDis;
    cameraParamType = static_cast<int>(obstacleComp.cameraParamType);
    // The recorder data is made only for an obstacle that carries a recorder; otherwise the
    // pointer stays null.
    if (const auto* recorder = self.getComponent<CameraParameterRecorder>()) {
        cameraParameterRecorderData = std::make_shared<CameraParameterRecorderData>();
        ObstacleGroupTransition::TransCameraParamRecordData(*cameraParameterRecorderData, *recorder);
    }
    skillProtected = obstacleComp.skillProtected;
}

void ObstacleComponentFieldInfo::SetObstacleAttribute(const ObstacleComponent& obstacleComponent) {
    // A type without a case here writes nothing, so a fresh record keeps activeType 0, moveSpeed 0
    // and null path lists.
    switch (obstacleComponent.type) {
        case ObstacleType::两点移动:
            SetMoveObstacleInfo(obstacleComponent.moveObstacleAttribute);
            break;
        case ObstacleType::曲线移动:
            SetSplineObstacleInfo(obstacleComponent.splineAttribute);
            break;
        case ObstacleType::折线移动:
            SetBrokenLineObstacleInfo(obstacleComponent.brokenLineAttribute);
            break;
        default:
            break;
    }
}

void ObstacleComponentFieldInfo::SetMoveObstacleInfo(const MoveObstacleAttribute& attribute) {
    spaceType = static_cast<int>(attribute.spaceType);
    moveStart = attribute.pointA;
    // pointB and PointB are two members that differ only in case: the first becomes moveEnd here,
    // the second goes to the record's own PointB below.
    moveEnd = attribute.pointB;
    PointB = attribute.PointB;
    moveSpeed = attribute.Speed;
    rotationSmooth = attribute.RoationSmooth;
    isLoop = attribute.isLoop;
    takeActivation(*this, attribute);
}

void ObstacleComponentFieldInfo::SetSplineObstacleInfo(const SplineObstacleAttribute& attribute) {
    isLoop = attribute.isLoop;
    AutoClose = attribute.AutoClose;
    moveSpeed = attribute.speed;
    // The two lists are made and filled together, so index k means the same node in both. Without
    // nodes the pointers are left as they were, which is null in a fresh record.
    if (!attribute.mTransforms.empty()) {
        splineNodePos = std::make_shared<std::vector<glm::vec3>>();
        splineNodeRot = std::make_shared<std::vector<glm::quat>>();
        for (const Ref<SceneObject>& node : attribute.mTransforms) {
            const SceneObject* n = node.get();
            // A node that is gone still adds an entry, a zero position and an identity rotation,
            // because skipping it would shift the nodes after it.
            splineNodePos->push_back(n ? n->localPosition() : glm::vec3(0));
            splineNodeRot->push_back(n ? n->localRotation() : glm::quat(1, 0, 0, 0));
        }
    } else {
        Console::debug("移动障碍没有设置引导点，obstacleID = {}", obstacleID);
    }
    takeActivation(*this, attribute);
}

void ObstacleComponentFieldInfo::SetBrokenLineObstacleInfo(const BrokenLineAttribute& attribute) {
    // Unlike the spline lists, this one is made even without points, so it is then empty and not
    // null.
    brokenLinePos = std::make_shared<std::vector<glm::vec3>>();
    for (const Ref<SceneObject>& point : attribute.brokenLinePoints)
        brokenLinePos->push_back(point ? point->localPosition() : glm::vec3(0));
    // The events are copied into a new list, so adding or removing one on the attribute later does
    // not change the record.
    brokenLineAnimEvent = std::make_shared<std::vector<BrokenLineAnimEvent>>(attribute.brokenLineEvent);
    catchObsInfo = std::make_shared<CatchObstacleInfo>();
    if (const SceneObject* hold = attribute.catchTrans.get()) {
        catchObsInfo->localPosition = hold->localPosition();
        // The rotation is taken as Euler angles here, while the trigger box and the obstacle
        // itself keep quaternions.
        catchObsInfo->localRotation = hold->localEulerAngles();
        catchObsInfo->localScale = hold->localScale();
    }
    openType = static_cast<int>(attribute.openType);
    spawnType = static_cast<int>(attribute.spawnType);
    spawnID = attribute.spawnID;
    catchAnimID = attribute.catchAnimID;
    startSpeed = attribute.startSpeed;
    gravity = attribute.gravity;
    activeType = attribute.activeType;
    // Only 0 takes the distance fields; every other number takes the trigger box, as a broken line
    // has no keyframe case.
    if (attribute.activeType == 0) {
        activeDistance = attribute.activeDistance;
        openDistanceMode = attribute.openDistanceMode;
    } else {
        triggerTargetInfo = triggerTargetOf(attribute.triggerTarget.get());
    }
}

void ObstacleComponentFieldInfo::SetTriggerResultData(TriggerResult result, const TriggerResultData& data) {
    switch (result) {
        // Speeding up and slowing down share one duration field; which of them applies is not
        // written here.
        case TriggerResult::加速:
        case TriggerResult::减速:
            accTime = data.accTime;
            break;
        case TriggerResult::弹跳: {
            if (const SceneObject* target = data.bounceTarget.get()) bounceTarget = target->localPosition();
            if (const SceneObject* start = data.bounceStart.get()) bounceStart = start->localPosition();
            flySpeed = data.flySpeed;
            gravity = data.gravity;
            mechanismCount = 0;
            const Ref<SceneObject>* mechanisms[] = {&data.openMechanism1, &data.openMechanism2,
                                                    &data.openMechanism3, &data.openMechanism4};
            glm::vec3* places[] = {&openMechanism1, &openMechanism2, &openMechanism3, &openMechanism4};
            // mechanismCount is a bit mask, not a count. With mechanisms 1 and 3 active, 2 present
            // but inactive and 4 absent, the bits are 1 and 4, so it ends at 5. The place of
            // mechanism 2 is stored all the same, and that of 4 stays as it was.
            for (int k = 0; k < 4; ++k) {
                const SceneObject* mechanism = mechanisms[k]->get();
                if (!mechanism) continue;
                *places[k] = mechanism->localPosition();
                if (mechanism->activeSelf()) mechanismCount |= 1 << k;
            }
            break;
        }
        case TriggerResult::生成收集物组:
            // The list is new but its entries still refer to the groups in the scene.
            pickupTrigger = std::make_shared<std::vector<Ref<SceneObject>>>(data.pickupTrigger);
            break;
        default:
            break;
    }
}

void ObstacleComponentFieldInfo::SetNPCControlData(const ObstacleComponent& obstacleComp) {
    up = obstacleComp.up;
    down = obstacleComp.down;
    left = obstacleComp.left;
    right = obstacleComp.right;
    aiType = static_cast<int>(obstacleComp.aiType);
}
