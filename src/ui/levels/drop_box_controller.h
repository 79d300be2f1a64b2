// The drop box of the level mode: after some levels a box may drop, and the
// controller decides what it holds (coins, a prop, a diamond or a pet gift)
// from the number of times the map was entered and whether the level was won.
// Nothing in the game asks for a drop yet, and the box itself is never shown.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "meta/game_helper_enums.h"

template <class T>
class Type;

enum class DropType : int { Coin = 0, Prop = 1, Diamond_Pay = 2, PetGift = 3 };
void describe(Enum<DropType>& e);

class DropBoxController : public Component {
public:
    static void describe(Type<DropBoxController>& type);

    Ref<SceneObject> box;  ///< the box to tap; may be empty
    float maxY = 300, minY = -100, maxX = 200, minX = -200;
    DropType curDropType = DropType::Coin;
    int coinRate = 35, propRate = 5, payRate = 30, giftRate = 30, showRate = 50;  ///< percent
    PayPos pos = PayPos::None;

    /// Decides the drop of a level entered `enterMapTimes` times; the box stays hidden.
    void TryDrop(int enterMapTimes, bool isWin);
    /// Reads "coin_prop_pay_gift_show" rates; a part that is no integer keeps its rate.
    void readRates(const std::string& rates);
    DropType CalcDropType(int enterMapTimes, bool isWin) const;
    void OpenBox();
    void Hide();
    glm::vec3 getRandomPos() const;
};
