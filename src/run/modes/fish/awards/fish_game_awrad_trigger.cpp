/*
 * Passes a crossing on to the award manager only when the collider has the Player tag and its
 * object is also named Player; without a manager nothing happens.
 */
#include "run/modes/fish/awards/fish_game_awrad_trigger.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"

void FishGameAwradTrigger::describe(Type<FishGameAwradTrigger>&) {}
RIPPLE_TYPE(FishGameAwradTrigger);

void FishGameAwradTrigger::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Player") || other.object().name() != "Player") return;
    if (FishAwardLevelManager* award = FishAwardLevelManager::instance.get()) award->StartGameAward();
}
