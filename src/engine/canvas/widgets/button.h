// A button: squashes while pressed and, on a click, calls the method bound in
// content (`click="OnClickResume"`) and then its C++ listeners.
#pragma once

#include "engine/canvas/widgets/selectable.h"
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

    /// After a deal the screen under the finger changes: for `seconds` of
    /// unscaled time, a button that shows from now on takes no click, so the
    /// second tap of a double tap cannot press what appeared under it.
    static void holdNewcomers(float seconds);

protected:
    void onEnabled() override;

private:
    void squash(bool down);
    /// Shown while a hold was running, and that hold still runs.
    bool heldBack() const;

    double shownAt_ = -1;  ///< unscaled seconds when it last showed
};
