// The ship button of the menu: it stands where the player's level progress
// puts it, shows the free-coin timer, and gives 100 coins once per ready
// phase of that timer.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

/// Where the ship button stands for a range of level progress.
struct ShipPoint {
    static void describe(Type<ShipPoint>& type);
    glm::vec3 m_fromPosition{0};  ///< not read
    glm::vec3 m_toPosition{0};
    int m_minLevel = 0;
    int m_maxLevel = 0;
};

class ButtonShipUI : public Component {
public:
    static void describe(Type<ButtonShipUI>& type);
    static constexpr std::string_view kTakenKey = "button_ship_coins_number";
    static constexpr int kFreeCoins = 100;
    static inline Ref<ButtonShipUI> instance;

    std::vector<ShipPoint> m_listShip;
    Ref<Text> m_labelTime;

    void onClickButton();

private:
    void onCreated() override { instance = this; }
    void onEnabled() override;
    void onDisabled() override;
    void place();
    Routine timer();
    bool showTime();
};
