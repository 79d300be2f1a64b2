/*
 * Converts one obstacle group between live objects and its record, and keeps the level objects in
 * order. The tree has three tiers: this object, its levels, and the spawn points below each level,
 * which carry the fish species. The fishGroup list, not the child list, decides what counts as a
 * level, so code that adds a level must also enter it there. Its references can go null when a
 * level is destroyed; readers check for that, and EditorRefresh drops such entries.
 */
#include "run/modes/fish/placing/fish_level_group.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/modes/fish/fish/fish_species_control.h"

namespace {

std::array<float, 3> toArray(glm::vec3 v) { return {v.x, v.y, v.z}; }
std::array<float, 4> toArray(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 toVec(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }
// glm's constructor takes w first while the arrays hold it last: the record's identity {0, 0, 0,
// 1} becomes quat(1, 0, 0, 0). Passing the elements in array order would scramble each rotation.
glm::quat toQuat(const std::array<float, 4>& a) { return glm::quat(a[3], a[0], a[1], a[2]); }

}  // namespace

void FishLevelGroup::describe(Type<FishLevelGroup>& type) {
    type.field("obstacleId", &FishLevelGroup::obstacleId);
    type.field("fishGroup", &FishLevelGroup::fishGroup);
    type.method("ShowFish", &FishLevelGroup::ShowFish);
}
RIPPLE_TYPE(FishLevelGroup);

void FishLevelGroup::ShowFish(int level) {
    // Only the front entry is looked at, and it must bear the exact name: ShowFish(2) does nothing
    // while the front level is "FishLevel1". An empty list and a destroyed front level both end
    // here as null.
    SceneObject* first = fishGroup.empty() ? nullptr : fishGroup.front().get();
    if (!first || first->name() != "FishLevel" + std::to_string(level)) return;
    for (SceneObject* point : first->children())
        if (FishSpeciesControl* spawn = point->getComponent<FishSpeciesControl>())
            spawn->Show(FishCreatType::道路);
}

SceneObject& FishLevelGroup::AddEmpty() {
    // The number comes from the list size, so with two entries the new level is "FishLevel3".
    // Destroyed levels still in the list count too, until EditorRefresh removes them.
    SceneObject& level = SceneObject::create("FishLevel" + std::to_string(fishGroup.size() + 1), &object());
    level.setLocalPosition(glm::vec3(0));
    level.setLocalRotation(glm::quat(1, 0, 0, 0));
    level.setLocalScale(glm::vec3(1));
    fishGroup.emplace_back(level);
    return level;
}

FishLevelGroupData FishLevelGroup::GetFishLevelGroupData() const {
    FishLevelGroupData data;
    data.obstacleId = obstacleId;
    data.name = object().name();
    for (const Ref<SceneObject>& entry : fishGroup) {
        const SceneObject* level = entry.get();
        // Destroyed levels are left out of the record, so its list can be shorter than fishGroup.
        if (!level) continue;
        FishSpeciesControlArrayData& out = data.fishSpeciesControlArrayList.emplace_back();
        out.name = level->name();
        out.localPosition = toArray(level->localPosition());
        out.localRotation = toArray(level->localRotation());
        for (const SceneObject* point : level->children()) {
            // A child without a FishSpeciesControl is still recorded, with its name and pose and
            // an empty species list. Scale is not part of the record at either tier.
            FishSpeciesControlData& spawn = out.fishSpeciesControlArray.emplace_back();
            spawn.name = point->name();
            spawn.localPosition = toArray(point->localPosition());
            spawn.localRotation = toArray(point->localRotation());
            if (const FishSpeciesControl* c = point->getComponent<FishSpeciesControl>())
                spawn.fishSpeciesData = c->fishSpeciesData;
        }
    }
    return data;
}

// Builds on what is already there: existing levels and entries stay, and those of the record are
// appended. To mirror a record exactly, start from a group without levels.
void FishLevelGroup::SetFishLevelGroupData(const FishLevelGroupData& data) {
    obstacleId = data.obstacleId;
    object().setName(data.name);
    for (const FishSpeciesControlArrayData& levelData : data.fishSpeciesControlArrayList) {
        SceneObject& level = SceneObject::create(levelData.name, &object());
        level.setLocalPosition(toVec(levelData.localPosition));
        level.setLocalRotation(toQuat(levelData.localRotation));
        fishGroup.emplace_back(level);
        for (const FishSpeciesControlData& pointData : levelData.fishSpeciesControlArray) {
            SceneObject& point = SceneObject::create(pointData.name, &level);
            point.setLocalPosition(toVec(pointData.localPosition));
            point.setLocalRotation(toQuat(pointData.localRotation));
            // Each point gets the component, even for an empty species list, so a point saved
            // without one comes back with one.
            point.addComponent<FishSpeciesControl>().fishSpeciesData = pointData.fishSpeciesData;
        }
    }
}

void FishLevelGroup::EditorRefresh() {
    SceneObject& self = object();
    self.setName("Fish" + std::to_string(obstacleId));
    self.setLocalPosition(glm::vec3(0));
    self.setLocalRotation(glm::quat(1, 0, 0, 0));
    self.setLocalScale(glm::vec3(1));
    // Must come before the loop, which dereferences each entry unchecked and numbers by position.
    // Of three levels with the second destroyed, the third becomes "FishLevel2".
    std::erase_if(fishGroup, [](const Ref<SceneObject>& level) { return !level; });
    for (size_t i = 0; i < fishGroup.size(); ++i) {
        SceneObject& level = *fishGroup[i];
        level.setName("FishLevel" + std::to_string(i + 1));
        for (SceneObject* point : level.children())
            if (!point->getComponent<FishSpeciesControl>()) point->addComponent<FishSpeciesControl>();
    }
}
