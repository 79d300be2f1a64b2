/*
 * Registers the pull distance as data, so each marked group keeps its own.
 */
#include "run/obstacles/pickups/absorb_coins.h"

#include "engine/data/type.h"

void AbsorbCoins::describe(Type<AbsorbCoins>& type) { type.field("activeDis", &AbsorbCoins::activeDis); }
RIPPLE_TYPE(AbsorbCoins);
