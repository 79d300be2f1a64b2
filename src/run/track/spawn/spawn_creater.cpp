/*
 * Turns a few control points into a timed curve and lays coins along it at equal time steps.
 * Stored local positions become scene objects, the controller feeds those to the interpolator, and
 * coins, icons and gizmo lines are all sampled from it by time. The curve must be set up before it
 * is sampled. Hiding writes the points back as positions and destroys the objects, so the
 * positions are what lasts between edits.
 */
#include "run/track/spawn/spawn_creater.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/core/graphics/quality_manager.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/splines/hermite_spline.h"

namespace {

constexpr float kDrawStep = 0.01f;  ///< curve seconds between two samples of the drawn curve

}  // namespace

void SpawnSplineController::describe(Type<SpawnSplineController>& type) {
    type.field("Duration", &SpawnSplineController::Duration);
    type.field("OrientationMode", &SpawnSplineController::OrientationMode);
    type.field("WrapMode", &SpawnSplineController::WrapMode);
    type.field("AutoClose", &SpawnSplineController::AutoClose);
}

void SpawnSplineController::SetupSplineInterpolator(SplineInterpolator& interp,
                                                    const std::vector<Ref<SceneObject>>& trans) const {
    // Any mode other than 1 counts as keeping each point's own rotation.
    spline_points::feed(
        interp, trans, Duration, AutoClose,
        OrientationMode == 1 ? spline_points::Facing::NextKeepLast : spline_points::Facing::Own);
}

// Keeps a pointer to the caller's interpolator, which must therefore outlive this controller's
// sampling. Points changed later have no effect on the curve until this runs again.
void SpawnSplineController::Setup(bool isRot, SplineInterpolator& splineInterpolator) {
    mSplineInterp = &splineInterpolator;
    SetupSplineInterpolator(splineInterpolator, mTransforms);
    splineInterpolator.startInterpolation(isRot, WrapMode == 1 ? SplineWrap::Loop : SplineWrap::Once);
}

glm::vec3 SpawnSplineController::getPointAtTime(float time) const {
    // Until `Setup` has run there is no curve, and every time gives the origin.
    return mSplineInterp ? mSplineInterp->getHermiteAtTime(time) : glm::vec3(0);
}

glm::quat SpawnSplineController::GetQuaternionAtTime(float time) const {
    return mSplineInterp ? mSplineInterp->getQuaternionAtTime(time) : glm::quat(1, 0, 0, 0);
}

void SpawnSplineController::DrawGizmos() const {
    if (!drawGizmos || mTransforms.size() < 2 || !mSplineInterp) return;
    // One destroyed point is enough to skip the drawing, since the curve was built from all of
    // them.
    for (const Ref<SceneObject>& point : mTransforms)
        if (!point) return;
    // The points and samples are world positions, so no object's matrix may be applied to them.
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::yellow;
    glm::vec3 previous = mTransforms.front()->position();
    // The half step of slack absorbs rounding and lets the line reach the end. With a Duration of
    // 0.027 the third step, 0.03, still passes the test and is clamped to 0.027.
    for (int step = 1; float(step) * kDrawStep <= Duration + kDrawStep * 0.5f; ++step) {
        const glm::vec3 next = getPointAtTime(std::min(float(step) * kDrawStep, Duration));
        editing::Gizmos::DrawLine(previous, next);
        previous = next;
    }
}

void SpawnCreater::describe(Type<SpawnCreater>& type) {
    type.field("goldPrefab", &SpawnCreater::goldPrefab);
    type.field("splineController", &SpawnCreater::splineController);
    type.field("goldNum", &SpawnCreater::goldNum);
    type.field("splinePointsPos", &SpawnCreater::splinePointsPos);
    type.method("ShowSpineController", &SpawnCreater::ShowSpineController);
    type.method("HideSplineController", &SpawnCreater::HideSplineController);
    type.method("ClearSplineController", &SpawnCreater::ClearSplineController);
    type.method("CreateSpawnCreater", &SpawnCreater::CreateSpawnCreater);
    type.method("CreateSpawn", &SpawnCreater::CreateSpawn);
    type.method("ClearSpawns", &SpawnCreater::ClearSpawns);
    type.method("Clear", &SpawnCreater::Clear);
}
RIPPLE_TYPE(SpawnCreater);

void SpawnCreater::onCreated() {
    isHideSpline = false;
    isCreatedGold = false;
    // Remembers the full count, so that the low-quality halving in `CreateSpawn` starts from it
    // each time and does not halve an already halved number.
    normalGoldCount = goldNum;
}

void SpawnCreater::SetupSplineController(std::vector<Ref<SceneObject>> trans) {
    // The controller gets its own copy of the list before `trans` is moved from. A single point is
    // stored but builds no curve.
    splineController.SetupSplineController(trans);
    splinePoints = std::move(trans);
    if (splinePoints.size() > 1) splineController.Setup(true, splineInterpolator);
}

void SpawnCreater::ShowSpineController() {
    if (!splinePointsPos.empty()) {
        std::vector<Ref<SceneObject>> made;
        for (size_t i = 0; i < splinePointsPos.size(); ++i) {
            SceneObject& point = SceneObject::create("point_" + std::to_string(i), &object());
            point.setLocalPosition(splinePointsPos[i]);
            // Just positions are stored, so every point comes back without rotation.
            point.setLocalRotation(glm::quat(1, 0, 0, 0));
            made.push_back(point);
        }
        SetupSplineController(std::move(made));
    }
    isHideSpline = false;
    splineController.drawGizmos = true;
}

