#include "ui/fish/ui_fish_game_introdution.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"

void UIFishGameIntrodution::describe(Type<UIFishGameIntrodution>& type) {
    type.method("OnClose", &UIFishGameIntrodution::OnClose);
}
RIPPLE_TYPE(UIFishGameIntrodution);

void UIFishGameIntrodution::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void UIFishGameIntrodution::Show(CallBack_Void callback) {
    pooled_panels::show(c_name, 0);
    if (UIFishGameIntrodution* screen = instance.get())
        screen->init(std::move(callback));
    else if (callback)
        callback();  // without its panel nothing holds the run paused
}

void UIFishGameIntrodution::OnClose() {
    pooled_panels::hide(c_name, false);
    // Copied: the callback may open this screen again.
    CallBack_Void callback = m_callback;
    if (callback) callback();
}
