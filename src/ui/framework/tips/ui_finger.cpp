#include "ui/framework/tips/ui_finger.h"

#include "engine/data/type.h"
#include "ui/front/data_controller.h"

void UIFinger::describe(Type<UIFinger>&) {}
RIPPLE_TYPE(UIFinger);

void UIFinger::onCreated() {
    // The interface-side root decides whether finger hints show.
    if (!DataController::isShowFinger()) object().setActive(false);
}
