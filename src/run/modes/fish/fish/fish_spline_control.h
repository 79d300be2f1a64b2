// The fish component of a placed fish or award shark, one level below the
// root of its template: its id, how it was placed, its hit points and its
// hurt look. A shot's hit rolls a catch through the run display's fishing
// part; a caught fish pays its coins and goes back to the pool. The fish does
// not move in a run: the path swim and flee it keeps are never run there, and a flee request
// leaves it where it is, so fish leave the river by being caught or by
// leaving the camera's view (`FishRecycle`).
#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/sorvik/sorvik_spline_logic.h"
#include "run/modes/fish/fish/fish_species_data.h"

class Drawable;
class Material;
struct FishConfig;

class FishSplineControl : public Component {
public:
    static void describe(Type<FishSplineControl>& type);

    int fishId = 0;  ///< key of the fish's "FishAttr" row
    FishCreatType creatType = FishCreatType::道路;
    int HP = 1;                              ///< hits an award fish of the second shoal takes
    int curHP = 1;                           ///< hits left; `HP` when placed
    Ref<Drawable> renderer;                  ///< the first among the children, found when created
    std::shared_ptr<Material> initMaterial;  ///< its material when created
    std::shared_ptr<Material> hurtMaterial;  ///< by the template's name; may be empty
    bool isHurt = false;
    float curHurtTime = 0;   ///< seconds since the last survived hit
    float hurtTime = 0.2f;   ///< seconds the hurt look lasts
    Ref<SceneObject> model;  ///< shown again whenever the component is disabled
    float catchTime = 0;     ///< a shark's chase time
    float timeCurr = 0;      ///< time on the path

    // Kept from the species entry or the shark; nothing acts on them.
    int goldNum = 0;
    int splineInd = 0;
    glm::vec3 posGap{0};
    float timeGap = 0, delayTimeMin = 0, delayTimeMax = 0;
    float runDistanc = 100, curveSpeed = 0, leaveDistanc = 20;
    glm::vec3 leaveMin{0}, leaveMax{0};
    float leaveRotTimeMin = 0.2f, leaveRotTimeMax = 0.6f, leaveDisTimeMin = 0.4f, leaveDisTimeMax = 0.8f;
    bool leaveDir = true;
    SorvikSplineLogic logic;  ///< the path the fish would swim; never filled in a run
    // The swim and flee state; the run never sets it, so a flee request does nothing there.
    bool isInit = false, isCheckDistance = false, isCheckLeave = false, isFishRot = false;
    bool isUpdateLeave = false, isUpdateSpline = false, isUpdateSplineEnd = false;
    glm::vec3 leaveStartPos{0}, leaveEndPos{0};
    glm::quat leaveStartRot{1, 0, 0, 0}, leaveEndRot{1, 0, 0, 0};
    float leaveRotTime = 0, leaveDisTime = 0, leaveTimeCurr = 0;
    float distance = 0;  ///< how far ahead of the player the fish is, along the river

    /// A shot's hit; true when the fish was caught and returned.
    bool CatchTouch(glm::vec3 worldPosition);
    /// A shot's hit on a shark; true when it paid coins. The shark stays.
    bool CatchBossTouch(glm::vec3 worldPosition);
    /// The catch of `CatchTouch` made at the display's coin counter, paid at the player.
    bool Catch();
    /// Unregisters the fish and gives its root back to the pool.
    void DestoryFish();
    void SplineEnd() { DestoryFish(); }
    /// A flee request; only a swimming fish would flee, and none swims.
    void StartAward();
    void SetCatchTime(float time) { catchTime = time; }
    void RestoreTime(float time) { timeCurr = time; }
    void Show() {}
    void FishReset() {}
    /// Level editor: lays a path drawing on the fish's object when it has none, and takes it off.
    void AddDraw();
    void RemoveDraw();
    // The path swim and the flee, step by step; nothing in the run calls them. A fish waiting to
    // swim (`isCheckDistance`) sets off along `logic` once the player is within `runDistanc`,
    // after a random delay, drifting forward by `curveSpeed`; while it swims it flees once the
    // player is within `leaveDistanc`: it turns towards a random point between `leaveMin` and
    // `leaveMax` (on either side when `leaveDir`), darts there and leaves the river. A fish that
    // reaches its path's end leaves too.
    /// Waiting to swim: measures the player's distance and sets off within `runDistanc`.
    void UpdateDistance();
    /// Swimming: flees once the player is within `leaveDistanc`.
    void CheckLeave();
    /// Stops swimming and starts the turn of the flee.
    void StartLeave();
    void UpdateFishRot();
    void UpdateLeave();
    void UpdateSpline();
    /// The flee is over: the fish leaves the river.
    void UpdateAwardEnd();
    /// The path is over: the fish leaves the river.
    void UpdateSplineEnd();
    /// Copies the path and flee fields of a species entry.
    void SetSpecies(const FishSpeciesData& entry);
    /// Placing: every hit back, and the look of a fish never hit.
    void PlaceFresh();

protected:
    void onCreated() override;
    void onUpdate() override;
    void onDisabled() override;

private:
    void hurt();
    void healLook();
    /// Coins into the run, progress of a fish goal, the display's hint.
    void AddGold(int goldNum, glm::vec3 worldPosition, bool isBoss);
    bool paysHits() const;
    /// The fish's root: what a pool hands out and what swims.
    SceneObject& body() const;
    /// `distance` from the player; false without a player.
    bool measure();
    std::shared_ptr<Material> hurtLook_;  ///< `initMaterial` in the hurt tint, made on the first hit
};
