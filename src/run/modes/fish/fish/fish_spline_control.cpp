/*
 * Carries a placed fish through hits, payment and its return to the pool, and holds the steps for
 * swimming a path and fleeing. The catch methods let the display decide, add the coins and then
 * give the fish back or show it hurt; onUpdate only times that hurt look. The swim and flee steps
 * form a chain of flags, where each step clears its own flag and sets the next one. Movement and
 * pooling act on the parent object when there is one.
 */
#include "run/modes/fish/fish/fish_spline_control.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_spline.h"
#include "foundation/values/game_data_manager.h"
#include "meta/fishing/fish_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/player_control.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"
#include "run/modes/fish/fish/fish_game_manager.h"
#include "run/modes/fish/fish/fish_hurt_material_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/game_run_fish_ui.h"

namespace {

// Removes every clone suffix, so "Shark(Clone)(Clone)" gives "Shark" and matches the names in the
// hurt table. No object gives an empty name.
std::string templateName(const SceneObject* root) {
    if (!root) return {};
    std::string name = root->name();
    static constexpr std::string_view kClone = "(Clone)";
    for (size_t at; (at = name.find(kClone)) != std::string::npos;) name.erase(at, kClone.size());
    return name;
}

glm::vec3 screenPoint(glm::vec3 world) {
    const Camera* camera = Camera::main();
    return camera ? camera->worldToScreenPoint(world) : glm::vec3(0);
}

}  // namespace

void FishSplineControl::describe(Type<FishSplineControl>& type) {
    type.field("fishId", &FishSplineControl::fishId);
    type.field("creatType", &FishSplineControl::creatType);
    type.field("HP", &FishSplineControl::HP);
    type.field("hurtTime", &FishSplineControl::hurtTime);
    type.field("model", &FishSplineControl::model);
    type.field("goldNum", &FishSplineControl::goldNum);
    type.method("SplineEnd", &FishSplineControl::SplineEnd);
    type.method("DestoryFish", &FishSplineControl::DestoryFish);
    type.method("AddDraw", &FishSplineControl::AddDraw);
    type.method("RemoveDraw", &FishSplineControl::RemoveDraw);
}
RIPPLE_TYPE(FishSplineControl);

void FishSplineControl::onCreated() {
    renderer = getComponentInChildren<Drawable>(Inactive::Include);
    if (Drawable* r = renderer.get(); r && !r->sharedMaterials.empty()) initMaterial = r->sharedMaterials[0];
    // The table lists template names, and the template's root is the parent of this object.
    if (FishHurtMaterialManager* looks = FishHurtMaterialManager::instance())
        hurtMaterial = looks->GetHurtMaterial(templateName(object().parent()));
    curHP = HP;
}

void FishSplineControl::onDisabled() {
    // The model may have been hidden during use; showing it here keeps the next placing from
    // starting with an invisible fish.
    if (SceneObject* m = model.get()) m->setActive(true);
}

void FishSplineControl::onUpdate() {
    if (!isHurt) return;
    curHurtTime += Time::delta();
    if (curHurtTime >= hurtTime) healLook();
}

void FishSplineControl::hurt() {
    isHurt = true;
    // A further hit restarts the time, so the look lasts hurtTime after the latest hit.
    curHurtTime = 0;
    Drawable* r = renderer.get();
    if (!r || !hurtMaterial) return;
    // The first material must be kept before it is replaced, or healLook would have nothing to put
    // back.
    if (!initMaterial && !r->sharedMaterials.empty()) initMaterial = r->sharedMaterials[0];
    if (!r->sharedMaterials.empty() && r->sharedMaterials[0] == hurtLook_) return;
    // The hurt tint on the fish's own material, so that it keeps its bend and queue.
    if (!hurtLook_) {
        // Made once per fish and kept for later hits. Only the colour comes from the shared hurt
        // material.
        hurtLook_ = initMaterial ? initMaterial->clone() : std::make_shared<Material>("Lit");
        hurtLook_->setColor("_Color", hurtMaterial->getVector("_Color", glm::vec4(1)));
    }
    r->setSharedMaterial(hurtLook_);
}

void FishSplineControl::healLook() {
    isHurt = false;
    curHurtTime = 0;
    if (Drawable* r = renderer.get(); r && initMaterial) r->setSharedMaterial(initMaterial);
}

// Must run at every placing, because onCreated fills the hit points only once while a pooled fish
// is used many times.
void FishSplineControl::PlaceFresh() {
    curHP = HP;
    healLook();
}

void FishSplineControl::SetSpecies(const FishSpeciesData& e) {
    splineInd = e.splineInd;
    posGap = e.posGap;
    timeGap = e.timeGap;
    delayTimeMin = e.delayTimeMin;
    delayTimeMax = e.delayTimeMax;
    runDistanc = e.runDistanc;
    curveSpeed = e.curveSpeed;
    leaveDistanc = e.leaveDistanc;
    leaveMin = e.leaveMin;
    leaveMax = e.leaveMax;
    leaveRotTimeMin = e.leaveRotTimeMin;
    leaveRotTimeMax = e.leaveRotTimeMax;
    leaveDisTimeMin = e.leaveDisTimeMin;
    leaveDisTimeMax = e.leaveDisTimeMax;
    leaveDir = e.leaveDir;
}

