// What a script reads of a run: `state`, `distance`, `score`, `lane`, `life`, `steering`,
// `skills` (`on` while the player may use skills),
// `coins` (collected this run), `pieces` (road pieces laid and not yet recycled), `copies`
// (copies the pool made during the run because it had none idle).
#include <algorithm>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "driver.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/music_manager.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/master.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/rainbow_manger.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/sequence/map_random.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/volumes/sling_shot_control.h"
#include "ui/hud/goals/random_mission_manager.h"
#include "ui/hud/item_drop_mgr.h"
#include "ui/pages/role_audio_manager.h"
#include "ui/teach/teach_manager.h"

namespace {

/// Road pieces laid in the road now: the pool's idle copies do not count.
int laidPieces(const SceneObject& object) {
    if (!object.activeSelf()) return 0;
    const Ground* piece = object.getComponent<Ground>();
    int count = piece && piece->isInScene ? 1 : 0;
    for (const SceneObject* child : object.children()) count += laidPieces(*child);
    return count;
}

const char* stateName(GameState state) {
    switch (state) {
        case GameState::None:
            return "None";
        case GameState::Start:
            return "Start";
        case GameState::Pause:
            return "Pause";
        case GameState::Running:
            return "Running";
        case GameState::Die:
            return "Die";
        case GameState::Resume:
            return "Resume";
        case GameState::LevelComplete:
            return "LevelComplete";
    }
    return "None";
}

/// Counts the jumps, rolls and cheers the player's body and its pet's body start, step by step: a
/// jump or a roll holds its animator's "IsJump" or "IsRoll" for a single step, a cheer its
/// "IsMissionSuccess" until a transition takes it, which a probe asked now and then would miss.
struct MoveWatch {
    int player = 0, pet = 0;
    bool playerWas = false, petWas = false, watching = false;

