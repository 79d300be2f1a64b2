/*
 * Fills the gaps between authored waypoints with closely spaced ones, and reads the road back at a
 * position or a share of its length. Each `Generate` checks its input, counts the steps per pair
 * and lets `generatePairs` run its own curve writer over every pair; `finish` then sets the
 * distances and restores the authored ends. Input that cannot be used gives an empty list. The
 * authored list is written to as well: it receives start indices and distances.
 * `InterpolateFromTrackDistance` depends on those distances, so it needs a list that has been
 * through this.
 */
#include "road/geometry/chunks/waypoint_interpolator.h"

#include <cmath>

#include "road/geometry/math/math_utils.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/mesh_builder.h"

using roadmath::approxEqual;

// One shared instance of each kind; `GetInterpolator` hands out references to these, so callers
// own nothing.
const WaypointInterpolatorCubicHermitSpline WaypointInterpolatorFactory::cspline;
const WaypointInterpolatorLineal WaypointInterpolatorFactory::lineal;
const WaypointInterpolatorDeCasteljau WaypointInterpolatorFactory::decasteljau;
const WaypointInterpolatorCircle WaypointInterpolatorFactory::circle;

const WaypointInterpolator& WaypointInterpolatorFactory::GetInterpolator(WaypointInterpolatorType type) {
    switch (type) {
        case WaypointInterpolatorType::三次插值样条曲线:
            return cspline;
        case WaypointInterpolatorType::贝塞尔曲线:
            return decasteljau;
        case WaypointInterpolatorType::圆弧曲线:
            return circle;
        // A type not listed above is drawn as straight lines.
        default:
            return lineal;
    }
}

