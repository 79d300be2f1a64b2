// A slide coin: thrown up around a surfing runner, it rises, falls, and is
// collected by a finger stroked across it on the way down. Pooled: it comes
// from and goes back to the run's object pool (collectible template 2).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class SlideGold : public Component {
public:
    static void describe(Type<SlideGold>& type);

    Ref<SceneObject> rotateTarget;     ///< the spinning coin model; may be empty
    float gravy = 13;                  ///< fall acceleration and fall speed limit, units per second (squared)
    float accMinY = 13, accMaxY = 16;  ///< bounds of the launch speed, units per second
    float curSpeedY = 0;               ///< vertical speed, up positive
    bool actived = false;              ///< live: moving and collectable
    float collectTime = 3;             ///< seconds before an uncollected coin goes back to the pool
    float overTime = 0;                ///< age, seconds

    /// Collected by a stroke: a coin, its sound and sparkle, and a hop back to the pool.
    void OnSlided();

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;

private:
    /// Whether a finger is stroking the screen; `screen` is where (window pixels).
    static bool strokeAt(glm::vec2& screen);
    bool strokedOver() const;
};

/// Marks the slide coin's template among the surf's pickups.
class SeaSurfGold : public Component {
public:
    static void describe(Type<SeaSurfGold>&) {}
};
