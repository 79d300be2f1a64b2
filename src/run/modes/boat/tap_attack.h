// Creatures of the boat run that react to the player's finger. `TapAttack`
// hides in the water until the boat comes within `gap`, jumps out and waits;
// a tap knocks it away in an arc for two seconds and scores 50 points, once per
// appearance (leaving the screen and coming back is a new appearance).
// `TapAttackLocal` waits in place from the start and is knocked away without
// score; during the gesture tutorial its tap is the click awaited. Both update
// only while on screen.
#pragma once

#include <string>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Animation;
class Camera;

/// What the tap targets share: the camera their taps are cast from, the clips, and the
/// knock-away arc of their model.
class TapTarget : public Component {
public:
    static void describe(Type<TapTarget>& type);
    static constexpr float kFlySeconds = 2;

    Ref<Camera> Cam;
    Ref<Animation> ani;
    Ref<SceneObject> child;  ///< the model that flies away
    float flyTime = 0;       ///< s since the knock-away
    float upSpeed = 0.4f;
    float gravity = 1;  ///< downward growth of the direction per second
    float flySpeed = 40;
    bool fly = false;

protected:
    void onBecameVisible() override { setEnabled(true); }
    void onBecameInvisible() override { setEnabled(false); }
    /// One frame of the arc: the model moves, in its own space, away from this object's facing.
    void flyStep(float dt);
};

class TapAttack : public TapTarget {
public:
    static void describe(Type<TapAttack>& type);
    static constexpr int kScore = 50;
    static constexpr float kRayLength = 100;

    bool isJump = false;
    Ref<SceneObject> boat;
    float gap = 30;
    std::string JumpFromWater = "JumpFromWater";
    bool showCross = false;
    float dis = 0;        ///< last squared distance to the boat
    bool scored = false;  ///< this appearance has paid its points

protected:
    void onStart() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;

private:
    Routine jump();
    void knockAway();
};

class TapAttackLocal : public TapTarget {
public:
    static void describe(Type<TapAttackLocal>& type);
    static constexpr float kRayLength = 1000;

protected:
    void onStart() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
};
