/*
 * Registers ElevatorItem with the engine's type system and defines nothing else.
 */
#include "run/track/elevator_item.h"

#include "engine/data/type.h"

RIPPLE_TYPE(ElevatorItem);
