/*
 * Steps a clock through a curve and hands the value to the listeners on each update while playing.
 * `Play` resets the clock and the pass count; `onUpdate` reports, closes a pass when the clock
 * reaches `Duration`, and then restarts, asks the completion listeners, or stops.
 */
#include "ui/framework/effects/curve_tween.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/type.h"

void CurveTween::describe(Type<CurveTween>& type) {
    type.name("Tween");
    type.field("Duration", &CurveTween::Duration);
    type.field("m_fMinValue", &CurveTween::m_fMinValue);
    type.field("m_fMaxValue", &CurveTween::m_fMaxValue);
    type.field("RepeatTimes", &CurveTween::RepeatTimes);
    type.field("Revert", &CurveTween::Revert);
    type.method("Play", &CurveTween::Play);
}
RIPPLE_TYPE(CurveTween);

void CurveTween::Play() {
    m_fLastTime = 0;
    m_bPlaying = true;
    m_iHadRepeatTimes = 0;
}

void CurveTween::SetCurve(const Curve& curve, float duration) {
    if (duration > 0) Duration = duration;
    const std::vector<CurveKey>& keys = curve.keys();
    // An empty curve keeps the present one, but a positive `duration` has already been taken over.
    if (keys.empty()) return;
    auto [tmin, tmax] = std::minmax_element(
        keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    auto [vmin, vmax] = std::minmax_element(
        keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.value < b.value; });
    float t0 = tmin->time, v0 = vmin->value;
    float T = tmax->time - t0, V = vmax->value - v0;
    // A single key or a flat curve has no span; 1 avoids dividing by zero and leaves its values at
    // 0.
    if (T == 0) T = 1;
    if (V == 0) V = 1;
    float tangentScale = (V / T) / Duration;
    std::vector<CurveKey> built;
    // With a `Duration` of 1 and keys spanning times 2 to 4 and values 10 to 30, a key at (3, 20)
    // lands at (0.5, 0.5).
    for (const CurveKey& k : keys)
        built.push_back({(k.time - t0) * Duration / T, (k.value - v0) / V, k.inTangent * tangentScale,
                         k.outTangent * tangentScale});
    auto normalised = std::make_unique<Curve>(std::move(built));
    normalised->before = curve.before;
    normalised->after = curve.after;
    m_pCurve = std::move(normalised);
}

CurveTween& CurveTween::AutoManagerTween(SceneObject& go, float duration, const Curve& curve) {
    CurveTween& t = go.addComponent<CurveTween>();
    t.Duration = duration;
    t.m_bAutoManager = true;
    t.m_pCurve = std::make_unique<Curve>(curve);
    return t;
}

void CurveTween::report(float value) {
    // Iterates over a copy, so a listener may add or remove listeners during the call.
    std::vector<TweenUpdateEventHandler> listeners = OnUpdate;
    for (const TweenUpdateEventHandler& l : listeners)
        if (l) l(value);
}

void CurveTween::onUpdate() {
    // Built on the first update, even before `Play`, from the duration and bounds of that moment.
    // Changing those later does not rebuild it.
    if (!m_pCurve) m_pCurve = std::make_unique<Curve>(Curve::linear(0, m_fMinValue, Duration, m_fMaxValue));
    if (!m_bPlaying) return;
    // With a `Duration` of 1 and frames of 0.4 s the reports are for 0, 0.4 and 0.8; the next
    // update finds 1.2 and reports the exact end value instead.
    if (m_fLastTime < Duration) {
        report(m_pCurve->evaluate(Revert ? Duration - m_fLastTime : m_fLastTime));
    } else {
        m_bPlaying = false;
        report(Revert ? m_fMinValue : m_fMaxValue);
        ++m_iHadRepeatTimes;
        if (RepeatTimes == 0) {
            Play();
            return;
        }
        // For `RepeatTimes` 3, the first two passes restart here and the third goes on to the
        // completion listeners.
        if (m_iHadRepeatTimes < RepeatTimes) {
            m_fLastTime = 0;
            m_bPlaying = true;
        } else {
            // Every listener is asked; any true plays it again.
            bool again = false;
            std::vector<TweenCompleteEventHandler> listeners = OnComplete;
            for (const TweenCompleteEventHandler& l : listeners)
                if (l && l()) again = true;
            if (again) {
                Play();
            } else if (m_bAutoManager) {
                destroy(*this);
                return;
            }
        }
    }
    m_fLastTime += Time::delta();
}