namespace {

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// More points than any road needs (8,000 km at the default spacing): the
/// positions are damaged, and the list would exhaust memory.
constexpr double kMaxPoints = 1e6;

/// Steps of one pair or arc: ceil(length / resolution); -1 when too many.
int stepsFor(double length, int resolution) {
    // Rounding up keeps the spacing at or below the resolution: length 10 at resolution 3 gives 4
    // steps of 2.5. A zero length gives no steps.
    double n = std::ceil(length / resolution);
    // The limit is tested before the cast, because a double too large for an int has no defined
    // result. NaN fails the comparison too and gives -1.
    return n < kMaxPoints ? static_cast<int>(n) : -1;
}

/// Steps per authored pair and the output size (their sum plus one); the
/// size is 0 when the list would be too long.
std::vector<int> pairSteps(const std::vector<TrackWaypoint>& w, int resolution, size_t& total) {
    // Needs at least one waypoint, or the size wraps around; callers run `usable` first.
    std::vector<int> steps(w.size() - 1);
    // Starts at one for the closing point: pairs of length 10 and 5 at resolution 5 take 2 and 1
    // steps, 4 points in all.
    total = 1;
    for (size_t k = 0; k + 1 < w.size(); ++k) {
        steps[k] = stepsFor(glm::length(w[k + 1].position - w[k].position), resolution);
        if (steps[k] < 0 || total + steps[k] > kMaxPoints) {
            total = 0;
            return {};
        }
        total += steps[k];
    }
    return steps;
}

/// Distances, then whole copies of the authored ends at both ends.
void finish(std::vector<TrackWaypoint>& w, std::vector<TrackWaypoint>& out) {
    if (out.empty()) return;
    // Comes before the copies, so the authored ends already carry their distances when they
    // replace the generated ones. The copies also bring back the authored rotations.
    WaypointInterpolator::NormalizeTrackDistance(out.back().trackDistanceAbsolute, w, out);
    out.front() = w.front();
    out.back() = w.back();
}

/// One authored pair as the interpolators walk it.
struct Pair {
    const TrackWaypoint& A;
    const TrackWaypoint& B;
    int steps;  ///< steps from A to B
    int count;  ///< points the pair writes: one a step, and B itself on the last pair
    float inv;  ///< the share of the pair one step covers
};

/// Lays out one point a step for every pair: `write(pair, out, first, distance)`
/// fills `pair.count` points from `out[first]` and adds their length to
/// `distance`. Then the distances are normalised and the ends made whole.
template <class WritePair>
std::vector<TrackWaypoint> generatePairs(std::vector<TrackWaypoint>& w, const std::vector<int>& steps,
                                         WritePair write) {
    size_t total = 1;
    for (int n : steps) total += static_cast<size_t>(n);
    std::vector<TrackWaypoint> out(total);
    size_t j = 0;
    // Runs on across the pairs, so distances count from the chunk's start and not from each
    // pair's.
    float a = 0;
    for (size_t k = 0; k + 1 < w.size(); ++k) {
        w[k].interpolatedStartAt = static_cast<int>(j);
        int n = steps[k];
        // Only the last pair writes its end point, since any other end is the next pair's start.
        // Steps of 2 and 1 give counts of 2 and 2, filling all 4 places. A pair without steps gets
        // a share of 0 instead of a division by zero.
        Pair pair{w[k], w[k + 1], n, n + (k + 2 == w.size() ? 1 : 0),
                  n > 0 ? 1.0f / static_cast<float>(n) : 0.0f};
        write(pair, out, j, a);
        // The writers take the index by value, so it is moved on here.
        j += static_cast<size_t>(pair.count);
    }
    finish(w, out);
    return out;
}

/// The cross-section of a point a share `u` of the way from A to B.
void lerpSection(TrackWaypoint& p, const TrackWaypoint& A, const TrackWaypoint& B, float u) {
    p.halfWidth = roadmath::lerp(A.halfWidth, B.halfWidth, u);
    p.height = roadmath::lerp(A.height, B.height, u);
    p.leftSegment = roadmath::lerp(A.leftSegment, B.leftSegment, u);
    p.rightSegment = roadmath::lerp(A.rightSegment, B.rightSegment, u);
    p.trackColor = roadmath::lerp(A.trackColor, B.trackColor, u);
    p.sidewallColor = roadmath::lerp(A.sidewallColor, B.sidewallColor, u);
    // One flagged end is enough to flag every point of the pair.
    p.dontTrackCamera = A.dontTrackCamera || B.dontTrackCamera;
}

/// A point of a curve pair: one edge curve per road side, centre between them.
template <class EdgeCurve>
std::vector<TrackWaypoint> generateEdgeCurves(std::vector<TrackWaypoint>& w, int resolution,
                                              EdgeCurve curve) {
    size_t total = 0;
    std::vector<int> steps = pairSteps(w, resolution, total);
    if (total == 0) return {};
    return generatePairs(
        w, steps, [&](const Pair& pair, std::vector<TrackWaypoint>& out, size_t j, float& a) {
            const TrackWaypoint& A = pair.A;
            const TrackWaypoint& B = pair.B;
            float d = glm::length(B.position - A.position);
            auto left = [&](float t) {
                return curve(A.positionLeft(), A.forward(), B.positionLeft(), B.forward(), d, t);
            };
            auto right = [&](float t) {
                return curve(A.positionRight(), A.forward(), B.positionRight(), B.forward(), d, t);
            };
            // The loop looks one step ahead: it computes the next centre to learn the direction,
            // but writes the point it stands on. Each pair starts from its authored centre, so
            // rounding does not carry over from the pair before.
            glm::vec3 prev = A.position;
            float tPrev = 0;
            float inv = pair.inv;
            float hw = A.halfWidth, h = A.height;
            glm::vec2 ls = A.leftSegment, rs = A.rightSegment;
            for (int m = 0; m < pair.count; ++m, ++j) {
                TrackWaypoint& p = out[j];
                // With 2 steps this takes the values 0.5 and 1, and 1.5 for the extra point of the
                // last pair. That reach past the end only supplies a direction, and `finish`
                // replaces the point with the authored end.
                float t = tPrev + inv;
                glm::vec3 L = left(t), R = right(t);
                glm::vec3 s = L + (R - L) * 0.5f;
                glm::vec3 step = s - prev;
                float len = glm::length(step);
                glm::vec3 fwd = roadmath::normalizeSafe(step);
                // The line between the two edges sets the banking: forward crossed with it gives
                // the up direction for `lookRotation`.
                glm::vec3 across = roadmath::normalizeSafe(R - L);
                p.position = prev;
                // A zero step (coincident waypoints) keeps the authored frame.
                p.rotation =
                    fwd == glm::vec3(0) ? A.rotation : roadmath::lookRotation(fwd, glm::cross(fwd, across));
                // The widths step on by sums, the colours by shares: curved roads
                // were stored so.
                p.halfWidth = hw;
                p.height = h;
                p.leftSegment = ls;
                p.rightSegment = rs;
                p.trackColor = roadmath::lerp(A.trackColor, B.trackColor, tPrev);
                p.sidewallColor = roadmath::lerp(A.sidewallColor, B.sidewallColor, tPrev);
                p.dontTrackCamera = A.dontTrackCamera || B.dontTrackCamera;
                // Stored before this step's length is added, so the reach past the last waypoint
                // never enters the total.
                p.trackDistanceAbsolute = a;
                hw += (B.halfWidth - A.halfWidth) * inv;
                h += (B.height - A.height) * inv;
                ls += (B.leftSegment - A.leftSegment) * inv;
                rs += (B.rightSegment - A.rightSegment) * inv;
                prev = s;
                tPrev = t;
                a += len;
            }
        });
}

// `interpolatedStartAt` and the model placement are not blended; they keep the values of a new
// waypoint.
TrackWaypoint blend(const TrackWaypoint& A, const TrackWaypoint& B, float u) {
    TrackWaypoint r;
    r.position = MathUtils::Lerp(A.position, B.position, u);
    r.halfWidth = MathUtils::Lerp(A.halfWidth, B.halfWidth, u);
    r.height = MathUtils::Lerp(A.height, B.height, u);
    r.leftSegment = MathUtils::Lerp(A.leftSegment, B.leftSegment, u);
    r.rightSegment = MathUtils::Lerp(A.rightSegment, B.rightSegment, u);
    r.trackDistanceNormalized = MathUtils::Lerp(A.trackDistanceNormalized, B.trackDistanceNormalized, u);
    r.trackDistanceAbsolute = MathUtils::Lerp(A.trackDistanceAbsolute, B.trackDistanceAbsolute, u);
    r.rotation = roadmath::nlerp(A.rotation, B.rotation, u);
    r.trackColor = MathUtils::Lerp(A.trackColor, B.trackColor, u);
    r.sidewallColor = MathUtils::Lerp(A.sidewallColor, B.sidewallColor, u);
    r.dontTrackCamera = A.dontTrackCamera || B.dontTrackCamera;
    return r;
}

}  // namespace

