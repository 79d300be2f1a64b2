/*
 * Fills and shows a pop-up that presents one advert's title, description and target title. Show is
 * static and works on the panel registered in Instance, which onCreated sets and onDestroyed
 * clears; both buttons end in hide.
 */
#include "ui/shop/ad_my_game_panel.h"

#include "engine/canvas/text.h"
#include "engine/canvas/ui_image.h"
#include "engine/core/pending.h"
#include "engine/data/type.h"
#include "foundation/log.h"
#include "ui/framework/ui_manager.h"

// Registers the members under text names, so a member renamed in C++ keeps its registered name as
// long as the string stays.
void ADMyGamePanel::describe(Type<ADMyGamePanel>& type) {
    type.field("m_title", &ADMyGamePanel::m_title);
    type.field("m_content", &ADMyGamePanel::m_content);
    type.field("m_targetTitle", &ADMyGamePanel::m_targetTitle);
    type.field("m_image", &ADMyGamePanel::m_image);
    type.method("OnClickAD", &ADMyGamePanel::OnClickAD);
    type.method("OnClickCancel", &ADMyGamePanel::OnClickCancel);
}
RIPPLE_TYPE(ADMyGamePanel);

void ADMyGamePanel::onCreated() { Instance = this; }

void ADMyGamePanel::onDestroyed() {
    // Clears the pointer only if it still names this panel; a newer panel that has taken the place
    // stays registered.
    if (Instance.get() == this) Instance = nullptr;
}

void ADMyGamePanel::Show(const NativeData& nativeData, const std::string& advId) {
    // The panel is asked for before Instance is read, so that a panel created by this call has had
    // its chance to register.
    if (UIManager* ui = UIManager::instance.get()) ui->ShowPanel(std::string(PanelName), kDepth);
    ADMyGamePanel* panel = Instance.get();
    if (!panel) {
        Log::w("ADMyGamePanel: no panel for advert " + advId);
        return;
    }
    panel->_advID = advId;
    if (Text* t = panel->m_title.get()) t->setText(nativeData.title);
    if (Text* t = panel->m_content.get()) t->setText(nativeData.desc);
    if (Text* t = panel->m_targetTitle.get()) t->setText(nativeData.targetTitle);
    if (UiImage* image = panel->m_image.get()) image->object().setActive(false);
    // The picture comes through the web image cache, which shows it when it arrives.
    if (!nativeData.url.empty()) pending("FileLoader::loadAsyncImage");
}

void ADMyGamePanel::hide() {
    if (UIManager* ui = UIManager::instance.get()) {
        ui->HidePanel(std::string(PanelName), false);
    } else {
        // Without a UI manager the panel switches off its own object, so the buttons still close
        // it.
        object().setActive(false);
    }
}

void ADMyGamePanel::OnClickAD() { hide(); }

void ADMyGamePanel::OnClickCancel() { hide(); }
