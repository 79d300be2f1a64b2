// What a script reads of the road's fights: `enemies` (shootable targets now), `bullets` (the
// gun's bullets in flight), `helpers` (skill objects on the road: sweepers, coin layers, pet copies,
// music waves, rabbits, and 1 for the rabbit launcher while it shoots), `notes` (the music wave's notes on
// the road), `goal` (the level goal's count), `cutin` (1 while the equipment cut-in plays), `invincible`,
// `waves` (clearing waves on the road); `skill ID` launches the role's configured skill ID as the run's start
// does for a passive skill, and `skill music` the music wave after its cut-in, as a configured skill of that
// kind does (no row names one); `die` kills the runner on the spot, as the road's death colliders do,
// whatever it is doing; `pose` is the state the runner's model plays, `height` the runner's height in the
// world; `birds` the flying enemies in the sky (dying ones not counted), and `bird.ahead` how far the
// nearest of them flies ahead of the runner and how high above it ("-" without one).
#include <optional>

#include <fmt/core.h>
#include <string>

#include "driver.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bullet_manager.h"
#include "run/enemies/fly_enemy.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/objects/clean_obstacle_item.h"
#include "run/skills/objects/skill_base.h"
#include "run/skills/objects/skill_music.h"
#include "run/skills/objects/skill_rabbit.h"
#include "run/skills/objects/skill_rabbit_manager.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

int countHelpers(const SceneObject& object) {
    if (!object.activeSelf()) return 0;
    int n = object.getComponent<SkillBase>() || object.getComponent<SkillMusic>() ||
                    object.getComponent<SkillRabbit>() || object.getComponent<SkillRabbitManager>()
                ? 1
                : 0;
    for (const SceneObject* child : object.children()) n += countHelpers(*child);
    return n;
}

const Character* playerCharacter() {
    const PlayerControl* player = PlayerControl::Instance();
    return player ? player->character.get() : nullptr;
}

int countWaves(const SceneObject& object) {
    if (!object.activeSelf()) return 0;
    int n = object.getComponent<CleanObstacleItem>() ? 1 : 0;
    for (const SceneObject* child : object.children()) n += countWaves(*child);
    return n;
}

void gatherBirds(const SceneObject& object, std::vector<const FlyEnemy*>& out) {
    if (!object.activeSelf()) return;
    if (const FlyEnemy* bird = object.getComponent<FlyEnemy>(); bird && !bird->isDead && !bird->isRecycle)
        out.push_back(bird);
    for (const SceneObject* child : object.children()) gatherBirds(*child, out);
}

std::vector<const FlyEnemy*> birds() {
    std::vector<const FlyEnemy*> out;
    for (const SceneObject* root : SceneObject::roots()) gatherBirds(*root, out);
    return out;
}

void registerFightProbes() {
    Driver::addProbe("birds", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(birds().size());
    });
    Driver::addProbe("bird.ahead", [](Driver&, const std::string&) -> std::optional<std::string> {
        const PlayerControl* player = PlayerControl::Instance();
        const SceneObject* runner = player ? &player->object() : nullptr;
        const FlyEnemy* nearest = nullptr;
        float gap = 0;
        for (const FlyEnemy* bird : birds()) {
            const float d = runner ? glm::distance(bird->object().position(), runner->position()) : 0;
            if (!nearest || d < gap) nearest = bird, gap = d;
        }
        if (!nearest || !runner) return std::string("-");
        const glm::vec3 offset = nearest->object().position() - runner->position();
        return fmt::format("{:.1f},{:.1f}", glm::dot(offset, runner->forward()), offset.y);
    });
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
    Driver::addProbe("notes", [](Driver&, const std::string&) -> std::optional<std::string> {
        const SpawnManager* pool = SpawnManager::Instance();
        const SceneObject* holder = pool ? pool->musicItem.get() : nullptr;
        int n = 0;
        if (holder)
            for (const SceneObject* note : holder->children()) n += note->activeSelf() ? 1 : 0;
        return std::to_string(n);
    });
    Driver::addProbe("cutin", [](Driver&, const std::string&) -> std::optional<std::string> {
        const Character* c = playerCharacter();
        return std::to_string(c && c->isSkillEquip ? 1 : 0);
    });
    Driver::addProbe("invincible", [](Driver&, const std::string&) -> std::optional<std::string> {
        const Character* c = playerCharacter();
        return std::to_string(c && c->isInvicinble ? 1 : 0);
    });
    Driver::addProbe("waves", [](Driver&, const std::string&) -> std::optional<std::string> {
        int n = 0;
        for (const SceneObject* root : SceneObject::roots()) n += countWaves(*root);
        return std::to_string(n);
    });
    Driver::addCommand("skill", "skill ID|music", [](Driver&, const ScriptLine& line) {
        const std::string word = Driver::word(line, 1);
        const std::optional<int> id = text::parseInt(word);
        SkillControl* skills = SkillControl::player();
        if (!id && word != "music") throw DriveError("skill takes a skill id or music");
        if (!skills) throw DriveError("skill needs a run");
        if (id) {
            skills->UseRolePassiveSkill(*id);
            return;
        }
        Ref<SkillControl> self(skills);
        skills->PlaySkillEquip(
            [self] {
                if (SkillControl* live = self.get()) live->CreateSkillMusic();
            },
            2);
    });
    Driver::addCommand("die", "die", [](Driver&, const ScriptLine&) {
        PlayerControl* player = PlayerControl::Instance();
        if (!player) throw DriveError("die needs a run");
        CharacterGetDeathEvent death(DeathType::Fall);
        GameEventDispatcher::dispatcherEvent(EventSender{player}, death);
        player->OnDead(DeathType::Fall);
    });
    Driver::addProbe("pose", [](Driver&, const std::string&) -> std::optional<std::string> {
        const PlayerModelController* model = PlayerModelController::player.get();
        const Animator* body = model ? model->bodyAnimator() : nullptr;
        return body ? body->currentState().name : std::string("-");
    });
    Driver::addProbe("height", [](Driver&, const std::string&) -> std::optional<std::string> {
        const PlayerControl* player = PlayerControl::Instance();
        return player ? fmt::format("{:.2f}", player->object().position().y) : std::string("-");
    });
    Driver::addProbe("goal", [](Driver&, const std::string&) -> std::optional<std::string> {
        const LevelModelManager* level = LevelModelManager::Instance.get();
        return std::to_string(level ? int(level->curNum) : 0);
    });
}

DriveRegistration registration(registerFightProbes);

}  // namespace
