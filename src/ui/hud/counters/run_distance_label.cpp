/*
 * Polls the run distance at every update and formats the label again only when the whole number
 * has changed.
 */
#include "ui/hud/counters/run_distance_label.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "foundation/values/dynamic_data.h"

void RunDistanceLabel::describe(Type<RunDistanceLabel>& type) {
    type.field("label", &RunDistanceLabel::label).required();
    type.field("format", &RunDistanceLabel::format);
}
RIPPLE_TYPE(RunDistanceLabel);

void RunDistanceLabel::onUpdate() {
    const int distance = static_cast<int>(DynamicData::RunDistance());
    // `shown_` starts at -1, so a distance of 0 is still written on the first update.
    if (distance == shown_) return;
    shown_ = distance;
    if (Text* text = label.get()) text->setText(text::format(format, distance));
}
