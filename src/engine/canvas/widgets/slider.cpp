/*
 * Turns a pointer position into a value and a value into anchors. Pressing and dragging both go
 * through `follow`, which hands the value to `set`; that limits it, stores it, moves the fill and
 * handle, and then tells the listeners.
 */
#include "engine/canvas/widgets/slider.h"

#include <cmath>

#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"

void Slider::describe(Type<Slider>& type) {
    type.base<Selectable>();
    type.field("value", &Slider::value);
    type.field("minValue", &Slider::minValue);
    type.field("maxValue", &Slider::maxValue);
    type.field("wholeNumbers", &Slider::wholeNumbers);
    type.field("fill", &Slider::fill);
    type.field("handle", &Slider::handle);
    type.method("SetValue", &Slider::setValue);
}

RIPPLE_TYPE(Slider);

// Also works with reversed bounds: from 10 down to 0, a value of 4 gives -6 / -10 = 0.6.
float Slider::normalized() const {
    float range = maxValue - minValue;
    return range != 0 && std::isfinite(range) ? glm::clamp((value - minValue) / range, 0.0f, 1.0f) : 0;
}

void Slider::set(float v) {
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    // NaN would pass through the clamp, so it and the infinities become the lower bound.
    if (!std::isfinite(v)) v = low;
    v = glm::clamp(v, low, high);
    if (wholeNumbers) v = std::round(v);
    // A listener that sets the same value again ends here instead of looping.
    if (v == value) return;
    value = v;
    apply();
    onValueChanged(v);
}

void Slider::apply() {
    float share = normalized();
    if (RectTransform* f = fill.get()) {
        f->anchorMin.x = 0;
        f->anchorMax.x = share;
    }
    if (RectTransform* h = handle.get()) h->anchorMin.x = h->anchorMax.x = share;
}

// With bounds 10 and 20, the middle of the rectangle gives 15.
void Slider::follow(const PointerEvent& e) {
    if (!isInteractable()) return;
    auto* rect = object().getComponent<RectTransform>();
    glm::vec2 local;
    if (!rect || !rect->canvasToLocal(e.position, local)) return;
    glm::vec4 r = rect->rect();
    // Without a width the division below has no meaning.
    if (r.z <= r.x) return;
    set(minValue + (maxValue - minValue) * glm::clamp((local.x - r.x) / (r.z - r.x), 0.0f, 1.0f));
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    follow(e);
}

void Slider::onDrag(const PointerEvent& e) { follow(e); }
