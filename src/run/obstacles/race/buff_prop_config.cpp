/*
 * Registers the buff table's row type, giving each field the same name in quotes as its member
 * has.
 */
#include "run/obstacles/race/buff_prop_config.h"

#include "engine/data/type.h"

void BuffPropConfig::describe(Type<BuffPropConfig>& type) {
    type.field("type", &BuffPropConfig::type);
    type.field("buffKeepDuration", &BuffPropConfig::buffKeepDuration);
    type.field("autoDestroyTime", &BuffPropConfig::autoDestroyTime);
    type.field("UI_Sprite_Name", &BuffPropConfig::UI_Sprite_Name);
}
RIPPLE_TYPE(BuffPropConfig);
