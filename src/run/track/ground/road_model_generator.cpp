#include "run/track/ground/road_model_generator.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "road/editing/segment_generator_editor_behavior.h"
#include "road/geometry/chunks/segment.h"
#include "run/track/ground/road_model_config.h"

void RoadModelGenerator::describe(Type<RoadModelGenerator>& type) {
    type.field("isCreated", &RoadModelGenerator::isCreated);
    type.method("CreateRoadModel", &RoadModelGenerator::CreateRoadModel);
}
RIPPLE_TYPE(RoadModelGenerator);

void RoadModelGenerator::CreateRoadModel() {
    if (isCreated) return;
    isCreated = true;
    auto* behavior = object().getComponentInChildren<SegmentGeneratorEditorBehavior>(Inactive::Include);
    if (!behavior) return;
    behavior->Init();
    SceneObject& editor = behavior->object();
    if (SceneObject* old = object().findChild("model")) destroyImmediate(*old);
    // The model takes the editor's pose.
    SceneObject& model = SceneObject::create("model", &object());
    model.setLocalPosition(editor.localPosition());
    model.setLocalRotation(editor.localRotation());
    model.setLocalScale(editor.localScale());
    RoadModelConfig::CreateChunkFromSegmentGenerators(behavior->segmentGenerator.get(), object(), model);
    if (editing::playing())
        destroyImmediate(editor);
    else
        editor.setActive(false);
}
