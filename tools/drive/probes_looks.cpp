// What a script reads of the run's looks: `riverwaves` (how far, in units, the river surface
// stands off its flat shape now), `bend` (the curved world's shift, in units at its distance),
// `dark` (the camera's fade: 0 clear, 1 black), `runeffect` and `weather` (the name of the
// runner's running effect and of the weather before the lens that show, or none), `knocked`
// (how many obstacles knocked loose are flying at the lens or falling there now) and `knockscale`
// (the largest scale their clips give their models; 1 when none plays), `sky` (the name of the
// picture on the sky's dome, or none), `skyturn` (its turn about y, degrees) and `skyoff` (how far,
// in units, the sky's dome stands from the runner).
// `world N` moves the run on into world N as a vehicle's dive does: the picture fades out and in.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "driver.h"
#include "engine/core/text.h"
#include "engine/render/backend/texture.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/skybox.h"
#include "engine/scene/scene_object.h"
#include "road/geometry/chunks/ground_wave.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/on_collide_camera.h"
#include "run/core/graphics/curved_shader_manager.h"
#include "run/core/graphics/run_effects.h"
#include "run/core/graphics/screen_effects.h"
#include "run/core/runner/player_control.h"
#include "run/track/ground/ground_manager.h"

namespace {

float waveHeight() {
    float most = 0;
    for (SceneObject* root : SceneObject::roots())
        for (GroundWave* wave : root->getComponentsInChildren<GroundWave>()) {
            if (!wave->mesh) continue;
            const auto& now = wave->mesh->data().positions;
            for (size_t k = 0; k < now.size() && k < wave->baseHeight.size(); ++k)
                most = std::max(most, std::abs(now[k].y - wave->baseHeight[k].y));
        }
    return most;
}

std::vector<OnCollideCamera*> knockedObstacles() {
    std::vector<OnCollideCamera*> found;
    for (SceneObject* root : SceneObject::roots())
        for (OnCollideCamera* knock : root->getComponentsInChildren<OnCollideCamera>())
            if (knock->showEffect) found.push_back(knock);
    return found;
}

/// The scale furthest from one on `part` or below it.
void furthestScale(const SceneObject& part, float& most) {
    const glm::vec3 s = part.localScale();
    for (int i = 0; i < 3; ++i)
        if (std::abs(s[i] - 1) > std::abs(most - 1)) most = s[i];
    for (const SceneObject* child : part.children()) furthestScale(*child, most);
}

/// The largest scale away from one that a knocked obstacle's clip puts on a part of its model
/// (the models below their holders' own scale).
float knockScale() {
    float most = 1;
    for (OnCollideCamera* knock : knockedObstacles())
        for (const SceneObject* child : knock->object().children())
            for (const SceneObject* holder : child->children())
                for (const SceneObject* part : holder->children()) furthestScale(*part, most);
    return most;
}

/// The name of the first shown entry of `effects`, or "none".
std::string shown(const std::vector<Ref<SceneObject>>& effects) {
    for (const Ref<SceneObject>& effect : effects)
        if (const SceneObject* e = effect.get(); e && e->activeSelf()) return e->name();
    return "none";
}

void registerLookProbes() {
    Driver::addCommand("world", "world N", [](Driver&, const ScriptLine& line) {
        auto scene = text::parseInt(Driver::word(line, 1));
        if (!scene || *scene < 1)
            throw DriveError("world takes a scene id from 1, not " + Driver::word(line, 1));
        GroundManager* ground = GroundManager::Instance();
        if (!ground) throw DriveError("world needs a run");
        ground->MoveToNextScene(*scene);
    });
    Driver::addProbe("riverwaves", [](Driver&, const std::string&) -> std::optional<std::string> {
        return fmt::format("{:.3f}", waveHeight());
    });
    Driver::addProbe("bend", [](Driver&, const std::string&) -> std::optional<std::string> {
        CurvedShaderManager* bend = CurvedShaderManager::Instance();
        if (!bend) return std::nullopt;
        return fmt::format("{:.2f}", std::hypot(bend->curvedOffset.x, bend->curvedOffset.y));
    });
    Driver::addProbe("dark", [](Driver&, const std::string&) -> std::optional<std::string> {
        Camera* main = Camera::main();
        ScreenEffects* fade = main ? main->object().getComponent<ScreenEffects>() : nullptr;
        if (!fade) return std::nullopt;
        return fmt::format("{:.2f}", fade->darkPercent);
    });
    Driver::addProbe("knocked", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(knockedObstacles().size());
    });
    Driver::addProbe("knockscale", [](Driver&, const std::string&) -> std::optional<std::string> {
        return fmt::format("{:.2f}", knockScale());
    });
    Driver::addProbe("sky", [](Driver&, const std::string&) -> std::optional<std::string> {
        Skybox* sky = Skybox::current();
        if (!sky) return std::nullopt;
        auto picture = sky->material()->getTexture("_MainTex");
        return picture ? std::filesystem::path(picture->name).stem().string() : "none";
    });
    Driver::addProbe("skyturn", [](Driver&, const std::string&) -> std::optional<std::string> {
        Skybox* sky = Skybox::current();
        if (!sky) return std::nullopt;
        return fmt::format("{:.2f}", sky->material()->getFloat("_Rotation"));
    });
    Driver::addProbe("skyoff", [](Driver&, const std::string&) -> std::optional<std::string> {
        Skybox* sky = Skybox::current();
        PlayerControl* player = PlayerControl::Instance();
        if (!sky || !player) return std::nullopt;
        return fmt::format("{:.2f}", glm::distance(sky->object().position(), player->object().position()));
    });
    Driver::addProbe("runeffect", [](Driver&, const std::string&) -> std::optional<std::string> {
        PlayerControl* player = PlayerControl::Instance();
        RunEffects* effects = player ? player->object().getComponent<RunEffects>() : nullptr;
        if (!effects) return std::nullopt;
        return shown(effects->effects);
    });
    Driver::addProbe("weather", [](Driver&, const std::string&) -> std::optional<std::string> {
        CameraFollow* rig = CameraFollow::Instance.get();
        auto* weather = rig ? rig->object().getComponent<CameraEnvironmentEffects>() : nullptr;
        if (!weather) return std::nullopt;
        return shown(weather->effects);
    });
}

}  // namespace

DriveRegistration lookRegistration(registerLookProbes);
