// What a script reads of the bosses: `boss.life` (the road boss's life, -1 without one),
// `boss.state` (its state number),
// `steamer.state` (the chasing boss's state number, -1 without one), `robot.health`
// (the deck robot's health, -1 before its fight), `kills` (the run's beaten bosses, `Kill_NPC`),
// `carrot.hp` and `cat.hp` (the health of the carrot or cat boss on the road, -1 without one),
// `carrot.rest` (1 while the carrot boss rests) and `goal` (the level goal's count).
#include <optional>
#include <string>

#include "driver.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/enemies/bosses/boss_control.h"
#include "run/enemies/bosses/boss_ctrl.h"
#include "run/enemies/bosses/boss_manager.h"
#include "run/enemies/bosses/carrot_boss.h"
#include "run/enemies/bosses/cat_boss.h"
#include "run/enemies/bosses/robot_boss_ctrl.h"

namespace {

const BossCtrl* steamer() {
    const BossManager* manager = BossManager::instance.get();
    const SceneObject* boss = manager ? manager->activeBoss.get() : nullptr;
    return boss ? boss->getComponent<BossCtrl>() : nullptr;
}

/// The first `T` on an active object of the scene.
template <class T>
T* onRoad(SceneObject& object) {
    if (!object.activeSelf()) return nullptr;
    if (T* found = object.getComponent<T>()) return found;
    for (SceneObject* child : object.children())
        if (T* found = onRoad<T>(*child)) return found;
    return nullptr;
}

template <class T>
T* onRoad() {
    for (SceneObject* root : SceneObject::roots())
        if (T* found = onRoad<T>(*root)) return found;
    return nullptr;
}

void registerBossProbes() {
    Driver::addProbe("carrot.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const CarrotBoss* boss = onRoad<CarrotBoss>();
        if (name == "hp") return std::to_string(boss ? boss->curHP : -1);
        if (name == "rest") return boss && boss->CheckRest() ? "1" : "0";
        return std::nullopt;
    });
    Driver::addProbe("cat.hp", [](Driver&, const std::string&) -> std::optional<std::string> {
        const CatBoss* boss = onRoad<CatBoss>();
        return std::to_string(boss ? boss->HP : -1);
    });
    Driver::addProbe("collected", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(GameDataManager::getVali(G_DataType::Collect_Item));
    });
    Driver::addProbe("boss.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const BossControl* boss = BossControl::instance.get();
        if (name == "life") return std::to_string(boss ? int(boss->bossLifeCurr) : -1);
        if (name == "state") return std::to_string(boss ? int(boss->bossState) : -1);
        return std::nullopt;
    });
    Driver::addProbe("steamer.state", [](Driver&, const std::string&) -> std::optional<std::string> {
        const BossCtrl* boss = steamer();
        return std::to_string(boss ? int(boss->state) : -1);
    });
    Driver::addProbe("robot.health", [](Driver&, const std::string&) -> std::optional<std::string> {
        const BossCtrl* boss = steamer();
        const SceneObject* robot = boss ? boss->robot.get() : nullptr;
        const RobotBossCtrl* fight =
            robot && robot->activeSelf() ? robot->getComponent<RobotBossCtrl>() : nullptr;
        return std::to_string(fight ? fight->Health : -1);
    });
    Driver::addProbe("kills", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(GameDataManager::getVali(G_DataType::Kill_NPC));
    });
}

DriveRegistration registration(registerBossProbes);

}  // namespace
