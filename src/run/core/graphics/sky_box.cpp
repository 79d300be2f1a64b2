/*
 * Turns the sky material, keeps the sky object at the player's position, and dresses the sky, fog,
 * road and water for the current scene. SkyBoxSet does the dressing on its late update: it reads
 * the scene id from the ground manager, blends the colours, tints the start ground and then swaps
 * the sky picture. The colours go into the shared environment, so the values found there are saved
 * on creation and written back on destruction.
 */
#include "run/core/graphics/sky_box.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/drawable.h"
#include "engine/render/skybox.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/values/dynamic_data.h"
#include "road/geometry/materials/track_material.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/track/ground/ground_manager.h"

void SkyBoxRotation::describe(Type<SkyBoxRotation>& type) {
    type.field("originalRotate", &SkyBoxRotation::originalRotate);
    type.field("enableRotate", &SkyBoxRotation::enableRotate);
    type.field("rotateSpeed", &SkyBoxRotation::rotateSpeed);
}
RIPPLE_TYPE(SkyBoxRotation);

namespace {
// Looked up afresh on each call, so a sky that is replaced or appears later is picked up; null
// when there is no sky or it has no material.
Material* currentSky() {
    Skybox* sky = Skybox::current();
    return sky ? sky->material().get() : nullptr;
}
}  // namespace

void SkyBoxRotation::onStart() {
    val = originalRotate;
    if (Material* sky = currentSky()) sky->setFloat("_Rotation", originalRotate);
}

void SkyBoxRotation::onUpdate() {
    if (!enableRotate) return;
    val += rotateSpeed;
    if (Material* sky = currentSky()) sky->setFloat("_Rotation", val);
}

void SkyboxCtrl::describe(Type<SkyboxCtrl>&) {}
RIPPLE_TYPE(SkyboxCtrl);

void SkyboxCtrl::onLateUpdate() {
    if (PlayerControl* player = PlayerControl::Instance()) object().setPosition(player->object().position());
}

void SkyBoxSet::describe(Type<SkyBoxSet>& type) {
    type.field("skyBoxs", &SkyBoxSet::skyBoxs);
    type.field("groundsManager", &SkyBoxSet::groundsManager);
    type.field("skyTops", &SkyBoxSet::skyTops);
    type.field("horizons", &SkyBoxSet::horizons);
    type.field("fogRanges", &SkyBoxSet::fogRanges);
    type.field("trackMaterial", &SkyBoxSet::trackMaterial);
    type.field("banks", &SkyBoxSet::banks);
    type.field("waterDeeps", &SkyBoxSet::waterDeeps);
    type.field("waterShallows", &SkyBoxSet::waterShallows);
    type.field("waterFoams", &SkyBoxSet::waterFoams);
    type.field("startGround", &SkyBoxSet::startGround);
}
RIPPLE_TYPE(SkyBoxSet);

void SkyBoxSet::onCreated() {
    // Loaded in list order, because onLateUpdate uses the same index (scene id minus 1) for the
    // picture.
    for (const AssetPath& picture : skyBoxs) textures.push_back(Skybox::loadPicture(picture));
    // These must be read before the first applyColors overwrites them, as onDestroyed restores
    // exactly what is saved here.
    const Environment& environment = World::current().service<RenderScene>().environment;
    foundTop = environment.skyTop;
    foundHorizon = environment.horizon;
    foundFog = {environment.fogStart, environment.fogEnd};
}

void SkyBoxSet::onDestroyed() {
    Environment& environment = World::current().service<RenderScene>().environment;
    environment.skyTop = foundTop;
    environment.horizon = foundHorizon;
    environment.fogStart = foundFog.x;
    environment.fogEnd = foundFog.y;
}

void SkyBoxSet::onLateUpdate() {
    const GroundManager* ground = groundsManager.get();
    if (!ground) return;
    // The colours come before the material checks below, so they change even when there is no sky
    // material or the scene has no picture.
    applyColors(ground->SceneID);
    tintStartGround(ground->SceneID);
    // The lookup repeats until a material turns up; after that the same one is kept.
    if (!mat)
        if (Skybox* current = Skybox::current()) mat = current->material();
    Material* sky = mat.get();
    if (!sky) return;
    // Only scene ids 1 to 4 have a picture; others keep the last one.
    const int index = ground->SceneID - 1;
    if (index < 0 || index >= int(textures.size())) return;
    // Compared first, so the material is written only when the picture really changes.
    if (sky->getTexture("_MainTex") != textures[std::size_t(index)])
        sky->setTexture("_MainTex", textures[std::size_t(index)]);
}

