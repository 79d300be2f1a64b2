/*
 * Lays a group's pickups along its stored points and, for editing, turns child objects into those
 * points and back. ShowPickup clears the run state and starts InitPickUp, a coroutine that settles
 * the drop slot once and then fills one point per step. An index means the same point in position,
 * pickupArr and boxPosId, so position must keep its size while a laying runs. HidePickup ends the
 * laying and gives back what still hangs under the group.
 */
#include "run/obstacles/pickups/pickup_spawn_group.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "road/editing/editing.h"
#include "run/obstacles/pickups/absorb_coins.h"
#include "run/obstacles/pickups/road_drops.h"
#include "run/obstacles/pickups/tresure_box.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/item_drop_mgr.h"

namespace {
constexpr std::string_view kLayRoutine = "InitPickUp";
constexpr int kParabolaSteps = 50;  ///< segments of a parabola drawn in the editor view
}  // namespace

void describe(Enum<SpawnGroupType>& e) { e.sequence({"曲线", "手动"}); }
void describe(Enum<SpawnGroupTriggerType>& e) {
    e.sequence({"默认距离激活", "自定义距离激活", "触发器激活"});
}
void describe(Enum<SpawnGroupShowType>& e) { e.sequence({"同时出现", "顺序出现"}); }

void PickupSpawnGroup::describe(Type<PickupSpawnGroup>& type) {
    type.field("spawnGroupType", &PickupSpawnGroup::spawnGroupType);
    type.field("spawnGroupTriggerType", &PickupSpawnGroup::spawnGroupTriggerType);
    type.field("spawnGroupShowType", &PickupSpawnGroup::spawnGroupShowType);
    type.field("spawnGroupEffectType", &PickupSpawnGroup::spawnGroupEffectType);
    type.field("distance", &PickupSpawnGroup::distance);
    type.field("interval", &PickupSpawnGroup::interval);
    type.field("startSpeed", &PickupSpawnGroup::startSpeed);
    type.field("height", &PickupSpawnGroup::height);
    type.field("time", &PickupSpawnGroup::time);
    type.field("shift", &PickupSpawnGroup::shift);
    type.field("forward", &PickupSpawnGroup::forward);
    type.field("containerId", &PickupSpawnGroup::containerId);
    type.field("position", &PickupSpawnGroup::position);
    type.field("spawnType", &PickupSpawnGroup::spawnType);
    type.field("spawnID", &PickupSpawnGroup::spawnID);
    type.field("isTriggerCreate", &PickupSpawnGroup::isTriggerCreate);
    type.field("splinePointsPos", &PickupSpawnGroup::splinePointsPos);
    type.field("rotationPerCoin", &PickupSpawnGroup::rotationPerCoin);
    type.method("ShowPickup", &PickupSpawnGroup::ShowPickup);
    type.method("Serialize", &PickupSpawnGroup::Serialize);
    type.method("Deserialize", &PickupSpawnGroup::Deserialize);
}
RIPPLE_TYPE(PickupSpawnGroup);

void PickupSpawnGroup::onCreated() {}

void PickupSpawnGroup::ShowPickup() {
    pickupArr.assign(position.size(), nullptr);
    isDropBox = isDropCard = false;
    // -1 equals no index, so if decideDropSlot returns early, each point gets an ordinary pickup.
    boxPosId = dropPropId = -1;
    isSpawned = true;
    // A laying still under way is stopped first, or two routines would fill the same slots.
    stop(kLayRoutine);
    start(InitPickUp(), std::string(kLayRoutine));
}

// Stops the laying of the whole group, even for an id out of range: points not reached yet stay
// empty until ShowPickup runs again.
void PickupSpawnGroup::HidePickup(int id) {
    if (id >= 0 && id < int(pickupArr.size())) {
        SceneObject* shown = pickupArr[id].get();
        // The drop slot's object was detached: it is nobody's to return.
        if (shown && shown->parent() == &object()) SpawnManager::PutbackSpawnObject(shown);
        pickupArr[id] = nullptr;
    }
    stop(kLayRoutine);
}

glm::vec3 PickupSpawnGroup::StartPickupPosition() const {
    return position.empty() ? object().position() : object().transformPoint(position.front());
}

bool PickupSpawnGroup::CanGeneratePropAndBox() const { return road_drops::allowed(); }

void PickupSpawnGroup::decideDropSlot() {
    // A group inside an obstacle container keeps its layout: no drop slot.
    if (const SceneObject* parent = object().parent(); parent && parent->getComponent<ObstacleContainer>())
        return;
    if (!CanGeneratePropAndBox()) return;
    const DropDecision drop = ItemDropMgr::Decide(int(position.size()));
    boxPosId = drop.slot;
    isDropBox = drop.box;
    dropPropId = drop.prop;
    isDropCard = drop.card;
}

SceneObject* PickupSpawnGroup::dropSlotObject() {
    DropDecision drop;
    drop.box = isDropBox;
    drop.prop = dropPropId;
    drop.card = isDropCard;
    return road_drops::make(drop);
}

