// What the editor view shows of movers: a two-point mover's stretch, a curve
// mover's curve, a keyframe's meeting, start and reaction points, the
// movement of an obstacle container, and a moving piece of scenery.
#include "engine/math/spline_interpolator.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/obstacle_component.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/spline_obstacle_attribute.h"
#include "run/track/scenery/build_component.h"
#include "run/track/splines/hermite_spline.h"

namespace {

constexpr float kCurveStep = 0.01f;    ///< curve time between two samples of a drawn curve
constexpr float kKeyframeMark = 0.5f;  ///< radius of a keyframe's marks

}  // namespace

void MoveObstacleAttribute::DrawGizmos() {
    if (!child) return;
    SceneObject* self = Self.get();
    if (spaceType == MoveSpaceType::相对局部位置移动 && self) {
        pointA = self->position();
        pointB = self->rotation() * PointB + self->position();
    }
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::yellow;
    editing::Gizmos::DrawLine(pointA, pointB);
}

void SplineObstacleAttribute::DrawGizmos(SceneObject& tr) {
    if (!drawGizmos || mTransforms.size() < 2) return;
    for (const Ref<SceneObject>& point : mTransforms)
        if (!point) return;
    HermiteSpline* spline = tr.getComponent<HermiteSpline>();
    if (!spline) return;
    SplineInterpolator& curve = spline->interpolator;
    spline_points::feed(curve, mTransforms, Duration, false, spline_points::Facing::Own);
    curve.startInterpolation(false, SplineWrap::Once);
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::green;
    glm::vec3 previous = curve.getHermiteAtTime(0);
    for (float t = kCurveStep; t <= Duration + kCurveStep * 0.5f; t += kCurveStep) {
        const glm::vec3 next = curve.getHermiteAtTime(std::min(t, Duration));
        editing::Gizmos::DrawLine(previous, next);
        previous = next;
    }
}

void KeyframeAnimAttribute::DrawGizmosSelected(const ObstacleComponent& obstacleComp) const {
    const SceneObject& obstacle = obstacleComp.object();
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::green;
    editing::Gizmos::DrawSphere(obstacle.rotation() * position + obstacle.position(), kKeyframeMark);
    // The road points are laid in the scheme's frame while editing.
    const SceneObject* parent = obstacle.parent();
    auto onRoad = [&](glm::vec3 p) {
        return editing::playing() || !parent ? p : parent->rotation() * p + parent->position();
    };
    editing::Gizmos::color = editing::colors::red;
    editing::Gizmos::DrawSphere(onRoad(targetPos), kKeyframeMark);
    if (editing::playing()) return;
    editing::Gizmos::color = editing::colors::blue;
    editing::Gizmos::DrawSphere(onRoad(respondPos), kKeyframeMark);
}

void ObstacleContainer::DrawGizmos() {
    if (type == ObstacleContainerType::曲线移动)
        splineAttribute.DrawGizmos(object());
    else if (type == ObstacleContainerType::两点移动)
        moveObstacleAttribute.DrawGizmos();
}

void BuildComponent::DrawGizmos() const {
    if (moveType != MoveType::两点移动) return;
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::yellow;
    if (showEffect)
        editing::Gizmos::DrawLine(startPos - target, startPos);
    else
        editing::Gizmos::DrawLine(object().position(), object().position() + target);
}
