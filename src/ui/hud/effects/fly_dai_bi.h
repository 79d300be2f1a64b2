// Ends a flying token: hides its sprite, lets its flash finish, destroys it.
// The token's object has the children "daibi_sprite" and "flashlight".
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class FlyDaiBi : public Component {
public:
    static void describe(Type<FlyDaiBi>& type);
    /// Called by the token's animation.
    void FlyAniEnd();

private:
    Routine end();
};
