/*
 * Turns a pet's evolution level into a visible variant and a body size. The update methods first
 * read the pet through the manager and change nothing when it cannot be found; then they pick the
 * variant and hand a goal to `setScale`. A quick change lands at once, while a slow one only sets
 * `update`, and `onUpdate` moves `curScale` to `destScale` over the following frames.
 */
#include "ui/collection/pets/pet_model_ctrl.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"

void PetModelCtrl::describe(Type<PetModelCtrl>& type) {
    type.field("petID", &PetModelCtrl::petID);
    type.field("LevelModels", &PetModelCtrl::LevelModels);
    type.field("growTime", &PetModelCtrl::growTime);
    type.method("UpdatePetModel", static_cast<void (PetModelCtrl::*)()>(&PetModelCtrl::UpdatePetModel));
    type.method("ShowNextModel", &PetModelCtrl::ShowNextModel);
    type.method("UpdateSkin", &PetModelCtrl::UpdateSkin);
    type.method("AutoFit", &PetModelCtrl::AutoFit);
}
RIPPLE_TYPE(PetModelCtrl);

bool PetModelCtrl::evoLevel(int& level) const {
    const PetManager* pets = PetManager::instance.get();
    if (!pets) return false;
    auto pet = pets->GetPetAttribute(petID);
    if (!pet) return false;
    level = pet->m_EvoLevel;
    return true;
}

void PetModelCtrl::showVariant(int level) {
    // Also keeps the clamp below valid, since its upper bound must not be under 1.
    if (LevelModels.empty()) return;
    // The evolution level lives in memory only and starts at 0, and the stage's
    // argument counts rebirths from 0: either would name no variant.
    const int shown = std::clamp(level, 1, static_cast<int>(LevelModels.size())) - 1;
    // With five variants, level 0 shows entry 0 and level 7 shows entry 4. An empty entry is
    // skipped but still holds its place.
    for (size_t i = 0; i < LevelModels.size(); ++i)
        if (SceneObject* variant = LevelModels[i].get()) variant->setActive(static_cast<int>(i) == shown);
}

void PetModelCtrl::showGrowth() {
    // The object itself stays at one (its holder scales it for the run); the growth shows on the
    // body, its first child, which carries the dresses with it.
    if (curScale <= 0 || object().childCount() == 0) return;
    object().child(0)->setLocalScale(glm::vec3(curScale));
}

void PetModelCtrl::setScale(float scale, bool quick) {
    // A quick change also ends a growth still under way; otherwise the next frame would go on
    // moving the size.
    if (quick) {
        curScale = scale;
        destScale = scale;
        update = false;
        showGrowth();
    } else {
        destScale = scale;
        update = true;
    }
}

void PetModelCtrl::UpdatePetModel(bool quick) {
    int level = 0;
    if (!evoLevel(level)) return;
    showVariant(level);
    setScale(scaleOf(level), quick);
}

void PetModelCtrl::ShowNextModel() {
    isShowNext = true;
    UpdatePetModelNext(true);
}

void PetModelCtrl::UpdatePetModelNext(bool quick) {
    int level = 0;
    if (!evoLevel(level)) return;
    showVariant(level + 1);
    // Level 1 gives 0.85 and level 2 gives 1.
    setScale(1.0f - 0.15f * static_cast<float>(2 - level), quick);
}

void PetModelCtrl::UpdateToLevel(int level, bool quick) {
    Log::d("UpdateToLevel");
    int evo = 0;
    // The pet's own level is read only to make sure the pet exists; the variant and size follow
    // the argument.
    if (!evoLevel(evo)) return;
    showVariant(level);
    setScale(scaleOf(level), quick);
}

void PetModelCtrl::onUpdate() {
    if (!update) return;
    object().setLocalScale(glm::vec3(1));
    // Towards the goal from either side, stopping on it.
    const float stepBy = Time::delta() * growTime;
    // `min` and `max` cut the last step to land exactly on the goal, which is why the equality
    // test below can end the growth. At 0.5 per second, going from 0.55 to 0.7 takes about 0.3
    // seconds.
    if (curScale < destScale)
        curScale = std::min(destScale, curScale + stepBy);
    else
        curScale = std::max(destScale, curScale - stepBy);
    if (curScale == destScale) update = false;
    showGrowth();
}

void PetModelCtrl::AutoFit() {
    // Only an empty list is sized here; a filled one keeps its length, but its first `MaxPetLevel`
    // entries are looked up anew.
    if (LevelModels.empty()) LevelModels.resize(static_cast<size_t>(MaxPetLevel));
    SceneObject* first = object().childCount() > 0 ? object().child(0) : nullptr;
    for (int i = 0; i < static_cast<int>(LevelModels.size()) && i < MaxPetLevel; ++i)
        LevelModels[static_cast<size_t>(i)] =
            first ? first->findChild("pet/level" + std::to_string(i + 1)) : nullptr;
    UpdatePetModel(true);
}
