// The help panel: how to play. Opened and closed by its panel name.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class UIHelp : public Component {
public:
    static void describe(Type<UIHelp>& type);
    static constexpr const char* PanelName = "UIHelp";

    static void Show();
    void OnClose();
};
