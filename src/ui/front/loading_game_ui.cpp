/*
 * Loads the menu scene behind a slowly rising bar, then opens the next screen and destroys its own
 * object. `onStart` launches `load`, which sets `started_` once `async` holds a real load; from
 * then on `onUpdate` reads its progress.
 */
#include "ui/front/loading_game_ui.h"

#include <algorithm>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/select_model_ui.h"

void LoadingGameUI::describe(Type<LoadingGameUI>& type) {
    type.field("progressImg", &LoadingGameUI::progressImg);
    type.field("delay", &LoadingGameUI::delay);
}
RIPPLE_TYPE(LoadingGameUI);

void LoadingGameUI::SetProgress(float p) {
    if (UiImage* bar = progressImg.get()) bar->fillAmount = p;
}

void LoadingGameUI::onStart() {
    SetProgress(0);
    progressNum = 0;
    start(load(), "load");
}

Routine LoadingGameUI::load() {
    co_await seconds(delay);
    // Someone went to another scene meanwhile (the scripted player does): the
    // start-up has nothing left to open.
    if (Scenes::current() != 0 || Scenes::loading().index() >= 0) {
        destroy(object());
        co_return;
    }
    async = Scenes::load(KqUIInterface::kMenuScene);
    started_ = true;
    co_await async;
}

void LoadingGameUI::onUpdate() {
    // The second test keeps the finishing step below from running twice.
    if (!started_ || progressNum >= 1) return;
    progressNum += kStepPerFrame;
    // The bar never runs ahead of the load. Even an instant load takes about 200 frames to fill
    // it, at 0.005 each.
    progressNum = std::min(progressNum, async.progress());
    SetProgress(progressNum);
    if (progressNum >= 1) {
        OnGameLoaded();
        destroy(object());
    }
}

void LoadingGameUI::OnGameLoaded() {
    SelectModelUI::Show(true);
    ImageUtil::GetSprite("");
    if (MusicManager* music = MusicManager::instance.get()) music->PlaySlogen();
}
