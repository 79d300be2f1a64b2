/*
 * Moves an obstacle along its path with the item it drops or catches, and bobs floating obstacles.
 * For a line, Init binds the owner, Deserialize loads path and clips and leaves the line idle,
 * Reset starts it, and Logic then advances it by each time step. Clips and legs are counted
 * separately, by eventIndex and lineIndex, and meet in Logic, where a corner or a finished clip
 * calls ChangeAnimEvent. curItem is the one item held or falling; callbacks given to it in
 * CreateItem clear it through forget when it leaves some other way.
 */
#include "run/obstacles/movers/broken_line_attribute.h"

#include <set>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/obstacles/volumes/trigger_result_data.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/spawn/spawn_type.h"

void describe(Enum<BrokenLineOpenType>& e) { e.sequence({"扔物品", "抓物品"}); }
void describe(Enum<BrokenLineType>& e) { e.sequence({"动画播放完触发", "折点触发"}); }

void BrokenLineAttribute::describe(Type<BrokenLineAttribute>& type) {
    type.field("catchTrans", &BrokenLineAttribute::catchTrans);
    type.field("isInertia", &BrokenLineAttribute::isInertia);
}
RIPPLE_TYPE(BrokenLineAttribute);

void WaveObstacleAttribute::describe(Type<WaveObstacleAttribute>& type) {
    type.field("WaterClip", &WaveObstacleAttribute::WaterClip);
}
RIPPLE_TYPE(WaveObstacleAttribute);

namespace {

constexpr int kCoin = 1;

/// The smallest n >= 1 that no child of `holder` is named "point_" + n.
std::string freePointName(const SceneObject& holder) {
    std::set<std::string> taken;
    for (SceneObject* c : holder.children()) taken.insert(c->name());
    for (int n = 1;; ++n) {
        std::string name = "point_" + std::to_string(n);
        if (!taken.contains(name)) return name;
    }
}

Animation* animationOf(const Ref<ObstacleComponent>& obs) {
    ObstacleComponent* o = obs.get();
    return o ? o->anim.get() : nullptr;
}

}  // namespace

void BrokenLineAttribute::Init(ObstacleComponent& owner) {
    obs = owner;
    Self = owner.object();
}

void BrokenLineAttribute::Deserialize(const ObstacleComponentFieldInfo& info, SceneObject& self,
                                      bool isRunning) {
    const std::vector<glm::vec3> none;
    const std::vector<glm::vec3>& stored = info.brokenLinePos ? *info.brokenLinePos : none;
    brokenLinePoints.assign(stored.size(), Ref<SceneObject>());
    SceneObject* holder = self.findChild("BrokeLinePoint");
    if (!holder) {
        holder = &SceneObject::create("BrokeLinePoint", &self);
        holder->setLocalPosition(glm::vec3(0));
        holder->setLocalRotation(glm::quat(1, 0, 0, 0));
        holder->setLocalScale(glm::vec3(1));
    }
    for (size_t i = 0; i < stored.size(); ++i) {
        // Existing children are taken by index, whatever their names, so loading again reuses
        // them; children beyond the stored count stay but are not listed.
        SceneObject* point = static_cast<int>(i) < holder->childCount()
                                 ? holder->child(static_cast<int>(i))
                                 : &SceneObject::create(freePointName(*holder), holder);
        point->setParent(holder, false);
        point->setLocalPosition(stored[i]);
        point->setLocalRotation(glm::quat(1, 0, 0, 0));
        point->setLocalScale(glm::vec3(1));
        brokenLinePoints[i] = *point;
    }
    brokenLinePos.clear();
    if (isRunning) {
        // The world positions are taken once, because the points hang below the obstacle and move
        // with it. The obstacle's own position is entry 0, so 3 points make 4 entries and 3 legs.
        brokenLinePos.push_back(self.position());
        for (const Ref<SceneObject>& point : brokenLinePoints) brokenLinePos.push_back(point->position());
    }
    brokenLineEvent.clear();
    if (info.brokenLineAnimEvent) {
        for (const BrokenLineAnimEvent& e : *info.brokenLineAnimEvent) {
            BrokenLineAnimEvent copy = e;
            copy.isExpend = false;
            brokenLineEvent.push_back(copy);
        }
    }
    if (SceneObject* hold = catchTrans.get(); hold && info.catchObsInfo) {
        hold->setLocalPosition(info.catchObsInfo->localPosition);
        hold->setLocalRotation(math::euler(info.catchObsInfo->localRotation));
        hold->setLocalScale(info.catchObsInfo->localScale);
    }
    activeDistance = info.activeDistance;
    openDistanceMode = info.openDistanceMode;
    openType = static_cast<BrokenLineOpenType>(info.openType);
    spawnType = static_cast<BrokenLineSpawnType>(info.spawnType);
    spawnID = info.spawnID;
    catchAnimID = info.catchAnimID;
    startSpeed = info.startSpeed;
    gravity = info.gravity;
    activeType = info.activeType;
    isMoveEnd = false;
    curAnimEvent = -1;
    if (activeType != 1) return;
    // One box per obstacle, kept across appearances and reshaped by each placement.
    placeActiveTriggerBox(triggerTarget, self, info.triggerTargetInfo.get());
}

