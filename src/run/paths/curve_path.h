// A smooth path through points whose pace follows a speed curve, travelled in
// a set time; its end can move while something travels it (a curved bullet
// homing in on a target that moves).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/math/spline_interpolator.h"

class SceneObject;

namespace Calvex {

class CurvePath {
public:
    CurvePath(float time, std::vector<glm::vec3> points, Curve curve);
    /// The pivots are the children's world positions.
    CurvePath(float time, const std::vector<Ref<SceneObject>>& childs, Curve curve);

    float Duration = 0;
    Curve curve;  ///< relative speed along the path over 0..1
    std::vector<glm::vec3> Pivots;
    float maxDistance = 0;  ///< area under the speed curve up to 1

    void Initalize(float time, std::vector<glm::vec3> points, Curve speedCurve);
    void Init();
    bool IsOver(float time) const { return time > Duration; }
    float GetDuration() const { return Duration; }
    glm::vec3 GetPositionAtTime(float time) const;
    /// Moves the end of the path and re-times it for the new lengths.
    void AdjustEndPoint(glm::vec3 newPoint);
    /// Area under the speed curve from its first key to `t` (trapezoids between keys).
    float GetAnimationCurveSimilarArea(float t) const;

private:
    SplineInterpolator mSplineInterp;
};

}  // namespace Calvex
