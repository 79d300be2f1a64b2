/*
 * Moves a container of obstacles between two points or along a spline once something starts it.
 * Deserialize sets the type and the matching movement attribute, and onStart, Init and the updates
 * then branch on that type, so it has to be set before them. The flag enabled carries the state:
 * Init clears it, a distance test in onUpdate or a player entering the box sets it, and UpdateLate
 * moves the container only while it is set. The ObstacleContainerFieldInfo methods go the other
 * way and read a live container back into a record.
 */
#include "run/track/obstacle_groups/obstacle_container.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/ground/track_runner.h"

void ObstacleContainer::describe(Type<ObstacleContainer>& type) {
    type.field("containerId", &ObstacleContainer::containerId);
    type.method("Init", &ObstacleContainer::Init);
}
RIPPLE_TYPE(ObstacleContainer);

// Looked up on each call and null when the object has no box, so callers check the result.
BoxCollider* ObstacleContainer::box() const { return object().getComponent<BoxCollider>(); }

void ObstacleContainer::onStart() {
    if (type == ObstacleContainerType::曲线移动) {
        // Must come before Init, which is handed the dereferenced Child.
        AddChildInSplineMode();
        splineAttribute.Init(object(), *Child);
    } else if (type == ObstacleContainerType::两点移动) {
        moveObstacleAttribute.Init(*this);
    }
    if (TrackRunner* player = TrackRunner::player()) playerTrans = &player->object();
}

// With openDistanceMode the straight distance counts, otherwise only the distance along the
// player's forward direction. For a container 30 ahead and 40 to the side with activeDistance 35,
// the first gives 50 and waits, the second gives 30 and starts. The second is signed, so a
// container behind the player gives a negative value and passes for any positive distance.
bool ObstacleContainer::StartsByDistance(int activeType, float activeDistance, bool openDistanceMode,
                                         glm::vec3 player, glm::vec3 playerForward, glm::vec3 container) {
    if (activeType != 0) return false;  // a trigger or a keyframe starts it
    if (openDistanceMode) return glm::length(player - container) < activeDistance;
    return glm::dot(playerForward, container - player) < activeDistance;
}

void ObstacleContainer::onUpdate() {
    if (!track_run::isRunning()) return;
    // Tested only while waiting: once started, the container keeps moving even if the player gets
    // farther away again, until Init clears the flag.
    if (!enabled && playerTrans) {
        // The start settings (kind, distance, distance mode) live on the
        // movement attribute of the container's type.
        if (type == ObstacleContainerType::两点移动) {
            const MoveObstacleAttribute& move = moveObstacleAttribute;
            enabled = StartsByDistance(static_cast<int>(move.activeType), move.ActiveDistance,
                                       move.openDistanceMode, playerTrans->position(), playerTrans->forward(),
                                       object().position());
        } else if (type == ObstacleContainerType::曲线移动) {
            const SplineObstacleAttribute& a = splineAttribute;
            enabled = StartsByDistance(int(a.activeType), a.ActiveDistance, a.openDistanceMode,
                                       playerTrans->position(), playerTrans->forward(), object().position());
        }
    }
    // Called after the start test, so a container started in this frame also makes its first move
    // in it.
    UpdateLate();
}

void ObstacleContainer::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("Player")) return;
    // The box has done its work for this run; Init switches it on again for a trigger start.
    if (BoxCollider* b = box()) b->setEnabled(false);
    enabled = true;
}

void ObstacleContainer::Init() {
    enabled = false;
    // The box is switched on only for a trigger start, which the attribute knows.
    if (type == ObstacleContainerType::两点移动) {
        if (BoxCollider* b = box()) b->setEnabled(moveObstacleAttribute.activeType == ActiveType::触发器激活);
        moveObstacleAttribute.Reset();
    } else {
        // Every type but the two-point one goes by the spline attribute here.
        if (BoxCollider* b = box()) b->setEnabled(splineAttribute.activeType == ActiveType::触发器激活);
        splineAttribute.Reset();
    }
}

void ObstacleContainer::UpdateLate() {
    // The two-point movement is given the frame time, while the spline one is called without it.
    if (!track_run::isRunning() || !enabled) return;
    if (type == ObstacleContainerType::曲线移动)
        splineAttribute.Update();
    else if (type == ObstacleContainerType::两点移动)
        moveObstacleAttribute.Update(Time::delta());
}