namespace {
/// The entry for scene id `sceneId` (from 1), the last one past the end; null when empty.
template <class T>
const T* forScene(const std::vector<T>& list, int sceneId) {
    if (list.empty()) return nullptr;
    // With three entries, scene 2 gives index 1, scene 5 is held at index 2, and scene 0 is held
    // at index 0.
    return &list[std::size_t(std::clamp(sceneId - 1, 0, int(list.size()) - 1))];
}
}  // namespace

void SkyBoxSet::tintStartGround(int sceneId) {
    SceneObject* start = startGround.get();
    const glm::vec4* colour = forScene(banks, sceneId);
    // The child search below is costly to repeat, so it runs once per change of scene. An id of 0
    // matches the initial tintedScene and tints nothing.
    if (!start || !colour || sceneId == tintedScene) return;
    tintedScene = sceneId;
    // Inactive children are coloured too, so a part switched on later already matches.
    for (Drawable* drawable : start->getComponentsInChildren<Drawable>(Inactive::Include))
        if (Material* material = drawable->material()) material->setColor("_Color", *colour);
}

void SkyBoxSet::applyColors(int sceneId) {
    // Starting from what is shown means a look whose list is empty has itself as its target and
    // does not move.
    Look target = shown;
    const glm::vec4* top = forScene(skyTops, sceneId);
    const glm::vec4* horizon = forScene(horizons, sceneId);
    const glm::vec2* fog = forScene(fogRanges, sceneId);
    const glm::vec4* bank = forScene(banks, sceneId);
    const glm::vec4* deep = forScene(waterDeeps, sceneId);
    const glm::vec4* shallow = forScene(waterShallows, sceneId);
    const glm::vec4* foam = forScene(waterFoams, sceneId);
    if (top) target.top = glm::vec3(*top);
    if (horizon) target.horizon = glm::vec3(*horizon);
    if (fog) target.fog = *fog;
    if (bank) target.bank = *bank;
    if (deep) target.deep = *deep;
    if (shallow) target.shallow = *shallow;
    if (foam) target.foam = *foam;
    // Until the run is under way (the road loading behind its panel, the start's own world taking
    // over in its first moments) colours are set at once.
    if (!hasShown || !Master::IsGameRun() || DynamicData::RunTime() < kBlendSeconds) {
        hasShown = true;
        blendScene = sceneId;
        // A full blend time makes t equal 1 below, and with `from` equal to the target the new
        // colours show in this same frame.
        blendTime = kBlendSeconds;
        from = target;
    } else if (sceneId != blendScene) {
        blendScene = sceneId;
        blendTime = 0;
        // Starting from the colours on screen, not from the old scene's target, keeps a change
        // that arrives in the middle of a blend free of jumps.
        from = shown;
    }
    blendTime += Time::delta();
    // Eased at both ends: 0.375 s of the 1.5 s is a quarter of the way, but smoothstep gives about
    // 0.16; at 0.75 s it gives 0.5.
    const float t = glm::smoothstep(0.0f, 1.0f, std::min(blendTime / kBlendSeconds, 1.0f));
    shown.top = glm::mix(from.top, target.top, t);
    shown.horizon = glm::mix(from.horizon, target.horizon, t);
    shown.fog = glm::mix(from.fog, target.fog, t);
    shown.bank = glm::mix(from.bank, target.bank, t);
    shown.deep = glm::mix(from.deep, target.deep, t);
    shown.shallow = glm::mix(from.shallow, target.shallow, t);
    shown.foam = glm::mix(from.foam, target.foam, t);

    Environment& environment = World::current().service<RenderScene>().environment;
    // Only looks that have a list are written. The others in `shown` still hold their zero
    // defaults, which would turn the engine's own colours black.
    if (top) environment.skyTop = shown.top;
    if (horizon) environment.horizon = shown.horizon;
    if (fog) {
        environment.fogStart = shown.fog.x;
        environment.fogEnd = shown.fog.y;
    }
    const TrackMaterial* track = trackMaterial.get();
    // The environment is already set by now, so a scene without a track material still gets its
    // sky and fog.
    if (!track) return;
    if (Material* material = track->material.get(); material && bank)
        material->setColor("_Color", shown.bank);
    if (Material* water = track->otherMaterial.get()) {
        if (deep) water->setColor("_DeepColor", shown.deep);
        if (shallow) water->setColor("_BankColor", shown.shallow);
        if (foam) water->setColor("_FoamColor", shown.foam);
    }
}
