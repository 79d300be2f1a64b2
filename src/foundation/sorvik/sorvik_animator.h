// Plays one state of the animator on its object, on request (a button or
// code), and applies its pose at once.
#pragma once

#include <string>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class SorvikAnimator : public Component {
public:
    static void describe(Type<SorvikAnimator>& type);

    /// Jumps to `anim` at `time`; logs an error when the object has no animator.
    void PlayAnim();

    std::string anim;  ///< state name
    int layer = 0;     ///< kept for the content; the animator has the one layer 0
    float time = 0;    ///< normalised start time: 0 the start, 1 the end of one loop
};
