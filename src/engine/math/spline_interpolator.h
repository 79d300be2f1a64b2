// A timed cubic Hermite curve through nodes, with Catmull-Rom tangents and
// smooth (squad) rotations: objects and coin lines follow it by time.
//
//   spline.reset();
//   for (int i = 0; i < n; ++i) spline.addPoint(points[i], rotations[i], step * i);
//   spline.startInterpolation(true, SplineWrap::Once);
//   glm::vec3 at = spline.getHermiteAtTime(t);
//
// Nodes are added in time order. `startInterpolation` prepares the curve for
// sampling; with automatic ends it puts a copy of the first node in front and
// of the last behind, so the curve starts and ends on the first and last
// point. `nodes()` then holds those guards too: indices count them.
#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

enum class SplineWrap : unsigned char {
    Once,  ///< Times outside the curve clamp to its ends.
    Loop,  ///< Times wrap round the curve's span.
};

enum class SplineEnds : unsigned char {
    Auto,      ///< Guard nodes are copies of the end nodes.
    Explicit,  ///< The first and last nodes added only shape the ends; the curve runs between the others.
};

struct SplineNode {
    glm::vec3 point{0};
    glm::quat rotation{1, 0, 0, 0};
    float time = 0;  ///< Seconds at which the curve passes the node.
    glm::vec2 easeInOut{
        0, 1};  ///< Fractions of the following segment: speeding up until x, slowing from y. (0, 1) is even.
    float length = 0;  ///< Arc length of the segment ending here, set by `isometricPartitioning`.
};

class SplineInterpolator {
public:
    /// Forgets every node.
    void reset();
    void addPoint(const glm::vec3& point, const glm::quat& rotation, float timeInSeconds,
                  const glm::vec2& easeInOut = {0, 1});
    /// Closes the curve back to its first node, reached at `timeInSeconds`
    /// (after the last node's). Call before `startInterpolation`.
    void close(float timeInSeconds);
    /// Prepares for sampling. With `rotations` false the rotation stays that
    /// of the node last passed.
    void startInterpolation(bool rotations, SplineWrap wrap, SplineEnds ends = SplineEnds::Auto);

    /// Re-times the inner nodes by arc length, keeping the first and last
    /// times, so the curve is travelled at an even speed. Nothing with
    /// explicit ends.
    void isometricPartitioning();
    /// Moves the end of a started curve: the last two nodes (the end and its
    /// guard) take `point`. Follow with `isometricPartitioning` to re-time.
    void adjustEndPoint(const glm::vec3& point);

    /// Moves every node by `by` (the curve keeps its shape and timing).
    void translate(glm::vec3 by) {
        for (SplineNode& n : nodes_) n.point += by;
    }

    /// The point at `time`; the end points before the first and from the last
    /// node's time on. Zero without nodes, the one point with one.
    glm::vec3 getHermiteAtTime(float time) const;
    glm::quat getQuaternionAtTime(float time) const;
    /// Arc length of the segment that starts at node `firstNode`, from its
    /// start to parameter `t` (0..1). 0 for a node that starts no segment.
    float getHermiteDistance(int firstNode, float t) const;

    /// Time of the last node the curve passes; 0 before `startInterpolation`.
    float duration() const;
    bool started() const { return started_; }
    const std::vector<SplineNode>& nodes() const { return nodes_; }

private:
    /// Indices of the first and last node the curve passes through.
    int firstReal() const { return started_ ? 1 : 0; }
    int lastReal() const { return static_cast<int>(nodes_.size()) - (started_ ? 2 : 1); }
    /// Segment index and eased parameter at `time`, or -1 before/after the curve.
    int locate(float& time, float& parameter) const;
    float wrapTime(float time) const;

    std::vector<SplineNode> nodes_;
    bool started_ = false;
    bool closed_ = false;
    bool rotations_ = false;
    SplineWrap wrap_ = SplineWrap::Once;
    SplineEnds ends_ = SplineEnds::Auto;
};
