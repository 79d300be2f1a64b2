/*
 * Runs the code popup: `Show` opens the pooled panel and empties its field, and the two registered
 * button methods lead to `OnClose`, unless the field is empty on `OnClickGet`.
 */
#include "ui/shop/host/ui_input_code.h"

#include "engine/canvas/widgets/input_field.h"
#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/tips/game_tip_manager.h"

void UIInputCode::describe(Type<UIInputCode>& type) {
    type.field("m_fieldInputCode", &UIInputCode::m_fieldInputCode);
    type.method("OnClickGet", &UIInputCode::OnClickGet);
    type.method("OnClose", &UIInputCode::OnClose);
}
RIPPLE_TYPE(UIInputCode);

void UIInputCode::onCreated() { instance = this; }

void UIInputCode::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void UIInputCode::Show() {
    pooled_panels::show(std::string(c_name), 0);
    // Looked up after the panel is shown, because `instance` is set only when the component is
    // created.
    if (UIInputCode* popup = instance.get()) popup->init();
}

void UIInputCode::init() {
    // Removes what was typed the last time the popup was open.
    if (InputField* field = m_fieldInputCode.get()) field->setText("");
}

void UIInputCode::OnClickGet() {
    const InputField* field = m_fieldInputCode.get();
    // A missing field counts as an empty one.
    if (!field || field->text.empty()) {
        if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip("请输入兑换码!");
        return;
    }
    OnClose();
}

void UIInputCode::OnClose() { pooled_panels::hide(std::string(c_name), false); }
