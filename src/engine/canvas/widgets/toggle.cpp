/*
 * Keeps the on/off state and the checkmark in step, from enabling through clicks and calls to
 * `set`.
 */
#include "engine/canvas/widgets/toggle.h"

#include "engine/core/fault.h"
#include "engine/data/type.h"
#include "engine/data/type_registry.h"

void Toggle::describe(Type<Toggle>& type) {
    type.base<Selectable>();
    type.field("isOn", &Toggle::isOn);
    type.field("checkmark", &Toggle::checkmark);
    type.field("changed", &Toggle::changed);
    type.method("SetOn", &Toggle::setOn);
}

RIPPLE_TYPE(Toggle);

void Toggle::onEnabled() {
    if (SceneObject* mark = checkmark.get()) mark->setActive(isOn);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (isInteractable()) set(!isOn);
}

// The state and the checkmark are updated even when nobody is told, so those told already see the
// new state.
void Toggle::set(bool on, bool notify) {
    bool was = isOn;
    isOn = on;
    if (SceneObject* mark = checkmark.get()) mark->setActive(on);
    if (!notify || was == on) return;
    // The guard turns an exception from the binding into a fault, so the listeners below still
    // hear the change.
    if (changed)
        Faults::guard("changed " + changed.method(), &object(), this,
                      [&] { changed.invoke(MethodArg::of(on)); });
    onValueChanged(on);
}
