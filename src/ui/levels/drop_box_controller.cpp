/*
 * Decides what a level's drop box holds and passes that choice to the reward page. TryDrop takes
 * fresh rates from the level interface when it supplies some, draws against showRate and stores
 * the result of CalcDropType in curDropType. OpenBox later hands the stored type to the page
 * together with pos, so a draw has to come first for the page to reflect it.
 */
#include "ui/levels/drop_box_controller.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/levels/model_level_interface.h"
#include "meta/pets/pet_manager.h"
#include "ui/levels/drop_box_ui.h"

void describe(Enum<DropType>& e) {
    e.value("Coin", DropType::Coin)
        .value("Prop", DropType::Prop)
        .value("Diamond_Pay", DropType::Diamond_Pay)
        .value("PetGift", DropType::PetGift);
}

void DropBoxController::describe(Type<DropBoxController>& type) {
    type.field("box", &DropBoxController::box);
    type.field("maxY", &DropBoxController::maxY);
    type.field("minY", &DropBoxController::minY);
    type.field("maxX", &DropBoxController::maxX);
    type.field("minX", &DropBoxController::minX);
    type.field("coinRate", &DropBoxController::coinRate);
    type.field("propRate", &DropBoxController::propRate);
    type.field("payRate", &DropBoxController::payRate);
    type.field("giftRate", &DropBoxController::giftRate);
    type.field("showRate", &DropBoxController::showRate);
    type.field("pos", &DropBoxController::pos);
    type.method("OpenBox", &DropBoxController::OpenBox);
}
RIPPLE_TYPE(DropBoxController);

void DropBoxController::readRates(const std::string& rates) {
    int* fields[] = {&coinRate, &propRate, &payRate, &giftRate, &showRate};
    const std::vector<std::string_view> parts = text::split(rates, '_');
    // Parts match the fields by position: "40_x_20" sets coinRate to 40 and payRate to 20 and
    // leaves the other three alone. Parts past the fifth are ignored.
    for (size_t i = 0; i < parts.size() && i < std::size(fields); ++i)
        if (std::optional<int> value = text::parseInt(parts[i])) *fields[i] = *value;
}

void DropBoxController::TryDrop(int enterMapTimes, bool isWin) {
    ModelLevelInterface* mode = ModelLevelUIController::ModelLevelImpl();
    if (!mode || !mode->DropBox() || enterMapTimes == 1) return;
    if (const std::string rates = mode->GetDropBoxRate(); !rates.empty()) readRates(rates);
    // The second and third entries skip this draw, as their contents are fixed in CalcDropType.
    const bool drawn = enterMapTimes != 2 && enterMapTimes != 3;
    const int r = drawn ? Random::range(0, 100) : 0;
    Hide();
    if (drawn && r < showRate) return;
    curDropType = CalcDropType(enterMapTimes, isWin);
}

DropType DropBoxController::CalcDropType(int enterMapTimes, bool isWin) const {
    if (enterMapTimes == 2) return DropType::Coin;
    if (enterMapTimes == 3) return DropType::Prop;
    const int r = Random::range(0, 100);
    if (enterMapTimes < 0 && isWin) {
        // Decided by the rates: coins, a prop, a pet gift, and a diamond gift past them.
        if (r < coinRate) return DropType::Coin;
        // The bounds add up, so one roll covers all cases. With the default rates 0 to 34 is
        // coins, 35 to 39 a prop, 40 to 69 a pet gift and 70 to 99 a diamond gift.
        if (r < coinRate + propRate) return DropType::Prop;
        if (r < coinRate + propRate + giftRate) return DropType::PetGift;
        return DropType::Diamond_Pay;
    }
    // Other entries split evenly between the two gifts, but once every pet is owned the pet half
    // turns into diamonds too.
    if (r >= 50) return DropType::Diamond_Pay;
    const PetManager* pets = PetManager::instance.get();
    return pets && pets->IsAllPetGot() ? DropType::Diamond_Pay : DropType::PetGift;
}

// Until a draw has stored something, curDropType is still Coin and the page opens with coins.
void DropBoxController::OpenBox() {
    DropBoxUI::Show(curDropType, pos);
    Hide();
}

void DropBoxController::Hide() {
    if (SceneObject* b = box.get()) b->setActive(false);
}

glm::vec3 DropBoxController::getRandomPos() const {
    return glm::vec3(Random::range(minX, maxX), Random::range(minY, maxY), 0);
}
