/*
 * Turns a spawn point into one live fish. Show picks a species entry and the id for the current
 * ship, takes that object from the pool, and then links the fish to its species data, its hit
 * trigger and the fish register. Road points get there through onUpdate; other callers can use
 * Show directly with their own origin value.
 */
#include "run/modes/fish/fish/fish_species_control.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/runner/player_control.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"
#include "run/modes/fish/fish/fish_game_manager.h"
#include "run/modes/fish/fish/fish_spline_control.h"
#include "run/modes/fish/gun/fish_trigger.h"
#include "run/modes/fish/placing/fish_spline_manager.h"
#include "run/skills/bodies/ships_control.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/spawn/spawn_type.h"

void FishSpeciesControl::describe(Type<FishSpeciesControl>& type) {
    type.field("fishSpeciesData", &FishSpeciesControl::fishSpeciesData);
    type.field("fishDataInd99", &FishSpeciesControl::fishDataInd99);
    type.field("fishDataInd", &FishSpeciesControl::fishDataInd);
    type.method("LookSpline0", &FishSpeciesControl::LookSpline0);
    type.method("LookSpline1", &FishSpeciesControl::LookSpline1);
    type.method("LookSpline2", &FishSpeciesControl::LookSpline2);
    type.method("LookSpline99", &FishSpeciesControl::LookSpline99);
}
RIPPLE_TYPE(FishSpeciesControl);

// A negative stored value counts as ship 0, so the result can be used as an index once its upper
// end is limited.
int FishSpeciesControl::shipIndex() { return std::max(0, GameDataManager::getVali(G_DataType::Ship_ID)); }

bool FishSpeciesControl::shootingStopped() {
    const PlayerControl* player = PlayerControl::Instance();
    const ShipsControl* ships =
        player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
    // A missing player or missing ship component also counts as stopped, so no fish is placed
    // without them.
    return !ships || ships->ShootFishStop();
}

void FishSpeciesControl::onUpdate() {
    if (isCreate) return;
    // Without an award manager no phase ever runs.
    if (const FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
        award && award->state != FishAwardState::检测)
        return;
    const PlayerControl* player = PlayerControl::Instance();
    // The distance is taken in all directions, so a point behind the ship qualifies as well.
    if (!player || glm::distance(player->object().position(), object().position()) >= kShowDistance) return;
    // Set before Show, whatever comes of it: a roll that chooses nothing is not repeated each
    // frame, and the point stays used until it is enabled again.
    isCreate = true;
    Show(FishCreatType::道路);
}

void FishSpeciesControl::Show(FishCreatType creatType) {
    if (const FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
        award && award->IsRewardShark())
        return;
    if (shootingStopped() || fishSpeciesData.empty()) return;
    const FishSpeciesData* entry = FishSpeciesData::choose(fishSpeciesData, Random::range(0, 100));
    // An empty id list must stop here, as the index below would become -1.
    if (!entry || entry->fishIds.empty()) return;
    // A ship beyond the list uses the last id: with three ids, ship index 5 reads entry 2.
    const int ship = std::min(shipIndex(), int(entry->fishIds.size()) - 1);
    fishId = entry->fishIds[ship];
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* fish = pool ? pool->GetSpawnObject(SpawnType::Fish, fishId) : nullptr;
    if (!fish) return;
    // Placed before it is activated, so the fish never becomes active at the spot where its last
    // use left it.
    fish->setPosition(object().position());
    fish->setRotation(object().rotation());
    fish->setLocalScale(glm::vec3(1));
    fish->setActive(true);
    FishSplineControl* control = fish->getComponentInChildren<FishSplineControl>(Inactive::Include);
    if (!control) {
        SorvikLog::Error("鱼没有 FishSplineControl: " + fish->name());
        // The object is already active, so it goes back to the pool instead of staying in the
        // river with nothing to control it.
        SpawnManager::PutbackSpawnObject(fish);
        return;
    }
    splineControl = control;
    control->SetSpecies(*entry);
    // A pooled fish may still carry lost hit points or the hurt look from its last use.
    control->PlaceFresh();
    if (Collider* hit = fish->getComponentInChildren<Collider>(Inactive::Include)) {
        FishTrigger* trigger = hit->getComponent<FishTrigger>();
        // The trigger stays on the pooled object, so later placings find it and only link it
        // again.
        if (!trigger) trigger = &hit->object().addComponent<FishTrigger>();
        trigger->SetFishSpineControl(control, false);
    }
    if (FishGameManager* register_ = FishGameManager::instance.get()) register_->AddFish(control);
    // The catch methods look up the fish's config by this id, and the origin set next decides
    // whether single hits can pay.
    control->fishId = fishId;
    control->creatType = creatType;
}

// Moves the path object used by a table entry to this point for viewing. The index is a row of the
// table, not a path number, and a row outside the table is ignored.
void FishSpeciesControl::lookSpline(int index) {
    FishSplineManager* paths = FishSplineManager::instance.get();
    if (!paths) {
        SorvikLog::Error("找不到路径管理器");
        return;
    }
    if (index < 0 || index >= int(fishSpeciesData.size())) return;
    if (SceneObject* path = paths->pathObject(fishSpeciesData[index].splineInd))
        path->setPosition(object().position());
}
