/*
 * Registers the mask's one field, `showGraphic`, under that name.
 */
#include "engine/canvas/graphics/mask.h"

#include "engine/data/type.h"

void Mask::describe(Type<Mask>& type) { type.field("showGraphic", &Mask::showGraphic); }

RIPPLE_TYPE(Mask);
