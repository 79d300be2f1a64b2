/*
 * Sends fish across the room on a timer and reuses those that have arrived. When the interval is
 * over, onUpdate calls startFish, which takes an inactive fish from freeFish, places it and starts
 * a tween that switches it off at the end. The active flag therefore marks a fish as in use, while
 * swimList holds the same fish for the count.
 */
#include "ui/fish/fish_model_control.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void FishModelControl::describe(Type<FishModelControl>& type) {
    type.field("fishList", &FishModelControl::fishList);
    type.field("moveOffestPos", &FishModelControl::moveOffestPos);
    type.field("minIntervalTime", &FishModelControl::minIntervalTime);
    type.field("maxIntervalTime", &FishModelControl::maxIntervalTime);
    type.field("minMoveTime", &FishModelControl::minMoveTime);
    type.field("maxMoveTime", &FishModelControl::maxMoveTime);
}
RIPPLE_TYPE(FishModelControl);

void FishModelControl::onEnabled() {
    swimList.clear();
    for (const Ref<SceneObject>& fish : fishList) {
        if (!fish) continue;
        // Crossings left from before are ended, so an old tween cannot go on moving a fish that
        // startFish hands out again.
        tween::kill(*fish);
        fish->setActive(false);
    }
}

void FishModelControl::onUpdate() {
    sinceLast += Time::delta();
    if (sinceLast < interval) return;
    sinceLast = 0;
    // The interval starts at 0, so the first update sends a fish at once; later gaps are drawn
    // anew each time.
    interval = Random::sideRange(minIntervalTime, maxIntervalTime);
    startFish();
}

SceneObject* FishModelControl::freeFish() {
    for (const Ref<SceneObject>& fish : fishList)
        if (fish && !fish->activeSelf()) return fish.get();
    if (fishList.empty() || !fishList.front()) return nullptr;
    // This refers to the scene object, not to the list's element, so it stays valid when push_back
    // moves the list's storage.
    SceneObject& first = *fishList.front();
    SceneObject& copy = clone(first, first.parent());
    copy.setLocalPosition(first.localPosition());
    copy.setLocalRotation(first.localRotation());
    copy.setLocalScale(first.localScale());
    fishList.push_back(Ref<SceneObject>(copy));
    return &copy;
}

void FishModelControl::startFish() {
    if (moveOffestPos.size() < 2) return;
    SceneObject* fish = freeFish();
    if (!fish) return;
    fish->setActive(true);
    swimList.push_back(Ref<SceneObject>(*fish));
    // One look of the fish, the others hidden.
    const int looks = fish->childCount();
    const int shown = looks > 0 ? Random::sideRange(0, looks) : -1;
    for (int i = 0; i < looks; ++i) fish->child(i)->setActive(i == shown);

    const int side = Random::sideRange(0, 2);
    const glm::vec3 p0 = moveOffestPos[0];
    const glm::vec3 p1 = moveOffestPos[1];
    // The two points may be given in either order: heights 3 and 1 give a range from 1 to 3. The
    // drawn height and depth serve both ends, so the fish moves along x only.
    const float y = Random::sideRange(std::min(p0.y, p1.y), std::max(p0.y, p1.y));
    const float z = Random::sideRange(std::min(p0.z, p1.z), std::max(p0.z, p1.z));
    const glm::vec3& from = side == 1 ? p1 : p0;
    const glm::vec3& to = side == 1 ? p0 : p1;
    fish->setLocalEulerAngles({0, side == 1 ? 270.0f : 90.0f, 0});
    fish->setLocalPosition({from.x, y, z});
    Ref<SceneObject> swimmer(*fish);
    // The fish or this control may be gone before the crossing ends, so the callback looks both up
    // again.
    Ref<FishModelControl> self(*this);
    tween::moveLocal(swimmer, {to.x, y, z}, Random::sideRange(minMoveTime, maxMoveTime))
        .onComplete([swimmer, self] {
            if (SceneObject* done = swimmer.get()) done->setActive(false);
            if (FishModelControl* control = self.get()) {
                auto& list = control->swimList;
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&](const Ref<SceneObject>& f) { return !f || f == swimmer; }),
                           list.end());
            }
        });
}
