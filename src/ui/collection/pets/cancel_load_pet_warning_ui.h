// Asks the player to confirm cancelling a pet model download; the answer
// goes to the callback last given (true for confirm, false for close).
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;

class CancelLoadPetWarningUI : public Component {
public:
    static void describe(Type<CancelLoadPetWarningUI>& type);

    static constexpr std::string_view Name = "CancelLoadPetWarningPanel";
    static inline Ref<CancelLoadPetWarningUI> instace;

    CallBack_Void_B onCloseCallback;

    static void Show(CallBack_Void_B callback);
    void ShowPage(CallBack_Void_B callback) { onCloseCallback = std::move(callback); }
    void OnConfirm();
    void OnClose();

protected:
    void onCreated() override { instace = this; }

private:
    void answer(bool confirmed);
};
