/*
 * Shows a prop's name with the seconds it has left. Show prepares the text and tweens with the
 * object switched off, RefreshTime switches it on while time remains, and at zero Hide rewinds the
 * tweens and switches it off.
 */
#include "ui/hud/bars/game_run_prop_tips_ui.h"

#include <cmath>

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void GameRunPropTipsUI::describe(Type<GameRunPropTipsUI>& type) {
    type.field("m_textName", &GameRunPropTipsUI::m_textName);
    type.field("m_textTime", &GameRunPropTipsUI::m_textTime);
    type.field("m_stringTipsFormat", &GameRunPropTipsUI::m_stringTipsFormat);
    type.method("Hide", &GameRunPropTipsUI::Hide);
}
RIPPLE_TYPE(GameRunPropTipsUI);

const std::vector<Ref<TweenPlayer>>& GameRunPropTipsUI::listAnimtion() {
    if (!collected_) {
        collected_ = true;
        // Inactive children count too, since Show switches the object off before it asks for the
        // tweens.
        for (TweenPlayer* tween : object().getComponentsInChildren<TweenPlayer>(Inactive::Include))
            _listAnimtion.emplace_back(tween);
    }
    return _listAnimtion;
}

void GameRunPropTipsUI::Show(const Item* item) {
    object().setActive(false);
    for (const Ref<TweenPlayer>& tween : listAnimtion())
        if (TweenPlayer* player = tween.get()) player->play();
    // Without an item the one from the previous call is kept.
    if (item) m_item = *item;
    Refresh();
}

void GameRunPropTipsUI::Hide() {
    for (const Ref<TweenPlayer>& tween : listAnimtion())
        if (TweenPlayer* player = tween.get()) player->rewind();
    object().setActive(false);
}

void GameRunPropTipsUI::RefreshName() {
    Text* name = m_textName.get();
    if (!name) return;
    name->setText(text::format(m_stringTipsFormat, m_item ? m_item->name : std::string()));
}

void GameRunPropTipsUI::RefreshTime(float Time) {
    if (Time <= 0) {
        Hide();
        return;
    }
    // Fractions are cut off, not rounded: 2.9 shows 2, and 0.4 shows 0 while the tip is still
    // visible.
    if (Text* seconds = m_textTime.get()) seconds->setText(std::to_string(int(std::trunc(Time))));
    if (!object().activeSelf()) object().setActive(true);
}
