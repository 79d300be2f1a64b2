/*
 * Turns the fields of a component into one running tween and hands the tween's start and end to
 * bound methods. Enabling the component leads to `play`, which settles the scale to begin from,
 * kills the old tween, lets `make` build the new one and then sets its options on it. The tween
 * handle is shared by all of these, so at most one tween at a time belongs to the component.
 * Disabling kills it.
 */
#include "engine/animation/tween_player.h"

#include "engine/core/fault.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

// Names stand in the order of the enum, counted from `Move`, so a kind added to one list needs the
// same place in the other: "Jump" is third and means value 2.
void describe(Enum<TweenKind>& e) {
    e.sequence({"Move", "MoveLocal", "Jump", "Scale", "Rotate", "RotateLocal", "Fade", "Color",
                "ShakePosition", "ShakeRotation", "ShakeScale"},
               TweenKind::Move);
}

void TweenPlayer::describe(Type<TweenPlayer>& type) {
    type.field("kind", &TweenPlayer::kind);
    type.field("target", &TweenPlayer::target);
    type.field("to", &TweenPlayer::to);
    type.field("alpha", &TweenPlayer::alpha);
    type.field("color", &TweenPlayer::color);
    type.field("duration", &TweenPlayer::duration);
    type.field("delay", &TweenPlayer::delay);
    type.field("ease", &TweenPlayer::ease);
    type.field("loops", &TweenPlayer::loops);
    type.field("loopType", &TweenPlayer::loopType);
    type.field("from", &TweenPlayer::from);
    type.field("relative", &TweenPlayer::relative);
    type.field("unscaledTime", &TweenPlayer::unscaledTime);
    type.field("playOnEnable", &TweenPlayer::playOnEnable);
    type.field("strength", &TweenPlayer::strength);
    type.field("vibrato", &TweenPlayer::vibrato);
    type.field("randomness", &TweenPlayer::randomness);
    type.field("jumpHeight", &TweenPlayer::jumpHeight);
    type.field("jumps", &TweenPlayer::jumps);
    type.field("id", &TweenPlayer::id);
    type.field("onStart", &TweenPlayer::onStart);
    type.field("onComplete", &TweenPlayer::onComplete);
    type.method("Play", &TweenPlayer::play);
}
RIPPLE_TYPE(TweenPlayer);

// Each kind reads only the fields it needs; a value outside the enum gives an empty tween.
Tween TweenPlayer::make(const Ref<SceneObject>& t) const {
    switch (kind) {
        case TweenKind::Move:
            return tween::move(t, to, duration);
        case TweenKind::MoveLocal:
            return tween::moveLocal(t, to, duration);
        case TweenKind::Jump:
            return tween::jumpLocal(t, to, jumpHeight, jumps, duration);
        case TweenKind::Scale:
            return tween::scale(t, to, duration);
        case TweenKind::Rotate:
            return tween::rotate(t, to, duration);
        case TweenKind::RotateLocal:
            return tween::rotateLocal(t, to, duration);
        case TweenKind::Fade:
            return tween::fade(t, alpha, duration);
        case TweenKind::Color:
            return tween::color(t, color, duration);
        case TweenKind::ShakePosition:
            return tween::shakePosition(t, duration, strength, vibrato, randomness);
        case TweenKind::ShakeRotation:
            return tween::shakeRotation(t, duration, strength, vibrato, randomness);
        case TweenKind::ShakeScale:
            return tween::shakeScale(t, duration, strength, vibrato, randomness);
    }
    return {};
}

void TweenPlayer::play() {
    Ref<SceneObject> t = target ? target : Ref<SceneObject>(object());
    if (from && kind == TweenKind::Scale) {
        // A pop played again before its last run ended (or after it was cut off) would take the
        // scale it was left at halfway for the one it returns to, and stay there.
        if (SceneObject* o = t.get()) {
            // With a rest scale of 1 and a replay at 0.4, the object goes back to 1 before the new
            // tween is made. After a complete run the scale is read afresh, so a size set between
            // plays is kept.
            if (restScaleKnown_ && !tween_.isComplete())
                o->setLocalScale(restScale_);
            else
                restScale_ = o->localScale();
            restScaleKnown_ = true;
        }
    }
    tween_.kill();
    tween_ = make(t);
    if (relative) tween_.relative();
    tween_.delay(delay).loops(loops, loopType).unscaled(unscaledTime).id(*this).link(*this);
    // Compares by enum order: shakes get no `ease`, so they must stay last in `TweenKind`.
    if (kind < TweenKind::ShakePosition) tween_.ease(ease);
    if (!id.empty()) tween_.id(id);
    if (from) tween_.from();
    // The callbacks reach the component through this reference and do nothing once it gives null.
    Ref<TweenPlayer> self(*this);
    // Bound methods fail one by one, like any callback.
    auto raise = [self](bool start) {
        if (TweenPlayer* p = self.get())
            for (const MethodBinding& b : start ? p->onStart : p->onComplete)
                Faults::guard(start ? "onStart" : "onComplete", &p->object(), p, [&] { b.invoke(); });
    };
    tween_.onStart([raise] { raise(true); }).onComplete([raise] { raise(false); });
}

// A live tween restarts as it was built; fields changed since then count only after `play`.
void TweenPlayer::restart() {
    if (tween_)
        tween_.restart();
    else
        play();
}

void TweenPlayer::onEnabled() {
    if (playOnEnable) play();
}

void TweenPlayer::onDisabled() { tween_.kill(); }