bool BrokenLineAttribute::Activates(glm::vec3 player, glm::vec3 playerForward) const {
    if (activeType != 0) return false;
    const SceneObject* self = Self.get();
    if (!self) return false;
    const glm::vec3 to = self->position() - player;
    // For an obstacle 30 ahead and 40 to the side, the straight distance is 50 and the distance
    // along playerForward 30, so activeDistance 35 starts the line just in the second mode. There
    // an obstacle behind the player gives a negative value, which passes for a positive
    // activeDistance.
    return (openDistanceMode ? glm::length(to) : glm::dot(playerForward, to)) < activeDistance;
}

void BrokenLineAttribute::Reset() {
    eventIndex = 0;
    lineIndex = 1;
    isItemFall = false;
    if (Animation* anim = animationOf(obs)) {
        anim->stop();
        anim->object().setActive(true);
    }
    // A line that drops its item with its first clip must hold the item before that clip starts.
    if (openType == BrokenLineOpenType::扔物品) {
        CreateItem();
        curStartSpeed = startSpeed;
    }
    ChangeAnimEvent();
    isMoveEnd = CheckDirection();
}

void BrokenLineAttribute::ChangeAnimEvent() {
    // After the last clip nothing changes: curAnimEvent stays on it, and its moveSpeed carries the
    // line on to the end of the path.
    if (eventIndex >= static_cast<int>(brokenLineEvent.size())) return;
    // catchAnimID counts from 1 and eventIndex from 0: a value of 3 releases the item as the clip
    // at index 2 starts, and 0 never releases it.
    if (openType == BrokenLineOpenType::扔物品 && catchAnimID == eventIndex + 1) {
        isItemFall = true;
        if (SceneObject* item = curItem.get()) item->setParent(nullptr, true);
        if (SceneObject* self = Self.get()) {
            glm::vec3 forward = self->forward();
            forward.y = 0;
            inertiaDir = math::normalize(forward);
        }
    }
    curAnimEvent = eventIndex++;
    const BrokenLineAnimEvent& clip = brokenLineEvent[curAnimEvent];
    if (Animation* anim = animationOf(obs)) {
        if (AnimationState* state = anim->state(clip.animName)) {
            state->speed = clip.animSpeed;
            state->wrapMode = clip.loop ? WrapMode::Loop : WrapMode::Once;
        }
        anim->play(clip.animName);
    }
}

bool BrokenLineAttribute::CheckDirection() {
    // With a path of 3 entries, Reset sets the leg 0 to 1, the first corner the leg 1 to 2, and
    // the call at the last point finds lineIndex 3 and reports the end.
    if (lineIndex >= static_cast<int>(brokenLinePos.size())) return true;
    direction = math::normalize(brokenLinePos[lineIndex] - brokenLinePos[lineIndex - 1]);
    target = brokenLinePos[lineIndex];
    ++lineIndex;
    return false;
}

bool BrokenLineAttribute::IsBrokenLinePoint() const {
    const SceneObject* self = Self.get();
    // The target is passed once it lies behind the direction of travel: heading for x = 10 and
    // standing at 10.4 gives -0.4. Exactly on the point gives 0, which does not count yet.
    return self && glm::dot(direction, target - self->position()) < 0;
}

