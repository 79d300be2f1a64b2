/*
 * Adds a squash and a click action to the pointer handling of `Selectable`. A pointer click
 * reaches `press` only if no hold applies, while code calling `press` directly skips that check.
 */
#include "engine/canvas/widgets/button.h"

#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/data/type.h"

void Button::describe(Type<Button>& type) {
    type.base<Selectable>();
    type.field("click", &Button::click).alias("onClick");
    type.field("pressedScale", &Button::pressedScale);
    type.method("Press", &Button::press);
}

RIPPLE_TYPE(Button);

namespace {
/// The unscaled span of the latest hold: buttons shown within it take no click until it ends.
double s_holdFrom = -1;
double s_holdUntil = -1;
}  // namespace

// One span serves all buttons, and a new call replaces the running one.
void Button::holdNewcomers(float seconds) {
    s_holdFrom = Time::realNow();
    s_holdUntil = s_holdFrom + seconds;
}

void Button::onEnabled() { shownAt_ = Time::realNow(); }

bool Button::heldBack() const {
    const double now = Time::realNow();
    // With a hold from 10 to 10.5, a button shown at 10.2 refuses clicks until 10.5, while one
    // shown at 9.9 still takes them.
    return now < s_holdUntil && shownAt_ >= s_holdFrom;
}

void Button::squash(bool down) {
    if (auto* rect = object().getComponent<RectTransform>()) rect->drawScale = down ? pressedScale : 1;
}

void Button::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    // Read after the base call, so the squash follows the pressed state it leaves behind.
    squash(pressed());
}

void Button::onPointerUp(const PointerEvent& e) {
    Selectable::onPointerUp(e);
    squash(false);
}

void Button::onPointerClick(const PointerEvent&) {
    if (!heldBack()) press();
}

void Button::press() {
    if (!isInteractable()) return;
    if (click) Faults::guard("click " + click.method(), &object(), this, [&] { click.invoke(); });
    onClick();
}
