/*
 * Builds a table of paths from the children of splineParent, where a child's name is its index,
 * and answers lookups by that index. AutoSetSpline fills spline and timeControl side by side, so
 * one number addresses a path and its times in both. Gaps are allowed, which is why lookups test
 * the entry as well as the range.
 */
#include "run/modes/fish/placing/fish_spline_manager.h"

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/sorvik/sorvik_spline.h"

void FishSplineTimeControl::describe(Type<FishSplineTimeControl>& type) {
    type.field("timeList", &FishSplineTimeControl::timeList);
}
RIPPLE_TYPE(FishSplineTimeControl);

void FishSplineTimeControl::InitSpline(SorvikSpline& path) {
    // Without times of its own, the path keeps those its points already have.
    if (timeList.empty()) return;
    size_t next = 0;
    for (SorvikSplinePointVO& point : path.logic.pointList) {
        // Control points use up no entry: for point, control, point and the times 0 and 2, the
        // first gets 0 and the last gets 2. Points beyond the end of the list keep their old time.
        if (point.isControl) continue;
        if (next >= timeList.size()) break;
        point.time = timeList[next++];
    }
}

void FishSplineManager::describe(Type<FishSplineManager>& type) {
    type.field("riverHalfWidth", &FishSplineManager::riverHalfWidth);
    type.field("spline", &FishSplineManager::spline);
    type.field("info", &FishSplineManager::info);
    type.field("timeControl", &FishSplineManager::timeControl);
    type.field("splineParent", &FishSplineManager::splineParent);
    type.method("AutoSetSpline", &FishSplineManager::AutoSetSpline);
    type.method("SplinePosReset", &FishSplineManager::SplinePosReset);
}
RIPPLE_TYPE(FishSplineManager);

void FishSplineManager::onDestroyed() {
    if (instance == this) instance.reset();
}

SorvikSpline* FishSplineManager::GetSplinePointList(int ind) {
    SorvikSpline* path = ind >= 0 && ind < int(spline.size()) ? spline[ind].get() : nullptr;
    if (!path) SorvikLog::Error("路径id不存在", -1);
    return path;
}

SceneObject* FishSplineManager::pathObject(int ind) {
    SorvikSpline* path = ind >= 0 && ind < int(spline.size()) ? spline[ind].get() : nullptr;
    return path ? &path->object() : nullptr;
}

void FishSplineManager::AutoSetSpline() {
    SceneObject* parent = splineParent.get();
    // Cleared before the parent is checked, so a missing parent leaves both tables empty instead
    // of stale.
    spline.clear();
    timeControl.clear();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        SceneObject* child = parent->child(i);
        const std::optional<int> number = child ? text::parseInt(child->name()) : std::nullopt;
        if (!number || *number < 0) continue;
        // Numbers left out stay empty places in the table.
        if (int(spline.size()) <= *number) {
            // Children "0" and "3" give four places, with 1 and 2 empty. The tables only grow, so
            // the order of the children does not matter; if two share a number, the later one
            // takes the place.
            spline.resize(*number + 1);
            timeControl.resize(*number + 1);
        }
        // A child without a SorvikSpline leaves an empty reference here, and lookups treat its
        // number as having no path.
        spline[*number] = child->getComponent<SorvikSpline>();
        FishSplineTimeControl* times = child->getComponent<FishSplineTimeControl>();
        if (!times) times = &child->addComponent<FishSplineTimeControl>();
        timeControl[*number] = times;
    }
}

void FishSplineManager::SplinePosReset() {
    SceneObject* parent = splineParent.get();
    if (!parent) return;
    // The parent goes first: these are world positions, and moving it afterwards would carry the
    // children away from the origin.
    parent->setPosition(glm::vec3(0));
    for (int i = 0; i < parent->childCount(); ++i)
        if (SceneObject* child = parent->child(i)) child->setPosition(glm::vec3(0));
}
