/*
 * Names the egg screens' button and page values for the type system, and writes the foods the pet
 * manager currently holds to a table file.
 */
#include "meta/pets/pet_debug.h"

#include "engine/data/type.h"
#include "foundation/tables/file_util.h"
#include "meta/pets/pet_manager.h"

void describe(Enum<PetButtonID>& e) {
    using E = PetButtonID;
    e.value("十连抽单次按钮", E::十连抽单次按钮);
    e.value("十连抽十次按钮", E::十连抽十次按钮);
    e.value("十连抽再来一次按钮", E::十连抽再来一次按钮);
}

void describe(Enum<PetPageID>& e) { e.value("十连抽界面", PetPageID::十连抽界面); }

void PetConfigDebug::describe(Type<PetConfigDebug>& type) {
    type.method("CreateDefaultPetFood", &PetConfigDebug::CreateDefaultPetFood);
}
RIPPLE_TYPE(PetConfigDebug);

bool PetConfigDebug::CreateDefaultPetFood() {
    PetManager* pets = PetManager::SharedPetManager();
    // Without a pet manager there are no foods to take, and no file is written.
    if (!pets) return false;
    return FileUtil::writeConfigToFile(kDefaultFoodTable, pets->configs().m_PetFoodArr, false);
}
