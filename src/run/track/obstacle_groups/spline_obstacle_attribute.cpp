/*
 * Moves one child object along a curve through control points held under an owner object.
 * Deserialize copies a placement record into the motion settings and rebuilds the points, Init or
 * Reset feeds those points to the owner's interpolator and starts it, and Update then samples the
 * curve at updateTime, poses the child and advances the time. New points therefore reach the curve
 * only through a later start, and once Init has taken an interpolator only Reset does that. The
 * keyframe start adds a second clock, time, which decides when its clip plays and can hold the
 * curve still meanwhile.
 */
#include "run/track/obstacle_groups/spline_obstacle_attribute.h"

#include <algorithm>
#include <cstdlib>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/volumes/road_mode_volumes.h"
#include "run/obstacles/volumes/trigger_result_data.h"
#include "run/track/obstacle_groups/obstacle_container_field_info.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"
#include "run/track/splines/hermite_spline.h"

namespace {

SplineWrap wrapOf(int mode) { return mode == 1 ? SplineWrap::Loop : SplineWrap::Once; }

SplineInterpolator* interpolatorOf(SceneObject* owner) {
    HermiteSpline* spline = owner ? owner->getComponent<HermiteSpline>() : nullptr;
    return spline ? &spline->interpolator : nullptr;
}

/// The number after "ScenePoint__" in a point's name; 0 without one.
int pointNumber(const std::string& name) {
    // The number is read from just past the prefix, and atoi stops at the first non-digit, so
    // "ScenePoint__12" gives 12.
    static const std::string kPrefix = "ScenePoint__";
    const size_t at = name.find(kPrefix);
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + kPrefix.size());
}

}  // namespace

void SplineObstacleAttribute::describe(Type<SplineObstacleAttribute>& type) {
    type.field("Duration", &SplineObstacleAttribute::Duration);
    type.field("WrapMode", &SplineObstacleAttribute::WrapMode);
}

void SplineObstacleAttribute::SetupSplineInterpolator(SplineInterpolator& interp,
                                                      const std::vector<Ref<SceneObject>>& trans) const {
    spline_points::feed(interp, trans, Duration, AutoClose, spline_points::Facing::NextSegment);
}

// Needs mSplineInterp to be set, which both callers check. The points go in before the
// interpolation starts, so it runs on the current ones.
void SplineObstacleAttribute::start() {
    SetupSplineInterpolator(*mSplineInterp, mTransforms);
    mSplineInterp->startInterpolation(true, wrapOf(WrapMode));
}

void SplineObstacleAttribute::Init(SceneObject& tr, SceneObject& child) {
    Self = tr;
    Child = child;
    // A repeated Init skips this block and only rewinds the curve time; the curve keeps the points
    // it was last fed.
    if (!mSplineInterp) {
        mSplineInterp = interpolatorOf(&tr);
        if (mSplineInterp) start();
    }
    updateTime = 0;
    targetObs = tr.getComponent<ObstacleComponent>();
}

void SplineObstacleAttribute::Reset() {
    if (SceneObject* self = Self.get()) {
        updateTime = 0;
        // Takes the interpolator here if Init found none, for example because the spline component
        // was added later.
        if (!mSplineInterp) mSplineInterp = interpolatorOf(self);
        if (mSplineInterp) start();
    }
    time = 0;
    keyframeAnimPlayed = false;
}

void SplineObstacleAttribute::Update() {
    // The keyframe start plays its clip once its time is up, and the mover
    // waits on the curve while that clip plays.
    if (activeType == ActiveType::关键帧激活 && keyframeAttribute &&
        keyframeAttribute->keyframeAnimType == KeyframeAnimType::行走循环加关键帧动画) {
        ObstacleComponent* owner = targetObs.get();
        Animation* anim = owner ? owner->anim.get() : nullptr;
        if (!keyframeAnimPlayed) {
            time += Time::delta();
            if (time >= keyframeAttribute->time) {
                if (anim && !keyframeAttribute->keyframeAnimName.empty()) {
                    anim->play(keyframeAttribute->keyframeAnimName);
                    if (!keyframeAttribute->runAnimName.empty())
                        anim->playQueued(keyframeAttribute->runAnimName);
                }
                // Set even when there is no animation or clip name, so the start time is handled
                // once per restart.
                keyframeAnimPlayed = true;
            }
        }
        // Returning here leaves updateTime untouched, so the child resumes from the same curve
        // point when the clip ends.
        if (anim && !keyframeAttribute->keyframeAnimName.empty() &&
            anim->isPlaying(keyframeAttribute->keyframeAnimName))
            return;
    }
    // The pose is set before the time advances, so the first step after a reset shows curve time
    // 0.
    if (SceneObject* child = Child.get()) {
        child->setPosition(getPointAtTime(updateTime));
        child->setRotation(GetQuaternionAtTime(updateTime));
    }
    updateTime += Time::delta() * speed;
    // Subtracting keeps the overshoot: with Duration 10, a time of 10.2 becomes 0.2 and the motion
    // stays even. Without isLoop the time grows past Duration, and the interpolator decides the
    // pose there.
    if (isLoop && updateTime >= Duration) updateTime -= Duration;
}

