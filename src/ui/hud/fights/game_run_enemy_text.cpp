/*
 * Writes the number into the label, if one is set, and restarts the "Play" state, so that a reused
 * popup rises again.
 */
#include "ui/hud/fights/game_run_enemy_text.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "ui/hud/hud_state.h"

void GameRunEnemyText::describe(Type<GameRunEnemyText>& type) {
    type.field("m_text", &GameRunEnemyText::m_text);
}
RIPPLE_TYPE(GameRunEnemyText);

void GameRunEnemyText::init(const std::string& number) {
    if (Text* text = m_text.get()) text->setText(number);
    hud_state::play(&object(), "Play");
}
