#include "run/track/spawn/elevator_item.h"

#include "engine/data/type.h"

RIPPLE_TYPE(ElevatorItem);
