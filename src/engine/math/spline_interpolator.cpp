/*
 * Samples a curve through timed nodes, giving position by Catmull-Rom and rotation by squad. Nodes
 * are added first and may be closed into a loop; startInterpolation then settles the guard nodes
 * at both ends, and isometricPartitioning can re-time what lies between. Both samplers call
 * locate, which wraps the time, picks the segment and eases the parameter, and then they read one
 * node before the segment and one after it. That is why firstReal and lastReal leave out the
 * guards once started_ is set.
 */
#include "engine/math/spline_interpolator.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/math/catmull_rom.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"

namespace {

// Distance covered by time t (0..1) of a segment whose speed rises along a
// sine until `in`, holds, and falls along a sine from `out`; 1 at t = 1.
float ease(float t, float in, float out) {
    in = math::clamp01(in);
    out = std::clamp(out, in, 1.0f);
    if (in == 0.0f && out == 1.0f) return t;
    constexpr float k = 2.0f / math::kPi;
    // 2/pi is the mean of a quarter sine, so a ramp covers k times what full speed would in the
    // same time. With in 0.5 and out 1, total is 0.818 and t = 0.5 has covered 0.318, or 0.389 of
    // the way.
    float total = k * in + (out - in) + k * (1.0f - out);
    float covered;
    if (t < in)
        covered = k * in * (1.0f - std::cos(t / in / k));
    else if (t < out)
        covered = k * in + (t - in);
    else
        covered = k * in + (out - in) + k * (1.0f - out) * std::sin((t - out) / (1.0f - out) / k);
    return covered / total;
}

}  // namespace

void SplineInterpolator::reset() {
    nodes_.clear();
    started_ = closed_ = false;
}

void SplineInterpolator::addPoint(const glm::vec3& point, const glm::quat& rotation, float timeInSeconds,
                                  const glm::vec2& easeInOut) {
    nodes_.push_back({point, math::sanitize(rotation), timeInSeconds, easeInOut, 0.0f});
}

void SplineInterpolator::close(float timeInSeconds) {
    // Once started, the last node is a guard, so a closing node added behind it would not end the
    // curve properly.
    if (nodes_.empty() || started_) return;
    SplineNode closing = nodes_.front();
    closing.time = timeInSeconds;
    nodes_.push_back(closing);
    closed_ = true;
}

void SplineInterpolator::startInterpolation(bool rotations, SplineWrap wrap, SplineEnds ends) {
    // A second start would wrap the guards in another pair.
    if (started_ || nodes_.empty()) return;
    rotations_ = rotations;
    wrap_ = wrap;
    ends_ = ends;
    if (ends == SplineEnds::Auto) {
        size_t n = nodes_.size();
        // A closed curve carries on round itself; an open one holds its ends.
        SplineNode front = closed_ && n > 2 ? nodes_[n - 2] : nodes_.front();
        // A closed A B C A becomes C A B C A B, so the tangents agree where the ends meet.
        SplineNode back = closed_ && n > 2 ? nodes_[1] : nodes_.back();
        front.time = nodes_.front().time;
        back.time = nodes_.back().time;
        nodes_.insert(nodes_.begin(), front);
        nodes_.push_back(back);
    } else if (nodes_.size() < 2) {
        return;  // nothing to shape ends with
    }
    // Squad needs neighbouring rotations in the same hemisphere.
    for (size_t i = 1; i < nodes_.size(); ++i)
        if (glm::dot(nodes_[i - 1].rotation, nodes_[i].rotation) < 0.0f)
            nodes_[i].rotation = -nodes_[i].rotation;
    started_ = true;
}

void SplineInterpolator::isometricPartitioning() {
    if (!started_ || ends_ == SplineEnds::Explicit) return;
    int first = firstReal(), last = lastReal();
    if (last - first < 1) return;
    float total = 0.0f;
    for (int i = first; i < last; ++i) {
        nodes_[i + 1].length = getHermiteDistance(i, 1.0f);
        total += nodes_[i + 1].length;
    }
    // Coinciding points give no length to share the time by, so the times are left alone.
    if (!(total > 0.0f)) return;
    float start = nodes_[first].time, span = nodes_[last].time - start;
    float covered = 0.0f;
    for (int i = first + 1; i < last; ++i) {
        covered += nodes_[i].length;
        // With segments of length 1 and 3 over 0 to 8 seconds, the middle node moves to 2 seconds.
        nodes_[i].time = start + span * covered / total;
    }
}

