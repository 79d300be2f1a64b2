// The flying number of a hit on an enemy.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;
template <class T>
class Type;

class GameRunEnemyText : public Component {
public:
    static void describe(Type<GameRunEnemyText>& type);
    Ref<Text> m_text;

    /// Shows `number` and plays its rise again.
    void init(const std::string& number);
};
