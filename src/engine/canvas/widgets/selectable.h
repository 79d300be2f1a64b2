// Base of the widgets a finger presses (button, toggle, slider, text input):
// an interactable flag that canvas groups above can overrule, and the press
// state between pointer down and up.
#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void describe(Type<Selectable>& type);

    bool interactable = true;

    /// Own flag, enabled, active, and no canvas group above says otherwise.
    bool isInteractable() const;
    bool pressed() const { return pressed_; }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    bool pressed_ = false;
};
