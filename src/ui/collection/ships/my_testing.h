// A developer hook: opens the ship upgrade popup for the ship the player sails.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class MyTesting : public Component {
public:
    static void describe(Type<MyTesting>& type);

    int level = 0;  ///< not read

    void test();
};
