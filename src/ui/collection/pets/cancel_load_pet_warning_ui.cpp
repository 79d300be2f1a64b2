/*
 * Asks for a confirmation in a pooled popup: `Show` opens the panel before it reads `instace` and
 * hands over the callback, and both buttons end in `answer`, with true for confirm and false for
 * close.
 */
#include "ui/collection/pets/cancel_load_pet_warning_ui.h"

#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"

void CancelLoadPetWarningUI::describe(Type<CancelLoadPetWarningUI>& type) {
    type.method("OnConfirm", &CancelLoadPetWarningUI::OnConfirm);
    type.method("OnClose", &CancelLoadPetWarningUI::OnClose);
}
RIPPLE_TYPE(CancelLoadPetWarningUI);

void CancelLoadPetWarningUI::Show(CallBack_Void_B callback) {
    pooled_panels::show(std::string(Name), 0);
    if (CancelLoadPetWarningUI* popup = instace.get()) popup->ShowPage(std::move(callback));
}

void CancelLoadPetWarningUI::answer(bool confirmed) {
    // Hidden before the callback runs, so a callback that opens this popup again does not have it
    // closed by this call.
    pooled_panels::hide(std::string(Name), false);
    if (onCloseCallback) onCloseCallback(confirmed);
}

void CancelLoadPetWarningUI::OnConfirm() { answer(true); }
void CancelLoadPetWarningUI::OnClose() { answer(false); }
