// Developer aids of the pet module: writing a default food table, and the
// egg screens' button and page log (which sends nothing in this build).
#pragma once

#include <string_view>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

enum class PetButtonID : int { 十连抽单次按钮 = 25, 十连抽十次按钮 = 26, 十连抽再来一次按钮 = 27 };
void describe(Enum<PetButtonID>& e);
enum class PetPageID : int { 十连抽界面 = 13 };
void describe(Enum<PetPageID>& e);

class PetDebugLog {
public:
    static void SendButtonLog(PetButtonID) {}
    static void SendPageLog(PetPageID) {}
};

class PetConfigDebug : public Component {
public:
    static void describe(Type<PetConfigDebug>& type);
    static constexpr std::string_view kDefaultFoodTable = "tmp_pet_config";

    /// Writes the pet document's foods, plain, as the downloaded table
    /// "tmp_pet_config"; false when it could not.
    bool CreateDefaultPetFood();
    void CreateDeafultPetConfig() {}
};
