/*
 * Loads the mount table into a single manager that stays across scene loads, and lets a mount's
 * record spend its carry-on.
 */
#include "run/skills/bodies/driver_manager.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/tables/file_util.h"

void DriverConfigInfo::describe(Type<DriverConfigInfo>& type) {
    type.field("driverId", &DriverConfigInfo::driverId);
    type.field("driverSkillType", &DriverConfigInfo::driverSkillType);
    type.field("skillCDTime", &DriverConfigInfo::skillCDTime);
    type.field("skillDuration", &DriverConfigInfo::skillDuration);
    type.field("driverName", &DriverConfigInfo::driverName);
    type.field("driverDescrption", &DriverConfigInfo::driverDescrption);
    type.field("isCanUseSkill", &DriverConfigInfo::isCanUseSkill);
}
RIPPLE_TYPE(DriverConfigInfo);

bool DriverConfigInfo::useCarryOn() {
    // Another skill kind is refused without touching the flag; a carry-on record answers true
    // once, then false.
    if (driverSkillType != kCarryOn || !isCanUseSkill) return false;
    isCanUseSkill = false;
    return true;
}

void DriverManager::describe(Type<DriverManager>&) {}
RIPPLE_TYPE(DriverManager);

void DriverManager::onCreated() {
    // A second manager removes itself before loading, so the table is read only by the one that is
    // kept.
    if (instance && instance.get() != this) {
        destroy(object());
        return;
    }
    instance = this;
    if (!object().parent()) object().keepAcrossLoads();
    FileUtil::loadConfig(kTable, driverConfigList);
}

void DriverManager::onDestroyed() {
    // A rejected duplicate is destroyed too, and must not clear the reference to the kept manager.
    if (instance.get() == this) instance.reset();
}
