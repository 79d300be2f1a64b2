// Editing-time placement of a keyframe mover: where it meets the runner on the
// road being edited, and from where on the road it must start for that.
#include <algorithm>

#include "engine/math/math.h"
#include "engine/math/spline_interpolator.h"
#include "engine/scene/scene_object.h"
#include "road/editing/segment_generator_editor_behavior.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_waypoint.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/track/ground/road_model_config.h"
#include "run/track/obstacle_groups/spline_obstacle_attribute.h"
#include "run/track/splines/hermite_spline.h"

namespace {

/// Farther to the side than this, a point is not along a segment.
constexpr float kMostSideways = 20;
const glm::vec3 kUp{0, 1, 0};

/// The road sequence being edited above `trans`; null when there is none.
SegmentSequence* editedRoad(const SceneObject& trans) {
    for (const SceneObject* o = trans.parent(); o; o = o->parent())
        if (auto* editor = o->getComponent<SegmentGeneratorEditorBehavior>())
            return dynamic_cast<SegmentSequence*>(editor->segmentGenerator.get());
    return nullptr;
}

/// The sideways and upward axes of the frame that looks along `forward`.
void frameOf(glm::vec3 forward, glm::vec3& right, glm::vec3& up) {
    right = math::normalize(glm::cross(kUp, forward));
    up = glm::cross(forward, right);
}

}  // namespace

float KeyframeAnimAttribute::RespondTime() {
    PlayerControl* player = PlayerControl::Instance();
    return player ? player->respondTime : 0.5f;
}

float KeyframeAnimAttribute::ReactionTime(const Animation* anim) const {
    return std::max(0.0f, RespondTime() - ClipOffset(anim)) + time;
}

glm::vec3 KeyframeAnimAttribute::GetPoint(const std::vector<glm::vec3>& wp, float back, float right,
                                          float height) const {
    const int last = int(wp.size()) - 1;
    if (last < 1 || wayPointIndex < 0 || wayPointIndex >= last) return glm::vec3(0);
    auto place = [&](int from, float along) {
        const glm::vec3 forward = math::normalize(wp[size_t(from) + 1] - wp[size_t(from)]);
        glm::vec3 side, up;
        frameOf(forward, side, up);
        return wp[size_t(from)] + forward * along + side * right + up * height;
    };
    if (back <= deltaDistance) return place(wayPointIndex, deltaDistance - back);
    const float remainder = back - deltaDistance;
    float sum = 0;
    for (int i = wayPointIndex; i >= 1; --i) {
        sum += glm::distance(wp[size_t(i) - 1], wp[size_t(i)]);
        if (sum >= remainder) return place(i - 1, sum - remainder);
    }
    return place(0, sum - remainder);  // before the first waypoint, along the first segment
}

void KeyframeAnimAttribute::KeyFrameAnimLogic(SceneObject& trans, Animation* anim, int trackId) {
    SegmentSequence* road = editedRoad(trans);
    if (!road || trackId < 0 || trackId >= road->GetTrackCount()) return;
    std::vector<glm::vec3> wp;
    for (const TrackWaypoint& w : RoadModelConfig::JoinWaypoints(*road, trackId))
        wp.push_back(RoadModelConfig::GetWaypointPosition(w));
    const glm::vec3 p = trans.localRotation() * position + trans.localPosition();
    wayPointIndex = -1;
    deltaDistance = 0;
    if (wp.size() < 2) return;
    for (size_t i = 1; i < wp.size(); ++i) {
        const glm::vec3 forward = math::normalize(wp[i] - wp[i - 1]);
        const float along = glm::dot(forward, p - wp[i - 1]);
        if (along < 0 || along > glm::distance(wp[i - 1], wp[i])) continue;
        glm::vec3 side, up;
        frameOf(forward, side, up);
        const float right = glm::dot(side, p - wp[i - 1]);
        if (std::abs(right) >= kMostSideways) continue;
        const float height = glm::dot(up, p - wp[i - 1]);
        wayPointIndex = int(i) - 1;
        deltaDistance = along;
        targetPos = GetPoint(wp, playerSpeed * (ClipOffset(anim) + time + RespondTime()), right, height);
        respondPos = GetPoint(wp, playerSpeed * RespondTime(), right, height);
        return;
    }
}

void MoveObstacleAttribute::KeyFrameAnimLogic(SceneObject& trans, Animation* anim) {
    KeyframeAnimAttribute& k = *keyframeAttribute;
    // The walk's time between its end points as a move lays them, from where the obstacle stands.
    const glm::vec3 from = trans.position(), to = trans.rotation() * PointB + trans.position();
    const float speed = EffectiveSpeed();
    const float moveTime = speed != 0 ? glm::distance(from, to) / speed : 0;
    k.time = std::clamp(k.time, 0.0f, std::max(0.0f, moveTime));
    k.playerSpeed = std::max(0.0f, k.playerSpeed);
    const float t = std::min(moveTime, k.ReactionTime(anim));
    k.position = math::normalize(PointB - PointA) * speed * t;
    k.KeyFrameAnimLogic(trans, anim, pathId - 1);
}

void SplineObstacleAttribute::KeyFrameAnimLogic(SceneObject& trans, Animation* anim) {
    HermiteSpline* spline = trans.getComponent<HermiteSpline>();
    if (!spline) spline = &trans.addComponent<HermiteSpline>();
    // The curve as the mover runs it (closed or open), positions only.
    SetupSplineInterpolator(spline->interpolator, mTransforms);
    spline->interpolator.startInterpolation(false, SplineWrap::Once);
    KeyframeAnimAttribute& k = *keyframeAttribute;
    float T = speed != 0 ? Duration / speed : 0;
    k.time = std::clamp(k.time, 0.0f, std::max(0.0f, T));
    k.playerSpeed = std::max(0.0f, k.playerSpeed);
    T = std::min(T, k.ReactionTime(anim));
    const glm::vec3 at = spline->interpolator.getHermiteAtTime(T * speed);
    k.position = glm::inverse(trans.rotation()) * (at - trans.position());
    k.KeyFrameAnimLogic(trans, anim, pathId - 1);
}
