/*
 * Runs a pooled coin of the boat run from its reset to its return to the pool. A coin ends either
 * by touching something or by a magnet pull that brings it close to its target, and both ways meet
 * in one collecting step that pays, plays the sound, scores and gives the object back. Enabling
 * resets the flags, while the collider comes back on only through `Init`. A separate component
 * spins the coin.
 */
#include "run/obstacles/pickups/gold.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "foundation/items/item_id.h"
#include "foundation/values/dynamic_data.h"
#include "meta/music_manager.h"
#include "run/core/runner/player_flags.h"
#include "run/modes/boat/boat_contacts.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/obstacles/movers/broken_line_attribute.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/front/kq_ui_interface.h"

void Gold::describe(Type<Gold>& type) {
    type.field("Speed", &Gold::Speed);
    type.method("Init", &Gold::Init);
    type.method("DestroySelf", &Gold::DestroySelf);
}
RIPPLE_TYPE(Gold);

void GoldRot::describe(Type<GoldRot>& type) {
    type.field("Speed", &GoldRot::Speed);
    type.field("rotateVal", &GoldRot::rotateVal);
}
RIPPLE_TYPE(GoldRot);

void Gold::setColliderOn(bool on) {
    if (Collider* collider = getComponent<Collider>()) collider->setEnabled(on);
}

void Gold::Init() {
    TempPos = object().localPosition();
    setColliderOn(true);
}

void Gold::onEnabled() {
    startMagnet = HasHit = false;
    canBeMagnet = true;
    h = 0.7f;
    playerTransform.reset();
}

void Gold::onUpdate() {
    if (startMagnet) {
        SceneObject* target = playerTransform.get();
        if (!target) return;
        // The pull keeps pace with the boat.
        const PendraBoatControl* boat = PendraBoatControl::instance.get();
        const float boatSpeed = boat ? boat->speed_Move : 0;
        // The step is a share of the distance left: at 0.02 s and boat speed 20 it is 0.02 × 20 ×
        // 0.55 = 0.22. With no boat the share is 0 and the coin waits.
        object().setPosition(
            math::lerp(object().position(), target->position(), Time::delta() * boatSpeed * kPullRate));
        const glm::vec3 d = target->position() - object().position();
        if (glm::dot(d, d) < kCollectDistanceSq) collect();
        return;
    }
    PlayerFlags* flags = PlayerFlags::instance.get();
    // The pull flies to the boat run's magnet target.
    if (!canBeMagnet || !flags || !flags->isMagnet) return;
    // Looked up only while the magnet is on, then kept until the next enable.
    if (!playerTransform)
        if (ObstacleManager* obstacles = ObstacleManager::instance.get())
            playerTransform = obstacles->magnetTarget;
    SceneObject* target = playerTransform.get();
    if (!target || glm::distance(target->position(), object().position()) >= kMagnetRange) return;
    startMagnet = true;
    canBeMagnet = false;
    // With the collider off, a contact cannot collect the coin during its pull.
    setColliderOn(false);
}

void Gold::onTriggerEnter(Collider&) {
    // One coin pays once, even when several colliders touch it.
    if (HasHit) return;
    setColliderOn(false);
    collect();
}

void Gold::collect() {
    startMagnet = canBeMagnet = false;
    HasHit = true;
    if (KqUIInterface* facade = KqUIInterface::instance.get())
        facade->AddPlayerSingleRoundCurrency(ItemID::Coin, 1);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayCoin();
    DynamicData::setRunScore(DynamicData::RunScore() + kScore);
    DestroySelf();
}

void Gold::DestroySelf() {
    setEnabled(false);
    SpawnManager::PutbackSpawnObject(&object());
}

// Removes the coin after `t` seconds without paying for it.
Routine Gold::HideSelf(float t) {
    co_await seconds(t);
    DestroySelf();
}

void GoldRot::onEnabled() { object().setLocalRotation(glm::quat(1, 0, 0, 0)); }

void GoldRot::onUpdate() {
    // With the default weights and speed this is 1 × 200 × 2 = 400 degrees a second about y, or 8
    // degrees in a 0.02 s frame.
    const glm::vec3 degrees = rotateVal * (Time::delta() * float(Speed) * 2);
    object().setLocalRotation(object().localRotation() * glm::quat(glm::radians(degrees)));
}

void Gold::GetCurve() { WaterClip = WaveObstacleAttribute::GetCurve(); }
