// Tells the run whether a rider may be used on the road: a road that forbids
// the mount takes the player off it (or out of its flight), and some levels
// show or hide the HUD's mount button by it.
#pragma once

#include <string>
#include <string_view>

#include "foundation/events/game_event.h"

class CharacterControl;

struct GroundDriverEvent : GameEvent {
    static constexpr std::string_view Name = "GROUND_DRIVER_EVNET";
    explicit GroundDriverEvent(bool _isCanUseDriver)
        : GameEvent(std::string(Name)), isCanUseDriver(_isCanUseDriver) {}
    bool isCanUseDriver = false;                ///< a rider may be used on the road
    CharacterControl* playerControl = nullptr;  ///< not set by the constructor
};
