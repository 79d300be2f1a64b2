// What a script reads of the road's fights: `enemies` (shootable targets now), `bullets` (the
// gun's bullets in flight), `helpers` (skill objects on the road: sweepers, coin layers, pet copies,
// rabbits, and 1 for the rabbit launcher while it shoots) and `goal` (the level goal's count).
#include <optional>
#include <string>

#include "driver.h"
#include "engine/scene/scene_object.h"
#include "run/core/level_model_manager.h"
#include "run/enemies/bullet_manager.h"
#include "run/skills/skill_base.h"
#include "run/skills/skill_rabbit.h"
#include "run/skills/skill_rabbit_manager.h"

namespace {

int countHelpers(const SceneObject& object) {
    if (!object.activeSelf()) return 0;
    int n = object.getComponent<SkillBase>() || object.getComponent<SkillRabbit>() ||
                    object.getComponent<SkillRabbitManager>()
                ? 1
                : 0;
    for (const SceneObject* child : object.children()) n += countHelpers(*child);
    return n;
}

void registerFightProbes() {
    Driver::addProbe("enemies", [](Driver&, const std::string&) -> std::optional<std::string> {
        const BulletManager* shots = BulletManager::instance.get();
        int n = 0;
        if (shots)
            for (const Ref<SceneObject>& target : shots->enemyList) n += target ? 1 : 0;
        return std::to_string(n);
    });
    Driver::addProbe("bullets", [](Driver&, const std::string&) -> std::optional<std::string> {
        const BulletManager* shots = BulletManager::instance.get();
        int n = 0;
        if (shots)
            for (const Ref<Bullet>& bullet : shots->bulletList) n += bullet ? 1 : 0;
        return std::to_string(n);
    });
    Driver::addProbe("helpers", [](Driver&, const std::string&) -> std::optional<std::string> {
        int n = 0;
        for (const SceneObject* root : SceneObject::roots()) n += countHelpers(*root);
        return std::to_string(n);
    });
    Driver::addProbe("goal", [](Driver&, const std::string&) -> std::optional<std::string> {
        const LevelModelManager* level = LevelModelManager::Instance.get();
        return std::to_string(level ? int(level->curNum) : 0);
    });
}

DriveRegistration registration(registerFightProbes);

}  // namespace
