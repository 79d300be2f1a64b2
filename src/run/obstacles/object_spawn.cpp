/*
 * Fills a spawn point with pooled objects at recorded placements and later hands them back, one
 * placement per frame each way. CreateObject starts the placeObjects routine, which notes what it
 * took in objects; DestroySpawn stops that routine and passes the list to handBack. SpawnPoint
 * holds this flow, and its subclasses apply and record the placements: ObjectSpawn in parallel
 * lists, MoveObjectSpawn in one record per object that includes the motor settings. For editing,
 * GetObjectTransform turns the children into placements and removes them, and CreateObjectInEdit
 * builds them again.
 */
#include "run/obstacles/object_spawn.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/track/spawn/spawn_manager.h"

namespace {
// CreateObject starts the routine under this name and DestroySpawn stops it by the same name, so
// both must use this constant.
constexpr std::string_view kPlacing = "placeObjects";
}  // namespace

void SpawnPoint::describe(Type<SpawnPoint>& type) { type.field("type", &SpawnPoint::type); }
RIPPLE_TYPE(SpawnPoint);

void ObjectSpawn::describe(Type<ObjectSpawn>& type) {
    type.base<SpawnPoint>();
    type.field("objPosition", &ObjectSpawn::objPosition);
    type.field("objRotation", &ObjectSpawn::objRotation);
    type.field("objScale", &ObjectSpawn::objScale);
    type.method("CreateObject", &ObjectSpawn::CreateObject);
    type.method("DestroySpawn", &ObjectSpawn::DestroySpawn);
}
RIPPLE_TYPE(ObjectSpawn);

void MoveObjectSpawn::describe(Type<MoveObjectSpawn>& type) {
    type.base<SpawnPoint>();
    type.field("objAttribute", &MoveObjectSpawn::objAttribute);
    type.method("CreateObject", &MoveObjectSpawn::CreateObject);
    type.method("DestroySpawn", &MoveObjectSpawn::DestroySpawn);
}
RIPPLE_TYPE(MoveObjectSpawn);

// ---------------------------------------------------------------- the run

void SpawnPoint::CreateObject() {
    // Cleared before the check, so a point without placements leaves DestroySpawn nothing to hand
    // back.
    objects.clear();
    if (placementCount() == 0) return;
    // One empty slot per placement; a slot stays empty if the pool had no object for it.
    objects.assign(placementCount(), Ref<SceneObject>());
    start(placeObjects(), std::string(kPlacing));
}

Routine SpawnPoint::placeObjects() {
    for (size_t i = 0; i < placementCount(); ++i) {
        // Looked up anew for each placement, since a frame passes in between and the pool may be
        // gone by then.
        SpawnManager* pool = SpawnManager::Instance();
        if (SceneObject* taken = pool ? pool->GetSpawnObject(type) : nullptr) {
            // The parent comes first because placements are local to this point, and activation
            // comes last so that the object does not appear before it is in place.
            taken->setParent(&object());
            applyPlacement(i, *taken);
            // The list may have been replaced by another CreateObject call since this routine
            // began, hence the check.
            if (i < objects.size()) objects[i] = taken;
            taken->setActive(true);
        }
        co_await nextFrame();
    }
}

void SpawnPoint::DestroySpawn() {
    if (!SpawnManager::Instance() || objects.empty()) return;
    // What is still being placed would otherwise stay on the road, out of the pool.
    stop(kPlacing);
    // The routine gets its own copy of the list, as it runs on over later frames while
    // CreateObject may refill objects.
    start(handBack(objects), "handBack");
}

Routine SpawnPoint::handBack(std::vector<Ref<SceneObject>> placed) {
    for (const Ref<SceneObject>& entry : placed) {
        // The pool may have given the object to someone else since.
        SceneObject* obj = entry.get();
        if (obj && obj->parent() == &object()) SpawnManager::PutbackSpawnObject(obj);
        co_await nextFrame();
    }
}

// ---------------------------------------------------------------- editing

