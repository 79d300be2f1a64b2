// The skill runner's protective and coin effects: shield, magnet, double
// coin, music steps and the three ways of clearing obstacles.
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/front/kq_ui_interface.h"

namespace {
/// The pet magnet's effect sits here on the pet container.
constexpr glm::vec3 kPetMagnetOffset{-0.06864758f, 0.1308696f, -0.2737223f};
constexpr glm::vec3 kPetMagnetAngles{-90, 0, 0};
constexpr glm::vec3 kCoinEffectOffset{0, 1, 0};
/// A coin put where a cleared obstacle stood stands this far above it.
constexpr float kCoinLift = 1;
constexpr float kObsToGoldFlashSeconds = 0.3f;
constexpr const char* kShieldBurst = "PaoPao_posui";
}  // namespace

// A call while a shield already runs is a restart: the clock goes back to 0 and takes the new
// duration, it does not add to the time left. With 4 of 10 seconds gone, a new 10 gives 10 more,
// not 16. Without a prefab the flag, clock and display still work; only the bubble is absent.
void SkillControl::EquipShield(float duration) {
    Console::info("EquipShield:{}", duration);
    shieldTime = 0;
    shieldDuration = duration;
    if (Character* c = character()) c->isShield = true;
    // This also removes a bubble that is still bursting after `DestroyShield`, so two never
    // overlap on the runner.
    if (SceneObject* old = shieldParticle.get()) destroy(*old);
    shieldParticle = nullptr;
    if (ShieldPrefab) {
        SceneObject& bubble = ShieldPrefab.instantiate(&object());
        bubble.setLocalPosition(kShieldOffset);
        // GLM takes w first, so this is the identity rotation: the bubble is aligned with the
        // runner.
        bubble.setLocalRotation(glm::quat(1, 0, 0, 0));
        bubble.setActive(true);
        shieldParticle = bubble;
    }
    showSkillTime(kShieldDisplay, 0, duration);
}

// The flag is cleared even when no bubble exists, so this also works for a shield that had no
// prefab.
void SkillControl::EndShield() {
    if (Character* c = character()) c->isShield = false;
    if (SceneObject* bubble = shieldParticle.get()) destroyImmediate(*bubble);
    shieldParticle = nullptr;
    showSkillTime(kShieldDisplay, kHidden, 0);
}

void SkillControl::DestroyShield() {
    if (Character* c = character()) c->isShield = false;
    if (SceneObject* bubble = shieldParticle.get()) {
        // Only the child named `kShieldBurst` stays active; the others are switched off, so the
        // intact bubble vanishes while the burst plays. A renamed child in the prefab would leave
        // nothing to see.
        for (SceneObject* part : bubble->children()) part->setActive(part->name() == kShieldBurst);
        destroy(*bubble, kShieldBurstSeconds);
    }
    showSkillTime(kShieldDisplay, kHidden, 0);
}

// Only a PET launch touches the effect slot; other launchers just set the flag and restart the
// clock.
void SkillControl::UseMagnet(float duration, SkillLauncher launcher) {
    skillLauncher = launcher;
    if (launcher == SkillLauncher::PET) {
        if (SceneObject* old = magnetEffectObj.get()) destroy(*old);
        magnetEffectObj = nullptr;
        if (MagnetEffectPrefab) {
            SceneObject& effect = MagnetEffectPrefab.instantiate(glm::vec3(0), glm::quat(1, 0, 0, 0));
            const ShipsControl* ship = ships();
            // Parenting comes before the offset and angles, so that both are measured from the pet
            // container.
            if (ship && ship->petModelCtrl) effect.setParent(ship->PetContainer.get(), false);
            effect.setLocalPosition(kPetMagnetOffset);
            effect.setLocalEulerAngles(kPetMagnetAngles);
            magnetEffectObj = effect;
        }
    }
    magnetDuration = duration;
    magnetTime = 0;
    if (Character* c = character()) c->isMagnet = true;
    showSkillTime(kMagnetDisplay, 0, duration);
}

