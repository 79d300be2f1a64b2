/*
 * Counts collected heads, runs the power-up timers and switches the matching player flags, while
 * PlayerPowerup does the hanging and seating. A start sets a flag and a time left; onUpdate counts
 * that time down and calls the matching Destroy method once. The mounts are created here and kept
 * between rides, switched off and detached, whereas each shield bubble is made anew and belongs to
 * the player's side. Init clears the counters and timers and fixes the full durations that the
 * percentages are measured against.
 */
#include "run/modes/boat/powerup_manager.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "meta/roles/role_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/master.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_flags.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/modes/boat/player_powerup.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"

void describe(Enum<PowerUpItemType>& e) {
    e.value("Dolphin", PowerUpItemType::Dolphin);
    e.value("Shark", PowerUpItemType::Shark);
    e.value("None", PowerUpItemType::None);
}

void PowerupManager::describe(Type<PowerupManager>& type) {
    type.field("BubbleShield", &PowerupManager::BubbleShield);
    type.field("SharkPrefab", &PowerupManager::SharkPrefab);
    type.field("DolphinPrefab", &PowerupManager::DolphinPrefab);
    type.field("SmokePrefab", &PowerupManager::SmokePrefab);
    type.field("RideSharkMaxTime", &PowerupManager::RideSharkMaxTime);
    type.field("RideDolphinMaxTime", &PowerupManager::RideDolphinMaxTime);
    type.field("MagnetMaxTime", &PowerupManager::MagnetMaxTime);
    type.field("ShieldMaxTime", &PowerupManager::ShieldMaxTime);
    type.method("EquipMagnet", &PowerupManager::EquipMagnet);
    type.method("EquipShield", &PowerupManager::EquipShield);
    type.method("GetRideSharkProp", &PowerupManager::GetRideSharkProp);
    type.method("GetRideDolphinProp", &PowerupManager::GetRideDolphinProp);
}
RIPPLE_TYPE(PowerupManager);

void PowerupManager::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void PowerupManager::onStart() {
    if (GameControl* game = GameControl::instance.get()) playerFlags = game->playerFlags;
}

// Prefers the flags taken from GameControl at start and falls back to the global instance when
// there were none.
PlayerFlags* PowerupManager::flags() const {
    if (PlayerFlags* f = playerFlags.get()) return f;
    return PlayerFlags::instance.get();
}

float PowerupManager::propTimeAdd() { return RoleManager::instance().PlayerUserPropTimeAdd(); }

float PowerupManager::sharkTimeAdd() { return RoleManager::instance().PlayerRideSharkTimeAdd(); }

void PowerupManager::onUpdate() {
    if (!Master::IsGameRun()) return;
    const float dt = Time::delta();
    // Each ends only on the frame its time runs out: ending again at 0 would, for the
    // shield, grant invincibility every frame.
    auto tick = [dt](float& left) {
        if (left <= 0) return false;
        // For example, 0.01 s left and a 0.016 s frame give -0.006: the time is set to 0 and the
        // end is reported. On the next frame the check above returns false.
        left -= dt;
        if (left > 0) return false;
        left = 0;
        return true;
    };
    if (tick(rideSharkEndTime)) DestroyRideShark();
    if (tick(rideDolphinEndTime)) DestroyRideDolphin();
    if (tick(magnetEndTime)) DestroyMagnet();
    if (tick(shieldEndTime)) DestroyShield();
}

void PowerupManager::EquipMagnet() {
    // The additions are fractions of the base time: 20 s with 0.1 gives 22 s. Collecting another
    // magnet refills the time instead of adding to it.
    magnetEndTime = MagnetMaxTime * (1 + propTimeAdd());
    if (PlayerFlags* f = flags()) f->isMagnet = true;
}

void PowerupManager::DestroyMagnet() {
    if (PlayerFlags* f = flags()) f->isMagnet = false;
}

void PowerupManager::EquipShield() {
    if (PlayerFlags* f = flags()) f->isShield = true;
    if (PlayerPowerup* player = powerUp.get()) player->EquipShield();
    shieldEndTime = ShieldMaxTime * (1 + propTimeAdd());
}

void PowerupManager::DestroyShield() {
    if (PlayerPowerup* player = powerUp.get()) player->DestroyShield();
    // Clearing the time here keeps a shield that is ended early from ending a second time, with
    // fresh invincibility, when its timer would have run out.
    shieldEndTime = 0;
    if (Healthy* life = Healthy::instance.get()) life->SetInvincible(kInvincibleSeconds, true);
    if (PlayerFlags* f = flags()) f->isShield = false;
}

SceneObject* PowerupManager::CreateBubbleShield() {
    return BubbleShield ? &BubbleShield.instantiate() : nullptr;
}

void PowerupManager::GetPowerUpItem(PowerUpItemType getType) {
    // A head of the other kind restarts the series at 1: shark, shark, dolphin, dolphin, dolphin
    // counts 1, 2, 1, 2, 3, and the last one starts the dolphin ride.
    powerUpItemNum = getType == curPowerUpType ? powerUpItemNum + 1 : 1;
    curPowerUpType = getType;
    if (getType == PowerUpItemType::Shark && powerUpItemNum >= RideSharkNeedPropNum) {
        RideShark();
        powerUpItemNum = 0;
    } else if (getType == PowerUpItemType::Dolphin && powerUpItemNum >= RideDolphinNeedPropNum) {
        RideDolphin();
        powerUpItemNum = 0;
    }
    // Sent after the reset, so a listener that reads the count when a ride starts sees 0, not 3.
    if (GameRunUI* hud = GameRunUI::instance.get(); hud && KqUIInterface::HasPanels())
        hud->object().sendMessage("UpdateSharkPanel");
}

