/*
 * Counts up time, draws a trio that differs in slot from the last one, and makes each of its fish
 * leap. A leap shows the fish, plays its clip and hides it again through a delayed call.
 */
#include "run/modes/fish/river/fish_ctrl.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void FishCtrl::describe(Type<FishCtrl>& type) {
    type.field("fishes", &FishCtrl::fishes);
    type.field("AnimName", &FishCtrl::AnimName);
    type.field("needTime", &FishCtrl::needTime);
}
RIPPLE_TYPE(FishCtrl);

int FishCtrl::drawSlot() {
    int slot = Random::range(0, int(kConfig.size()));
    while (slot == preId) slot = Random::range(0, int(kConfig.size()));
    preId = slot;
    return slot;
}

void FishCtrl::onUpdate() {
    waitTime += Time::delta();
    if (waitTime <= needTime) return;
    // Restarts from zero, so time beyond needTime is dropped and not carried into the next wait.
    waitTime = 0;
    strs.clear();
    for (std::string_view piece : text::split(kConfig[drawSlot()], '_')) strs.emplace_back(piece);
    int ids[3] = {0, 0, 0};
    // "1_2_4" gives 1, 2 and 4; a piece that is absent or not a number counts as fish 0.
    for (int i = 0; i < 3 && i < int(strs.size()); ++i) ids[i] = text::parseInt(strs[i]).value_or(0);
    oneId = ids[0];
    twoId = ids[1];
    threeId = ids[2];
    for (int id : ids) leap(id);
}

void FishCtrl::leap(int index) {
    if (index < 0 || index >= int(fishes.size())) return;
    SceneObject* fish = fishes[index].get();
    if (!fish) return;
    fish->setActive(true);
    // Without an Animation the fish stays shown for needTime.
    float length = needTime;
    if (Animation* anim = fish->getComponent<Animation>()) {
        anim->play(AnimName);
        length = anim->length(AnimName);
    }
    Ref<SceneObject> shown = fish;
    // Holds a reference and checks it when the delay ends, since the fish may be gone by then.
    after(length, [shown] {
        if (SceneObject* f = shown.get()) f->setActive(false);
    });
}
