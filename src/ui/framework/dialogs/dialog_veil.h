// The dim behind a modal. Dialogs stack, and each brings its own dim; drawn
// one over another they would darken the screen step by step while the
// dialog beneath still reads through. Only the dim of the dialog opened last
// draws: over a screen alone at `alpha`, over another dialog at the deeper
// `stackedAlpha`, so that one dim covers everything under the top dialog.
// Every dim still takes the presses that reach it.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class DialogVeil : public Component {
public:
    static void describe(Type<DialogVeil>& type);

    float alpha = 0.66f;         ///< over the screens alone
    float stackedAlpha = 0.86f;  ///< over another dialog
    int order = 0;               ///< when it was shown: the highest draws

    /// The dims that draw now (one, or none with no dialog open).
    static int Drawing();

private:
    void onEnabled() override;
    void onDisabled() override;
    void onLateUpdate() override;
    static std::vector<Ref<DialogVeil>>& shown();
};