void SpawnPoint::GetObjectTransform() {
    size_t n = object().childCount();
    // Without children the recorded placements are kept rather than overwritten with nothing.
    if (n == 0) return;
    std::vector<SceneObject*> children;
    for (size_t i = 0; i < n; ++i) children.push_back(object().child(i));
    // Placements have to be read before the loop below destroys the children.
    takePlacements(children);
    while (object().childCount() > 0) destroyImmediate(*object().child(0));
}

void SpawnPoint::CreateObjectInEdit() {
    SpawnManager* pool = SpawnManager::Instance();
    // Existing children block a second build, which would put a duplicate on every placement.
    if (!pool || object().childCount() > 0) return;
    for (size_t i = 0; i < placementCount(); ++i) {
        SceneObject* made = pool->GetSpawnObjectInEdit(type);
        if (!made) continue;
        made->setParent(&object());
        applyPlacement(i, *made);
        if (activatesInEdit()) made->setActive(true);
    }
}

// ---------------------------------------------------------------- still objects

void ObjectSpawn::applyPlacement(size_t i, SceneObject& obj) const {
    // The position list must reach index i, while rotations and scales may be shorter: with three
    // positions and one rotation, the second and third objects get the identity rotation. A
    // missing scale becomes 1.
    obj.setLocalPosition(objPosition[i]);
    obj.setLocalRotation(i < objRotation.size() ? objRotation[i] : glm::quat(1, 0, 0, 0));
    obj.setLocalScale(!objScale.empty() && i < objScale.size() ? objScale[i] : glm::vec3(1));
}

void ObjectSpawn::takePlacements(const std::vector<SceneObject*>& children) {
    // The three lists are refilled together, so one index means the same child in each.
    objPosition.clear();
    objRotation.clear();
    objScale.clear();
    for (SceneObject* child : children) {
        objPosition.push_back(child->localPosition());
        objRotation.push_back(child->localRotation());
        objScale.push_back(child->localScale());
    }
}

// ---------------------------------------------------------------- movers

namespace {

/// The two-point motor's settings, alike in the component and its record.
template <class From, class To>
void copyMotorFields(const From& from, To& to) {
    // Serves both copy directions, so a motor setting left out here is lost when recording as well
    // as when placing. PointA and pointA are separate fields, as are PointB and pointB.
    to.PointA = from.PointA;
    to.pointA = from.pointA;
    to.PointB = from.PointB;
    to.pointB = from.pointB;
    to.Speed = from.Speed;
    to.MinDis = from.MinDis;
    to.RoationSmooth = from.RoationSmooth;
}

}  // namespace

void MoveObjectSpawn::copyMotor(const ObstacleMotorAttribute& from, ObstacleMotorCS& to) {
    copyMotorFields(from, to);
}

void MoveObjectSpawn::copyMotor(const ObstacleMotorCS& from, ObstacleMotorAttribute& to) {
    copyMotorFields(from, to);
}

void MoveObjectSpawn::applyPlacement(size_t i, SceneObject& obj) const {
    const ObstacleMotorAttribute& placement = objAttribute[i];
    obj.setLocalPosition(placement.localPosition);
    obj.setLocalRotation(placement.localRotation);
    obj.setLocalScale(placement.localScale);
    // An object without a motor still gets its position, rotation and scale; the motor part of the
    // record is then unused.
    if (ObstacleMotorCS* motor = obj.getComponent<ObstacleMotorCS>()) copyMotor(placement, *motor);
}

void MoveObjectSpawn::takePlacements(const std::vector<SceneObject*>& children) {
    // Every record starts from defaults, so a child without a motor does not inherit settings from
    // an earlier recording.
    objAttribute.assign(children.size(), ObstacleMotorAttribute{});
    for (size_t i = 0; i < children.size(); ++i) {
        ObstacleMotorAttribute& record = objAttribute[i];
        record.localPosition = children[i]->localPosition();
        record.localRotation = children[i]->localRotation();
        record.localScale = children[i]->localScale();
        if (const ObstacleMotorCS* motor = children[i]->getComponent<ObstacleMotorCS>()) {
            copyMotor(*motor, record);
            Console::debug("{}", motor->Speed);
        }
    }
}
