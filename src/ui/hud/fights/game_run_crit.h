// The flying number of a critical hit, drawn in sprite digits.
#pragma once

#include <string>

#include "engine/scene/component.h"

class UINumber;
template <class T>
class Type;

class GameRunCrit : public Component {
public:
    static void describe(Type<GameRunCrit>& type);
    Ref<UINumber> m_number;

    /// Shows `number` and plays its pop again.
    void init(const std::string& number);
};