void SkillControl::EndMagnet() {
    if (Character* c = character()) c->isMagnet = false;
    if (SceneObject* effect = magnetEffectObj.get()) destroy(*effect);
    magnetEffectObj = nullptr;
    showSkillTime(kMagnetDisplay, kHidden, 0);
}

// The flag is shared, so the coin effect plays on the player's runner whichever runner made the
// call.
void SkillControl::UseDoubleCoin(float duration) {
    if (PlayerFlags* flags = PlayerFlags::instance.get()) flags->isDoubleCoin = true;
    if (SkillControl* players = player()) players->playObsToGoldEffect();
    curDoubleCoinTime = 0;
    doubleCoinDuration = duration;
    showSkillTime(kDoubleCoinDisplay, 0, duration);
}

void SkillControl::playObsToGoldEffect() {
    if (!obToGoldEffectPrefab) return;
    ShipsControl* ship = ships();
    // The effect hangs on the ship assembly when there is one, else on the runner, and moves with
    // it. No field keeps it: the timed destroy below is its only end here.
    SceneObject& effect = obToGoldEffectPrefab.instantiate(ship ? &ship->object() : &object());
    effect.setLocalPosition(kCoinEffectOffset);
    destroy(effect, kCoinEffectSeconds);
}

void SkillControl::UseMusic(int count) {
    if (Character* c = character()) c->isMusic = true;
    musicTime = 0;
    musicDuration = kMusicStep;
    musicCount = count;
}

// Only the flag is cleared; the clock and count keep their values until `UseMusic` sets them
// again.
void SkillControl::EndMusic() {
    if (Character* c = character()) c->isMusic = false;
}

void SkillControl::ObstacleToGold(bool isNeedGold) {
    std::vector<ObstacleComponent*> obstacles;
    // The obstacles are gathered before any is changed, because the loop below adds and switches
    // scene objects, which must not happen during the walk through the hierarchy.
    for (SceneObject* root : SceneObject::roots())
        for (ObstacleComponent* o : root->getComponentsInChildren<ObstacleComponent>())
            obstacles.push_back(o);
    if (obstacles.empty()) return;
    playObsToGoldEffect();
    if (KqUIInterface* ui = KqUIInterface::instance.get()) ui->ShowBlankView(kObsToGoldFlashSeconds);
    SpawnManager* pool = SpawnManager::Instance();
    for (ObstacleComponent* obstacle : obstacles) {
        // Obstacles that cannot hurt the player stay as they are.
        if (!obstacle->CheckPlayerHurt()) continue;
        SceneObject& where = obstacle->object();
        where.setActive(false);
        // The obstacle is already hidden here, so without a pool it still goes, only with no coin
        // in its place.
        if (!isNeedGold || !pool) continue;
        SceneObject* coin = pool->GetSpawnObject(SpawnType::收集物, 1);
        if (!coin) continue;
        coin->setPosition(where.position() + glm::vec3(0, kCoinLift, 0));
        // The coin joins the obstacle's own group, when the direct parent is one, so that the
        // group knows of a pickup it did not place itself.
        if (SceneObject* parent = where.parent())
            if (ObstacleGroup* group = parent->getComponent<ObstacleGroup>())
                group->addPickupSpawnToList(*coin, true);
        coin->setActive(true);
        if (PickupSpawn* pickup = coin->getComponent<PickupSpawn>()) pickup->Init(true, nullptr);
    }
    endSkill(SkillType::OBSTACLE_TO_GOLD);
}

void SkillControl::CleanObstacle() {
    // The wave gets no parent: it starts at the runner's place and heading but does not follow the
    // runner afterwards.
    if (CleanObstaclePrefab) CleanObstaclePrefab.instantiate(object().position(), object().rotation());
    endSkill(SkillType::CLEANOBSTACLE);
}

void SkillControl::CreateSkillMusic() {
    // The wave comes from the asset manager, not from a prefab here; if there is none, the skill
    // still ends below.
    if (AssetManager* assets = AssetManager::instance())
        if (SceneObject* wave = assets->getSkillMusic()) {
            wave->setPosition(object().position());
            wave->setRotation(object().rotation());
        }
    endSkill(SkillType::SkillMusic);
}
