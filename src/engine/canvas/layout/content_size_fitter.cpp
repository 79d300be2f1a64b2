/*
 * Registers the two fit modes, one for each axis, so content can set them by name, with
 * "PreferredSize" accepted for `Preferred`.
 */
#include "engine/canvas/layout/content_size_fitter.h"

#include "engine/data/type.h"

void describe(Enum<FitMode>& e) {
    e.sequence({"Unconstrained", "Preferred"}).alias("PreferredSize", FitMode::Preferred);
}

void ContentSizeFitter::describe(Type<ContentSizeFitter>& type) {
    type.field("horizontalFit", &ContentSizeFitter::horizontalFit);
    type.field("verticalFit", &ContentSizeFitter::verticalFit);
}

RIPPLE_TYPE(ContentSizeFitter);
