// Easing curves: how a tween's progress 0..1 maps onto its value's 0..1. The
// elastic and back curves leave 0..1 on the way.
#pragma once

#include <cstdint>

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

template <class E>
class Enum;
void describe(Enum<Ease>& e);

/// The eased value of progress `t` (0..1; clamped).
float ease(Ease curve, float t);
