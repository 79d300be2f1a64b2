/*
 * Builds food packs and registers the fields of the evolution and speech records by name.
 */
#include "meta/pets/pet_records.h"

#include "engine/data/type.h"
#include "meta/pets/pet_manager.h"

// With no pet manager alive the lookup is skipped: `mFood` stays null while `mCount` is still set,
// so test `mFood` before using it. The pack only points at the food and does not own it.
FoodPack::FoodPack(int foodItemId, int count) : mCount(count) {
    if (PetManager* pets = PetManager::SharedPetManager()) mFood = pets->GetPetFoodByItemId(foodItemId);
}

// The names are separate strings, so renaming a member leaves its registered name as it was.
void EvolveInfo::describe(Type<EvolveInfo>& type) {
    type.field("level", &EvolveInfo::level);
    type.field("evolveLevel", &EvolveInfo::evolveLevel);
    type.field("spriteName", &EvolveInfo::spriteName);
    type.field("payConfigItemId", &EvolveInfo::payConfigItemId);
    type.field("quickEvolvePayConfigId", &EvolveInfo::quickEvolvePayConfigId);
}
RIPPLE_TYPE(EvolveInfo);

void PetTalkText::describe(Type<PetTalkText>& type) {
    type.field("hungry", &PetTalkText::hungry);
    type.field("idle", &PetTalkText::idle);
    type.field("feed", &PetTalkText::feed);
    type.field("levelup", &PetTalkText::levelup);
    type.field("growup", &PetTalkText::growup);
    type.field("getOnBoat", &PetTalkText::getOnBoat);
    type.field("getOutBoat", &PetTalkText::getOutBoat);
    type.field("feed2", &PetTalkText::feed2);
    type.field("tap2", &PetTalkText::tap2);
    type.field("hungry2", &PetTalkText::hungry2);
    type.field("idle2", &PetTalkText::idle2);
}
RIPPLE_TYPE(PetTalkText);
