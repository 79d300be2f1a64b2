// A vertical list that eases toward a target height (a tenth of the way per
// frame while `isRegisterHeight`) and springs back inside its bounds when released.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

class AchievementList : public Component {
public:
    static void describe(Type<AchievementList>& type);

    Ref<SceneObject> _trans;  ///< Its own object when not set.
    glm::vec3 targetPos{0};
    float maxHeight = 800;    ///< Design units of content.
    float panelHeight = 680;  ///< Design units shown.
    bool isRegisterHeight = false;
    bool isFixed = false;

    /// Registers the content height. Pointer hits come from the list's raycast
    /// graphics, so no collider is needed.
    Routine generalCollider(float height);
    void OnPress(bool isPressed);
    void OnDrag(glm::vec2 delta) { targetPos.y += delta.y; }

private:
    void onCreated() override;
    void onUpdate() override;
};
