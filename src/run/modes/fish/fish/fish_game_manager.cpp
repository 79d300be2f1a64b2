/*
 * Holds references to the placed fish and passes group orders on to them, either to leave or to go
 * back to the pool. Each such order first drops dead references and then walks a copy, because
 * DestoryFish calls RemoveFish on this same list.
 */
#include "run/modes/fish/fish/fish_game_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/modes/fish/fish/fish_spline_control.h"

void FishGameManager::describe(Type<FishGameManager>&) {}
RIPPLE_TYPE(FishGameManager);

void FishGameManager::onDestroyed() {
    if (instance == this) instance.reset();
}

// Duplicates are not checked: a fish added twice needs two removals before the register counts as
// empty.
void FishGameManager::AddFish(FishSplineControl* fish) {
    if (fish) fishList.emplace_back(fish);
}

void FishGameManager::RemoveFish(FishSplineControl* fish) {
    auto it = std::find_if(fishList.begin(), fishList.end(),
                           [fish](const Ref<FishSplineControl>& f) { return f.get() == fish; });
    if (it != fishList.end()) fishList.erase(it);
}

void FishGameManager::prune() {
    // A reference turns null when its fish is destroyed without having been removed here.
    std::erase_if(fishList, [](const Ref<FishSplineControl>& f) { return !f; });
}

bool FishGameManager::CheckFishEmpty() {
    prune();
    return fishList.empty();
}

void FishGameManager::AllFishLeave(glm::vec3 position, float dis) {
    prune();
    // A copy: a fish told to leave may take itself off the register.
    const std::vector<Ref<FishSplineControl>> fish = fishList;
    // With position.z 50 and dis 140 the limit is 190: a fish at 189 is told, one at 190 is not.
    for (const Ref<FishSplineControl>& f : fish)
        if (FishSplineControl* one = f.get();
            one && (dis < 0 || one->object().position().z < position.z + dis))
            one->StartAward();
}

void FishGameManager::AllFishLeave(FishCreatType creatType) {
    prune();
    const std::vector<Ref<FishSplineControl>> fish = fishList;
    for (const Ref<FishSplineControl>& f : fish)
        if (FishSplineControl* one = f.get(); one && one->creatType == creatType) one->StartAward();
}

void FishGameManager::AllFishLeave() { AllFishLeave(glm::vec3(0), -1); }

void FishGameManager::DestoryAll() {
    prune();
    const std::vector<Ref<FishSplineControl>> fish = fishList;
    for (const Ref<FishSplineControl>& f : fish)
        if (FishSplineControl* one = f.get()) one->DestoryFish();
    fishList.clear();
}
