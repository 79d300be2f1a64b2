/*
 * Bends view-space points by depth and tests world boxes against a camera's six planes with that
 * bend allowed for. The constructor prepares the planes and absolute values once; each test then
 * turns its box into a view-space box, widens it for the bend and measures it against the planes.
 */
#include "engine/render/world_bend.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/bounds.h"

// The shift grows with the square of depth. With offset.y -10 and distance 100, a point at z 50
// drops 2.5 and one at z 200 drops 40. Points behind the camera stay put, and the floor on
// `distance` prevents a division by zero.
glm::vec3 WorldBend::apply(glm::vec3 p) const {
    float d = std::max(p.z, 0.0f) / std::max(distance, 1e-3f);
    return {p.x + offset.x * d * d, p.y + offset.y * d * d, p.z};
}

Frustum::Frustum(const glm::mat4& view, const glm::mat4& projection, WorldBend bend)
    : view_(view), bend_(bend) {
    glm::mat4 m = glm::transpose(projection);  // rows of the projection
    // A clip-space point is inside when x, y and z each lie between -w and w; every plane is one
    // of those six inequalities, so inside is positive.
    planes_[0] = m[3] + m[0];
    planes_[1] = m[3] - m[0];
    planes_[2] = m[3] + m[1];
    planes_[3] = m[3] - m[1];
    planes_[4] = m[3] + m[2];
    planes_[5] = m[3] - m[2];
    // Unit normals make `planeDistance` a length in view units, which `clearance` depends on.
    for (auto& p : planes_) p /= std::max(1e-6f, glm::length(glm::vec3(p)));
    // What every box's test would take the absolute value of again: taken once here.
    const glm::mat3 axes(view_);
    for (int i = 0; i < 3; ++i) absAxes_[i] = glm::abs(axes[i]);
    for (int i = 0; i < 6; ++i) absNormals_[i] = glm::abs(glm::vec3(planes_[i]));
}

Bounds Frustum::viewBox(const Bounds& worldBounds) const {
    // `worldBounds.transformed(view_)`, sum for sum.
    Bounds b{glm::vec3(view_ * glm::vec4(worldBounds.center, 1)), glm::vec3(0)};
    for (int i = 0; i < 3; ++i) b.extents += absAxes_[i] * worldBounds.extents[i];
    if (!bend_.flat()) {
        // The bend grows with depth, so the box's near and far faces bound it.
        glm::vec3 nearShift = bend_.apply({0, 0, b.center.z - b.extents.z});
        // With offset.y -10 and distance 100, a box from z 0 to 100 shifts by 0 and -10: its
        // centre drops 5 and its half height grows 5.
        glm::vec3 farShift = bend_.apply({0, 0, b.center.z + b.extents.z});
        glm::vec2 lo = glm::min(glm::vec2(nearShift), glm::vec2(farShift));
        glm::vec2 hi = glm::max(glm::vec2(nearShift), glm::vec2(farShift));
        b.center += glm::vec3((lo + hi) * 0.5f, 0);
        b.extents += glm::vec3((hi - lo) * 0.5f, 0);
    }
    return b;
}

// A box is rejected only when it lies wholly beyond one plane, so one that straddles a plane, or
// misses the view near a corner, still passes.
bool Frustum::visible(const Bounds& worldBounds) const {
    const Bounds b = viewBox(worldBounds);
    for (int i = 0; i < 6; ++i)
        if (planeDistance(i, b) < 0) return false;
    return true;
}

bool Frustum::visible(const Bounds& worldBounds, float& clearance) const {
    const Bounds b = viewBox(worldBounds);
    float inside = std::numeric_limits<float>::infinity(), outside = 0;
    bool finite = true;
    for (int i = 0; i < 6; ++i) {
        const float d = planeDistance(i, b);
        if (d < 0)
            outside = std::max(outside, -d);
        else if (d >= 0)
            inside = std::min(inside, d);
        else
            finite = false;  // NaN passes the plane, as in `visible`, and is never kept
    }
    const bool seen = outside == 0;
    // Distances of 4 and 1.5 with none negative give 1.5; -2 and -7 among them give 7, the plane
    // that is furthest from being met.
    clearance = !finite ? 0 : seen ? inside : outside;
    if (!std::isfinite(clearance)) clearance = 0;
    return seen;
}
