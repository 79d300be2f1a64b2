// Turns a weapon model shown in the screens about its local vertical axis at
// 100 degrees a second.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class EquipmentRotation : public Component {
public:
    static void describe(Type<EquipmentRotation>& type);
    static constexpr float kDegreesPerSecond = 100;

protected:
    void onUpdate() override;
};
