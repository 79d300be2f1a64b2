/*
 * Asks a two-button question on a shared panel: `Show` opens it by name and hands the texts and
 * the callback to `init`, and both buttons end in `answer`. The panel keeps one callback, so a new
 * `Show` replaces the previous one unanswered.
 */
#include "ui/framework/dialogs/simple_tips_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/widgets/button.h"
#include "engine/data/type.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"

void SimpleTipsPanel::describe(Type<SimpleTipsPanel>& type) {
    type.field("m_labelInfo", &SimpleTipsPanel::m_labelInfo).required();
    type.field("m_labelOK", &SimpleTipsPanel::m_labelOK).required();
    type.field("m_labelCancel", &SimpleTipsPanel::m_labelCancel).required();
    type.field("m_buttonOK", &SimpleTipsPanel::m_buttonOK);
    type.field("m_buttonCancel", &SimpleTipsPanel::m_buttonCancel);
    type.method("OnClickOK", &SimpleTipsPanel::OnClickOK);
    type.method("OnClickClose", &SimpleTipsPanel::OnClickClose);
    type.method("OnClose", &SimpleTipsPanel::OnClose);
}
RIPPLE_TYPE(SimpleTipsPanel);

void SimpleTipsPanel::onCreated() { instance = this; }

void SimpleTipsPanel::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void SimpleTipsPanel::Show(const std::string& info, const std::string& ok, const std::string& cancel,
                           std::function<void(bool)> callBack, int depth) {
    // The top depth is read before this panel opens. With the top panel at 300, a `depth` of 50
    // opens at 350.
    int at = depth == -1 ? 0 : depth + pooled_panels::topDepth();
    pooled_panels::show(c_name, at);
    if (SimpleTipsPanel* panel = instance.get()) panel->init(info, ok, cancel, std::move(callBack));
}

void SimpleTipsPanel::init(const std::string& info, const std::string& ok, const std::string& cancel,
                           std::function<void(bool)> callBack) {
    m_callBack = std::move(callBack);
    if (Text* label = m_labelInfo.get()) {
        // The label's whole object is switched, so it has to be turned on again here when a
        // question with text follows one without.
        label->object().setActive(!info.empty());
        if (!info.empty()) label->setText(info);
    }
    RefreshButton(ok, cancel);
}

void SimpleTipsPanel::RefreshButton(const std::string& ok, const std::string& cancel) {
    if (Text* label = m_labelOK.get()) label->setText(ok);
    if (Text* label = m_labelCancel.get()) label->setText(cancel);
}

void SimpleTipsPanel::Hide() { pooled_panels::hide(c_name, false); }

void SimpleTipsPanel::answer(bool ok) {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    // A copy, because the callback may call `Show`, which assigns `m_callBack` while the old
    // function would still be running. The copy keeps that function and its captures alive until
    // it returns.
    std::function<void(bool)> call = m_callBack;
    Hide();
    if (call) call(ok);
}
