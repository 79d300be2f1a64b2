// A runner's per-run record on an object of its own, and a plain record of a
// player's standing (score, gold, id and the levels it has played).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "run/core/runner/player_date.h"

template <class T>
class Type;

class PlayerDates : public Component {
public:
    static void describe(Type<PlayerDates>& type);
    PlayerDate playerDate;
};

struct PlayerGameDates {
    static void describe(Type<PlayerGameDates>& type);
    int Integration = 0;  ///< points
    int Glod = 0;         ///< coins
    int PlayerID = 0;
    std::vector<int> Levels;
};