glm::vec3 SplineObstacleAttribute::getPointAtTime(float t) const {
    return mSplineInterp ? mSplineInterp->getHermiteAtTime(t) : glm::vec3(0);
}

glm::quat SplineObstacleAttribute::GetQuaternionAtTime(float t) const {
    // glm takes w first, so the fallback is the identity rotation.
    return mSplineInterp ? mSplineInterp->getQuaternionAtTime(t) : glm::quat(1, 0, 0, 0);
}

void SplineObstacleAttribute::loadPoints(const std::shared_ptr<std::vector<glm::vec3>>& positions,
                                         const std::shared_ptr<std::vector<glm::quat>>& rotations,
                                         SceneObject& trans) {
    // The pivots of an earlier placement go first, or a reused owner would gather a second set.
    spline_points::destroyAll(mTransforms);
    if (positions) mTransforms = spline_points::makePivots(trans, *positions, rotations.get());
}

namespace {

/// How the curve runs and starts, alike in obstacle and container records.
template <class Info>
void readMotion(SplineObstacleAttribute& motion, const Info& obsInfo) {
    motion.isLoop = obsInfo.isLoop;
    motion.AutoClose = obsInfo.AutoClose;
    motion.speed = obsInfo.moveSpeed;
    motion.ActiveDistance = obsInfo.activeDistance;
    motion.openDistanceMode = obsInfo.openDistanceMode;
    motion.relativeSpeed = obsInfo.relativeSpeed;
}

}  // namespace

void SplineObstacleAttribute::Deserialize(const ObstacleComponentFieldInfo& obsInfo, SceneObject& trans) {
    readMotion(*this, obsInfo);
    // A record without keyframe data gets a fresh default, so no clip settings linger from the
    // previous placement. Otherwise the record's own object is shared, so a change to it shows
    // here too.
    keyframeAttribute =
        obsInfo.keyframeAttribute ? obsInfo.keyframeAttribute : std::make_shared<KeyframeAnimAttribute>();
    loadPoints(obsInfo.splineNodePos, obsInfo.splineNodeRot, trans);
    activeType = static_cast<ActiveType>(obsInfo.activeType);
    if (activeType != ActiveType::触发器激活) return;
    // One box for every placement of this pooled obstacle: made the first
    // time, then only moved and resized, so boxes of earlier placements
    // never pile up.
    placeActiveTriggerBox(triggerTarget, trans, obsInfo.triggerTargetInfo.get());
}

void SplineObstacleAttribute::Deserialize(const ObstacleContainerFieldInfo& obsInfo, SceneObject& trans) {
    readMotion(*this, obsInfo);
    // interpolatorOf looks for this component, so it must exist before Init or Reset can start the
    // curve.
    if (!trans.getComponent<HermiteSpline>()) trans.addComponent<HermiteSpline>();
    loadPoints(obsInfo.splineNodePos, obsInfo.splineNodeRot, trans);
    activeType = static_cast<ActiveType>(obsInfo.activeType);
}

void SplineObstacleAttribute::RenameChildren() {
    for (size_t i = 0; i < mTransforms.size(); ++i)
        if (SceneObject* point = mTransforms[i].get()) point->setName(spline_points::pivotName(int(i) + 1));
}

// Reverses only the list; the point names stay, and the curve changes direction once it is fed
// again.
void SplineObstacleAttribute::Inverse() { std::reverse(mTransforms.begin(), mTransforms.end()); }

void SplineObstacleAttribute::Sort() {
    std::vector<Ref<SceneObject>> sorted(mTransforms.size());
    for (const Ref<SceneObject>& point : mTransforms) {
        const int number = point ? pointNumber(point->name()) : 0;
        // A point's new place is the count of points with smaller numbers: for 30, 10, 20 the
        // indices are 2, 0, 1.
        size_t index = 0;
        for (const Ref<SceneObject>& other : mTransforms)
            if (other && pointNumber(other->name()) < number) ++index;
        Console::info("id:{}", index);
        if (index < sorted.size()) sorted[index] = point;
    }
    mTransforms = std::move(sorted);
}

int SplineObstacleAttribute::CompareString(const std::string& strA, const std::string& strB) {
    // Compares as numbers, so point 3 comes before point 12, which a text comparison would
    // reverse.
    return pointNumber(strB) < pointNumber(strA) ? 1 : -1;
}