// True only for fish placed by an award, during the phase of the second shoal prop. Such fish pay
// on each successful hit and leave after HP of them; a trigger-started phase does not count.
bool FishSplineControl::paysHits() const {
    const FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
    return award && award->propPhaseIs(FishRewardType::鱼群2) && creatType == FishCreatType::奖励关;
}

// Returns true only when the fish is gone. A false result can still have paid coins, when hit
// points remain.
bool FishSplineControl::CatchTouch(glm::vec3 worldPosition) {
    const FishConfig* config = FishManager::instance().getFishConfigByFishID(fishId);
    GameRunFishUI* hud = GameRunFishUI::current();
    bool caught = false;
    // A run started without the screens has no need of the display's verdict, so each hit catches.
    // Otherwise a missing display means no catch.
    if (GameControl::isRunFromGame())
        caught = true;
    else if (hud)
        caught = hud->game_catchFish(fishId, screenPoint(worldPosition), hud->game_getCoinNumberShow(config),
                                     true);
    if (!caught) {
        hurt();
        return false;
    }
    if (hud) AddGold(hud->game_getcoinNumber(config), worldPosition, false);
    // The hit point is taken only when hits pay. With HP 3, the first two successful hits pay and
    // leave 2 and 1, and the third pays and returns the fish.
    if (paysHits() && --curHP > 0) {
        hurt();
        return false;
    }
    DestoryFish();
    return true;
}

// Unlike CatchTouch, it neither shows the hurt look nor gives the fish back, so the caller must
// end the boss itself. Without a display no coins are paid.
bool FishSplineControl::CatchBossTouch(glm::vec3 worldPosition) {
    const FishConfig* config = FishManager::instance().getFishConfigByFishID(fishId);
    GameRunFishUI* hud = GameRunFishUI::current();
    if (!hud) return GameControl::isRunFromGame();
    if (!hud->game_catchFish(fishId, screenPoint(worldPosition), hud->game_getCoinNumberShow(config), false))
        return false;
    AddGold(hud->game_getcoinNumber(config), worldPosition, true);
    return true;
}

// A catch with no hit point of its own: the coins fly from the player's position, or from the
// origin without a player. It needs the display in every case.
bool FishSplineControl::Catch() {
    const FishConfig* config = FishManager::instance().getFishConfigByFishID(fishId);
    GameRunFishUI* hud = GameRunFishUI::current();
    if (!hud || !hud->game_catchFish(fishId, hud->game_getCoinNumberShow(config), true)) {
        hurt();
        return false;
    }
    const PlayerControl* player = PlayerControl::Instance();
    AddGold(hud->game_getcoinNumber(config), player ? player->object().position() : glm::vec3(0), false);
    if (paysHits() && --curHP > 0) return false;
    DestoryFish();
    return true;
}

void FishSplineControl::AddGold(int coins, glm::vec3 worldPosition, bool isBoss) {
    GameDataManager::addVal(G_DataType::Coin_Collection, coins);
    // A boss pays coins but does not advance the level's fish target.
    if (LevelModelManager* level = LevelModelManager::Instance.get(); level && !isBoss)
        level->AddTargetProgress(LevelType::Fish, 0);
    if (GameRunFishUI* hud = GameRunFishUI::current())
        hud->ShowNumberFlying(coins, screenPoint(worldPosition));
}

void FishSplineControl::DestoryFish() {
    // Taken off the register before pooling, so that a fish waiting in the pool cannot hold up the
    // check for an empty river.
    if (FishGameManager* register_ = FishGameManager::instance.get()) register_->RemoveFish(this);
    SpawnManager::PutbackSpawnObject(object().parent() ? object().parent() : &object());
}

void FishSplineControl::AddDraw() {
    if (!getComponent<SorvikSplineDraw>()) object().addComponent<SorvikSplineDraw>();
}

void FishSplineControl::RemoveDraw() {
    if (SorvikSplineDraw* draw = getComponent<SorvikSplineDraw>()) destroyImmediate(*draw);
}

void FishSplineControl::StartAward() {
    // Only a fish waiting to swim or swimming turns to flee; in a run none does.
    if (!(isCheckDistance || isUpdateSpline) || isFishRot || isUpdateLeave || isUpdateSplineEnd) return;
    StartLeave();
}

SceneObject& FishSplineControl::body() const { return object().parent() ? *object().parent() : object(); }

// Stores the signed gap along z, positive when the fish is ahead of the player. It is false
// without a player, and the checks then do nothing.
bool FishSplineControl::measure() {
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return false;
    distance = body().position().z - player->object().position().z;
    return true;
}

