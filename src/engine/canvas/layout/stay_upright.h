// Keeps its object upright on the screen however its parents turn: a label on
// a spinning wheel goes round with the wheel and always reads the right way up.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class StayUpright : public Component {
public:
    static void describe(Type<StayUpright>& type);

protected:
    void onEnabled() override;
    void onLateUpdate() override;
};
