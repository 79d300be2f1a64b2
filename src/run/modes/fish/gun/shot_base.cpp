/*
 * Registers the shot types and gives shots their frame step and their way back to the pool.
 * Subclasses act in OnUpdate, which gets the frame time and is skipped while the run is not going.
 * Hide just switches the shot off when there is no manager.
 */
#include "run/modes/fish/gun/shot_base.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "run/core/game/master.h"
#include "run/modes/fish/gun/shot_manager.h"

void describe(Enum<ShotClass>& e) { e.sequence({"空", "导弹", "飞镖", "激光"}); }

void describe(Enum<ShotType>& e) {
    e.value("空", ShotType::空);
    // Each class starts at its own multiple of 16, so i = 3 gives 18, 34 and 50, and dividing by
    // 16 gives back 1, 2 or 3.
    for (int i = 1; i <= 15; ++i) {
        e.value("导弹_" + std::to_string(i), static_cast<ShotType>(int(ShotType::导弹_1) + i - 1));
        e.value("飞镖_" + std::to_string(i), static_cast<ShotType>(int(ShotType::飞镖_1) + i - 1));
        e.value("激光_" + std::to_string(i), static_cast<ShotType>(int(ShotType::激光_1) + i - 1));
    }
}

void ShotBase::describe(Type<ShotBase>& type) {
    type.field("gap", &ShotBase::gap);
    type.field("trailParent", &ShotBase::trailParent);
    type.field("shotClass", &ShotBase::shotClass);
    type.field("type", &ShotBase::type);
    type.field("speed", &ShotBase::speed);
    type.field("riverHalfWidth", &ShotBase::riverHalfWidth);
    type.field("riverHeight", &ShotBase::riverHeight);
}
RIPPLE_TYPE(ShotBase);

void ShotBase::Hide() {
    if (ShotManager* manager = ShotManager::instance.get())
        manager->HidePoolShot(this);
    else
        object().setActive(false);
}

void ShotBase::onUpdate() {
    if (Master::IsGameRun()) OnUpdate(Time::delta());
}
