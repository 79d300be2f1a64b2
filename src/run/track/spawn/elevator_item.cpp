/*
 * Registers the ride settings as a field, so a template can set them.
 */
#include "run/track/spawn/elevator_item.h"

#include "engine/data/type.h"
#include "road/format/records/vehicle_data.h"

void ElevatorItem::describe(Type<ElevatorItem>& type) { type.field("data", &ElevatorItem::data); }
RIPPLE_TYPE(ElevatorItem);
