/*
 * Decides whether the run's present state permits a special drop, and builds the object for a
 * decision already taken. The two are independent: make does not ask allowed, so the caller has
 * to.
 */
#include "run/obstacles/pickups/road_drops.h"

#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/obstacles/rainbow_manger.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/item_drop_mgr.h"

bool road_drops::allowed() {
    if (!RainbowManger::CanDrop()) return false;
    // A missing tutorial or player model does not block drops, but a missing character below does.
    if (const TutorialManager* tutorial = TutorialManager::instance.get(); tutorial && tutorial->isTutorial)
        return false;
    if (const PlayerModelController* model = PlayerModelController::player.get();
        model && model->skateboardState != SkateboardState::NONE)
        return false;
    const PlayerControl* player = PlayerControl::Instance();
    const Character* character = player ? player->character.get() : nullptr;
    if (!character) return false;
    // The track range must be exactly -1 to 1; a range of 0 to 1, say, refuses.
    return !character->isSurf && !character->isStunt && character->minTrackIndex == -1 &&
           character->maxTrackIndex == 1 && character->isCanControl;
}

SceneObject* road_drops::make(const DropDecision& drop) {
    SpawnManager* pool = SpawnManager::Instance();
    // Card is tested before box, so a decision with both set yields the card.
    if (drop.card) return pool ? pool->GetSpawnObject(SpawnType::收集物, kCardKind) : nullptr;
    if (drop.box) {
        AssetManager* assets = AssetManager::instance();
        return assets ? assets->GetTresureBox() : nullptr;
    }
    if (drop.prop < 0 || !pool) return nullptr;
    return pool->GetSpawnObject(SpawnType::道具, drop.prop + kFirstDropProp);
}
