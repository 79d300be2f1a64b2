// What a script reads of the bosses: `boss.life` (the road boss's life, -1 without one),
// `boss.state` (its state number),
// `steamer.state` (the chasing boss's state number, -1 without one), `robot.health`
// (the deck robot's health, -1 before its fight) and `kills` (the run's beaten bosses, `Kill_NPC`).
#include <optional>
#include <string>

#include "driver.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/game_data_manager.h"
#include "run/enemies/bosses/boss_control.h"
#include "run/enemies/bosses/boss_ctrl.h"
#include "run/enemies/bosses/boss_manager.h"
#include "run/enemies/bosses/robot_boss_ctrl.h"

namespace {

const BossCtrl* steamer() {
    const BossManager* manager = BossManager::instance.get();
    const SceneObject* boss = manager ? manager->activeBoss.get() : nullptr;
    return boss ? boss->getComponent<BossCtrl>() : nullptr;
}

void registerBossProbes() {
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