Routine PickupSpawnGroup::InitPickUp() {
    decideDropSlot();
    for (int i = 0; i < int(position.size()); ++i) {
        // Fetched anew at each point, because the routine sleeps between points and the pool may
        // be gone by then; without it the laying ends.
        SpawnManager* pool = SpawnManager::Instance();
        if (!pool) co_return;
        // If no drop can be made, the point stays empty; no coin takes its place.
        if (i == boxPosId) {
            if (SceneObject* drop = dropSlotObject()) {
                drop->setParent(&object(), false);
                drop->setLocalPosition(position[i]);
                drop->setRotation(glm::quat(1, 0, 0, 0));
                drop->setActive(true);
                // Detached, so that returning the group leaves it on the road; the pool
                // takes it back once the runner has left it behind.
                drop->setParent(nullptr);
                // The flag is false just for a plain box; a prop, or a box turned into a card,
                // gives true.
                pool->WatchLoneDrop(*drop, !isDropBox || isDropCard);
                // Only now that it stands on its own may the box take its point as the centre of its bob.
                if (TresureBox* box = isDropBox && !isDropCard ? drop->getComponent<TresureBox>() : nullptr)
                    box->Init();
                pickupArr[i] = drop;
            }
        } else {
            // Kind 3 lays fruit and any other spawnID coins: 5 becomes kind 1 here, while
            // Deserialize takes spawnID as it is.
            const int kind = spawnID == kFruitKind ? kFruitKind : PickupSpawn::kCoin;
            if (SceneObject* obj = pool->GetSpawnObject(SpawnType::收集物, kind)) {
                obj->setParent(&object(), false);
                obj->setLocalPosition(position[i]);
                // With the default step of -15 degrees, point 0 has yaw 0, point 2 has -30 and
                // point 24 has come full circle.
                obj->setLocalEulerAngles({0, rotationPerCoin * float(i), 0});
                obj->setActive(true);
                finishSpawn(*obj, i);
            }
        }
        // The wait follows each point, filled or not: with interval 0.1, the fifth point comes
        // about 0.4 seconds after the first.
        if (spawnGroupShowType == SpawnGroupShowType::顺序出现) {
            co_await seconds(interval);
        } else {
            co_await nextFrame();
        }
    }
}

// The object must already stand on its point, since SetParabolaAttribute takes that place as the
// end of the motion. Init gets no callback, so the group is not told when a pickup leaves.
void PickupSpawnGroup::finishSpawn(SceneObject& obj, int index) {
    if (PickupSpawn* pickup = obj.getComponent<PickupSpawn>()) {
        pickup->Init(true, nullptr);
        pickup->SetParabolaAttribute(spawnGroupEffectType, startSpeed, height, time, shift, forward);
        if (AbsorbCoins* absorb = getComponent<AbsorbCoins>()) pickup->SetAbsorbDis(float(absorb->activeDis));
        // Pooled objects are reused, so a mark left by a skill is cleared.
        pickup->isSkill = false;
    }
    pickupArr[index] = obj;
}

void PickupSpawnGroup::onTriggerEnter(Collider& other) {
    const SceneObject& them = other.object();
    if (them.hasTag("Player") && them.name() == "Player") ShowPickup();
}

// The order of the children becomes the laying order and sets each yaw. The loop relies on
// immediate destruction: childCount has to drop on each pass, or it would not end.
void PickupSpawnGroup::captureChildren() {
    position.clear();
    for (SceneObject* child : object().children()) position.push_back(child->localPosition());
    while (object().childCount() > 0) destroyImmediate(*object().child(0));
}

void PickupSpawnGroup::Serialize() {
    if (spawnGroupType == SpawnGroupType::曲线)
        SplineSerialize();
    else
        ManualSerialize();
}

void PickupSpawnGroup::SplineSerialize() {
    // A first child named "point..." means the spline's control points are still there, so coins
    // are laid before the capture; otherwise the children are taken as they stand.
    if (object().childCount() > 0 && object().child(0)->name().starts_with("point")) {
        Console::info("CreatePickUp");
        object().sendMessage("CreateGolds");
        object().sendMessage("HideSplineController");
    }
    captureChildren();
}

void PickupSpawnGroup::ManualSerialize() { captureChildren(); }

void PickupSpawnGroup::DrawGizmosSelected() const {
    if (spawnGroupEffectType != SpawnGroupEffectType::抛物线 || time <= 0) return;
    const SceneObject& self = object();
    // The first pickup's flight, as its spawn motion moves it (the group's axes are its own).
    glm::vec3 at =
        StartPickupPosition() + self.up() * height + self.forward() * forward + self.right() * shift;
    const glm::vec3 across = -(self.right() * shift + self.forward() * forward);
    // Solves startSpeed * time + gravity * time * time / 2 = -height, so the flight ends on the
    // point. With height 5, startSpeed 10 and time 1, gravity is -30 and the climb is 10 - 15 =
    // -5.
    const float gravity = (-height - startSpeed * time) * 2 / (time * time);
    const float step = time / kParabolaSteps;
    float speed = startSpeed;
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::red;
    for (int i = 0; i < kParabolaSteps; ++i) {
        const glm::vec3 next =
            at + across * (step / time) + self.up() * (step * speed + step * step * gravity / 2);
        // Changed after the segment, whose formula needs the speed at its start.
        speed += step * gravity;
        editing::Gizmos::DrawLine(at, next);
        at = next;
    }
}

void PickupSpawnGroup::Deserialize() {
    // Existing children stop it, so a second call does not stack another set on the same points.
    if (object().childCount() > 0) return;
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool) return;
    for (const glm::vec3& point : position) {
        if (SceneObject* obj = pool->GetSpawnObjectInEdit(SpawnType::收集物, spawnID)) {
            obj->setParent(&object(), false);
            obj->setLocalPosition(point);
            obj->setLocalRotation(glm::quat(1, 0, 0, 0));
        }
    }
}
