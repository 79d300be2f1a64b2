/*
 * Lays coins along a curve while a road is being edited, and draws guides for placing them. The
 * points, either set up earlier or found among the children, become timed nodes of a curve, and
 * coins are then sampled from it at equal time steps. Hiding swaps the point objects for their
 * stored positions, and showing builds objects from those positions again. Two smaller components
 * draw a jump's path and log spline lengths.
 */
#include "run/obstacles/pickups/gold_creater.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_spline.h"
#include "road/editing/editing.h"
#include "run/core/graphics/quality_manager.h"

using editing::Gizmos;

namespace {
constexpr float kDrawStep = 0.01f;  ///< curve time of one drawn piece
constexpr float kPointTilt = 90;    ///< degrees about x of a re-made point
constexpr float kJumpStep = 0.01f;  ///< seconds between jump path samples
constexpr float kCopyLift = 2.5f;   ///< height of the second jump path
}  // namespace

void GoldCreater::describe(Type<GoldCreater>& type) {
    type.field("goldPrefab", &GoldCreater::goldPrefab);
    type.field("goldNum", &GoldCreater::goldNum);
    type.field("localGoldNum", &GoldCreater::localGoldNum);
    type.field("isHideSpline", &GoldCreater::isHideSpline);
    type.field("splinePointsPos", &GoldCreater::splinePointsPos);
    type.method("CreateGolds", &GoldCreater::CreateGolds);
    type.method("HideSplineController", &GoldCreater::HideSplineController);
    type.method("ShowSpineController", &GoldCreater::ShowSpineController);
    type.method("ClearSplineController", &GoldCreater::ClearSplineController);
    type.method("ClearGolds", &GoldCreater::ClearGolds);
    type.method("Clear", &GoldCreater::Clear);
}
RIPPLE_TYPE(GoldCreater);

void GoldCreater::onCreated() {
    // The authored count is kept apart because low quality overwrites `goldNum`; halving always
    // starts from this copy, so it does not add up over repeated calls.
    localGoldNum = goldNum;
    isHideSpline = false;
    isCreatedGold = false;
}

// One live reference is enough to return the whole list, empty entries included. The children are
// searched only when none is left, and those already being destroyed are passed over.
std::vector<Ref<SceneObject>> GoldCreater::GetSplinePoints() {
    bool any = false;
    for (const Ref<SceneObject>& p : splinePoints) any = any || p;
    if (any) return splinePoints;
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* child : object().children())
        if (!child->destroying() && child->name().starts_with("point")) found.emplace_back(child);
    return found;
}

void GoldCreater::SetupSplineController(const std::vector<Ref<SceneObject>>& points) {
    splinePoints = points;
    splineController.reset();
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        SceneObject* p = points[i].get();
        // Spreads the nodes evenly over the curve time: five points get 0, 2.5, 5, 7.5 and 10. A
        // single point gets 0, which avoids dividing by zero.
        const float time = n > 1 ? kDuration * float(i) / float(n - 1) : 0;
        // A point that is gone still takes its slot, at the local origin, so the times of the
        // others hold.
        splineController.addPoint(p ? p->localPosition() : glm::vec3(0),
                                  p ? p->localRotation() : glm::quat(1, 0, 0, 0), time);
    }
    if (n > 0) splineController.startInterpolation(true, SplineWrap::Once);
}

bool GoldCreater::CreateGolds() {
    if (!goldPrefab) return false;
    // Rounds down: 10 authored coins become 5, and 5 become 2. A single coin becomes 0, and the
    // next check then returns false before anything is laid.
    if (QualityManager::isLow) goldNum = int(std::floor(float(localGoldNum) * kLowQualityShare));
    if (goldNum <= 0) return false;
    Console::info("goldNum:{}", goldNum);
    SetupSplineController(GetSplinePoints());
    const int n = goldNum;
    for (int i = 0; i < n; ++i) {
        // A line of one coin stands at the curve's start.
        const float x = n > 1 ? float(i) / float(n - 1) : 0;
        SceneObject& coin = goldPrefab.instantiate(&object());
        coin.setName("Gold" + std::to_string(i + 1));
        // Five coins are sampled at 0, 2.5, 5, 7.5 and 10. The steps are equal in time and not in
        // length, so coins crowd together where the points do.
        coin.setLocalPosition(splineController.getHermiteAtTime(x * kDuration));
        coin.setLocalRotation(splineController.getQuaternionAtTime(x * kDuration));
        golds.emplace_back(&coin);
    }
    isCreatedGold = true;
    return true;
}

void GoldCreater::HideSplineController() {
    splinePointsPos.clear();
    std::vector<Ref<SceneObject>> points = GetSplinePoints();
    // Positions must be read before the next loop destroys their objects. Rotations are not kept,
    // which is why points made again all get the same tilt.
    for (const Ref<SceneObject>& p : points)
        if (p) splinePointsPos.push_back(p->localPosition());
    for (const Ref<SceneObject>& p : points)
        if (SceneObject* o = p.get()) destroyImmediate(*o);
    splinePoints.clear();
    drawSpline = false;
    isHideSpline = true;
}

void GoldCreater::ShowSpineController() {
    std::vector<Ref<SceneObject>> points;
    for (size_t i = 0; i < splinePointsPos.size(); ++i) {
        // The name has to start with "point", or `GetSplinePoints` would not find the object once
        // the references are lost.
        SceneObject& p = SceneObject::create("point_" + std::to_string(i), &object());
        p.setLocalPosition(splinePointsPos[i]);
        p.setLocalRotation(math::euler(kPointTilt, 0, 0));
        points.emplace_back(&p);
    }
    SetupSplineController(points);
    drawSpline = true;
    isHideSpline = false;
}

