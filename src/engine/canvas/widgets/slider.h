// A value between `minValue` and `maxValue`, set by pressing or dragging
// along its rectangle (left to right). `fill` stretches to the value's share,
// `handle` sits at it.
#pragma once

#include "engine/canvas/widgets/selectable.h"
#include "engine/core/event.h"

class RectTransform;

class Slider : public Selectable, public DragHandler {
public:
    static void describe(Type<Slider>& type);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;    ///< Its right anchor follows the value; may be empty.
    Ref<RectTransform> handle;  ///< Its anchors sit at the value; may be empty.
    Event<float> onValueChanged;

    /// Clamps (and rounds with `wholeNumbers`); tells the listeners when it changes.
    void set(float v);
    void setValue(float v) { set(v); }
    /// The value's share of the range, 0..1 (0 for an empty range).
    float normalized() const;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    /// Places the fill and the handle (the canvas calls it before layout).
    void apply();

private:
    void follow(const PointerEvent& e);
};
