// Marker on a pickup group whose pickups are pulled in once the player comes near.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class AbsorbCoins : public Component {
public:
    static void describe(Type<AbsorbCoins>& type);
    int activeDis = 0;  ///< units ahead of the player within which the pull starts
};
