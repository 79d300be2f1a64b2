/*
 * Polls the opening animation on each update and swaps the hub for the tunnel once per showing.
 * Enabling the panel arms the swap again, and EnterGameController takes over from there.
 */
#include "ui/front/enter_game_panel.h"

#include "ui/home/build_scene_model_manager.h"

#include "engine/animation/tween_player.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/enter_game_controller.h"
#include "ui/teach/teach_manager.h"

void EnterGamePanel::describe(Type<EnterGamePanel>& type) {
    type.field("bgAni", &EnterGamePanel::bgAni).required();
}
RIPPLE_TYPE(EnterGamePanel);

void EnterGamePanel::Show() {
    if (UIManager* panels = UIManager::instance.get()) GameHelper::ShowPanelPoor(*panels, c_name, 0);
}

void EnterGamePanel::onEnabled() {
    showGuanDao = false;
    if (TweenPlayer* opening = bgAni.get()) opening->object().setActive(true);
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiGuanDao);
}

float EnterGamePanel::openingTime() const {
    TweenPlayer* opening = bgAni.get();
    // With no animation the share is 1, so the swap comes on the first update.
    if (!opening) return 1;
    const Tween& played = opening->tween();
    float length = played.duration(false);
    // An inactive tween counts as played when it completed or has no length, otherwise as not
    // begun. While it runs, 0.9 of 2 seconds gives 0.45, just enough for the swap.
    if (!played.active()) return played.isComplete() || length <= 0 ? 1.0f : 0.0f;
    return length > 0 ? played.elapsed() / length : 1.0f;
}

void EnterGamePanel::onUpdate() {
    if (showGuanDao || openingTime() < kTunnelAt) return;
    // Set before the calls below, so later updates return early.
    showGuanDao = true;
    if (TeachManager* teach = TeachManager::Instance.get()) teach->SetTeachFinger(nullptr, {}, {});
    if (UIManager* panels = UIManager::instance.get())
        GameHelper::HidePanelPoor(*panels, "SelectScreenPanel_new", false);
    if (BuildSceneModelManager* rooms = BuildSceneModelManager::Instance.get()) rooms->Hide();
    if (EnterGameController* entry = EnterGameController::Instance.get()) entry->SetEnterGame();
}