void BrokenLineAttribute::Logic(float dt) {
    SceneObject* self = Self.get();
    if (!self) return;
    Animation* anim = animationOf(obs);
    if (isMoveEnd) {
        if (anim && anim->object().activeSelf()) {
            anim->object().setActive(false);
            if (openType == BrokenLineOpenType::抓物品) RecycleItem();
        }
        return;
    }
    if (curAnimEvent < 0) return;
    // Both checks below look at the clip the step began with, so one step starts at most one new
    // clip, even when a corner and the end of a clip fall together.
    const BrokenLineAnimEvent current = brokenLineEvent[curAnimEvent];
    self->translate(direction * current.moveSpeed * dt, true);
    if (IsBrokenLinePoint()) {
        self->setPosition(target);
        isMoveEnd = CheckDirection();
        if (!isMoveEnd && current.type == BrokenLineType::折点触发) ChangeAnimEvent();
    }
    // Without an animation the clip counts as finished at once. A looping clip keeps playing, so
    // with this type it stays in force.
    if (current.type == BrokenLineType::动画播放完触发 && (!anim || !anim->isPlaying())) ChangeAnimEvent();
    if (!isItemFall) return;
    SceneObject* item = curItem.get();
    if (!item) {
        isItemFall = false;
        return;
    }
    // The step uses the speed before it is raised: at speed 2, gravity 10 and dt 0.1 the item
    // falls 0.2 + 0.05 = 0.25, and the next step begins at 3.
    const float s = curStartSpeed * dt + gravity * dt * dt * 0.5f;
    curStartSpeed += gravity * dt;
    const glm::vec3 up(0, 1, 0);
    // The ray starts at the underside of the item and is as long as this step, so it finds ground
    // the item would reach now. Without a Ground layer the mask is 0, no ray is cast and the fall
    // goes on.
    const glm::vec3 from = item->position() - up * offset_y;
    const int groundLayer = layers::find("Ground");
    const LayerMask mask = groundLayer >= 0 ? LayerMask(1) << groundLayer : LayerMask(0);
    std::optional<RaycastHit> hit;
    if (mask != 0) hit = Physics::raycast(from, -up, s, mask, Triggers::Ignore);
    if (hit) {
        item->setPosition(hit->point + up * offset_y);
        isItemFall = false;
        return;
    }
    glm::vec3 moved = -up * s;
    if (isInertia) {
        PlayerControl* player = PlayerControl::Instance();
        const float speed = player ? player->currentSpeed() : 0;
        moved += inertiaDir * speed * dt;
    }
    item->translate(moved, true);
}

void BrokenLineAttribute::forget(const SceneObject& item) {
    // A callback from an item carried earlier must not clear the one held now.
    if (curItem.get() == &item) {
        curItem = {};
        isItemFall = false;
    }
}

void BrokenLineAttribute::CreateItem() {
    SpawnManager* pool = SpawnManager::Instance();
    // A collectible comes back to the pool once it is collected or the line is put away, so
    // the next throw takes it again: a new copy for every throw would pile up in the pool
    // for as long as the run lasts.
    const bool collectible = spawnType == BrokenLineSpawnType::收集物;
    SceneObject* item = !pool ? nullptr
                        : collectible
                            ? pool->GetSpawnObject(SpawnType::收集物, spawnID)
                            : pool->GetSpawnObjectInEdit(static_cast<SpawnType>(spawnType), spawnID);
    if (!item) {
        SorvikLog::Error("对象创建失败");
        return;
    }
    curItem = *item;
    item->setParent(catchTrans.get() ? catchTrans.get() : Self.get(), false);
    item->setLocalPosition(glm::vec3(0));
    item->setLocalRotation(glm::quat(1, 0, 0, 0));
    item->setLocalScale(glm::vec3(1));
    item->setActive(true);
    // Once collected or cleared it is the pool's again, perhaps soon on the road elsewhere.
    Ref<ObstacleComponent> owner = obs;
    // Keeps a Ref to the obstacle and not a pointer to this attribute, so a callback that comes
    // after the obstacle is gone does nothing.
    auto release = [owner](SceneObject& gone) {
        if (ObstacleComponent* o = owner.get()) o->brokenLineAttribute.forget(gone);
    };
    if (PickupSpawn* pickup = item->getComponent<PickupSpawn>()) {
        if (collectible) pickup->Init(true, nullptr);  // a copy used before starts afresh
        pickup->SetClearFare([release](PickupSpawn& p) {
            p.SetClearFare(nullptr);
            release(p.object());
        });
    }
    if (ObstacleComponent* carried = item->getComponent<ObstacleComponent>()) {
        carried->SetClearFare([release](ObstacleComponent& o) {
            o.SetClearFare(nullptr);
            release(o.object());
        });
    }
    Collider* collider = item->getComponentInChildren<Collider>();
    if (collider && collider->isTrigger) {
        glm::vec3 center(0);
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) center = box->center;
        if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) center = sphere->center;
        const glm::vec3 scale = collider->object().lossyScale();
        const glm::vec3 extents = collider->bounds().size() * 0.5f;
        // The height of the item's origin above the underside of its collider: a box 2 high with
        // center.y 0.5 at scale 1 gives 1 - 0.5 = 0.5.
        offset_y = (extents - center * scale).y;
    }
}

