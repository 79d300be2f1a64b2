/*
 * Reacts to colliders entering boxes on the road by setting flags, calling a manager, raising an
 * event or replaying a clip. The volumes share no state and differ in whom they accept: some ask
 * for the player's tag and name, one for the name, one for the tag, and the ground and downhill
 * boxes take any collider. Two helpers find the player's character and tell whether it rides rider
 * 0.
 */
#include "run/obstacles/volumes/road_volumes.h"

#include "engine/animation/animation.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/asset_manager.h"

namespace {
bool isPlayer(const Collider& other) {
    const SceneObject& obj = other.object();
    return obj.hasTag("Player") && obj.name() == "Player";
}

Character* playerCharacter() {
    PlayerControl* player = PlayerControl::Instance();
    return player ? player->character.get() : nullptr;
}

/// Whether the player rides rider 0.
bool ridesFirstRider() {
    const Character* c = playerCharacter();
    // The driver id counts only while isRide is set; a missing character or ships control gives
    // false.
    if (!c || !c->isRide) return false;
    PlayerControl* player = PlayerControl::Instance();
    const ShipsControl* ships =
        player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
    return ships && ships->driverId == 0;
}
}  // namespace

void describe(Enum<DriverStopType>& e) { e.sequence({"Enter", "Exit"}); }

void DriverStopTrigger::describe(Type<DriverStopTrigger>& type) {
    type.field("driverStopType", &DriverStopTrigger::driverStopType);
}
RIPPLE_TYPE(DriverStopTrigger);

void EagleTrigger::describe(Type<EagleTrigger>& type) { type.field("height", &EagleTrigger::height); }
RIPPLE_TYPE(EagleTrigger);

void LoadingGroundTrigger::describe(Type<LoadingGroundTrigger>& type) {
    type.field("groundId", &LoadingGroundTrigger::groundId);
}
RIPPLE_TYPE(LoadingGroundTrigger);

void DownHillTrigger::describe(Type<DownHillTrigger>& type) {
    type.field("isDownHill", &DownHillTrigger::isDownHill);
}
RIPPLE_TYPE(DownHillTrigger);

void UsePropTrigger::describe(Type<UsePropTrigger>& type) {
    type.field("canUseProp", &UsePropTrigger::canUseProp);
}
RIPPLE_TYPE(UsePropTrigger);

void AnimationTrigger::describe(Type<AnimationTrigger>& type) {
    type.field("target", &AnimationTrigger::target);
}
RIPPLE_TYPE(AnimationTrigger);

void GrowupTest::describe(Type<GrowupTest>& type) { type.field("duration", &GrowupTest::duration); }
RIPPLE_TYPE(GrowupTest);

void ClimpAnimatorChanger::describe(Type<ClimpAnimatorChanger>& type) {
    type.field("isClimp", &ClimpAnimatorChanger::isClimp);
}
RIPPLE_TYPE(ClimpAnimatorChanger);

void DriverStopTrigger::onTriggerEnter(Collider& other) {
    if (other.object().name() != "Player") return;
    Character* c = playerCharacter();
    if (!c) return;
    if (driverStopType == DriverStopType::Exit) {
        // Only the flag is cleared: a ride that the Enter volume ended is not taken up again.
        c->isRideStop = false;
        return;
    }
    // Set whether or not the character is riding; the flight and the ride are ended only for rider
    // 0.
    c->isRideStop = true;
    if (ridesFirstRider()) {
        if (SkillControl* skills = SkillControl::player()) {
            skills->EndFly();
            skills->EndRideDriver();
        }
    }
}

void EagleTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    PlayerControl* player = PlayerControl::Instance();
    SkillControl* skills = player ? player->skillControl.get() : nullptr;
    if (!skills) return;
    // Measured from flyHeight, not from the current target, so touches do not add up: with
    // flyHeight 5 and height 3 the target is 8 after one touch and still 8 after two. Other riders
    // get the target too, but only rider 0 gets isFlyUp.
    skills->targetFlyHeight = skills->flyHeight + height;
    if (ridesFirstRider()) skills->isFlyUp = true;
}

// The collider is not looked at, and each entry asks for the load again.
void LoadingGroundTrigger::onTriggerEnter(Collider&) {
    if (AssetManager* assets = AssetManager::instance()) assets->LoadNewGround(groundId);
}

void DownHillTrigger::onTriggerEnter(Collider&) {
    // Leaving the box does not restore the flag; a later box with the other value can.
    if (PendraBoatControl* boat = PendraBoatControl::instance.get()) boat->isDownHill = isDownHill;
}

void UsePropTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    if (FishAwardLevelManager* award = FishAwardLevelManager::instance.get())
        award->setCanUseProp(canUseProp);
}

void AnimationTrigger::onEnabled() {
    Animation* anim = target ? target->getComponent<Animation>() : nullptr;
    if (!anim) return;
    SorvikLog::Log("resetAnimation!!!!!!!!!!!!!!!!!!!");
    // The first pose: rewound, played, sampled and stopped again.
    anim->rewind(anim->clip);
    anim->play();
    // Sampled between play and stop, so the pose at the clip's start is applied while the clip is
    // still playing.
    anim->sample();
    anim->stop();
}

void AnimationTrigger::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || isTriggerd) return;
    Animation* anim = target ? target->getComponent<Animation>() : nullptr;
    if (!anim) return;
    // Without the rewind, a clip still running from an earlier touch would play on instead of
    // starting over.
    anim->rewind(anim->clip);
    anim->play();
}

void GrowupTest::onTriggerEnter(Collider& other) {
    if (isTriggered || !other.object().hasTag("Player")) return;
    // Set before the event, so several colliders tagged "Player" on one runner raise it once.
    isTriggered = true;
    CharacterGrowUpEvent evt(duration);
    GameEventDispatcher::dispatcherEvent(EventSender{this}, evt);
}
