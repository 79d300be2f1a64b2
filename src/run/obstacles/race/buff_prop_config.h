// One row of the buff table ("BuffPropConfig"): how long a kind of race buff
// lasts and the sprite of its button on the run display.
#pragma once

#include <string>

template <class T>
class Type;

struct BuffPropConfig {
    static void describe(Type<BuffPropConfig>& type);
    static constexpr const char* kTable = "BuffPropConfig";

    int type = 0;                ///< the BuffPropType value
    float buffKeepDuration = 0;  ///< seconds
    float autoDestroyTime = 0;
    std::string UI_Sprite_Name;  ///< the buff button's picture; empty for none
};
