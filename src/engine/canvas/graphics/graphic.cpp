/*
 * Registers the shared graphic fields and makes sure that a graphic's object has a rectangle.
 */
#include "engine/canvas/graphics/graphic.h"

#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"

void Graphic::describe(Type<Graphic>& type) {
    type.field("color", &Graphic::color).alias("colour");
    type.field("raycastTarget", &Graphic::raycastTarget);
}

RIPPLE_TYPE(Graphic);

void Graphic::onCreated() {
    if (!object().getComponent<RectTransform>()) object().addComponent<RectTransform>();
}

// Adds a missing rectangle even though `const`, so the reference is valid if it was removed after
// creation.
RectTransform& Graphic::rectTransform() const {
    RectTransform* rect = object().getComponent<RectTransform>();
    if (!rect) rect = &object().addComponent<RectTransform>();
    return *rect;
}
