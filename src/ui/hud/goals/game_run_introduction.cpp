/*
 * Closes an introduction popup and hands control back to whoever opened it. Each `Show` opens its
 * pooled panel first and only then reaches the popup through `instance`, which is set when the
 * popup is created.
 */
#include "ui/hud/goals/game_run_introduction.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"

void RunIntroduction::describe(Type<RunIntroduction>& type) {
    type.method("OnClose", &RunIntroduction::OnClose);
}
RIPPLE_TYPE(RunIntroduction);

void RunIntroduction::OnClose() {
    pooled_panels::hide(panel_, false);
    if (m_callback) m_callback();
}

void GameRunEndlessIntrodution::describe(Type<GameRunEndlessIntrodution>& type) {
    type.base<RunIntroduction>();
}
RIPPLE_TYPE(GameRunEndlessIntrodution);

void GameRunShootIntrodution::describe(Type<GameRunShootIntrodution>& type) { type.base<RunIntroduction>(); }
RIPPLE_TYPE(GameRunShootIntrodution);

void GameRunEndlessIntrodution::Show(CallBack_Void callback) {
    pooled_panels::show(c_name, 0);
    // The callback is stored on the popup itself, so when no popup exists after `show`, it is
    // dropped and not run.
    if (GameRunEndlessIntrodution* popup = instance.get()) popup->init(std::move(callback));
}

void GameRunShootIntrodution::Show(CallBack_Void callback) {
    pooled_panels::show(c_name, 0);
    if (GameRunShootIntrodution* popup = instance.get()) popup->init(std::move(callback));
}
