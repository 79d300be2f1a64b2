// A tween described by fields, for templates: it plays each time the
// component is enabled and stops when it is disabled.
//
//     <TweenPlayer kind="Scale" to="1.2 1.2 1" duration="0.3" ease="OutBack" loops="-1" loopType="Yoyo"/>
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/data/method_binding.h"
#include "engine/scene/component.h"

template <class T>
class Type;

enum class TweenKind : uint8_t {
    Move,
    MoveLocal,
    Jump,  ///< Local, `jumps` arcs of `jumpHeight`.
    Scale,
    Rotate,
    RotateLocal,
    Fade,   ///< To `alpha`.
    Color,  ///< To `color`.
    ShakePosition,
    ShakeRotation,
    ShakeScale,
};
void describe(Enum<TweenKind>& e);

class TweenPlayer : public Component {
public:
    static void describe(Type<TweenPlayer>& type);

    TweenKind kind = TweenKind::MoveLocal;
    /// What moves; empty is this object.
    Ref<SceneObject> target;
    /// The end of moves, scales and rotations (Euler degrees).
    glm::vec3 to{0};
    float alpha = 1;
    glm::vec4 color{1};
    float duration = 1;  ///< Seconds.
    float delay = 0;     ///< Seconds.
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< -1 for ever.
    LoopType loopType = LoopType::Restart;
    bool from = false;
    bool relative = false;
    bool unscaledTime = false;
    /// Plays whenever it is enabled; off, it plays only when asked.
    bool playOnEnable = true;
    // Shakes and jumps.
    glm::vec3 strength{1};
    int vibrato = 10;
    float randomness = 90;
    float jumpHeight = 1;
    int jumps = 1;
    /// Tag for `tween::kill(name)` and the like; the component itself tags it too.
    std::string id;
    std::vector<MethodBinding> onStart;
    std::vector<MethodBinding> onComplete;

    /// Starts the tween again from the values the target has now; a `from` scale tween
    /// started again before it ended first puts back the scale it returns to.
    void play();
    /// From the start again, playing; a tween that is over is made anew.
    void restart();
    /// Puts the target back to where the running tween started, paused.
    void rewind() { tween_.rewind(); }
    const Tween& tween() const { return tween_; }

private:
    void onEnabled() override;
    void onDisabled() override;
    Tween make(const Ref<SceneObject>& t) const;

    Tween tween_;
    /// The scale a `from` scale tween returns to, known from its first play.
    glm::vec3 restScale_{1};
    bool restScaleKnown_ = false;
};
