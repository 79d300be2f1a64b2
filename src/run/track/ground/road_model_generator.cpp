/*
 * Swaps a road object's segment editor for the built model and, outside play, back again.
 * CreateRoadModel finds the editor, builds below a fresh "model" child and then removes the editor
 * or switches it off; DeleteRoadMode undoes this through the stored `behavior` reference.
 * `isCreated` guards the build, so only a takedown allows another one.
 */
#include "run/track/ground/road_model_generator.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "road/editing/segment_generator_editor_behavior.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/spline.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/road_model_config.h"
#include "run/track/obstacle_groups/obstacles.h"

void RoadModelGenerator::describe(Type<RoadModelGenerator>& type) {
    type.field("isCreated", &RoadModelGenerator::isCreated);
    type.method("CreateRoadModel", &RoadModelGenerator::CreateRoadModel);
    type.method("DeleteRoadMode", &RoadModelGenerator::DeleteRoadMode);
}
RIPPLE_TYPE(RoadModelGenerator);

void RoadModelGenerator::CreateRoadModel() {
    if (isCreated) return;
    isCreated = true;
    // Inactive objects are searched too, because a build outside play leaves the editor switched
    // off.
    behavior = object().getComponentInChildren<SegmentGeneratorEditorBehavior>(Inactive::Include);
    if (!behavior) return;
    behavior->Init();
    SceneObject& editor = behavior->object();
    // An old holder goes first, so the lookup by name in DeleteRoadMode has just the new one to
    // find.
    if (SceneObject* old = object().findChild("model")) destroyImmediate(*old);
    // The model takes the editor's pose.
    SceneObject& model = SceneObject::create("model", &object());
    model.setLocalPosition(editor.localPosition());
    model.setLocalRotation(editor.localRotation());
    model.setLocalScale(editor.localScale());
    RoadModelConfig::CreateChunkFromSegmentGenerators(behavior->segmentGenerator.get(), object(), model);
    // Has to come last: the pose and the segment used above are read from the editor.
    if (editing::playing())
        destroyImmediate(editor);
    else
        editor.setActive(false);
}

void RoadModelGenerator::DeleteRoadMode() {
    SegmentGeneratorEditorBehavior* editor = behavior.get();
    if (editing::playing() || !editor) return;
    isCreated = false;
    if (Obstacles* holder = getComponent<Obstacles>()) {
        for (std::vector<Ref<SceneObject>>* schemes : {&holder->obstacle, &holder->build}) {
            for (const Ref<SceneObject>& scheme : *schemes)
                if (SceneObject* o = scheme.get()) destroyImmediate(*o);
            schemes->clear();
        }
        destroyImmediate(*holder);
    }
    if (Ground* ground = getComponent<Ground>()) {
        // The joints Point_A and Point_B; the start marker is left.
        const std::vector<Ref<SceneObject>> joints = ground->trackNode;
        // Walks a copy of the list, so destroying the joints cannot disturb the iteration.
        for (const Ref<SceneObject>& joint : joints)
            if (SceneObject* o = joint.get()) destroyImmediate(*o);
        destroyImmediate(*ground);
    }
    if (Spline* path = getComponent<Spline>()) destroyImmediate(*path);
    if (SceneObject* model = object().findChild("model")) destroyImmediate(*model);
    editor->object().setActive(true);
}
