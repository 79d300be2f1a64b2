/*
 * Fills a chest from the pool with item counts, places it on the road and passes the counts to the
 * run display once the player touches it. LayOnRoad activates the chest first and then
 * SetBossReward replaces its `dict`, so nothing from an earlier use stays in it. onTriggerEnter
 * later reads that map.
 */
#include "run/enemies/bosses/boss_treasure.h"

#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/enemy_data.h"
#include "run/core/game/level_model_manager.h"
#include "run/enemies/enemy_control.h"
#include "run/paths/movement_behaviour.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/game_run_ui.h"

void BossTreasure::describe(Type<BossTreasure>& type) {}
RIPPLE_TYPE(BossTreasure);

void BossTreasure::SetBossReward(const std::vector<std::shared_ptr<BossRewardData>>& data) {
    dict.clear();
    // Null entries are skipped. Two entries for item 5 with counts 2 and 3 end as dict[5] = 5.
    for (const auto& reward : data)
        if (reward) dict[reward->itemID] += reward->count;
}

void BossTreasure::SetBossReward(const std::vector<BossReward>& data) {
    dict.clear();
    for (const BossReward& reward : data) dict[reward.itemID] += reward.count;
}

void BossTreasure::onTriggerEnter(Collider& other) {
    const SceneObject& toucher = other.object();
    if (toucher.name() != "Player" || !toucher.hasTag("Player")) return;
    // Copied before the chest goes back to the pool, so the show below doesn't depend on what
    // becomes of `dict` after that.
    const std::map<int, int> rewards = dict;
    SpawnManager::PutbackSpawnObject(&object());
    GameRunUI* hud = GameRunUI::instance.get();
    GameRunTipsUI* tips = hud ? hud->m_tipsUI.get() : nullptr;
    if (!tips) return;
    const LevelModelManager* level = LevelModelManager::Instance.get();
    if (level && level->IsCarrotBossRepeat())
        tips->PlayBossBoxAnimation();
    else
        tips->PlayBossBoxAnimation(rewards);
}

void BossTreasure::LayOnRoad(const EnemyTrackInfo& at, const std::vector<BossReward>& reward) {
    // Checked before a chest is requested, so a boss without a reward takes none from the pool.
    if (reward.empty()) return;
    AssetManager* assets = AssetManager::instance();
    SceneObject* chest = assets ? assets->getBossTreasure() : nullptr;
    if (!chest) return;
    chest->setPosition(MovementBehaviour::RoadPoint(at));
    chest->setRotation(math::lookRotation(-math::normalize(at.moveDir)));
    chest->setActive(true);
    if (BossTreasure* treasure = chest->getComponent<BossTreasure>()) treasure->SetBossReward(reward);
}
