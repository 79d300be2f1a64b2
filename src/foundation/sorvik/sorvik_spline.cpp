/*
 * Gathers anchor objects and hands them, with the spline's settings, to `logic`, which builds the
 * path and answers the samples. The built path holds copies of the anchors' placement, so moving
 * an anchor or changing a setting shows only after `Init` runs again.
 */
#include "foundation/sorvik/sorvik_spline.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void SorvikSpline::describe(Type<SorvikSpline>& type) {
    type.field("AutoAddPoint1Bln", &SorvikSpline::AutoAddPoint1Bln);
    type.field("distance", &SorvikSpline::distance);
    type.field("duration", &SorvikSpline::duration);
    type.field("isClose", &SorvikSpline::isClose);
    type.field("isLoop", &SorvikSpline::isLoop);
    type.field("logic", &SorvikSpline::logic);
    type.field("splineDraw", &SorvikSpline::splineDraw);
    type.field("timeType", &SorvikSpline::timeType);
    type.field("transList", &SorvikSpline::transList);
    type.method("Init", &SorvikSpline::Init);
    type.method("AutoAddPoint1", &SorvikSpline::AutoAddPoint1);
    type.method("RenameChildren", &SorvikSpline::RenameChildren);
}
RIPPLE_TYPE(SorvikSpline);

void SorvikSplineDraw::describe(Type<SorvikSplineDraw>& type) {
    type.field("isDrawControl", &SorvikSplineDraw::isDrawControl);
    type.field("isDrawDirection", &SorvikSplineDraw::isDrawDirection);
    type.field("isDrawLine", &SorvikSplineDraw::isDrawLine);
    type.field("isDrawScenePos", &SorvikSplineDraw::isDrawScenePos);
    type.field("isDrawSceneRot", &SorvikSplineDraw::isDrawSceneRot);
    type.field("isDrawTrans", &SorvikSplineDraw::isDrawTrans);
}
RIPPLE_TYPE(SorvikSplineDraw);

void SorvikSpline::Init() {
    if (transList.size() > 1) logic.Init(isClose, isLoop, duration, timeType, transList);
}

void SorvikSpline::AutoAddPoint1() {
    // Sorting works on a copy, so the children keep their order in the scene.
    std::vector<SceneObject*> children(object().children().begin(), object().children().end());
    // Names compare as text, so "P_10" comes before "P_2". The two-digit names given by
    // `RenameChildren` keep their order up to "P_99"; "P_100" would sort before "P_11".
    std::stable_sort(children.begin(), children.end(),
                     [](const SceneObject* a, const SceneObject* b) { return a->name() < b->name(); });
    transList.assign(children.begin(), children.end());
}

void SorvikSpline::RenameChildren() {
    // The number is the place in the list. An empty entry still uses up its number: with entry 1
    // empty, the names run "P_00", "P_02".
    for (size_t i = 0; i < transList.size(); ++i)
        if (SceneObject* anchor = transList[i].get())
            anchor->setName("P_" + text::format("{0:D2}", static_cast<int>(i)));
}
