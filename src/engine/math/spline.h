// A Catmull-Rom spline through control points, timed by arc length: equal
// steps of distance along it are equal steps in space, whatever the spacing of
// the points.
#pragma once

#include <vector>

#include <glm/glm.hpp>

class CatmullRomSpline {
public:
    CatmullRomSpline() = default;
    /// A closed spline also joins the last point back to the first.
    explicit CatmullRomSpline(std::vector<glm::vec3> points, bool closed = false);

    /// Total length in world units; 0 with fewer than two points.
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    /// The point `distance` along the spline, clamped to its ends (wrapped
    /// when closed). With one point, that point; with none, zero.
    glm::vec3 pointAtDistance(float distance) const;
    /// Unit direction of travel at `distance`; zero with fewer than two points.
    glm::vec3 tangentAtDistance(float distance) const;
    /// `t` from 0 (start) to 1 (end), by arc length.
    glm::vec3 pointAt(float t) const { return pointAtDistance(t * length()); }

    const std::vector<glm::vec3>& points() const { return points_; }
    bool closed() const { return closed_; }

private:
    /// Segment index and local parameter 0..1 at a distance along the spline.
    struct Place {
        int segment;
        float t;
    };

    int segmentCount() const;
    glm::vec3 segmentPoint(int segment, float t) const;
    glm::vec3 segmentDerivative(int segment, float t) const;
    float arcLength(int segment, float from, float to) const;
    const glm::vec3& control(int index) const;
    Place place(float distance) const;

    std::vector<glm::vec3> points_;
    bool closed_ = false;
    /// Cumulative length at each sample; kSamples per segment plus the start.
    std::vector<float> lengths_;
};
