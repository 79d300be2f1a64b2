// A scene-side holder of a road piece and its transform, set in the scene.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Ground;
template <class T>
class Type;

class GroundValue : public Component {
public:
    static void describe(Type<GroundValue>& type);
    Ref<Ground> ground;
    Ref<SceneObject> groundObj;
};