void SplineInterpolator::adjustEndPoint(const glm::vec3& point) {
    size_t n = nodes_.size();
    if (n <= 2) return;
    nodes_[n - 1].point = point;
    nodes_[n - 2].point = point;
}

float SplineInterpolator::duration() const {
    return started_ && lastReal() >= 0 ? nodes_[lastReal()].time : 0.0f;
}

float SplineInterpolator::wrapTime(float time) const {
    if (wrap_ != SplineWrap::Loop) return time;
    float start = nodes_[firstReal()].time, span = nodes_[lastReal()].time - start;
    // With nodes from 2 to 6 seconds, time 7 becomes 3.
    return span > 0.0f ? start + math::repeat(time - start, span) : time;
}

// The time is wrapped in place because the callers compare it with the last node's time when -1
// comes back, to choose which end to return.
int SplineInterpolator::locate(float& time, float& parameter) const {
    int first = firstReal(), last = lastReal();
    time = wrapTime(time);
    if (!(time > nodes_[first].time)) return -1;  // NaN too
    if (time >= nodes_[last].time) return -1;
    int i = first;
    while (i + 1 < last && nodes_[i + 1].time <= time) ++i;
    float span = nodes_[i + 1].time - nodes_[i].time;
    parameter = span > 0.0f ? (time - nodes_[i].time) / span : 0.0f;
    parameter = ease(parameter, nodes_[i].easeInOut.x, nodes_[i].easeInOut.y);
    return i;
}

glm::vec3 SplineInterpolator::getHermiteAtTime(float time) const {
    if (nodes_.empty()) return glm::vec3(0.0f);
    // Before the start there are no guards to shape a segment, so the first node stands for the
    // curve.
    if (!started_ || lastReal() <= firstReal())
        return nodes_[std::min<size_t>(firstReal(), nodes_.size() - 1)].point;
    float parameter = 0.0f;
    int i = locate(time, parameter);
    if (i < 0) return time >= nodes_[lastReal()].time ? nodes_[lastReal()].point : nodes_[firstReal()].point;
    // locate returns 1 to lastReal() - 1 here, so nodes i - 1 and i + 2 exist.
    return math::catmull_rom::point(nodes_[i - 1].point, nodes_[i].point, nodes_[i + 1].point,
                                    nodes_[i + 2].point, parameter);
}

glm::quat SplineInterpolator::getQuaternionAtTime(float time) const {
    if (nodes_.empty()) return glm::quat(1, 0, 0, 0);
    if (!started_ || lastReal() <= firstReal())
        return nodes_[std::min<size_t>(firstReal(), nodes_.size() - 1)].rotation;
    float parameter = 0.0f;
    int i = locate(time, parameter);
    if (i < 0)
        return time >= nodes_[lastReal()].time ? nodes_[lastReal()].rotation : nodes_[firstReal()].rotation;
    if (!rotations_) return nodes_[i].rotation;
    const glm::quat &q0 = nodes_[i - 1].rotation, &q1 = nodes_[i].rotation, &q2 = nodes_[i + 1].rotation,
                    &q3 = nodes_[i + 2].rotation;
    glm::quat s1 = glm::intermediate(q0, q1, q2), s2 = glm::intermediate(q1, q2, q3);
    return math::sanitize(glm::squad(q1, q2, s1, s2, parameter));
}

float SplineInterpolator::getHermiteDistance(int firstNode, float t) const {
    // A segment needs one node before its start and two after it: 5 nodes allow firstNode 1 and 2.
    if (firstNode < 1 || firstNode + 2 >= static_cast<int>(nodes_.size())) return 0.0f;
    return math::catmull_rom::length(nodes_[firstNode - 1].point, nodes_[firstNode].point,
                                     nodes_[firstNode + 1].point, nodes_[firstNode + 2].point, 0.0f,
                                     math::clamp01(t));
}
