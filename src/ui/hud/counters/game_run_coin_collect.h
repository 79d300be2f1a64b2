// The run's coin counter: eases toward the coins collected, at least one coin
// a frame while there is a gap, so it always settles on the exact count.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class GameRunCoinCollect : public Component {
public:
    static void describe(Type<GameRunCoinCollect>& type);

    Ref<Text> _coinNumText;
    int curCoin = 0;    ///< Shown.
    int maxCoin = 0;    ///< Collected.
    float easing = 10;  ///< Share of the gap closed a second.

    /// Moves the shown count one frame toward `coins`.
    void Refresh(int coins);
    /// Shows `coins` at once.
    void Reset(int coins);
};
