// Records of feeding, evolution and pet speech. Feeding and evolution tables
// are switched off, so nothing fills these yet; they keep the shapes the pet
// screens and tables share.
#pragma once

#include <string>
#include <vector>

#include "engine/data/type_fwd.h"

struct PetFood;

/// `mCount` portions of one food; `mFood` is null for an unknown food.
struct FoodPack {
    /// Looks the food up by its item id (`PetManager::GetPetFoodByItemId`).
    FoodPack(int foodItemId, int count);
    const PetFood* mFood = nullptr;
    int mCount = 0;
};

struct PetEvolutionData {
    PetEvolutionData(int evolutionLevel, int requiredLevel, int requiredCount)
        : m_EvolutionLevel(evolutionLevel), m_RequiredLevel(requiredLevel), m_RequiredCount(requiredCount) {}
    int m_EvolutionLevel;
    int m_RequiredLevel;
    int m_RequiredCount;
};

struct EvolveInfo {
    static void describe(Type<EvolveInfo>& type);
    int level = 0;
    int evolveLevel = 0;
    std::string spriteName;
    int payConfigItemId = 0;
    int quickEvolvePayConfigId = 0;
};

/// What a pet says, by occasion.
struct PetTalkText {
    static void describe(Type<PetTalkText>& type);
    std::vector<std::string> hungry = {"1", "2"};
    std::vector<std::string> idle, feed, levelup, growup, getOnBoat, getOutBoat, feed2, tap2, hungry2, idle2;
};
