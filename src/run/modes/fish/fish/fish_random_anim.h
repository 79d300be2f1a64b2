// Starts a fish's own clip at a random point and pace, so that a shoal does
// not swim in step.
#pragma once

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class FishRandomAnim : public Component {
public:
    static void describe(Type<FishRandomAnim>& type);
    static constexpr float kSpeedMin = 0.7f, kSpeedMax = 1;

protected:
    void onEnabled() override;
};
