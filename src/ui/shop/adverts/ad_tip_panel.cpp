/*
 * Asks a yes or no question on a single shared panel and passes the answer to the opener's
 * callback. Show opens the panel and stores the callback; OK, cancel and back all go through
 * answer, which hides the panel, empties the stored callback and then runs it.
 */
#include "ui/shop/adverts/ad_tip_panel.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "foundation/logs/log.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"

void ADTipPanel::describe(Type<ADTipPanel>& type) {
    type.field("m_tipText", &ADTipPanel::m_tipText);
    type.method("OnClickOK", &ADTipPanel::OnClickOK);
    type.method("OnClickCancel", &ADTipPanel::OnClickCancel);
    type.method("OnClose", &ADTipPanel::OnClickCancel);  // back answers no
}
RIPPLE_TYPE(ADTipPanel);

void ADTipPanel::onCreated() { Instance = this; }

void ADTipPanel::onDestroyed() {
    if (Instance.get() == this) Instance = nullptr;
}

void ADTipPanel::onEnabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelOpen);
}

void ADTipPanel::onDisabled() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiPanelclose);
}

void ADTipPanel::Show(const std::string& tip, std::function<void(bool)> clickCall) {
    // Opened before Instance is read, since a panel registers itself in onCreated. If there is
    // still none, clickCall is dropped without being run.
    if (UIManager* ui = UIManager::instance.get()) ui->ShowPanel(std::string(PanelName), kDepth);
    ADTipPanel* panel = Instance.get();
    if (!panel) {
        Log::w("ADTipPanel: no panel to ask with");
        return;
    }
    if (Text* text = panel->m_tipText.get()) text->setText(tip);
    // Holds one question at a time: a second Show before an answer replaces the first callback,
    // which then never runs.
    panel->clickCall_ = std::move(clickCall);
}

// Hides before running the callback, so a callback that calls Show again doesn't have its new
// question closed by this one.
void ADTipPanel::answer(bool ok) {
    if (UIManager* ui = UIManager::instance.get()) {
        ui->HidePanel(std::string(PanelName), false);
    } else {
        object().setActive(false);
    }
    // Taken first: the callback may ask again.
    std::function<void(bool)> call = std::move(clickCall_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; a second
    // click then finds nothing to call.
    clickCall_ = nullptr;
    if (call) call(ok);
}

void ADTipPanel::OnClickOK() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    answer(true);
}

void ADTipPanel::OnClickCancel() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBackButtonClick();
    answer(false);
}
