// Shows and hides the role standing on a map by its scale, for the map's
// animation events: gone at zero, full size at 25.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class MapRoleScaleController : public Component {
public:
    static void describe(Type<MapRoleScaleController>& type);
    static constexpr float kBigScale = 25;

    void StartScaleTweenSmall();
    void StartScaleTweenBig();
};
