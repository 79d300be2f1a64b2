// A trail in front of the camera that a cut could draw; nothing starts it yet.
#pragma once

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class TrailRenderer;

class ScreenLineRender : public Component {
public:
    static void describe(Type<ScreenLineRender>& type);
    static constexpr float kDepth = 3.3f;

    bool isStart = false;
    Ref<TrailRenderer> trail;

    void startTrail();
    void stopTrail();
    void destroyThis();
};
