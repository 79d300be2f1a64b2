// One toast label.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class GameTipLabel : public Component {
public:
    static void describe(Type<GameTipLabel>& type);

    // May be empty until the first Init, which looks it up and keeps it.
    Ref<Text> tipText;

    void Init(const std::string& str);
};
