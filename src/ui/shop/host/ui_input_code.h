// The gift-code popup: the player types a code; an empty one is refused, any
// other closes the popup. No code is checked or sent anywhere.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

template <class T>
class Type;
class InputField;

class UIInputCode : public Component {
public:
    static void describe(Type<UIInputCode>& type);
    static constexpr std::string_view c_name = "UIInputCode";
    static inline Ref<UIInputCode> instance;

    Ref<InputField> m_fieldInputCode;  ///< may be empty

    static void Show();
    void init();
    void OnClickGet();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
};
