// An on/off switch: a click flips it, shows or hides its `checkmark` and
// tells its binding and listeners the new state.
#pragma once

#include "engine/canvas/widgets/selectable.h"
#include "engine/core/event.h"
#include "engine/data/method_binding.h"

class Toggle : public Selectable, public PointerClickHandler {
public:
    static void describe(Type<Toggle>& type);

    bool isOn = false;
    Ref<SceneObject> checkmark;  ///< Active exactly while on; may be empty.
    MethodBinding changed;       ///< Called with the new state.
    Event<bool> onValueChanged;

    void onPointerClick(const PointerEvent& e) override;
    /// Sets the state; tells the listeners only when it changes and `notify`.
    void set(bool on, bool notify = true);
    void setOn(bool on) { set(on); }

private:
    void onEnabled() override;
};
