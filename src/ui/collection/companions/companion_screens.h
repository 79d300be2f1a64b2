// Small steps the companion screens share.
#pragma once

class Animator;

namespace companion_screens {
/// Plays the animator's first state from its start.
void playFirst(Animator& animator);
}  // namespace companion_screens
