// Returns a fish once it has left the camera's view after having been in it
// for `delay` seconds, so that fish the ship has passed leave the river.
#pragma once

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class FishRecycle : public Component {
public:
    static void describe(Type<FishRecycle>& type);

    bool visible = false;
    Ref<SceneObject> fish;  ///< the object whose fish component is returned
    float delay = 1;        ///< seconds a fish must have been seen

protected:
    void onEnabled() override { visible = false; }
    void onDisabled() override { cancelInvoke("seen"); }
    void onBecameVisible() override;
    void onBecameInvisible() override;
};
