/*
 * Turns a shot entering a fish's hit zone into one catch roll, after telling the shot to spend
 * itself. A catch clears the link to the fish, and later shots then pass through unspent until
 * SetFishSpineControl links another.
 */
#include "run/modes/fish/gun/fish_trigger.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/modes/fish/fish/fish_spline_control.h"
#include "run/modes/fish/gun/shot_base.h"

void FishTrigger::describe(Type<FishTrigger>& type) { type.field("isBoss", &FishTrigger::isBoss); }
RIPPLE_TYPE(FishTrigger);

void FishTrigger::SetFishSpineControl(FishSplineControl* control, bool boss) {
    fishSplineControl = control;
    isBoss = boss;
}

void FishTrigger::onTriggerEnter(Collider& other) {
    FishSplineControl* fish = fishSplineControl.get();
    SceneObject& shot = other.object();
    if (!fish || shot.hasTag("Player") || !shot.hasTag("Shot")) return;
    // A missile already hidden by an earlier hit is inactive here, so it cannot roll a second
    // catch.
    if (!object().activeInHierarchy() || !shot.activeInHierarchy()) return;
    if (ShotBase* bullet = shot.getComponentInParent<ShotBase>()) bullet->Bomb();
    const glm::vec3 at = object().position();
    if (isBoss)
        fish->CatchBossTouch(at);
    else if (fish->CatchTouch(at))
        fishSplineControl = nullptr;
}
