// Hides its own object `delayTime` real seconds after it was enabled, or once
// the animator on it has played its state through. Works while paused.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Animator;

class DelayHide : public Component {
public:
    static void describe(Type<DelayHide>& type);

    float delayTime = 0;        ///< Real seconds.
    bool delayAniOver = false;  ///< Hide when `delayAni` has played, not after `delayTime`.
    Ref<Animator> delayAni;     ///< May be empty.

private:
    void onEnabled() override;
    void onUpdate() override;
    Routine hideLater();
};
