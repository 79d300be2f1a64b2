/*
 * Measures a path through node positions in two ways: along straight lines between the points, and
 * along a uniform cubic B-spline that blends four neighbouring points. The distance queries work
 * on stored points and lengths, so `Init` or `Reset` has to run first. Both ways write to the same
 * `length` and `lengthTotal`, so a curve measurement changes what the line queries read
 * afterwards.
 */
#include "road/geometry/chunks/spline.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "road/geometry/math/road_math.h"

void describe(Enum<Spline::SplineCurveType>& e) { e.value("直线", Spline::SplineCurveType::直线); }

void Spline::describe(Type<Spline>& type) {
    type.field("splineCurveType", &Spline::splineCurveType);
    type.field("nodes", &Spline::nodes);
}
RIPPLE_TYPE(Spline);

namespace {
constexpr float kNodeMark = 0.5f;  ///< radius of a node's mark in the editor view

glm::quat rotationOf(const Ref<SceneObject>& node) {
    SceneObject* o = node.get();
    return o ? o->rotation() : glm::quat(1, 0, 0, 0);
}
}  // namespace

void Spline::Init() {
    std::vector<glm::vec3> pnts;
    pnts.reserve(nodes.size());
    // A missing node still adds a point, at the origin, so that point and node indices stay the
    // same.
    for (const Ref<SceneObject>& n : nodes) pnts.push_back(n ? n->position() : glm::vec3(0));
    Reset(std::move(pnts));
}

void Spline::Reset(std::vector<glm::vec3> pnts) {
    point = std::move(pnts);
    int n = static_cast<int>(point.size());
    if (static_cast<int>(length.size()) != n) length.assign(n, 0.0f);
    // Lengths are measured only when the point count differs from the last measured one; otherwise
    // the new positions are taken over with the old lengths.
    if (n < 2 || prevCount == n) return;
    length[0] = 0;
    lengthTotal = 0;
    for (int i = 1; i < n; ++i) {
        // `length[i]` is the line that ends at point `i`. Points (0,0,0), (3,0,0), (3,4,0) give 0,
        // 3, 4 and a total of 7.
        length[i] = glm::length(point[i] - point[i - 1]);
        lengthTotal += length[i];
    }
    prevCount = n;
}

SplineTrackInfo Spline::GetPointAtDistance(float distance) const {
    return GetPointAtLineDistance(std::min(distance, lengthTotal));
}

SplineTrackInfo Spline::GetPointAtLineDistance(float d) const {
    SplineTrackInfo info;
    int n = static_cast<int>(point.size());
    if (n == 0 || length.empty()) return info;
    int i = 0;
    float c = length[0];
    while (c < d && i < n - 1) {
        ++i;
        c += length[i];
    }
    if (i > 0) {
        // With lengths 0, 3, 4 and `d` = 5 the walk stops at `i` = 2 with `c` = 7, so `along` is 4
        // - 2 = 2, counted from point 1. Past the end the last line is extended: `d` = 9 gives 6.
        // `GetPointAtDistance` avoids that by clamping first.
        float along = length[i] - (c - d);
        info.position = point[i - 1] + roadmath::normalizeSafe(point[i] - point[i - 1]) * along;
        info.wayPointIndex = i - 1;
        info.deltaDistance = along;
    } else {
        info.position = point[0];
    }
    return info;
}

glm::quat Spline::GetQuaternionAtDistance(float d) const {
    int n = static_cast<int>(point.size());
    // Rotations come from the nodes, not the points. After a `Reset` with more points than nodes,
    // the first node's rotation stands for the whole path.
    if (n < 2 || static_cast<int>(nodes.size()) < n)
        return nodes.empty() ? glm::quat(1, 0, 0, 0) : rotationOf(nodes[0]);
    d = std::min(d, lengthTotal);
    int i = 0;
    float c = 0;
    while (d > c && i < n - 2) {
        ++i;
        c += length[i];
    }
    float t = length[i + 1] > 0 ? 1 - (c - d) / length[i + 1] : 1.0f;
    return roadmath::nlerp(rotationOf(nodes[i]), rotationOf(nodes[i + 1]), t);
}

