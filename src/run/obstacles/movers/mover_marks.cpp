// What the editor view shows of movers and obstacles: a two-point mover's
// stretch, a curve mover's curve, a broken line's path, a keyframe's meeting,
// start and reaction points, a spawn point's motor's path, a bounce's arc, the chains' boxes and reach, the
// movement of an obstacle container, and a moving piece of scenery.
#include "engine/math/spline_interpolator.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/obstacle_component.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/spline_obstacle_attribute.h"
#include "run/track/scenery/build_component.h"
#include "run/track/splines/hermite_spline.h"

namespace {

constexpr float kCurveStep = 0.01f;    ///< curve time between two samples of a drawn curve
constexpr float kKeyframeMark = 0.5f;  ///< radius of a keyframe's marks
/// A bounce's arc: speeds below this are drawn at it; a flight shorter than the second
/// least has no take-off speed; steps of time and the most segments drawn.
constexpr float kBounceLeast = 5, kBounceShortest = 0.3f, kBounceStep = 0.01f;
constexpr int kBounceSegments = 1000;
/// The box a chain obstacle is drawn with.
constexpr glm::vec3 kChainBox{2, 0.2f, 2};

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

void ObstacleMotorCS::DrawGizmos() const {
    if (!child) return;
    // The path follows the holder, as each step finds it.
    const SceneObject& self = object();
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::yellow;
    editing::Gizmos::DrawLine(self.position(), self.rotation() * PointB + self.position());
}

void SplineObstacleAttribute::DrawGizmos(SceneObject& tr) {
    if (!drawGizmos || mTransforms.size() < 2) return;
    for (const Ref<SceneObject>& point : mTransforms)
        if (!point) return;
    HermiteSpline* spline = tr.getComponent<HermiteSpline>();
    if (!spline) return;
    SplineInterpolator& curve = spline->interpolator;
    SetupSplineInterpolator(curve, mTransforms);  // closed or open, as the mover runs it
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

void BrokenLineAttribute::DrawGizmos(const SceneObject& self) const {
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::yellow;
    if (!brokenLinePos.empty()) {
        for (size_t i = 1; i < brokenLinePos.size(); ++i)
            editing::Gizmos::DrawLine(brokenLinePos[i - 1], brokenLinePos[i]);
        return;
    }
    glm::vec3 previous = self.position();
    for (const Ref<SceneObject>& point : brokenLinePoints) {
        const SceneObject* p = point.get();
        if (!p) continue;
        editing::Gizmos::DrawLine(previous, p->position());
        previous = p->position();
    }
}

float ObstacleComponent::GetBounceSpeedY(glm::vec3 target, float speed, float gravity) const {
    const SceneObject* start = triggerData.bounceStart.get();
    if (!start || speed <= kBounceLeast) return 0;
    glm::vec3 along = target - start->position();
    along.y = 0;
    const float t = glm::length(along) / speed;
    if (t <= kBounceShortest) return 0;
    return (target.y - start->position().y) / t + gravity * t / 2;
}

void ObstacleComponent::DrawGizmos() {
    editing::Gizmos::matrix = glm::mat4(1);
    switch (type) {
        case ObstacleType::两点移动:
            moveObstacleAttribute.DrawGizmos();
            if (moveObstacleAttribute.activeType == ActiveType::关键帧激活 &&
                moveObstacleAttribute.keyframeAttribute)
                moveObstacleAttribute.keyframeAttribute->DrawGizmosSelected(*this);
            break;
        case ObstacleType::曲线移动:
            splineAttribute.DrawGizmos(object());
            if (splineAttribute.activeType == ActiveType::关键帧激活 && splineAttribute.keyframeAttribute)
                splineAttribute.keyframeAttribute->DrawGizmosSelected(*this);
            break;
        case ObstacleType::折线移动:
            brokenLineAttribute.DrawGizmos(object());
            break;
        default:
            break;
    }
    editing::Gizmos::matrix = glm::mat4(1);
    const glm::vec3 at = object().position();
    if (triggerResult == TriggerResult::弹跳) drawBounce();
    if (type == ObstacleType::多功能 || animType == ObstacleAnimType::时间触发连环动画) {
        editing::Gizmos::color = editing::colors::red;
        editing::Gizmos::DrawCube(at, kChainBox);
    }
    if (animType == ObstacleAnimType::时间触发连环动画) {
        if (multiAnimDrawCircle) {
            editing::Gizmos::color = multiAnimDrawColor;
            editing::Gizmos::DrawSphere(at, multiAnimEditorPlayerSpeed * multiAnimTriggerData->activeTime);
        }
        for (const std::shared_ptr<ObstacleMultiAnimData>& step : multiAnimList) {
            const SceneObject* target = step ? step->animTarget.get() : nullptr;
            if (!target || !step->isMove) continue;
            const SceneObject* parent = target->parent();
            const glm::vec3 local = target->localPosition() + step->moveVec;
            editing::Gizmos::DrawLine(target->position(), parent ? parent->transformPoint(local) : local);
        }
    }
    if (isDrawGizoms) {
        editing::Gizmos::color = drawGizomsColor;
        editing::Gizmos::DrawCube(at, drawGizomsSize);
        if (triggerResult == TriggerResult::中毒 && drawDebuffVODistance)
            editing::Gizmos::DrawSphere(at, obstacleDebuff->debuffOtherRemoveDistance);
    }
}

/// A bounce's arc from its take-off to its landing point: straight without gravity, else the
/// flight of its speeds in steps of 0.01 s, until it comes within a unit of the landing point.
void ObstacleComponent::drawBounce() const {
    const SceneObject* start = triggerData.bounceStart.get();
    const SceneObject* target = triggerData.bounceTarget.get();
    if (!start || !target) return;
    editing::Gizmos::color = editing::colors::red;
    const glm::vec3 from = start->position(), to = target->position();
    if (triggerData.gravity == 0) {
        editing::Gizmos::DrawLine(from, to);
        return;
    }
    const float s = std::max(triggerData.flySpeed, kBounceLeast);
    const float g = std::max(triggerData.gravity, kBounceLeast);
    glm::vec3 h = to - from;
    h.y = 0;
    h = glm::length(h) > 0 ? glm::normalize(h) : glm::vec3(0);
    const float vy = GetBounceSpeedY(to, s, g);
    glm::vec3 previous = from;
    for (int i = 1; i <= kBounceSegments; ++i) {
        const float t = kBounceStep * float(i);
        const glm::vec3 next = from + h * s * t + glm::vec3(0, 1, 0) * (vy * t - g * t * t / 2);
        editing::Gizmos::DrawLine(previous, next);
        previous = next;
        if (glm::distance(next, to) < 1) break;
    }
}
