// A button: squashes while pressed and, on a click, calls the method bound in
// content (`click="OnClickResume"`) and then its C++ listeners.
#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/event.h"
#include "engine/data/method_binding.h"

class Button : public Selectable, public PointerClickHandler {
public:
    static void describe(Type<Button>& type);

    MethodBinding click;
    Event<> onClick;
    float pressedScale = 0.92f;  ///< Squash while held.

    void onPointerClick(const PointerEvent& e) override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    /// Presses it from code, as a click would (when interactable).
    void press();

private:
    void squash(bool down);
};
