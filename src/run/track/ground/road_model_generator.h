// On a road object placed in a scene with its segment editor below it: builds
// the road model once, on its first frame or when the ground manager lays it.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SegmentGeneratorEditorBehavior;
template <class T>
class Type;

class RoadModelGenerator : public Component {
public:
    static void describe(Type<RoadModelGenerator>& type);

    bool isCreated = false;  ///< set by the first build, even when there was nothing to build from

    /// Builds the model from the segment editor found on the object or below; once.
    void CreateRoadModel();
    /// While editing: takes the built model down again (schemes, the holder, the piece and its two
    /// joints, the spline path, "model") and switches the segment editor back on. The start marker
    /// stays. Nothing while playing or before a build found an editor.
    void DeleteRoadMode();

    /// The segment editor the model was built from; empty before the build or without one.
    Ref<SegmentGeneratorEditorBehavior> behavior;

private:
    void onStart() override { CreateRoadModel(); }
};
