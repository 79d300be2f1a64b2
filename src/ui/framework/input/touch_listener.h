// Turns a horizontal one-finger swipe over a panel into one event per touch,
// only while that panel is the top panel. `toRight` is true for a finger that
// moves left: every screen binds true to "next page". Keys A and D (developer
// builds) raise false and true.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

using OnSliderEvent = std::function<void(bool toRight)>;

class TouchListener : public Component {
public:
    static void describe(Type<TouchListener>& type);

    bool activeT = false;     ///< The current touch may still fire.
    float angleValue = 0.6f;  ///< Bound of the cosine between the swipe and the vertical.
    float length = 20;        ///< Window pixels of horizontal travel.
    bool lockPos = false;
    std::vector<OnSliderEvent> mOnSliderListener;
    glm::vec2 mouse{0};  ///< Window pixels where the swipe started; (0, 0) not started.
    glm::vec2 mouseUp{0, 1};
    Ref<SceneObject> ownerContainer;  ///< Its panel; its own object when not set.
    bool startTouch = false;

    void RegisterOwnerContainer(SceneObject& container) { ownerContainer = container; }

private:
    void onCreated() override;
    void onUpdate() override;
    void raise(bool toRight);
};
