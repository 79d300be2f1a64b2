// The splash where the runner comes down: its `splash` object (a sound and a
// burst of drops, both played when it is shown) is shown afresh each time a
// jump or a bounce ends while the run goes on. Flights end quietly.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class LandingSplash : public Component {
public:
    static void describe(Type<LandingSplash>& type);
    Ref<SceneObject> splash;

private:
    bool wasUp = false;  ///< jumping or bouncing at the last update
    void onUpdate() override;
};