bool WaypointInterpolator::usable(const std::vector<TrackWaypoint>& waypoints, int resolution) {
    // A pair needs two waypoints, and the step count divides by the resolution.
    if (waypoints.size() < 2 || resolution < 1) return false;
    for (const TrackWaypoint& w : waypoints)
        if (!finite(w.position)) return false;
    return true;
}

void WaypointInterpolator::NormalizeTrackDistance(float D, std::vector<TrackWaypoint>& waypoints,
                                                  std::vector<TrackWaypoint>& interpolated) {
    // Written as a negation so that a NaN length is refused along with zero and negative ones. The
    // lists then stay as they were.
    if (!(D > 0) || waypoints.size() < 2 || interpolated.size() < 2) return;
    float inv = 1 / D;
    for (auto* list : {&waypoints, &interpolated}) {
        // On a road of length 40, a point at distance 10 gets 0.25.
        for (TrackWaypoint& w : *list) w.trackDistanceNormalized = w.trackDistanceAbsolute * inv;
        // The ends are set outright, so rounding cannot leave the last share just under 1, where a
        // lookup at the very end would match no pair.
        list->front().trackDistanceAbsolute = list->front().trackDistanceNormalized = 0;
        list->back().trackDistanceNormalized = 1;
        list->back().trackDistanceAbsolute = D;
    }
}