void SpawnCreater::HideSplineController() {
    // With no points shown, the positions stored earlier are kept and not overwritten by an empty
    // list. A point that was destroyed is stored as zero, which keeps the order and number of the
    // others.
    if (!splinePoints.empty()) {
        splinePointsPos.clear();
        for (const Ref<SceneObject>& point : splinePoints)
            splinePointsPos.push_back(point ? point->localPosition() : glm::vec3(0));
        if (PickupSpawnGroup* group = getComponent<PickupSpawnGroup>())
            group->splinePointsPos = splinePointsPos;
        // The positions must have been read by now, because this destroys the objects they came
        // from.
        ClearSplineController();
    }
    isHideSpline = true;
    splineController.drawGizmos = false;
}

void SpawnCreater::ClearSplineController() {
    splineController.Clear();
    spline_points::destroyAll(splinePoints);
}

void SpawnCreater::CreateSpawnCreater() {
    if (const PickupSpawnGroup* group = getComponent<PickupSpawnGroup>()) {
        splinePointsPos = group->splinePointsPos;
        // The group holds one position per coin, so their number is the coin count.
        goldNum = int(group->position.size());
    }
}

bool SpawnCreater::CreateSpawn() {
    const PickupSpawnGroup* group = getComponent<PickupSpawnGroup>();
    const SpawnManager* pool = SpawnManager::Instance();
    // A missing group gives id 0, which the range test below rejects. Ids count from 1, so id 1
    // picks `pickups[0]`.
    const int id = group ? group->spawnID : 0;
    if (!pool || pool->pickups.empty() || id < 1 || id > int(pool->pickups.size()) ||
        !pool->pickups[size_t(id - 1)])
        return false;
    goldPrefab = pool->pickups[size_t(id - 1)];
    // Rounds down: 7 coins become 3, and a single coin becomes 0, which ends in false below.
    if (QualityManager::isLow) goldNum = int(std::floor(float(normalGoldCount) * 0.5f));
    if (goldNum <= 0) return false;
    Console::info("goldNum:{}", goldNum);
    golds.assign(size_t(goldNum), {});
    SceneObject& self = object();
    const bool onCurve = splineController.mTransforms.size() > 2;
    for (int i = 0; i < goldNum; ++i) {
        glm::vec3 at = self.position();
        glm::quat turn = self.rotation();
        if (goldNum > 1 && onCurve) {
            // Dividing by one less than the count puts a coin on each end. Five coins over a
            // Duration of 10 sit at 0, 2.5, 5, 7.5 and 10. The test for more than one coin keeps
            // the divisor above zero.
            const float t = float(i) / float(goldNum - 1) * splineController.Duration;
            at = splineController.getPointAtTime(t);
            turn = splineController.GetQuaternionAtTime(t);
        }
        SceneObject& coin = goldPrefab.instantiate(at, turn);
        coin.setParent(&self);
        golds[size_t(i)] = coin;
    }
    isCreatedGold = true;
    return true;
}

std::vector<Ref<SceneObject>> SpawnCreater::GetGolds() const {
    // Sized by all children, whatever their names, so entries without a matching child stay empty.
    // Three children of which two are "Gold1" and "Gold3" give a filled, an empty and a filled
    // entry.
    std::vector<Ref<SceneObject>> found(object().children().size());
    for (size_t i = 0; i < found.size(); ++i)
        if (SceneObject* gold = object().findChild("Gold" + std::to_string(i + 1))) found[i] = *gold;
    return found;
}

void SpawnCreater::ClearSpawns() {
    spline_points::destroyAll(golds);
    // Every child goes, control points included, and not just the coins in `golds`. The list is
    // copied first because destroying a child changes the one being walked.
    std::vector<SceneObject*> rest(object().children().begin(), object().children().end());
    for (SceneObject* child : rest) destroyImmediate(*child);
    isCreatedGold = false;
}

void SpawnCreater::Clear() {
    spline_points::destroyAll(splinePoints);
    // Without stored positions `ShowSpineController` has nothing to rebuild, so this drops the
    // curve for good, while `ClearSplineController` alone leaves it restorable.
    splinePointsPos.clear();
    ClearSpawns();
    ClearSplineController();
}

void SpawnCreater::MarkStep() {
    if (editing::playing() || isHideSpline || splinePoints.empty()) return;
    if (splinePoints.size() > 1) {
        // Set up again at each call, so a point dragged in the editor moves the curve and the
        // icons at once.
        splineController.SetupSplineController(splinePoints);
        splineController.Setup(true, splineInterpolator);
    }
    editing::Gizmos::matrix = glm::mat4(1);
    const bool onCurve = splinePoints.size() > 1 && goldNum > 1;
    for (int i = 0; i < std::max(goldNum, 0); ++i) {
        // The same spacing as in `CreateSpawn`. Without a curve, or with one coin, the icons stand
        // at the object's own position.
        const float t = onCurve ? float(i) / float(goldNum - 1) * splineController.Duration : 0;
        editing::Gizmos::DrawIcon(onCurve ? splineController.getPointAtTime(t) : object().position(),
                                  "coin.png");
    }
    splineController.DrawGizmos();
}
