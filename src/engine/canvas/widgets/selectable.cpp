/*
 * Reports whether a widget accepts input and records a press only if it did when the pointer went
 * down.
 */
#include "engine/canvas/widgets/selectable.h"

#include "engine/canvas/graphics/canvas_group.h"
#include "engine/data/type.h"

void Selectable::describe(Type<Selectable>& type) { type.field("interactable", &Selectable::interactable); }

RIPPLE_TYPE(Selectable);

bool Selectable::isInteractable() const {
    return interactable && activeAndEnabled() && CanvasGroup::allowsInteraction(object());
}

// Decided once per press; later changes to `interactable` don't alter it.
void Selectable::onPointerDown(const PointerEvent&) { pressed_ = isInteractable(); }
void Selectable::onPointerUp(const PointerEvent&) { pressed_ = false; }
