// The arena run's page of the game-over panel: coins, score, distance, time.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class TweenPop;

class GameOverRunUI : public Component {
public:
    static void describe(Type<GameOverRunUI>& type);

    Ref<Text> m_textCoin, m_textScore, m_textDistance, m_textTime;
    Ref<TweenPop> m_tweenPop;  ///< May be empty.

    void Show();
    void init() {}
    void Refresh();
    void Hide() { object().setActive(false); }
};