void ObstacleContainer::AddChildInSplineMode() {
    // Makes repeated calls harmless: the child is created once and starts exactly on the
    // container.
    if (Child) return;
    SceneObject& child = SceneObject::create("Spline_Child", &object());
    child.setLocalPosition(glm::vec3(0));
    child.setLocalRotation(glm::quat(1, 0, 0, 0));
    child.setLocalScale(glm::vec3(1));
    child.setActive(true);
    Child = child;
}

void ObstacleContainer::Deserialize(const ObstacleContainerFieldInfo& obsInfo) {
    SceneObject& self = object();
    self.setLocalPosition(obsInfo.localPosition);
    self.setLocalRotation(math::sanitize(obsInfo.localRotation));
    self.setLocalScale(obsInfo.localScale);
    if (BoxCollider* b = box()) {
        b->center = obsInfo.center;
        b->size = obsInfo.size;
    }
    // Set before the branch, which picks the attribute that reads the record. For any other type
    // both attributes stay as they were.
    type = obsInfo.type;
    if (type == ObstacleContainerType::两点移动)
        moveObstacleAttribute.Deserialize(obsInfo);
    else if (type == ObstacleContainerType::曲线移动)
        splineAttribute.Deserialize(obsInfo, self);
}

ObstacleContainerFieldInfo ObstacleContainer::Serialized() const {
    return ObstacleContainerFieldInfo::CreateObstacleContainerInfo(*this);
}

ObstacleContainerFieldInfo ObstacleContainerFieldInfo::CreateObstacleContainerInfo(
    const ObstacleContainer& container) {
    ObstacleContainerFieldInfo info;
    // Has to run first: it copies type, which SetObstacleAttribute branches on, and containerId,
    // which the message about missing guide points prints.
    info.SetStaticObstacleInfo(container);
    info.SetObstacleAttribute(container);
    return info;
}

void ObstacleContainerFieldInfo::SetStaticObstacleInfo(const ObstacleContainer& container) {
    containerId = container.containerId;
    type = container.type;
    const SceneObject& self = container.object();
    localPosition = self.localPosition();
    localRotation = self.localRotation();
    localScale = self.localScale();
    // Without a box, center and size keep the record's defaults.
    if (const BoxCollider* b = container.box()) {
        center = b->center;
        size = b->size;
    }
}

void ObstacleContainerFieldInfo::SetObstacleAttribute(const ObstacleContainer& container) {
    if (type == ObstacleContainerType::两点移动)
        SetMoveObstacleInfo(container.moveObstacleAttribute);
    else if (type == ObstacleContainerType::曲线移动)
        SetSplineObstacleInfo(container.splineAttribute);
}

void ObstacleContainerFieldInfo::SetMoveObstacleInfo(const MoveObstacleAttribute& move) {
    moveStart = move.pointA;
    // Mind the case: pointB goes to moveEnd, while PointB is a separate member with a field of its
    // own.
    moveEnd = move.pointB;
    PointB = move.PointB;
    moveSpeed = move.Speed;
    rotationSmooth = move.RoationSmooth;
    isLoop = move.isLoop;
    relativeSpeed = move.relativeSpeed;
    activeType = static_cast<int>(move.activeType);
    activeDistance = move.ActiveDistance;
    openDistanceMode = move.openDistanceMode;
}

void ObstacleContainerFieldInfo::SetSplineObstacleInfo(const SplineObstacleAttribute& a) {
    isLoop = a.isLoop;
    AutoClose = a.AutoClose;
    moveSpeed = a.speed;
    // Without guide points both node lists stay null in a new record, and the remaining settings
    // are still written.
    if (a.mTransforms.empty()) {
        Console::debug("移动障碍容器没有设置引导点，containerID = {}", containerId);
    } else {
        splineNodePos = std::make_shared<std::vector<glm::vec3>>();
        splineNodeRot = std::make_shared<std::vector<glm::quat>>();
        // Points whose object is gone are skipped. Position and rotation are added together, so
        // the lists stay equally long: three points with one gone give two of each.
        for (const Ref<SceneObject>& point : a.mTransforms)
            if (const SceneObject* p = point.get()) {
                splineNodePos->push_back(p->localPosition());
                splineNodeRot->push_back(p->localRotation());
            }
    }
    relativeSpeed = a.relativeSpeed;
    activeType = int(a.activeType);
    activeDistance = a.ActiveDistance;
    openDistanceMode = a.openDistanceMode;
}

// Passed on whatever the type is and whether or not the container has started.
void ObstacleContainer::onOriginShift(glm::vec3 offset) { moveObstacleAttribute.shiftOrigin(offset); }
