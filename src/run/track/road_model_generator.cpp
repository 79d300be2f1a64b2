#include "run/track/road_model_generator.h"

#include "engine/core/pending.h"
#include "engine/data/type.h"

void RoadModelGenerator::describe(Type<RoadModelGenerator>& type) {
    type.field("isCreated", &RoadModelGenerator::isCreated);
    type.method("CreateRoadModel", &RoadModelGenerator::CreateRoadModel);
}
RIPPLE_TYPE(RoadModelGenerator);

void RoadModelGenerator::CreateRoadModel() {
    if (isCreated) return;
    isCreated = true;
    // The segment comes from the editor placed below the road object; the
    // model is then built under a fresh "model" child with the editor's pose.
    pending("SegmentGeneratorEditorBehavior::segmentGenerator");
}
