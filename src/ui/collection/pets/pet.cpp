/*
 * Registers the pet row's fields and turns its level id text into numbers; `petLevelIds` is not
 * registered and stays empty until `Init` runs.
 */
#include "ui/collection/pets/pet.h"

#include "engine/data/type.h"
#include "foundation/items/collectible_table.h"

void Pet::describe(Type<Pet>& type) {
    type.field("itemId", &Pet::itemId);
    type.field("unlockPayItemId", &Pet::unlockPayItemId);
    type.field("quickPayItemId", &Pet::quickPayItemId);
    type.field("prefabName", &Pet::prefabName);
    type.field("petLevelIdStrs", &Pet::petLevelIdStrs);
    type.field("skillItemId", &Pet::skillItemId);
    type.field("maxLevel", &Pet::maxLevel);
}
RIPPLE_TYPE(Pet);

void Pet::Init() {
    // Nothing is cleared first: "3,4" read twice leaves 3, 4, 3, 4.
    for (int id : collectible::parseInts(petLevelIdStrs)) petLevelIds.push_back(id);
}
