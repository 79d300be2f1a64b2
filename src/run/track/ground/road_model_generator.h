// On a road object placed in a scene with its segment editor below it: builds
// the road model once, on its first frame or when the ground manager lays it.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class RoadModelGenerator : public Component {
public:
    static void describe(Type<RoadModelGenerator>& type);

    bool isCreated = false;  ///< set by the first build, even when there was nothing to build from

    /// Builds the model from the segment editor found on the object or below; once.
    void CreateRoadModel();

private:
    void onStart() override { CreateRoadModel(); }
};
