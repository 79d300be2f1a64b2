/*
 * Puts a toast's text on its label, searching the children, inactive ones included, when the
 * reference is not yet set.
 */
#include "ui/framework/tips/game_tip_label.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"

void GameTipLabel::describe(Type<GameTipLabel>& type) {
    type.field("tipText", &GameTipLabel::tipText);
    type.method("Init", &GameTipLabel::Init);
}
RIPPLE_TYPE(GameTipLabel);

void GameTipLabel::Init(const std::string& str) {
    if (!tipText) tipText = getComponentInChildren<Text>(Inactive::Include);
    if (Text* text = tipText.get()) text->setText(str);
}