TrackWaypoint WaypointInterpolator::Interpolate(const std::vector<TrackWaypoint>& waypoints, glm::vec3 pos) {
    float lastT = 0;
    return Interpolate(waypoints, pos, lastT, 0);
}

TrackWaypoint WaypointInterpolator::Interpolate(const std::vector<TrackWaypoint>& waypoints, glm::vec3 pos,
                                                float& lastT, int startAtIndex) {
    // Stays 0 when no pair is found.
    lastT = 0;
    int n = static_cast<int>(waypoints.size());
    // A negative start index counts as 0.
    for (int j = std::max(startAtIndex, 0); j < n - 1; ++j) {
        const TrackWaypoint& A = waypoints[j];
        const TrackWaypoint& B = waypoints[j + 1];
        float t = MathUtils::ProjectPointToLineSegmentIgnoringYAndReturnT(A.position, B.position, pos);
        // A share above 1 means the position lies past this pair, so the search moves on; the last
        // pair accepts whatever it gets. A share below 0 is accepted too and blends to the pair's
        // first waypoint.
        if (j + 1 == n - 1 || t <= 1) {
            // The caller gets the share before clamping: 1.3 on the last pair reports a position
            // past the end, while the blend stops at 1.
            lastT = t;
            return blend(A, B, roadmath::clamp01(t));
        }
    }
    // Reached with fewer than two waypoints left from the start index. The result is an all-zero
    // waypoint.
    return TrackWaypoint{};
}

TrackWaypoint WaypointInterpolator::InterpolateFromTrackDistance(const std::vector<TrackWaypoint>& waypoints,
                                                                 float trackDistance) {
    // The distance is a share of the road from 0 to 1, not a length.
    float d = roadmath::clamp01(trackDistance);
    for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
        float a = waypoints[i].trackDistanceNormalized, b = waypoints[i + 1].trackDistanceNormalized;
        // A distance exactly on a shared waypoint is taken by the earlier pair.
        if (a <= d && d <= b) {
            // A zero-length pair takes its first waypoint.
            float u = b > a ? (d - a) / (b - a) : 0.0f;
            return blend(waypoints[i], waypoints[i + 1], roadmath::clamp01(u));
        }
    }
    return TrackWaypoint{};
}

std::vector<TrackWaypoint> WaypointInterpolatorLineal::Generate(std::vector<TrackWaypoint>& w,
                                                                int resolution) const {
    if (!usable(w, resolution)) return {};
    size_t total = 0;
    std::vector<int> steps = pairSteps(w, resolution, total);
    if (total == 0) return {};
    return generatePairs(w, steps, [](const Pair& pair, std::vector<TrackWaypoint>& out, size_t j, float& a) {
        // Every step of a pair is the same vector, so its length is measured once. A pair of
        // length 10 in 4 steps puts its points at 0, 2.5, 5 and 7.5; the next pair, or the extra
        // last point, supplies 10.
        glm::vec3 step = (pair.B.position - pair.A.position) * pair.inv;
        float s = glm::length(step);
        glm::vec3 pos = pair.A.position;
        float u = 0;
        for (int m = 0; m < pair.count; ++m, ++j) {
            TrackWaypoint& p = out[j];
            p.position = pos;
            p.rotation = roadmath::slerp(pair.A.rotation, pair.B.rotation, u);
            lerpSection(p, pair.A, pair.B, u);
            p.trackDistanceAbsolute = a;
            pos += step;
            u += pair.inv;
            a += s;
        }
    });
}

std::vector<TrackWaypoint> WaypointInterpolatorCubicHermitSpline::Generate(std::vector<TrackWaypoint>& w,
                                                                           int resolution) const {
    if (!usable(w, resolution)) return {};
    return generateEdgeCurves(w, resolution,
                              [](glm::vec3 a, glm::vec3 fa, glm::vec3 b, glm::vec3 fb, float d, float t) {
                                  // Both edges stretch their directions by the distance between
                                  // the centres, so the inner and outer edge of a bend get
                                  // tangents of equal length.
                                  return MathUtils::CubicHermitSpline(a, fa * d, b, fb * d, t);
                              });
}

