/*
 * Sends the resurrect page to GameRelivePanel and hides the push panel through the UI manager.
 */
#include "ui/shop/push_ui.h"

#include "engine/core/pending.h"
#include "engine/data/type.h"
#include "foundation/sorvik_log.h"
#include "ui/framework/ui_manager.h"
#include "ui/front/game_helper.h"
#include "ui/result/game_relive_panel.h"

void PushUI::describe(Type<PushUI>&) {}
RIPPLE_TYPE(PushUI);

void PushUI::Show(PushPageType pageType, PushType, int, bool, int) {
    if (pageType == PushPageType::Resurrect) {
        GameRelivePanel::Show();
        return;
    }
    // A normal page is prepared and closed again at once: nothing shows.
    pending("PushUI::init");
}

// The argument is ignored, HidePanelPoor gets false either way; without a UI manager only the log
// line is written.
void PushUI::Hide(bool) {
    SorvikLog::Log("Hide PushUI");
    if (UIManager* panels = UIManager::instance.get()) GameHelper::HidePanelPoor(*panels, c_name, false);
}
