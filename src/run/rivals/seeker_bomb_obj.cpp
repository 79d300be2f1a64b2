/*
 * Runs the bomb as a small state machine on `isStart`: false means hovering, true means flying.
 * `setBuffInfo` has to come first, since it supplies the record the other steps read and starts
 * either the hover wait or the flight. `onUpdate` then chooses between hovering, homing and
 * straight flight from that flag and from whether the target still exists.
 */
#include "run/rivals/seeker_bomb_obj.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character_control.h"
#include "run/rivals/character_manager.h"

void SeekerBombObj::describe(Type<SeekerBombObj>& type) {
    type.field("speed", &SeekerBombObj::speed);
    type.field("stayTime", &SeekerBombObj::stayTime);
}
RIPPLE_TYPE(SeekerBombObj);

void SeekerBombObj::setBuffInfo(std::shared_ptr<BuffPropInfo> value) {
    info = std::move(value);
    if (!info) {
        destroy(object(), kOrphanLife);
        return;
    }
    if (stayTime > 0)
        start(doShowStay(), "doShowStay");
    else
        isStart = true;
}

Routine SeekerBombObj::doShowStay() {
    co_await seconds(stayTime);
    isStart = true;
}

void SeekerBombObj::onUpdate() {
    SceneObject& self = object();
    const float dt = Time::delta();
    if (!isStart) {
        if (CharacterControl* user = info ? info->buffCatser.get() : nullptr)
            self.setPosition(user->object().position() + user->object().up() * kHoverHeight);
        return;
    }
    if (CharacterControl* target = info ? info->buffReciever.get() : nullptr) {
        const glm::vec3 to = target->object().position();
        const float distance = glm::distance(to, self.position());
        self.setRotation(math::lookRotation(to - self.position()));
        // The share of the remaining way covered this frame: 30 units away with a `dt` of 0.02,
        // 150 × 0.02 / 30 = 0.1. The cap at 1 prevents overshooting, and a distance of zero skips
        // the division.
        const float t = distance > 0 ? std::min(1.0f, dt * kHomingSpeed / distance) : 1.0f;
        self.setPosition(glm::mix(self.position(), to, t));
        if (glm::distance(to, self.position()) <= speed) hitTarget();
        return;
    }
    self.setPosition(self.position() + self.transformDirection(glm::vec3(0, 0, 1) * speed * dt * 50.0f));
    // Only straight flight adds to this timer, so hovering and homing do not use up the bomb's
    // five seconds.
    autoDetroyTime += dt;
    if (autoDetroyTime >= kStraightLife) destroy(self);
}

void SeekerBombObj::hitTarget() {
    // Any later update takes the hover branch, so the hit is not applied twice.
    isStart = false;
    if (info && info->buffReciever)
        if (CharacterManager* manager = CharacterManager::Instance()) manager->seekerBombHitCharacter(info);
    destroy(object());
}

void SeekerBombObj::onDestroyed() {
    if (info) {
        CharacterControl* user = info->buffCatser.get();
        // A shooter that no longer exists is treated like an NPC, so the flag is cleared for it
        // too.
        if (!(user && user->IsPlayer()))
            if (CharacterManager* manager = CharacterManager::Instance()) manager->isNpcSeekerBomb = false;
    }
    info.reset();
    isStart = false;
}