    static bool moving(const Animator* body) {
        return body && (body->getBool("IsJump") || body->getBool("IsRoll"));
    }
    void step() {
        PlayerControl* p = PlayerControl::Instance();
        ShipsControl* ships =
            p ? p->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
        const PlayerModelController* body = PlayerModelController::player.get();
        SceneObject* petModel = ships ? ships->Pet.get() : nullptr;
        const bool playerNow = body && moving(body->bodyAnimator());
        const bool petNow = petModel && moving(petModel->getComponentInChildren<Animator>());
        player += playerNow && !playerWas ? 1 : 0;
        pet += petNow && !petWas ? 1 : 0;
        playerWas = playerNow;
        petWas = petNow;
    }
    void watch(Driver& driver) {
        if (watching) return;
        watching = true;
        driver.everyStep("moves", [this] { step(); });
        step();
    }
};
MoveWatch moves;

void registerRunProbes() {
    // `moves.player`, `moves.pet`: the jumps, rolls and cheers the player's body and its pet's have
    // started since first asked.
    Driver::addProbe("moves.", [](Driver& driver, const std::string& name) -> std::optional<std::string> {
        moves.watch(driver);
        if (name == "player") return std::to_string(moves.player);
        if (name == "pet") return std::to_string(moves.pet);
        return std::nullopt;
    });
    // The run's values and every game value belong to the state a replay reproduces.
    Driver::addStatePart([](Driver&) {
        std::string part =
            fmt::format("{} {} {} {}", stateName(Master::gameState), DynamicData::RunDistance(),
                        DynamicData::RunScore(), DynamicData::RunTime());
        for (int slot = 0; slot < GameDataManager::kSlots; ++slot)
            part += "|" + GameDataManager::getValstr(static_cast<G_DataType>(slot));
        return part;
    });
    // `power.speedup`, `power.fly`, `power.grow`, `power.snow`, `power.magnet`, `power.shield`,
    // `power.double`, `power.surf`, `power.acc` (an acceleration, a speed pad's or a race accelerator's):
    // 1 while the player's effect runs; `power.rescue`, `power.teach`: 1 while a rescue's or a
    // teaching's swipes are awaited.
    Driver::addProbe("power.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        if (!player || !player->character) return std::nullopt;
        const Character& c = *player->character;
        if (name == "speedup") return c.isSpeedUp ? "1" : "0";
        if (name == "acc") return c.isAcc ? "1" : "0";
        if (name == "fly") return c.isFly ? "1" : "0";
        if (name == "grow") return c.isGrowUp ? "1" : "0";
        if (name == "snow") return c.isSnowing ? "1" : "0";
        if (name == "magnet") return c.isMagnet ? "1" : "0";
        if (name == "shield") return c.isShield ? "1" : "0";
        if (name == "surf") return c.isSurf ? "1" : "0";
        if (name == "rescue") return c.savePartnerSkillInfo.active && !c.isTeach ? "1" : "0";
        if (name == "teach") return c.isTeach ? "1" : "0";
        if (name == "double") return PlayerFlags::instance && PlayerFlags::instance->isDoubleCoin ? "1" : "0";
        return std::nullopt;
    });
    // `body.role`: the role index the runner is built as; `body.pet`, `body.mount`: the pet's or the
    // mount's index while its model runs with the player, else -1; `body.equip`: the bits of the run
    // equipment the player wears.
    Driver::addProbe("body.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        const ShipsControl* ships =
            player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
        if (!ships) return std::nullopt;
        if (name == "role") return std::to_string(ships->Boat ? ships->playerId : -1);
        if (name == "pet") return std::to_string(ships->isHavePet && ships->Pet ? ships->petId : -1);
        if (name == "mount")
            return std::to_string(ships->isHaveDriver && ships->Driver ? ships->driverId : -1);
        if (name == "equip") return std::to_string(player->equipId);
        return std::nullopt;
    });
    Driver::addCommand("cakes", "cakes COUNT (the run's fish cakes)", [](Driver&, const ScriptLine& line) {
        auto count = text::parseInt(Driver::word(line, 1));
        if (!count || *count < 0) throw DriveError("cakes takes a count, not " + Driver::word(line, 1));
        DynamicData::setFishCake(*count);
    });
    Driver::addProbe("cakes", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(DynamicData::FishCake());
    });
    Driver::addProbe("state", [](Driver&, const std::string&) -> std::optional<std::string> {
        return stateName(Master::gameState);
    });
    Driver::addProbe("distance", [](Driver&, const std::string&) -> std::optional<std::string> {
        return fmt::format("{:.1f}", DynamicData::RunDistance());
    });
    Driver::addProbe("score", [](Driver&, const std::string&) -> std::optional<std::string> {
        return fmt::format("{:.0f}", DynamicData::RunScore());
    });
    // The lane the runner is in or heading for: -1 left, 0 middle, 1 right.
    Driver::addProbe("lane", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        if (!player || !player->character) return std::nullopt;
        return std::to_string(player->character->trackId);
    });
    // The depth the vehicle holds or heads for, 0 on the floor, "-" out of the vehicle.
    Driver::addProbe("depth", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        if (!player || !player->character) return std::nullopt;
        const Character& c = *player->character;
        return c.isVehicling() ? std::to_string(c.vehicleData->currentDeepLevel) : std::string("-");
    });
    // How the player moves on: "lanes", "vehicle" (depths, not lanes), "spline" (along a spline
    // piece's path), "path", or "guide" (carried along a road guide's curve).
    Driver::addProbe("ride", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        if (!player) return std::nullopt;
        if (player->object().getComponentInParent<SlingShotControl>()) return "sling";
        if (player->character && player->character->isVehicling()) return "vehicle";
        if (player->isRoadSpline) return "guide";
        if (player->IsSplineRun()) return "spline";
        if (player->IsPathRun()) return "path";
        return "lanes";
    });
    // How the player steers: "tilt" (tipping the phone, swipes do nothing) or "swipes".
    Driver::addProbe("steering", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        if (!player) return std::nullopt;
        return player->isBalanceShift ? "tilt" : "swipes";
    });
    // Whether the player may use skills now: "on" or "off" (a road volume forbids them).
    Driver::addProbe("skills", [](Driver&, const std::string&) -> std::optional<std::string> {
        SkillManager* skills = SkillManager::Instance();
        if (!skills) return std::nullopt;
        return skills->canUseSkill ? "on" : "off";
    });
    Driver::addProbe("life", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        if (!player) return std::nullopt;
        Healthy* life = player->object().getComponentInChildren<Healthy>(Inactive::Include);
        if (!life) return std::nullopt;
        return std::to_string(life->HealthyValue());
    });
    // The music playing ("sounds/menu_theme.wav"), or "none".
    Driver::addProbe("music", [](Driver&, const std::string&) -> std::optional<std::string> {
        MusicManager* music = MusicManager::instance.get();
        AudioSource* source = music ? music->getComponent<AudioSource>() : nullptr;
        if (!source) return std::nullopt;
        return source->clip.path.empty() ? std::string("none") : source->clip.path;
    });
    // How far the run camera stands off its path for a shake, in units (0 when still).
    Driver::addProbe("shake", [](Driver&, const std::string&) -> std::optional<std::string> {
        CameraFollow* rig = CameraFollow::Instance.get();
        if (!rig) return std::nullopt;
        return fmt::format("{:.3f}", glm::length(rig->shakeOffset));
    });
    // The in-run mission: its kind and the distance that completes it ("Doudou:3000"), or "None".
    Driver::addProbe("mission", [](Driver&, const std::string&) -> std::optional<std::string> {
        RandomMissionManager* mission = RandomMissionManager::instance.get();
        if (!mission) return std::nullopt;
        if (mission->curMissionType == RandomMissionType::None) return std::string("None");
        return fmt::format(
            "{}:{}",
            enumInfoOf<RandomMissionType>().nameOf(static_cast<std::int64_t>(mission->curMissionType)),
            mission->targetDistance);
    });
    // The object the teaching finger stands on ("Roles"), or "none" while it is hidden.
    Driver::addProbe("finger", [](Driver&, const std::string&) -> std::optional<std::string> {
        TeachManager* teach = TeachManager::Instance.get();
        SceneObject* finger = teach ? teach->teachFingerTF.get() : nullptr;
        if (!finger) return std::nullopt;
        if (!finger->activeInHierarchy() || !finger->parent()) return std::string("none");
        return finger->parent()->name();
    });
    // The roles' voice played last (it may have ended), or "none".
    Driver::addProbe("voice", [](Driver&, const std::string&) -> std::optional<std::string> {
        RoleAudioManager* voices = RoleAudioManager::Instance.get();
        AudioSource* source = voices ? voices->_audioSource.get() : nullptr;
        if (!source) return std::nullopt;
        return source->clip.path.empty() ? std::string("none") : source->clip.path;
    });
    Driver::addProbe("coins", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(GameDataManager::getVali(G_DataType::Coin_Collection));
    });
    // `piece`: the name of the road piece under the runner; `rainbow`: 1 while it is on the
    // rainbow road.
    Driver::addProbe("piece", [](Driver&, const std::string&) -> std::optional<std::string> {
        GroundManager* road = GroundManager::Instance();
        Ground* piece = road ? road->curGround.get() : nullptr;
        return piece ? piece->object().name() : std::string("none");
    });
    // `path`: which of its track-node paths the piece under the runner follows (1 the first).
    // `anim.NAME`: the clip that the animator of the shown object NAME nearest the runner (out of a
    // run, the world's origin) plays.
    Driver::addProbe("anim.", [](Driver&, const std::string& name) -> std::optional<std::string> {
        const PlayerControl* player = PlayerControl::Instance();
        const glm::vec3 at = player ? player->object().position() : glm::vec3(0);
        const Animator* nearest = nullptr;
        float best = INFINITY;
        auto search = [&](auto& self, const SceneObject& object) -> void {
            if (!object.activeSelf()) return;
            if (object.name() == name)
                if (const Animator* animator = object.getComponent<Animator>()) {
                    const glm::vec3 d = object.position() - at;
                    if (glm::dot(d, d) < best) best = glm::dot(d, d), nearest = animator;
                }
            for (const SceneObject* child : object.children()) self(self, *child);
        };
        for (const SceneObject* root : SceneObject::roots()) search(search, *root);
        if (!nearest) return std::nullopt;
        return nearest->currentClipName();
    });
    // `sequence`: the object of the map sequence the road is laid from (a fork may change it).
    Driver::addProbe("sequence", [](Driver&, const std::string&) -> std::optional<std::string> {
        GroundManager* road = GroundManager::Instance();
        MapRandom* sequence = road ? road->mapRandom.get() : nullptr;
        return sequence ? sequence->object().name() : std::string("none");
    });
    // `scheme`: the obstacle scheme of the piece under the runner (1 the first).
    Driver::addProbe("scheme", [](Driver&, const std::string&) -> std::optional<std::string> {
        GroundManager* road = GroundManager::Instance();
        Ground* piece = road ? road->curGround.get() : nullptr;
        return std::to_string(piece ? piece->obstacleID : 0);
    });
    Driver::addProbe("path", [](Driver&, const std::string&) -> std::optional<std::string> {
        GroundManager* road = GroundManager::Instance();
        Ground* piece = road ? road->curGround.get() : nullptr;
        return std::to_string(piece ? piece->curRoadID : 0);
    });
    Driver::addProbe("rainbow", [](Driver&, const std::string&) -> std::optional<std::string> {
        const RainbowManger* rainbow = RainbowManger::instance.get();
        return rainbow && rainbow->isInRainbow ? "1" : "0";
    });
    // Treasure boxes picked up in this run.
    Driver::addProbe("boxes", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(std::max(0, ItemDropMgr::GetBoxCount() - 1));
    });
    // The world (road scene) of the piece the runner is on; 0 before the road is laid.
    Driver::addProbe("world", [](Driver&, const std::string&) -> std::optional<std::string> {
        GroundManager* road = GroundManager::Instance();
        Ground* piece = road ? road->curGround.get() : nullptr;
        return std::to_string(piece ? piece->sceneID : 0);
    });
    // The runner's distance across the ground from the world's origin: now, the farthest it
    // has been (the origin follows it), and from where the run's world began.
    Driver::addProbe("origin", [](Driver&, const std::string&) -> std::optional<std::string> {
        GroundManager* road = GroundManager::Instance();
        SceneObject* runner = road ? road->player.get() : nullptr;
        if (!runner) return std::nullopt;
        return fmt::format("{:.0f}", glm::length(glm::vec2(runner->position().x, runner->position().z)));
    });
    Driver::addProbe("farthest", [](Driver&, const std::string&) -> std::optional<std::string> {
        GroundManager* road = GroundManager::Instance();
        if (!road) return std::nullopt;
        return fmt::format("{:.0f}", road->farthestFromOrigin);
    });
    Driver::addProbe("travelled", [](Driver&, const std::string&) -> std::optional<std::string> {
        GroundManager* road = GroundManager::Instance();
        SceneObject* runner = road ? road->player.get() : nullptr;
        World* world = World::currentOrNull();
        if (!runner || !world) return std::nullopt;
        const glm::dvec3 at = glm::dvec3(runner->position()) + world->originShift();
        return fmt::format("{:.0f}", glm::length(glm::dvec2(at.x, at.z)));
    });
    Driver::addProbe("copies", [](Driver&, const std::string&) -> std::optional<std::string> {
        SpawnManager* pool = SpawnManager::Instance();
        if (!pool) return std::nullopt;
        return std::to_string(pool->copiesOnDemand);
    });
    Driver::addProbe("pieces", [](Driver&, const std::string&) -> std::optional<std::string> {
        int count = 0;
        for (const SceneObject* root : SceneObject::roots()) count += laidPieces(*root);
        return std::to_string(count);
    });
    // Obstacles on the road that move or play now: movers under way (two-point,
    // floating, broken-line), and animated ones whose active clip has started.
    auto obstacles = [] {
        std::vector<ObstacleComponent*> all;
        for (SceneObject* root : SceneObject::roots())
            for (ObstacleComponent* o : root->getComponentsInChildren<ObstacleComponent>()) all.push_back(o);
        return all;
    };
    // `laid.NAME`: the obstacles of pool name NAME in play before the runner, within 200 units (a
    // troublemaker or a shark's jaws take them out of play).
    Driver::addProbe("laid.", [obstacles](Driver&, const std::string& name) -> std::optional<std::string> {
        const PlayerControl* player = PlayerControl::Instance();
        if (!player) return std::nullopt;
        const glm::vec3 at = player->object().position(), forward = player->object().forward();
        int count = 0;
        for (const ObstacleComponent* o : obstacles()) {
            if (!o->object().activeInHierarchy() || !o->object().name().starts_with(name)) continue;
            const glm::vec3 to = o->object().position() - at;
            if (glm::dot(to, forward) > 0 && glm::length(to) < 200) ++count;
        }
        return std::to_string(count);
    });
    // `loaded`: the scene whose road pieces the run's asset manager holds, and the one a loading
    // volume is loading meanwhile ("1 loading 7").
    Driver::addProbe("loaded", [](Driver&, const std::string&) -> std::optional<std::string> {
        const AssetManager* assets = AssetManager::instance();
        if (!assets) return std::nullopt;
        return assets->isLoading ? fmt::format("{} loading {}", assets->SceneId, assets->nextThemeId)
                                 : std::to_string(assets->SceneId);
    });
    Driver::addProbe("moving", [obstacles](Driver&, const std::string&) -> std::optional<std::string> {
        int count = 0;
        for (const ObstacleComponent* o : obstacles()) {
            const bool mover = o->type == ObstacleType::两点移动 || o->type == ObstacleType::原地漂浮 ||
                               o->type == ObstacleType::折线移动;
            if (mover && o->Enabled && o->object().activeInHierarchy()) ++count;
        }
        return std::to_string(count);
    });
    Driver::addProbe("raised", [obstacles](Driver&, const std::string&) -> std::optional<std::string> {
        int count = 0;
        for (const ObstacleComponent* o : obstacles())
            if (o->isPlayActiveAnim && o->object().activeInHierarchy()) ++count;
        return std::to_string(count);
    });
}

DriveRegistration registration(registerRunProbes);

}  // namespace