bool BrokenLineAttribute::CheckObjectName(const SceneObject& trans, std::string_view name) {
    for (const SceneObject* child : trans.children())
        if (child->name() == name) return true;
    return false;
}

void BrokenLineAttribute::RecycleItem() {
    SceneObject* item = curItem.get();
    // Cleared before the item goes back, so a callback fired on the way finds nothing held.
    curItem = {};
    isItemFall = false;
    if (item) SpawnManager::PutbackSpawnObject(item);
}

void BrokenLineAttribute::OnCatchItemTrigger(Collider& other) {
    if (openType != BrokenLineOpenType::抓物品) return;
    SceneObject& touching = other.object();
    if (spawnType == BrokenLineSpawnType::障碍物) {
        if (!touching.hasTag("Obstacle") && !touching.hasTag("Obstacle_Interective")) return;
        ObstacleComponent* found = touching.getComponentInParent<ObstacleComponent>();
        SceneObject* hold = catchTrans.get();
        if (!found || found->obstacleID != spawnID || curItem) return;
        SceneObject* parent = found->object().parent();
        // An obstacle hanging under a node named like the catch point is taken as held already and
        // left alone.
        if (!parent || (hold && parent->name() == hold->name())) return;
        found->object().setActive(false);
        CreateItem();
        return;
    }
    PickupSpawn* pickup = touching.getComponent<PickupSpawn>();
    if (!pickup) return;
    // Coins react to every touch, also while an item is held, and are not carried.
    if (pickup->spawnID == kCoin) {
        pickup->OnContackTroublemaker();
        return;
    }
    if (pickup->spawnID == spawnID && !curItem && pickup->OnContackTroublemaker()) {
        CreateItem();
        if (SceneObject* item = curItem.get()) {
            if (PickupSpawn* held = item->getComponent<PickupSpawn>()) held->Init(false, nullptr);
        }
    }
}

// ---------------------------------------------------------------- floating

void WaveObstacleAttribute::Init(SceneObject& self) {
    Self = self;
    TempPos = self.localPosition();
}

void WaveObstacleAttribute::Update() {
    SceneObject* self = Self.get();
    if (!self) return;
    const glm::vec3 at = self->position();
    glm::vec3 local = self->localPosition();
    // Added to the stored rest height and not to the current one, so the bob does not build up.
    // The world position shifts the phase: an obstacle 0.5 further along z is 0.5 s ahead on the
    // curve.
    local.y = TempPos.y + WaterClip.evaluate(static_cast<float>(Time::now()) + at.z + at.x);
    self->setLocalPosition(local);
}

Curve WaveObstacleAttribute::GetCurve() {
    std::vector<CurveKey> keys;
    for (int i = 0; i < 5; ++i) {
        if (i == 2) continue;  // the middle key goes, leaving 0, 0.25, 0.75 and 1
        // The values are 0 at time 0, 0.5 at 0.25, -0.5 at 0.75 and practically 0 at 1.
        keys.push_back({0.25f * static_cast<float>(i),
                        0.5f * std::sin(static_cast<float>(i) * glm::half_pi<float>()), 0, 0});
    }
    Curve curve(keys);
    curve.before = curve.after = CurveWrap::PingPong;
    return curve;
}

void BrokenLineAttribute::shiftOrigin(glm::vec3 offset) {
    for (glm::vec3& p : brokenLinePos) p -= offset;
    // target is a copy of a path entry and has to move too, or IsBrokenLinePoint would compare
    // positions from two origins; direction is a difference and stays as it is.
    target -= offset;
}
