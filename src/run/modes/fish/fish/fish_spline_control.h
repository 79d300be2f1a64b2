// The fish component of a placed fish or award shark, one level below the
// root of its template: its id, how it was placed, its hit points and its
// hurt look. A shot's hit rolls a catch through the run display's fishing
// part; a caught fish pays its coins and goes back to the pool. The fish does
// not move: the path swim and flee it keeps are never run, and a flee request
// leaves it where it is, so fish leave the river by being caught or by
// leaving the camera's view (`FishRecycle`).
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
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
    // The swim and flee state; never set, so a flee request does nothing.
    bool isInit = false, isCheckDistance = false, isCheckLeave = false, isFishRot = false;
    bool isUpdateLeave = false, isUpdateSpline = false, isUpdateSplineEnd = false;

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
    std::shared_ptr<Material> hurtLook_;  ///< `initMaterial` in the hurt tint, made on the first hit
};
