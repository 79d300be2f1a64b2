// The handlers of the exit question ("ExitGamePanel"): quit, or close it.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class ExitUI : public Component {
public:
    static void describe(Type<ExitUI>& type);
    static constexpr const char* c_name = "ExitGamePanel";

    void OnSure();
    void OnCancel();
    void OnClose() { OnCancel(); }
};
