// A curve player: plays a curve over `Duration` game seconds, `RepeatTimes`
// passes (0 for ever), and reports the value each frame. Content names it
// "Tween". Its curve is linear from min to max when none is set.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

template <class T>
class Type;

/// True asks for the tween to play again.
using TweenCompleteEventHandler = std::function<bool()>;
using TweenUpdateEventHandler = std::function<void(float scale)>;

class CurveTween : public Component {
public:
    static void describe(Type<CurveTween>& type);

    std::vector<TweenCompleteEventHandler> OnComplete;
    std::vector<TweenUpdateEventHandler> OnUpdate;
    std::unique_ptr<Curve> m_pCurve;  ///< Null until set or first played.
    bool m_bPlaying = false;
    float Duration = 0;  ///< Seconds of one pass.
    float m_fLastTime = 0;
    bool m_bAutoManager = false;  ///< Destroys itself after the last pass.
    float m_fMinValue = 0;
    float m_fMaxValue = 1;
    unsigned RepeatTimes = 1;
    unsigned m_iHadRepeatTimes = 0;
    bool Revert = false;

    void Play();
    /// Normalises `curve` to run over 0..Duration with values 0..1; an empty curve changes nothing.
    void SetCurve(const Curve& curve, float duration);
    void SetDuration(float duration) { Duration = duration; }
    /// Adds a self-destroying player of `curve` (as given) to `go`; it waits for `Play`.
    static CurveTween& AutoManagerTween(SceneObject& go, float duration, const Curve& curve);

private:
    void onUpdate() override;
    void report(float value);
};
