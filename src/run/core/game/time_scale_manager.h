// Eases the game's time scale towards a target by a fraction each frame.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class TimeScaleManager : public Component {
public:
    static void describe(Type<TimeScaleManager>& type);
    static inline Ref<TimeScaleManager> instance;

    bool isStart = false;
    float targetScale = 0;
    float tweenTime = 0;  ///< the fraction of the gap closed per frame, 0 to 1

    void TweenTo(float _targetScale, float _time);
    /// Back to 1: eased (fraction 1, so in one frame) or at once.
    void Reset(bool isTween);

private:
    void onCreated() override { instance = this; }
    void onUpdate() override;
};
