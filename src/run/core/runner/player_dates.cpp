/*
 * Registers both types with the engine's type system; only the plain record names its fields
 * there, so the component's `playerDate` stays undescribed.
 */
#include "run/core/runner/player_dates.h"

#include "engine/data/type.h"

void PlayerDates::describe(Type<PlayerDates>&) {}
RIPPLE_TYPE(PlayerDates);

void PlayerGameDates::describe(Type<PlayerGameDates>& type) {
    type.field("Integration", &PlayerGameDates::Integration);
    type.field("Glod", &PlayerGameDates::Glod);
    type.field("PlayerID", &PlayerGameDates::PlayerID);
    type.field("Levels", &PlayerGameDates::Levels);
}
RIPPLE_TYPE(PlayerGameDates);
