/*
 * Moves along a spline at a pace set by a speed curve: the area under that curve up to the elapsed
 * share, divided by its whole area, tells how much of the spline's time has passed. `Init` builds
 * the spline from `Pivots` and stores the whole area in `maxDistance`, so a change to the pivots,
 * duration or speed curve needs `Init` again.
 */
#include "run/paths/curve_path.h"

#include "engine/scene/scene_object.h"

namespace Calvex {

namespace {
std::vector<glm::vec3> positionsOf(const std::vector<Ref<SceneObject>>& childs) {
    std::vector<glm::vec3> points;
    for (const Ref<SceneObject>& child : childs) {
        // Children that are gone are skipped, so the path simply has fewer pivots.
        if (const SceneObject* c = child.get()) points.push_back(c->position());
    }
    return points;
}
}  // namespace

CurvePath::CurvePath(float time, std::vector<glm::vec3> points, Curve speedCurve) {
    Initalize(time, std::move(points), std::move(speedCurve));
}

CurvePath::CurvePath(float time, const std::vector<Ref<SceneObject>>& childs, Curve speedCurve)
    : CurvePath(time, positionsOf(childs), std::move(speedCurve)) {}

void CurvePath::Initalize(float time, std::vector<glm::vec3> points, Curve speedCurve) {
    Duration = time;
    curve = std::move(speedCurve);
    Pivots = std::move(points);
    Init();
}

void CurvePath::Init() {
    mSplineInterp.reset();
    const size_t count = Pivots.size();
    // Spreads the pivots evenly over the duration: five pivots in 4 seconds sit at 0, 1, 2, 3 and
    // 4.
    const float step = count > 1 ? Duration / static_cast<float>(count - 1) : 0;
    for (size_t i = 0; i < count; ++i)
        mSplineInterp.addPoint(Pivots[i], glm::quat(1, 0, 0, 0), step * static_cast<float>(i), {0, 1});
    mSplineInterp.startInterpolation(true, SplineWrap::Once);
    mSplineInterp.isometricPartitioning();
    maxDistance = GetAnimationCurveSimilarArea(1);
}

float CurvePath::GetAnimationCurveSimilarArea(float t) const {
    const std::vector<CurveKey>& keys = curve.keys();
    float area = 0;
    float upper = t;
    for (int k = static_cast<int>(keys.size()) - 1; k >= 0; --k) {
        const float at = keys[k].time;
        // Keys at or past `t` are skipped, so the last trapezoid ends at `t` itself. With keys at
        // 0 and 1 and t = 0.5, the one trapezoid spans 0 to 0.5.
        if (at >= t) continue;
        area += (curve.evaluate(at) + curve.evaluate(upper)) * (upper - at) / 2;
        upper = at;
    }
    return area;
}

glm::vec3 CurvePath::GetPositionAtTime(float time) const {
    const float share = Duration > 0 ? time / Duration : 1;
    const float s = GetAnimationCurveSimilarArea(share);
    // A speed curve without positive area gives no pace to follow, so the path's end is returned.
    const float splineTime = maxDistance > 0 ? Duration * s / maxDistance : Duration;
    return mSplineInterp.getHermiteAtTime(splineTime);
}

void CurvePath::AdjustEndPoint(glm::vec3 newPoint) {
    mSplineInterp.adjustEndPoint(newPoint);
    mSplineInterp.isometricPartitioning();
    // Keeps the pivots in step, so a later `Init` rebuilds the path with the moved end.
    if (!Pivots.empty()) Pivots.back() = newPoint;
}

}  // namespace Calvex
