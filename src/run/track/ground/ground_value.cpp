/*
 * Registers the component and its two references by name with the type system.
 */
#include "run/track/ground/ground_value.h"

#include "engine/data/type.h"
#include "run/track/ground/ground.h"

void GroundValue::describe(Type<GroundValue>& type) {
    type.field("ground", &GroundValue::ground);
    type.field("groundObj", &GroundValue::groundObj);
}
RIPPLE_TYPE(GroundValue);
