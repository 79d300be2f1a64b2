// Events of the road's mode volumes, answered by the player's model controller.
#pragma once

#include <string>
#include <string_view>

#include "foundation/events/game_event.h"

class CharacterControl;

/// The player starts or stops swimming.
struct SwimingChangeEvent : GameEvent {
    static constexpr std::string_view Name = "SWIM_CHANGE_EVT";
    SwimingChangeEvent(bool swiming, CharacterControl* runner)
        : GameEvent(std::string(Name)), isSwiming(swiming), characterCtrl(runner) {}
    bool isSwiming = false;
    CharacterControl* characterCtrl = nullptr;
};

/// The player starts or stops tilt steering.
struct BalanceChangeEvent : GameEvent {
    static constexpr std::string_view Name = "BALANCE_CHANGE_EVT";
    BalanceChangeEvent(bool balance, CharacterControl* runner)
        : GameEvent(std::string(Name)), isBalance(balance), characterCtrl(runner) {}
    bool isBalance = false;
    CharacterControl* characterCtrl = nullptr;
};
