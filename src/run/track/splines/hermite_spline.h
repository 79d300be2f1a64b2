// The timed curve an object carries when something moves along control
// points: spline obstacles, road guides and path runners sample it by time.
// Also the shared ways of feeding it: control points reached at even steps
// of the curve's duration, turned to look at the next point.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/math/spline_interpolator.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class HermiteSpline : public Component {
public:
    static void describe(Type<HermiteSpline>& type);

    SplineInterpolator interpolator;  ///< world positions

private:
    void onOriginShift(glm::vec3 offset) override { interpolator.translate(-offset); }
};

namespace spline_points {

/// How a point's rotation is chosen when the points are fed.
enum class Facing {
    Own,           ///< every point keeps its own rotation
    NextKeepLast,  ///< looks at the next point; the last of an open curve keeps its own
    NextSegment,   ///< looks at the next point; the last of an open curve takes the segment before it
};

/// Resets `spline` and adds the points' world positions: point i is reached at
/// duration / (n - 1 + c) × i, c being 1 for a closed curve, which then closes
/// at `duration`. A missing point counts as the origin.
void feed(SplineInterpolator& spline, const std::vector<Ref<SceneObject>>& points, float duration, bool close,
          Facing facing);
/// Makes one child of `parent` per position, named "pivot01", "pivot02"…, at
/// that local position and the matching rotation (identity where none is given).
std::vector<Ref<SceneObject>> makePivots(SceneObject& parent, const std::vector<glm::vec3>& positions,
                                         const std::vector<glm::quat>* rotations);
/// Destroys the points' objects at once and forgets them.
void destroyAll(std::vector<Ref<SceneObject>>& points);
/// "pivot" + the 1-based index in two digits.
std::string pivotName(int index);

}  // namespace spline_points
