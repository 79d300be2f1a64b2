// The equipment teaching road's weapon stand: while its piece is laid it shows
// the player's first run weapon floating over the river; the player who
// touches it takes that weapon. The stand shows nothing on any other road, or
// when the player has no run weapon or its model is missing.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Collider;
class SceneObject;
template <class T>
class Type;

class CreateEquipTrigger : public Component {
public:
    static void describe(Type<CreateEquipTrigger>& type);

    /// Where the weapon floats, under the stand, and how much larger than worn.
    static constexpr glm::vec3 kShownAt{0, -2.5f, 0};
    static constexpr float kShownScale = 3;

    Ref<SceneObject> equip;  ///< the weapon shown; empty when none

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onTriggerEnter(Collider& other) override;
};
