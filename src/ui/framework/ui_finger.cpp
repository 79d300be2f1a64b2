#include "ui/framework/ui_finger.h"

#include "engine/core/pending.h"
#include "engine/data/type.h"

void UIFinger::describe(Type<UIFinger>&) {}
RIPPLE_TYPE(UIFinger);

void UIFinger::onCreated() {
    // The interface-side root decides; it never shows the hints, so neither
    // does this until it is built.
    pending("DataController::isShowFinger");
    object().setActive(false);
}
