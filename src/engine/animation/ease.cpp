/*
 * Computes an eased value by splitting the curve's number into a family and a form, then bending
 * that family's "in" curve into the form wanted. This rests on the enumerators after Linear coming
 * in triples of in, out and in-out, so the enum, the name list and the switch must keep one order.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/data/type.h"
#include "engine/math/math.h"

void describe(Enum<Ease>& e) {
    e.sequence(
        {"Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
         "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
         "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
         "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
         "InBounce",  "OutBounce",  "InOutBounce"},
        Ease::Linear);
}

namespace {

constexpr float kPi = math::kPi;
constexpr float kBack = 1.70158f;  ///< Overshoot of the back curves: about 10 %.

float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // `n` is `d` squared, so this arc reaches 1 at t = 1/d. The next is centred on 1.5/d and rises
    // 0.25 above its low point of 0.75, meeting 1 at both ends.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

/// In, out and in-out forms of one "in" curve.
template <class F>
float shaped(int form, float t, F in) {
    if (form == 0) return in(t);
    if (form == 1) return 1 - in(1 - t);
    // With squares at t = 0.75, in(0.5) is 0.25, giving 1 - 0.125 = 0.875. The halves meet at 0.5
    // because in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (curve == Ease::Linear) return t;
    // OutQuad is 5: (5 - 1) / 3 = 1 picks the squares, (5 - 1) % 3 = 1 the out form.
    int family = (int(curve) - 1) / 3, form = (int(curve) - 1) % 3;
    switch (family) {
        case 0:
            return shaped(form, t, [](float x) { return 1 - std::cos(x * kPi / 2); });
        case 1:
            return shaped(form, t, [](float x) { return x * x; });
        case 2:
            return shaped(form, t, [](float x) { return x * x * x; });
        case 3:
            return shaped(form, t, [](float x) { return x * x * x * x; });
        case 4:
            return shaped(form, t, [](float x) { return x * x * x * x * x; });
        case 5:
            // 2^-10 is about 0.001, so without the test the curve would not start at 0.
            return shaped(form, t, [](float x) { return x <= 0 ? 0 : std::pow(2.0f, 10 * x - 10); });
        case 6:
            return shaped(form, t, [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); });
        case 7:
            return shaped(form, t, [](float x) {
                if (x <= 0 || x >= 1) return x;
                return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * kPi / 3));
            });
        case 8:
            return shaped(form, t, [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; });
        default:
            return shaped(form, t, [](float x) { return 1 - outBounce(1 - x); });
    }
}
