// The about panel: who made the game. Opened and closed by its panel name.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class AboutUI : public Component {
public:
    static void describe(Type<AboutUI>& type);
    static constexpr const char* PanelName = "AboutUI";

    static void Show();
    void OnClose();
};
