/*
 * Opens the nickname field empty on each Show, answers an empty confirmation with a tip, and marks
 * the ranking's first visit as over when it closes.
 */
#include "ui/result/options/ui_change_name.h"

#include "engine/canvas/widgets/input_field.h"
#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/shop/rank/ui_rank.h"

void UIChangeName::describe(Type<UIChangeName>& type) {
    type.field("m_input", &UIChangeName::m_input).required();
    type.method("OnClickGet", &UIChangeName::OnClickGet);
    type.method("OnClose", &UIChangeName::OnClose);
}
RIPPLE_TYPE(UIChangeName);

void UIChangeName::onCreated() { instance = this; }

void UIChangeName::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void UIChangeName::Show() {
    pooled_panels::showAbove(c_name);
    if (UIChangeName* panel = instance.get()) panel->init();
}

void UIChangeName::init() { m_input->setText(""); }

void UIChangeName::OnClickGet() {
    // Only an empty field gets a response, the tip that the nickname must not be empty.
    if (!m_input->text.empty()) return;
    if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip("昵称不能为空!");
}

void UIChangeName::OnClose() {
    // The first-visit flag is cleared on closing, whether or not a name was typed.
    UIRank::setIsFirstTime(false);
    pooled_panels::hide(c_name, false);
}
