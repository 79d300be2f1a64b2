/*
 * Forwards a trigger entry to the rainbow manager, or does nothing without one.
 */
#include "run/track/volumes/exit_rainbow_road.h"

#include "engine/data/type.h"
#include "run/obstacles/rainbow_manger.h"

RIPPLE_TYPE(ExitRainbowRoad);

void ExitRainbowRoad::onTriggerEnter(Collider&) {
    if (RainbowManger* rainbow = RainbowManger::instance.get()) rainbow->ExitRainbowRoad();
}
