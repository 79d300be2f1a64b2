/*
 * Turns scene objects used as control points into a timed curve. makePivots creates such points
 * under a parent, feed reads their world positions and rotations into an interpolator, and
 * destroyAll removes them. feed passes plain values, so the curve does not follow points moved
 * later and must be fed again.
 */
#include "run/track/splines/hermite_spline.h"

#include <fmt/core.h>

#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"

void HermiteSpline::describe(Type<HermiteSpline>&) {}
RIPPLE_TYPE(HermiteSpline);

namespace spline_points {
namespace {

constexpr glm::vec2 kEvenEase{0, 1};

glm::vec3 positionOf(const Ref<SceneObject>& point) {
    const SceneObject* o = point.get();
    return o ? o->position() : glm::vec3(0);
}

glm::quat rotationOf(const Ref<SceneObject>& point) {
    const SceneObject* o = point.get();
    return o ? o->rotation() : glm::quat(1, 0, 0, 0);
}

glm::vec3 upOf(const Ref<SceneObject>& point) {
    const SceneObject* o = point.get();
    return o ? o->up() : glm::vec3(0, 1, 0);
}

}  // namespace

// Times are even: 4 points over 6 seconds are reached at 0, 2, 4 and 6 when open, and at 0, 1.5, 3
// and 4.5 when closed, with the return to the start at 6.
void feed(SplineInterpolator& spline, const std::vector<Ref<SceneObject>>& points, float duration, bool close,
          Facing facing) {
    spline.reset();
    const int n = int(points.size());
    if (n == 0) return;
    const float steps = float(n - 1 + (close ? 1 : 0));
    // A single open point has no segments; the test avoids dividing by zero and puts it at time 0.
    const float step = steps > 0 ? duration / steps : 0;
    glm::quat previous(1, 0, 0, 0);
    for (int i = 0; i < n; ++i) {
        glm::quat rotation = rotationOf(points[size_t(i)]);
        const bool last = i + 1 == n;
        if (facing != Facing::Own) {
            if (!last || close) {
                // On a closed curve the last point looks back at the first.
                const glm::vec3 next = positionOf(points[last ? 0 : size_t(i + 1)]);
                rotation = math::lookRotation(next - positionOf(points[size_t(i)]), upOf(points[size_t(i)]));
            } else if (facing == Facing::NextSegment) {
                rotation = previous;  // identity when it is the only point
            }
        }
        previous = rotation;
        spline.addPoint(positionOf(points[size_t(i)]), rotation, step * float(i), kEvenEase);
    }
    if (close) spline.close(duration);
}

// Positions are local to the parent while feed reads world ones, so the parent's own placement
// shapes the curve.
std::vector<Ref<SceneObject>> makePivots(SceneObject& parent, const std::vector<glm::vec3>& positions,
                                         const std::vector<glm::quat>* rotations) {
    std::vector<Ref<SceneObject>> made;
    for (size_t i = 0; i < positions.size(); ++i) {
        SceneObject& pivot = SceneObject::create(pivotName(int(i) + 1), &parent);
        pivot.setLocalPosition(positions[i]);
        pivot.setLocalRotation(rotations && i < rotations->size() ? math::sanitize((*rotations)[i])
                                                                  : glm::quat(1, 0, 0, 0));
        made.push_back(pivot);
    }
    return made;
}

void destroyAll(std::vector<Ref<SceneObject>>& points) {
    for (Ref<SceneObject>& point : points)
        if (SceneObject* o = point.get()) destroyImmediate(*o);
    points.clear();
}

// Index 7 gives "pivot07"; from 100 on the name grows to three digits.
std::string pivotName(int index) { return fmt::format("pivot{:02}", index); }

}  // namespace spline_points
