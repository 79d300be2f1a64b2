// The nickname field the ranking opens on its first visit ("UIChangeName").
// The name is not stored or sent anywhere.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class InputField;

class UIChangeName : public Component {
public:
    static void describe(Type<UIChangeName>& type);
    static constexpr const char* c_name = "UIChangeName";
    static inline Ref<UIChangeName> instance;

    Ref<InputField> m_input;

    static void Show();
    void init();
    void OnClickGet();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
};
