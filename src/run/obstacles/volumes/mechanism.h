// A switch on the road: the first runner that touches it shows its model and
// plays the model's clip from the start.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Animation;
class SceneObject;
template <class T>
class Type;

class Mechanism : public Component {
public:
    static void describe(Type<Mechanism>& type);

    Ref<SceneObject> model;  ///< hidden until touched
    Ref<Animation> ani;      ///< may be empty

    /// Shows the model and plays its clip once; false when it was shown already.
    bool Trigger();
};