void FishSplineControl::UpdateDistance() {
    if (!isCheckDistance || !measure() || distance > runDistanc) return;
    isCheckDistance = false;
    // The leave check is opened together with the swim. With timeGap 0 and delays of 1 to 2, the
    // clock starts between -1 and -2, so the fish waits one to two seconds.
    isUpdateSpline = true;
    isCheckLeave = true;
    // A negative time waits at the path's first point.
    timeCurr =
        timeGap - Random::range(std::min(delayTimeMin, delayTimeMax), std::max(delayTimeMin, delayTimeMax));
}

void FishSplineControl::UpdateSpline() {
    if (!isUpdateSpline) return;
    timeCurr += Time::delta();
    const float swum = std::max(timeCurr, 0.0f);
    SceneObject& fish = body();
    // A path needs two points to give a position; with fewer the fish stays put, but its time
    // still runs out.
    if (logic.pointList.size() >= 2) {
        // The path is shifted by posGap and drifts along z: at curveSpeed 5, two seconds of
        // swimming add 10 units.
        fish.setPosition(logic.GetPos(swum) + posGap + glm::vec3(0, 0, curveSpeed * swum));
        fish.setRotation(logic.GetRot(swum));
    }
    if (timeCurr >= logic.duration) {
        isUpdateSpline = false;
        isCheckLeave = false;
        // The end is passed on by a flag, so SplineEnd runs from its own step after this one has
        // finished.
        isUpdateSplineEnd = true;
    }
}

void FishSplineControl::UpdateSplineEnd() {
    if (!isUpdateSplineEnd) return;
    isUpdateSplineEnd = false;
    SplineEnd();
}

void FishSplineControl::CheckLeave() {
    if (!isCheckLeave || !isUpdateSpline || !measure() || distance > leaveDistanc) return;
    StartLeave();
}

// Stops the swim steps first, so that they cannot move the fish against the flight, then rolls one
// target and two durations for the whole flight.
void FishSplineControl::StartLeave() {
    isCheckDistance = false;
    isCheckLeave = false;
    isUpdateSpline = false;
    SceneObject& fish = body();
    glm::vec3 offset;
    // The limits are sorted per axis, so data with minimum and maximum swapped still gives a valid
    // range.
    for (int axis = 0; axis < 3; ++axis)
        offset[axis] =
            Random::range(std::min(leaveMin[axis], leaveMax[axis]), std::max(leaveMin[axis], leaveMax[axis]));
    // The roll gives 0 or 1, so half of these fish flee to the mirrored side.
    if (leaveDir && Random::range(0, 2) == 0) offset.x = -offset.x;
    leaveStartPos = fish.position();
    leaveEndPos = leaveStartPos + offset;
    leaveStartRot = fish.rotation();
    const glm::vec3 flat(offset.x, 0, offset.z);
    // Height is left out, so the fish turns level. An offset with almost no horizontal length has
    // no direction to normalize, and the fish keeps its rotation.
    leaveEndRot = glm::length(flat) > 1e-4f ? math::lookRotation(glm::normalize(flat)) : leaveStartRot;
    leaveRotTime =
        Random::range(std::min(leaveRotTimeMin, leaveRotTimeMax), std::max(leaveRotTimeMin, leaveRotTimeMax));
    leaveDisTime =
        Random::range(std::min(leaveDisTimeMin, leaveDisTimeMax), std::max(leaveDisTimeMin, leaveDisTimeMax));
    leaveTimeCurr = 0;
    isFishRot = true;
}

void FishSplineControl::UpdateFishRot() {
    if (!isFishRot) return;
    leaveTimeCurr += Time::delta();
    // With leaveRotTime 0.4, 0.1 seconds turn the fish a quarter of the way. A zero time finishes
    // at once instead of dividing by zero.
    const float t = leaveRotTime > 0 ? std::min(leaveTimeCurr / leaveRotTime, 1.0f) : 1.0f;
    body().setRotation(glm::slerp(leaveStartRot, leaveEndRot, t));
    if (t < 1) return;
    isFishRot = false;
    isUpdateLeave = true;
    // UpdateLeave uses the same clock and must start from zero, or the fish would jump ahead on
    // its way.
    leaveTimeCurr = 0;
}

void FishSplineControl::UpdateLeave() {
    if (!isUpdateLeave) return;
    leaveTimeCurr += Time::delta();
    const float t = leaveDisTime > 0 ? std::min(leaveTimeCurr / leaveDisTime, 1.0f) : 1.0f;
    // Blends from the stored start rather than the current position, so the move is even and ends
    // exactly at the target.
    body().setPosition(glm::mix(leaveStartPos, leaveEndPos, t));
    if (t < 1) return;
    isUpdateLeave = false;
    UpdateAwardEnd();
}

// A finished flight ends like a catch, through the register and the pool, but pays nothing.
void FishSplineControl::UpdateAwardEnd() { DestoryFish(); }