glm::vec3 Spline::GetForward(float d, float totalLen) const {
    glm::vec3 p1 = GetPointAtLineDistance(std::min(d, lengthTotal)).position;
    // The direction is taken towards a point a tenth farther on: from 10 to 11. At distance 0 and
    // at the path's end both points coincide, and callers get a zero vector.
    glm::vec3 p2 = GetPointAtLineDistance(std::min(lengthTotal, std::min(d * 1.1f, totalLen))).position;
    if (roadmath::approxEqual(p1, p2)) return glm::vec3(0);
    return roadmath::normalizeSafe(p2 - p1);
}

glm::vec3 Spline::GetPoint(int i, float t) {
    int n = static_cast<int>(point.size());
    // Usable segments run from 2 to n - 2, as points `i - 2` to `i + 1` are read; others give the
    // origin.
    if (i < 2 || n < 4 || i + 1 >= n) return glm::vec3(0);
    float t2 = t * t, t3 = t2 * t, u = 1 - t;
    // The weights sum to 1. At `t` = 0 they are 1/6, 4/6, 1/6 and 0, so the curve generally passes
    // near its points, not through them. Weights and result also stay in members, so a call
    // changes the object.
    calc1 = u * u * u / 6;
    calc2 = (3 * t3 - 6 * t2 + 4) / 6;
    calc3 = (-3 * t3 + 3 * t2 + 3 * t + 1) / 6;
    calc4 = t3 / 6;
    glm::vec3 p = point[i - 2] * calc1 + point[i - 1] * calc2 + point[i] * calc3 + point[i + 1] * calc4;
    px = p.x, py = p.y, pz = p.z;
    return p;
}

float Spline::CalculateLength() {
    lengthTotal = 0;
    glm::vec3 prev = GetPoint(2, 0);
    for (int i = 2; i <= static_cast<int>(point.size()) - 2; ++i) {
        for (int j = 1; j <= 10; ++j) {
            glm::vec3 p = GetPoint(i, static_cast<float>(j) / 10);
            lengthTotal += glm::length(p - prev);
            // Carried over between segments, since one segment's end at `t` = 1 is the next one's
            // start. Fewer than four points give 0.
            prev = p;
        }
    }
    return lengthTotal;
}

float Spline::CalculateLengthInSegment(int index) {
    if (index < 2) return -1;
    // GetPoint(index, t) reads point[index + 1].
    if (index > static_cast<int>(point.size()) - 2) return -2;
    float sum = 0;
    glm::vec3 prev = GetPoint(index, 0);
    for (int j = 1; j <= 10; ++j) {
        glm::vec3 p = GetPoint(index, static_cast<float>(j) / 10);
        sum += glm::length(p - prev);
        prev = p;
    }
    // `GetPointAtCurveDistance` reads these entries, so segments 2 to n - 2 should be measured
    // before it is used.
    length[index] = sum;
    return sum;
}

glm::vec3 Spline::GetPointAtCurveDistance(float d, int& val) {
    int n = static_cast<int>(point.size());
    val = -1;
    if (n < 3) return glm::vec3(0);
    float c = length[2];
    if (d < 0) {
        val = 0;
        return GetPoint(2, 0);
    }
    for (int i = 2; i < n - 1;) {
        // With `length[2]` = 4, `length[3]` = 6 and `d` = 7, `c` reaches 10 in segment 3 and `t`
        // is (6 - 3) / 6 = 0.5. `val` stays -1 on the curve; 0 marks a distance before its start
        // and 1 one past its end.
        if (c >= d) return length[i] > 0 ? GetPoint(i, (length[i] - (c - d)) / length[i]) : GetPoint(i, 0);
        ++i;
        if (i < n) c += length[i];
    }
    val = 1;
    return GetPoint(n - 2, 1);
}

void Spline::MarkStep() {
    if (editing::playing() || nodes.size() < 2) return;
    // Reads the nodes again for each drawing, so the lines follow nodes that were moved.
    Init();
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::red;
    for (size_t i = 1; i < point.size(); ++i) editing::Gizmos::DrawLine(point[i - 1], point[i]);
    editing::Gizmos::color = editing::colors::green;
    for (const Ref<SceneObject>& node : nodes)
        if (const SceneObject* n = node.get()) editing::Gizmos::DrawSphere(n->position(), kNodeMark);
}
