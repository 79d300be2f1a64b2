/*
 * Shows coins, score and time of the paused run, and resumes or leaves it. Show opens the pooled
 * panel and then has the live instance fill in its values, so they are read anew on each Show.
 * Leaving is confirmed through UIUniversalView, which reports to callback_menu.
 */
#include "ui/result/pause/pause_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/result/run_links.h"

void PauseUI::describe(Type<PauseUI>& type) {
    type.field("currentCoin", &PauseUI::currentCoin).required();
    type.field("currentDebris", &PauseUI::currentDebris).required();
    type.field("currentTimes", &PauseUI::currentTimes).required();
    type.field("m_labelName", &PauseUI::m_labelName);
    type.field("m_spriteBox", &PauseUI::m_spriteBox);
    type.field("m_spriteScore", &PauseUI::m_spriteScore);
    type.field("m_tweenPop", &PauseUI::m_tweenPop);
    type.method("OnClose", &PauseUI::OnClose);
    type.method("OnClickMenu", &PauseUI::OnClickMenu);
    type.method("OnMenuLoaded", &PauseUI::OnMenuLoaded);
}
RIPPLE_TYPE(PauseUI);

void PauseUI::onCreated() { instance = this; }

void PauseUI::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void PauseUI::Show() {
    pooled_panels::show(c_name, 0);
    if (PauseUI* panel = instance.get()) panel->fill();
}

void PauseUI::fill() {
    TweenPop::init(m_tweenPop.get());
    Log::d("PauseUI Show");
    m_endlessType = GameDataManager::getVali(G_DataType::Game_Mode);
    currentCoin->setText("X" + std::to_string(GameDataManager::getVali(G_DataType::Coin_Collection)));
    // The cast drops the fraction: a run score of 12.9 shows as X12.
    currentDebris->setText("X" + std::to_string(static_cast<int>(DynamicData::RunScore())));
    GameHelper::SetSpriteCustom(m_spriteBox.get(), m_spriteScore);
    currentTimes->setText(run_links::runTime());
}

void PauseUI::OnClose() { run_links::closePause(c_name); }

void PauseUI::OnClickMenu() {
    Ref<PauseUI> self(this);
    // The question says that the mission is unfinished and asks whether to give it up. The
    // callback checks its Ref, because the panel may be gone by the time the player answers.
    UIUniversalView::Show(
        "", "你还没有完成任务，确定放弃吗？", "", "确 定", "取 消",
        [self](bool ok) {
            if (self) self->callback_menu(ok);
        },
        false, false, -1);
}

void PauseUI::callback_menu(bool isOK) {
    // The dialog is hidden for either answer, so this comes before the check. After a no, the
    // pause panel is still there and the run is not left.
    UIUniversalView::Hide();
    if (!isOK) return;
    run_links::leaveRun(c_name);
}

void PauseUI::OnMenuLoaded() {
    Log::d("PauseUI OnMenuLoaded");
    run_links::showMainPanel();
}
