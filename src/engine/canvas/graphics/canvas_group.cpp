/*
 * Registers the group's fields and answers whether widgets may react, by searching upwards from an
 * object.
 */
#include "engine/canvas/graphics/canvas_group.h"

#include "engine/data/type.h"

void CanvasGroup::describe(Type<CanvasGroup>& type) {
    type.field("alpha", &CanvasGroup::alpha);
    type.field("interactable", &CanvasGroup::interactable);
    type.field("blocksPointer", &CanvasGroup::blocksPointer).alias("blocksRaycasts");
}

RIPPLE_TYPE(CanvasGroup);

// One enabled, non-interactable group anywhere up the chain decides; an interactable one further
// down cannot override it.
bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}
