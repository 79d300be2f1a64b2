// Base of the clip player and the animator: both advance in the world's
// Animators phase, on and off screen alike, on interface objects too, and
// cost nothing while disabled or inactive.
#pragma once

#include "engine/scene/component.h"

class AnimatedComponent : public Component {
public:
    /// Advance in unscaled time (menus that play while the game is paused).
    bool unscaledTime = false;

    /// Advances by `seconds` and writes the pose. The Animators phase calls it
    /// each step; game code may call it with 0 to pose at once.
    virtual void update(float seconds) = 0;

private:
    void onEnabled() override;
    void onDisabled() override;
};
