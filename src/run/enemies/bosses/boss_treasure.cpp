#include "run/enemies/bosses/boss_treasure.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/enemy_data.h"
#include "run/core/level_model_manager.h"
#include "run/enemies/enemy_control.h"
#include "run/track/spawn_manager.h"
#include "ui/hud/game_run_tips_ui.h"
#include "ui/hud/game_run_ui.h"

void BossTreasure::describe(Type<BossTreasure>& type) {}
RIPPLE_TYPE(BossTreasure);

void BossTreasure::SetBossReward(const std::vector<std::shared_ptr<BossRewardData>>& data) {
    dict.clear();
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