void PowerupManager::smoke() {
    // The player's side is needed for the place: the puff appears 3 units ahead of it and 1 up.
    if (!SmokePrefab || !powerUp) return;
    const SceneObject& at = powerUp->object();
    destroy(SmokePrefab.instantiate(at.position() + at.forward() * 3.0f + at.up(), at.rotation()),
            kSmokeSeconds);
}

void PowerupManager::RideShark() {
    if (PlayerFlags* f = flags()) f->isRideShark = true;
    rideSharkEndTime = RideSharkMaxTime * (1 + sharkTimeAdd() + propTimeAdd());
    // Stops the other ride's timer without running its ending, which would take the player off the
    // new mount and clear the flag just set.
    rideDolphinEndTime = 0;
    smoke();
    if (PlayerPowerup* player = powerUp.get()) player->RideShark();
    if (MusicManager* music = MusicManager::instance.get()) music->PlayRideShark();
}

void PowerupManager::RideDolphin() {
    if (PlayerFlags* f = flags()) f->isRideShark = true;
    // Uses the plain time without the role's additions, unlike the shark ride.
    rideDolphinEndTime = RideDolphinMaxTime;
    rideSharkEndTime = 0;
    smoke();
    if (PlayerPowerup* player = powerUp.get()) player->RideDolphin();
    if (MusicManager* music = MusicManager::instance.get()) music->PlayRideShark();
}

void PowerupManager::endRide() {
    if (PlayerFlags* f = flags()) f->isRideShark = false;
    smoke();
    // Serves both rides: the player's two Destroy calls share one dismount.
    if (PlayerPowerup* player = powerUp.get()) player->DestroyRideShark();
    if (PendraBoatControl* boat = PendraBoatControl::instance.get())
        if (Healthy* life = boat->healthy.get()) life->SetInvincible(kInvincibleSeconds, true);
}

void PowerupManager::DestroyRideShark() {
    // Dismount first: the assembly still hangs under the mount's head and would be switched off
    // together with the mount.
    endRide();
    DestroySharkRide();
}

void PowerupManager::DestroyRideDolphin() {
    endRide();
    DestroyDolphinRide();
}

SceneObject* PowerupManager::mount(Ref<SceneObject>& kept, const TemplateRef& prefab) {
    // A kept mount is switched on again instead of instantiated; the caller gives it a parent and
    // a place.
    if (SceneObject* existing = kept.get()) {
        existing->setActive(true);
        return existing;
    }
    if (!prefab) return nullptr;
    SceneObject& made = prefab.instantiate();
    kept = made;
    return &made;
}

SceneObject* PowerupManager::CreateSharkRide() { return mount(sharkObject, SharkPrefab); }

SceneObject* PowerupManager::CreateDolphinRide() { return mount(dolphinObject, DolphinPrefab); }

void PowerupManager::DestroySharkRide() {
    if (SceneObject* shark = sharkObject.get()) {
        shark->setActive(false);
        // Detached but not destroyed, so the next ride can take up the same object.
        shark->setParent(nullptr);
    }
}

void PowerupManager::DestroyDolphinRide() {
    if (SceneObject* dolphin = dolphinObject.get()) {
        dolphin->setActive(false);
        dolphin->setParent(nullptr);
    }
}

void PowerupManager::Init() {
    powerUpItemNum = passedRoadCount = rideSharkPropNum = rideDolphinPropNum = 0;
    rideDolphinEndTime = rideSharkEndTime = magnetEndTime = shieldEndTime = 0;
    curPowerUpType = PowerUpItemType::None;
    MagnetMaxTimeWithAdd = MagnetMaxTime * (1 + propTimeAdd());
    ShieldMaxTimeWithAdd = ShieldMaxTime * (1 + propTimeAdd());
    RideSharkMaxTimeWithAdd = RideSharkMaxTime * (1 + sharkTimeAdd() + propTimeAdd());
    // Creates the shark ahead of the first ride; mount() returns it active, so it is hidden at
    // once.
    if (SceneObject* shark = CreateSharkRide()) shark->setActive(false);
}

float PowerupManager::MagnetDurationPercent() const {
    return MagnetMaxTimeWithAdd > 0 ? magnetEndTime / MagnetMaxTimeWithAdd : 0;
}

float PowerupManager::ShieldDurationPercent() const {
    return ShieldMaxTimeWithAdd > 0 ? shieldEndTime / ShieldMaxTimeWithAdd : 0;
}

float PowerupManager::RideSharkDurationPercent() const {
    // With a base of 10 s and additions of 0.2 the full time is 12 s, so 3 s left gives 0.25. The
    // full time dates from Init, so additions that change later shift the result; a full time of 0
    // gives 0.
    return RideSharkMaxTimeWithAdd > 0 ? rideSharkEndTime / RideSharkMaxTimeWithAdd : 0;
}
