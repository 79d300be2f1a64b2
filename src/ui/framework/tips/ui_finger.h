// A pointing-finger hint, shown only when the interface-side root says so.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class UIFinger : public Component {
public:
    static void describe(Type<UIFinger>& type);

private:
    void onCreated() override;
};
