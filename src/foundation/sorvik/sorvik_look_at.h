// Turns its object to face a target (the main camera, the object tagged
// "MainCamera", when none is set), with world up as up.
#pragma once

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class SorvikLookAt : public Component {
public:
    static void describe(Type<SorvikLookAt>& type);

    void SetLook();

    Ref<SceneObject> target;

private:
    void onStart() override;
    void onUpdate() override;
};
