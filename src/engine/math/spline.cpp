/*
 * Measures a Catmull-Rom curve once and then finds points on it by distance. The constructor fills
 * lengths_ with the running arc length at 16 samples per segment, and place turns a distance back
 * into a segment and a local t by searching that table and refining the result. Point and tangent
 * queries both go through place, which needs a filled table, so they first deal with splines of
 * fewer than two points.
 */
#include "engine/math/spline.h"

#include <algorithm>

#include "engine/math/catmull_rom.h"
#include "engine/math/math.h"

namespace {
constexpr int kSamples = 16;  // per segment
}

CatmullRomSpline::CatmullRomSpline(std::vector<glm::vec3> points, bool closed)
    : points_(std::move(points)), closed_(closed) {
    int segments = segmentCount();
    if (segments == 0) return;
    lengths_.reserve(segments * kSamples + 1);
    lengths_.push_back(0.0f);
    for (int s = 0; s < segments; ++s)
        for (int i = 0; i < kSamples; ++i)
            lengths_.push_back(lengths_.back() + arcLength(s, float(i) / kSamples, float(i + 1) / kSamples));
}

int CatmullRomSpline::segmentCount() const {
    int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

const glm::vec3& CatmullRomSpline::control(int index) const {
    int n = static_cast<int>(points_.size());
    // The second modulo handles negative indices: with 4 points, -1 becomes 3.
    if (closed_) return points_[((index % n) + n) % n];
    return points_[std::clamp(index, 0, n - 1)];  // open ends repeat their end point
}

glm::vec3 CatmullRomSpline::segmentPoint(int segment, float t) const {
    return math::catmull_rom::point(control(segment - 1), control(segment), control(segment + 1),
                                    control(segment + 2), t);
}

glm::vec3 CatmullRomSpline::segmentDerivative(int segment, float t) const {
    return math::catmull_rom::derivative(control(segment - 1), control(segment), control(segment + 1),
                                         control(segment + 2), t);
}

float CatmullRomSpline::arcLength(int segment, float from, float to) const {
    return math::catmull_rom::length(control(segment - 1), control(segment), control(segment + 1),
                                     control(segment + 2), from, to);
}

CatmullRomSpline::Place CatmullRomSpline::place(float distance) const {
    float total = length();
    if (closed_ && total > 0.0f)
        distance = math::repeat(distance, total);
    else
        distance = std::clamp(distance, 0.0f, total);
    // std::clamp passes NaN through, so it is caught here and treated as the start.
    if (std::isnan(distance)) distance = 0.0f;
    auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // upper_bound finds the first entry beyond the distance, so the sample starts one before it;
    // at the full length it returns the end, hence the clamp to size - 2.
    int sample =
        std::clamp(static_cast<int>(upper - lengths_.begin()) - 1, 0, static_cast<int>(lengths_.size()) - 2);
    float a = lengths_[sample], b = lengths_[sample + 1];
    int segment = sample / kSamples;
    float start = float(sample % kSamples) / kSamples, end = start + 1.0f / kSamples;
    // Halfway through sample 18, the segment is 1, start is 0.125 and t is 0.15625.
    float t = start + (b > a ? (distance - a) / (b - a) : 0.0f) / kSamples;
    // The speed varies within a sample, so refine the linear guess: Newton's
    // method on arc length, kept inside the sample.
    for (int i = 0; i < 3; ++i) {
        float speed = glm::length(segmentDerivative(segment, t));
        // Speed can drop to zero where control points coincide; dividing by it would throw t off,
        // so the current guess stands.
        if (speed < 1e-6f) break;
        t = std::clamp(t - (a + arcLength(segment, start, t) - distance) / speed, start, end);
    }
    return {segment, t};
}

glm::vec3 CatmullRomSpline::pointAtDistance(float distance) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (lengths_.empty()) return points_.front();
    Place at = place(distance);
    return segmentPoint(at.segment, at.t);
}

glm::vec3 CatmullRomSpline::tangentAtDistance(float distance) const {
    if (lengths_.empty()) return glm::vec3(0.0f);
    Place at = place(distance);
    return math::normalize(segmentDerivative(at.segment, at.t));
}