std::vector<TrackWaypoint> WaypointInterpolatorDeCasteljau::Generate(std::vector<TrackWaypoint>& w,
                                                                     int resolution) const {
    // The inner control points lie ahead of the first waypoint and behind the second: with centres
    // 10 apart, each is 5 from its edge point.
    if (!usable(w, resolution)) return {};
    return generateEdgeCurves(
        w, resolution, [](glm::vec3 a, glm::vec3 fa, glm::vec3 b, glm::vec3 fb, float d, float t) {
            // Arms of half the chord: stored roads are shaped by this.
            return MathUtils::BezierDeCasteljau(a, a + fa * d * 0.5f, b - fb * d * 0.5f, b, t);
        });
}

// True when the points are distinct and do not share a line, so that one circle passes through all
// three. The opposite direction is tested as well, because the first point may lie between the
// other two.
bool WaypointInterpolatorCircle::CheckPointsInSameLine(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    if (approxEqual(p1, p2) || approxEqual(p2, p3) || approxEqual(p1, p3)) return false;
    glm::vec3 a = roadmath::normalizeSafe(p3 - p1), b = roadmath::normalizeSafe(p2 - p1);
    return !approxEqual(a, b) && !approxEqual(a, -b);
}

std::vector<TrackWaypoint> WaypointInterpolatorCircle::Generate(std::vector<TrackWaypoint>& w,
                                                                int resolution) const {
    // One arc takes exactly three waypoints: start, a point on the way, and end.
    if (w.size() != 3 || !usable(w, resolution)) return {};
    glm::vec3 p1 = w[0].position, p2 = w[1].position, p3 = w[2].position;
    if (!CheckPointsInSameLine(p1, p2, p3)) return {};
    glm::vec3 c = Triangle::Excenter(p1, p2, p3);
    float r = glm::length(p1 - c);
    // Nearly straight points can push the centre out of range, so the result is checked before
    // steps are counted from it.
    if (!finite(c) || !std::isfinite(r)) return {};
    // Steps are counted along the arc, radius times angle in radians: a quarter turn at radius 10
    // is about 15.7 long, which is 4 steps at resolution 4.
    int v[2] = {
        stepsFor(static_cast<double>(r) * roadmath::angle(p1 - c, p2 - c) * roadmath::kDegToRad, resolution),
        stepsFor(static_cast<double>(r) * roadmath::angle(p2 - c, p3 - c) * roadmath::kDegToRad, resolution)};
    if (v[0] < 0 || v[1] < 0 || v[0] + v[1] + 1 > kMaxPoints) return {};
    std::vector<TrackWaypoint> arc = generatePairs(
        w, {v[0], v[1]}, [&](const Pair& pair, std::vector<TrackWaypoint>& out, size_t j, float& a) {
            float u = 0;
            glm::vec3 current = pair.A.position;
            for (int m = 0; m < pair.count; ++m, ++j) {
                TrackWaypoint& p = out[j];
                p.position = current;
                // Each point faces along the step that led to it. The very first has no step
                // behind it and gets its rotation after the loop.
                if (j > 0) p.rotation = roadmath::lookRotation(current - out[j - 1].position);
                lerpSection(p, pair.A, pair.B, u);
                p.trackDistanceAbsolute = a;
                u += pair.inv;
                // Mixes the two radii and pushes the result back out to the circle. The steps are
                // even along the chord, not in angle: a quarter of the way through a right angle
                // lands at about 18.4 degrees, not 22.5.
                glm::vec3 next =
                    c +
                    roadmath::normalizeSafe(roadmath::lerp(pair.A.position - c, pair.B.position - c, u)) * r;
                // The distance adds up the straight pieces between points, as on the other curves,
                // not the true arc length.
                a += glm::length(next - current);
                current = next;
            }
        });
    // `finish` has put the authored rotations back on both ends. They are turned along the arc
    // here to agree with their neighbours; the authored waypoints keep their own.
    arc.front().rotation = roadmath::lookRotation(arc[1].position - arc[0].position);
    arc.back().rotation = roadmath::lookRotation(arc.back().position - arc[arc.size() - 2].position);
    return arc;
}
