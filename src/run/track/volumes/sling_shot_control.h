// A sling shot on the road. Its animation seats the player in the sling; a
// drag (or the wait running out) draws it back, a second one fires it, and
// the end of the shot's animation lets the player go, wherever the shot
// has flung it.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Animator;
class SceneObject;
template <class T>
class Type;

class SlingShotControl : public Component {
public:
    static void describe(Type<SlingShotControl>& type);

    /// The player sits at this local position on the sling's bone.
    static constexpr glm::vec3 kSeat{-1.8187f, -0.51287f, -67.615f};
    /// A drag this share of the screen's height fires the next step.
    static constexpr float kDragShare = 0.2f;

    float waitTime = 3;  ///< seconds until a step fires by itself
    Ref<SceneObject> playerBones;
    Ref<SceneObject> playerTrans;
    Ref<Animator> ani;
    bool isPlayerInSlingShot = false, isInSlingShotReady = false;
    bool isEnable = true;
    glm::vec3 orignalPos{0}, orignalQua{0};  ///< recorded when seated; not restored
    float curTime = 0;
    glm::vec2 tPos{0};
    bool canShot = false;

    /// Bound to the animation where the player is taken in.
    void letPlayerInto();
    /// The first step draws the sling back, the second fires it.
    void shot();
    void slideBehind();
    /// Bound to the end of the shot's animation.
    void onShotAniOver();

protected:
    void onStart() override;
    void onEnabled() override;
    void onUpdate() override;
};
