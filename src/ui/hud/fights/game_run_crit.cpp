/*
 * Puts the number into the sprite digits and restarts the object's "Play" state, so that a reused
 * popup animates from its beginning.
 */
#include "ui/hud/fights/game_run_crit.h"

#include "engine/data/type.h"
#include "ui/framework/widgets/ui_number.h"
#include "ui/hud/hud_state.h"

void GameRunCrit::describe(Type<GameRunCrit>& type) { type.field("m_number", &GameRunCrit::m_number); }
RIPPLE_TYPE(GameRunCrit);

void GameRunCrit::init(const std::string& number) {
    if (UINumber* digits = m_number.get()) digits->init(number, true);
    hud_state::play(&object(), "Play");
}
