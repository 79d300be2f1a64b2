/*
 * Reads or writes the sorting order of the canvases on the object itself, and can apply it once at
 * the start before disabling the component. An object with no canvas is passed over silently,
 * since the loops then have nothing to visit.
 */
#include "foundation/sorvik/sorvik_sorting_order.h"

#include "engine/canvas/canvas.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"

void SorvikSortingOrder::describe(Type<SorvikSortingOrder>& type) {
    type.field("autoPlay", &SorvikSortingOrder::autoPlay);
    type.field("sortingOrder", &SorvikSortingOrder::sortingOrder);
    type.method("GetOrder", &SorvikSortingOrder::GetOrder);
    type.method("SetOrder", &SorvikSortingOrder::SetOrder);
    type.method("SetSortingOrder", &SorvikSortingOrder::SetSortingOrder);
}
RIPPLE_TYPE(SorvikSortingOrder);

void SorvikSortingOrder::GetOrder() const {
    for (const Canvas* canvas : object().getComponents<Canvas>())
        SorvikLog::Log("当前序列", canvas->sortingOrder);
}

void SorvikSortingOrder::SetOrder() {
    for (Canvas* canvas : object().getComponents<Canvas>()) canvas->sortingOrder = sortingOrder;
}

void SorvikSortingOrder::SetSortingOrder() {
    SetOrder();
    setEnabled(false);
}

void SorvikSortingOrder::onStart() {
    // With `autoPlay` off the component stays enabled and the canvases keep their order until
    // `SetOrder` or `SetSortingOrder` is called.
    if (autoPlay) SetSortingOrder();
}
