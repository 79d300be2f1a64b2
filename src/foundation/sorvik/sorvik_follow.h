// Follows a target's position on chosen axes, and its rotation on request,
// in world or local coordinates.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class SorvikFollow : public Component {
public:
    static void describe(Type<SorvikFollow>& type);

    /// Set up again and apply at once.
    void SetFollow();

    bool isGlobal = true;  ///< world coordinates; false: local
    bool isPosX = true;
    bool isPosY = true;
    bool isPosZ = true;
    bool isRot = true;  ///< copy the rotation too
    Ref<SceneObject> target;
    glm::vec3 selfVec{0};  ///< the position being applied

private:
    void onStart() override;
    void onUpdate() override;
};
