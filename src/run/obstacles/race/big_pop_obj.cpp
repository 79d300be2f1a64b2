/*
 * Throws a bubble at a point fixed at the start, bursts it there and reports each racer that
 * enters the burst. `setBuffInfo` picks the target and starts two routines side by side: one flies
 * the bubble, the other ends it after its lifetime. Contacts count only once `obomb` sets
 * `isActiveCollider`. From then on `inside_` records which colliders are in the zone, so that a
 * racer with several is hit once per entry.
 */
#include "run/obstacles/race/big_pop_obj.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/race/base_buff_prop.h"
#include "run/rivals/character_manager.h"

void BigPopObj::describe(Type<BigPopObj>& type) {
    type.field("targetDis", &BigPopObj::targetDis);
    type.field("throwHeight", &BigPopObj::throwHeight);
    type.field("speedMultiple", &BigPopObj::speedMultiple);
    type.field("popPrefab", &BigPopObj::popPrefab);
}
RIPPLE_TYPE(BigPopObj);

void BigPopObj::setBuffInfo(std::shared_ptr<BuffPropInfo> value) {
    info = std::move(value);
    // The flag and the target must be set before `doThrow` starts, as its loop runs only while
    // `isCanMove` holds.
    isStart = isCanMove = true;
    isActiveCollider = false;
    CharacterControl* user = info ? info->buffCatser.get() : nullptr;
    SceneObject& self = object();
    if (user) {
        const SceneObject& body = user->object();
        const int lane = user->lane();
        const glm::vec3 right = body.right();
        // Taking the lane offset off the thrower's position gives the middle of the road. With
        // lanes 3 units wide and the thrower in lane -1, the target line lies 1.5 units left of
        // the middle, half a lane inward. From the middle lane the side is drawn at even odds.
        const glm::vec3 base = body.position() - right * float(lane) * user->roadWidth;
        const glm::vec3 half = right * user->roadWidth * 0.5f;
        glm::vec3 point;
        if (lane == -1)
            point = base - half;
        else if (lane == 1)
            point = base + half;
        else
            point = Random::range(0, 2) == 0 ? base - half : base + half;
        const glm::vec3 ahead = point + self.forward() * targetDis;
        const std::optional<glm::vec3> ground = CharacterManager::groundBelow(ahead);
        targetPos = ground ? *ground - glm::vec3(0, 1.5f, 0) : ahead;
    } else {
        targetPos = self.position() + self.forward() * targetDis;
    }
    start(doThrow(), "doThrow");
    start(doCollect(), "doCollect");
}

Routine BigPopObj::doThrow() {
    while (isCanMove) {
        // A bubble whose thrower has gone stops where it is.
        CharacterControl* user = info ? info->buffCatser.get() : nullptr;
        if (!user) {
            isCanMove = false;
            break;
        }
        // Read again each frame, so the bubble speeds up and slows down with its thrower.
        const float speed = user->currentSpeed() * speedMultiple;
        SceneObject& self = object();
        const float distance = glm::distance(self.position(), targetPos);
        self.setRotation(math::lookRotation(targetPos - self.position(), glm::vec3(0, 1, 0)));
        // The ratio is held to at least 1, so the angle before clamping is -45 degrees or beyond.
        // With `throwHeight` 17 the result is -17 at every distance. The bubble is aimed at the
        // target afresh each frame before this tilt is added, and that bends its path into an arc.
        const float pitch = std::clamp(-45 * std::max(1.0f, distance / targetDis), -throwHeight, throwHeight);
        self.setLocalRotation(self.localRotation() * glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)));
        if (distance < kBurstRange) {
            Log::d("爆炸");
            obomb();
            break;
        }
        // The step is capped at the remaining distance, so a long frame cannot carry the bubble
        // further than that.
        self.setPosition(self.position() + self.forward() * std::min(speed * Time::delta(), distance));
        co_await nextFrame();
    }
}

void BigPopObj::obomb() {
    isCanMove = false;
    // Set before the template check, so contacts count even when there is no burst to show.
    isActiveCollider = true;
    if (!popPrefab) return;
    SceneObject& self = object();
    // The ball becomes the burst: the thrower, who runs on through the zone, sees the suds only.
    for (int i = 0; i < self.childCount(); ++i) self.child(i)->setActive(false);
    // Created after the loop above, which would otherwise hide the burst too, since it becomes a
    // child.
    SceneObject& burst = popPrefab.instantiate(self.position(), self.rotation());
    burst.setParent(&self);
    burst.setLocalRotation(math::euler(glm::vec3(0, 0, -180)));
    if (SphereCollider* zone = burst.getComponent<SphereCollider>()) {
        // The burst's sphere is copied onto the bubble's own object, where this component receives
        // the trigger calls. The original is removed at once, leaving a single zone.
        SphereCollider& mine = self.addComponent<SphereCollider>();
        mine.isTrigger = true;
        mine.center = zone->center;
        mine.radius = zone->radius;
        destroyImmediate(*zone);
    }
}

Routine BigPopObj::doCollect() {
    // Counted from the throw, not from the burst: a bubble that bursts after 1 second leaves its
    // zone open for 2.
    co_await seconds(kLifetime);
    isActiveCollider = false;
    isCanMove = false;
    destroy(object());
}

void BigPopObj::onTriggerEnter(Collider& other) {
    if (!isActiveCollider || !info) return;
    CharacterControl* racer = BaseBuffProp::racerOf(other);
    if (!racer || racer == info->buffCatser.get()) return;
    // A racer is in the zone while any of its colliders is: its body and its trigger coming in
    // together, or its body switched off and on again by the hit, are no new entry.
    std::erase_if(inside_, [](const auto& entry) { return !entry.first || !entry.second; });
    // Worked out before the collider is recorded, or the racer's own new entry would make every
    // first contact look like a repeat.
    const bool in =
        std::any_of(inside_.begin(), inside_.end(), [racer](const auto& e) { return e.second == racer; });
    if (std::none_of(inside_.begin(), inside_.end(), [&other](const auto& e) { return e.first == &other; }))
        inside_.emplace_back(&other, racer);
    if (in) return;
    Log::d("popPrefab: " + racer->object().name());
    // One record serves all hits, so this names the latest racer only; each hit overwrites the one
    // before.
    info->buffReciever = racer;
    if (CharacterManager* manager = CharacterManager::Instance()) manager->bigPopHitCharacter(info);
}

void BigPopObj::onTriggerExit(Collider& other) {
    // Removes just this collider. The racer counts as inside until its last one leaves, after
    // which coming back is a new hit.
    std::erase_if(inside_, [&other](const auto& entry) { return entry.first == &other; });
}

bool BigPopObj::holds(const CharacterControl& racer) const {
    return std::any_of(inside_.begin(), inside_.end(),
                       [&racer](const auto& entry) { return entry.first && entry.second == &racer; });
}