void GoldCreater::ClearSplineController() {
    std::vector<Ref<SceneObject>> points = std::move(splinePoints);
    splinePoints.clear();
    splineController.reset();
    for (const Ref<SceneObject>& p : points)
        if (SceneObject* o = p.get()) destroyImmediate(*o);
}

// Looks up as many numbers as there are children, of whatever kind. With three points and five
// coins the result has eight slots, and the last three are empty.
std::vector<Ref<SceneObject>> GoldCreater::GetGolds() const {
    std::vector<Ref<SceneObject>> out;
    for (int i = 1; i <= object().childCount(); ++i)
        out.emplace_back(object().findChild("Gold" + std::to_string(i)));
    return out;
}

// Removes every child and not just the coins, so points standing under this object go too. The
// loop ends only because `destroyImmediate` lowers the child count at once; a deferred destroy
// would never let it finish.
void GoldCreater::ClearGolds() {
    for (const Ref<SceneObject>& g : golds)
        if (SceneObject* o = g.get()) destroyImmediate(*o);
    golds.clear();
    while (object().childCount() > 0) destroyImmediate(*object().child(object().childCount() - 1));
    isCreatedGold = false;
}

// By the time `ClearSplineController` runs, the points are already destroyed, and it only empties
// the list and the curve.
void GoldCreater::Clear() {
    for (const Ref<SceneObject>& p : splinePoints)
        if (SceneObject* o = p.get()) destroyImmediate(*o);
    splinePointsPos.clear();
    ClearGolds();
    ClearSplineController();
}

void GoldCreater::MarkStep() {
    if (editing::playing() || isHideSpline) return;
    // The curve is built anew on each call, so a point that was moved shows its effect at once.
    SetupSplineController(GetSplinePoints());
    if (splineController.nodes().empty()) return;
    // Curve positions are local to this object, and the matrix carries them into the world.
    Gizmos::matrix = object().localToWorld();
    for (int i = 0; i < goldNum; ++i) {
        const float x = goldNum > 1 ? float(i) / float(goldNum - 1) : 0;
        Gizmos::DrawIcon(splineController.getHermiteAtTime(x * kDuration), "coin.png");
    }
    if (!drawSpline) return;
    Gizmos::color = editing::colors::yellow;
    // 10 / 0.01 gives 1000 pieces. Rounding keeps the last piece if the float division lands just
    // under 1000.
    const int pieces = int(std::lround(kDuration / kDrawStep));
    for (int i = 0; i < pieces; ++i)
        Gizmos::DrawLine(splineController.getHermiteAtTime(kDrawStep * float(i)),
                         splineController.getHermiteAtTime(kDrawStep * float(i + 1)));
}

void JumpTipGizmos::describe(Type<JumpTipGizmos>& type) {
    type.field("JumpCurve", &JumpTipGizmos::JumpCurve);
    type.field("JumpHeight", &JumpTipGizmos::JumpHeight);
    type.field("JumpSpeed", &JumpTipGizmos::JumpSpeed);
    type.field("MaxJumpTime", &JumpTipGizmos::MaxJumpTime);
    type.field("speed_Move", &JumpTipGizmos::speed_Move);
    type.field("speedY", &JumpTipGizmos::speedY);
    type.field("gravity", &JumpTipGizmos::gravity);
}
RIPPLE_TYPE(JumpTipGizmos);

void JumpTipGizmos::MarkStep() {
    if (editing::playing()) return;
    const SceneObject& o = object();
    const glm::vec3 start = o.position();
    // Normalizing a zero vector would give invalid numbers, so the world's z axis stands in.
    const glm::vec3 forward = glm::length(o.forward()) > 0 ? glm::normalize(o.forward()) : glm::vec3(0, 0, 1);
    auto at = [&](float t) {
        // Constant forward speed plus a throw under gravity. With the defaults the top is at 0.5
        // s, 10 × 0.5 - 20 × 0.25 / 2 = 2.5 up, and the path is back at its starting height after
        // 1 s, 25 units ahead.
        return start + forward * t * speed_Move + glm::vec3(0, 1, 0) * (speedY * t - gravity * t * t / 2);
    };
    Gizmos::matrix = glm::mat4(1);
    prevPos = at(0);
    // The small tolerance keeps the last sample when the summed steps drift slightly past
    // `MaxJumpTime`.
    for (JumpTime = kJumpStep; JumpTime <= MaxJumpTime + 1e-5f; JumpTime += kJumpStep) {
        currPos = at(JumpTime);
        Gizmos::color = editing::colors::red;
        Gizmos::DrawLine(prevPos, currPos);
        Gizmos::color = editing::colors::yellow;
        Gizmos::DrawLine(prevPos + glm::vec3(0, kCopyLift, 0), currPos + glm::vec3(0, kCopyLift, 0));
        prevPos = currPos;
    }
}

void FishSplineDistance::describe(Type<FishSplineDistance>& type) {
    type.field("f", &FishSplineDistance::f);
    type.method("CheckDistance", &FishSplineDistance::CheckDistance);
}
RIPPLE_TYPE(FishSplineDistance);

void FishSplineDistance::CheckDistance() {
    auto* spline = object().getComponent<SorvikSpline>();
    if (!spline) return;
    // Set up afresh before the distances are read from the point list.
    spline->Init();
    std::string parts;
    for (const SorvikSplinePointVO& p : spline->logic.pointList)
        if (!p.isControl) parts += std::to_string(p.distance) + " ";
    Console::info("{} 分点长度： {}", object().name(), parts);
    // The total is the last point's distance, even if that is a control point, which the list
    // above leaves out.
    const float total = spline->logic.pointList.empty() ? 0 : spline->logic.pointList.back().distance;
    Console::info("{} 总长度： {}", object().name(), total);
}
