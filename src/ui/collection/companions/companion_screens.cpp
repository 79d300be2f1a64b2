/*
 * Starts an animator in its controller's default state, doing nothing without a controller or
 * states.
 */
#include "ui/collection/companions/companion_screens.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace companion_screens {

void playFirst(Animator& animator) {
    const auto& controller = animator.runtimeController();
    if (!controller || controller->states.empty()) return;
    // A negative index turns huge in this cast, so the range test rejects it.
    const size_t first = static_cast<size_t>(controller->defaultState);
    if (first < controller->states.size()) animator.play(controller->states[first].name, 0);
}

}  // namespace companion_screens
