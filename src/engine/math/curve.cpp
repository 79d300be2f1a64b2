/*
 * Keeps keys sorted by time and interpolates between them. evaluate brings the time into the key
 * range through wrapTime, finds the keys on either side by binary search and blends their values
 * and tangents. The searches rely on ascending times, which the constructor sets up and addKey
 * preserves.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/math.h"

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order; from that time on evaluate uses the
    // last of them, which makes a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::easeInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::constant(float value) { return Curve({{0, value, 0, 0}}); }

float Curve::wrapTime(float time) const {
    float start = keys_.front().time, end = keys_.back().time;
    float span = end - start;
    if (span <= 0.0f) return start;
    // A time between the end keys takes Clamp, which leaves it unchanged.
    CurveWrap mode = time < start ? before : (time > end ? after : CurveWrap::Clamp);
    switch (mode) {
        case CurveWrap::Clamp:
            return std::clamp(time, start, end);
        case CurveWrap::Loop:
            // With keys from 1 to 3, time 3.5 becomes 1 + repeat(2.5, 2) = 1.5, and time 0.5
            // becomes 2.5.
            return start + math::repeat(time - start, span);
        case CurveWrap::PingPong:
            return start + math::pingPong(time - start, span);
    }
    return time;
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    time = wrapTime(time);
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    // Either key can turn the segment into a step. This must precede the sum below, where an
    // infinite tangent would spoil the result.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite basis.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit time, so span converts them to slopes over s, which runs 0..1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int Curve::addKey(const CurveKey& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const CurveKey& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        at = keys_.insert(at, key);
    }
    return static_cast<int>(at - keys_.begin());
}

void Curve::removeKey(int index) {
    // An index out of range is ignored. Later keys move down by one, so indices kept from addKey
    // may no longer fit.
    if (index >= 0 && index < static_cast<int>(keys_.size())) keys_.erase(keys_.begin() + index);
}
