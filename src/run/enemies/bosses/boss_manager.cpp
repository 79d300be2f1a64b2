/*
 * Admits one vehicle boss at a time and closes its road when it is beaten. A spawn point asks for
 * a boss after a delay and places what it gets; the boss itself calls `EndBossRoad`, which starts
 * the cool-down.
 */
#include "run/enemies/bosses/boss_manager.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "meta/tasks/task_types.h"
#include "run/core/camera/camera_param.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/player_control.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/spawn/spawn_manager.h"

void BossManager::describe(Type<BossManager>& type) {
    type.field("BossCD", &BossManager::BossCD);
    type.method("Init", &BossManager::Init);
    type.method("EndBossRoad", &BossManager::EndBossRoad);
}
RIPPLE_TYPE(BossManager);

void BossManager::Init() {
    if (SceneObject* boss = activeBoss.get()) destroy(*boss);
    activeBoss.reset();
    // Back-dated past the cool-down: at second 100 with a `BossCD` of 10 this is 89, and 11
    // exceeds 10.
    endBossTime = float(Time::now()) - BossCD - 1;
}

SceneObject* BossManager::CreateBoss(int id) {
    if (activeBoss || float(Time::now()) - endBossTime <= BossCD) return nullptr;
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* boss = pool ? pool->GetBossObject(id) : nullptr;
    if (!boss) return nullptr;
    activeBoss = boss;
    boss->setActive(true);
    return boss;
}

void BossManager::EndBossRoad() {
    // Drops the reference without destroying the boss, whose own routine does that some seconds
    // later.
    activeBoss.reset();
    if (GroundManager* ground = GroundManager::Instance()) ground->groundType = GroundType::Normal;
    endBossTime = float(Time::now());
    ChangeCameraAttriEvent normal(0, 1, 1, 0);
    GameEventDispatcher::dispatcherEvent(PlayerControl::Instance(), normal);
    if (LevelModelManager::Instance) GameDataManager::addVal(G_DataType::Kill_NPC, 1);
    if (GameControl* control = GameControl::instance.get())
        control->onTaskProgress(int(TaskType::击败Boss数量), 0);
}

void BossSpawn::describe(Type<BossSpawn>& type) { type.field("ID", &BossSpawn::ID); }
RIPPLE_TYPE(BossSpawn);

void BossSpawn::onEnabled() { start(spawn(), "spawn"); }

// A refusal is final for this showing; the next request comes when the spawn point is enabled
// again.
Routine BossSpawn::spawn() {
    co_await seconds(1);
    BossManager* manager = BossManager::instance.get();
    SceneObject* boss = manager ? manager->CreateBoss(ID) : nullptr;
    if (!boss) co_return;
    boss->setPosition(object().position());
    // The rotation also sets the course, as the boss drives along its own forward.
    boss->setRotation(object().rotation());
}
