/*
 * Answers whether a run brings the shoal by looking up the run counter in a list held by the scene
 * component. The counter itself is read and written through FishManager, so both classes advance
 * one stored number.
 */
#include "meta/fishing/fish_count_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "meta/fishing/fish_manager.h"
#include "meta/game_helper.h"

void FishCountManager::describe(Type<FishCountManager>& type) {
    type.field("m_fishCount", &FishCountManager::m_fishCount);
}
RIPPLE_TYPE(FishCountManager);

void FishCountManager::onCreated() { instance = Ref<FishCountManager>(*this); }

int FishCountManager::s_fishCount() { return FishManager::s_fishCount(); }

void FishCountManager::setFishCount(int value) { FishManager::setFishCount(value); }

bool FishCountManager::game_isShoalOfFish() {
    if (!GameHelper::isGame()) return true;
    const int n = s_fishCount();
    setFishCount(n + 1);
    // With 1 and 3 listed, a counter of 3 answers true and leaves 4 stored.
    const FishCountManager* manager = instance.get();
    return manager && std::find(manager->m_fishCount.begin(), manager->m_fishCount.end(), n) !=
                          manager->m_fishCount.end();
}
