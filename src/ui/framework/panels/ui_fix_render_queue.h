// Keeps the render queue of its renderer's shared material at `renderQueue`
// (3D content inside panels), each frame or, with `runOnlyOnce`, once.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class UIFixRenderQueue : public Component {
public:
    static void describe(Type<UIFixRenderQueue>& type);

    int renderQueue = 3010;
    bool runOnlyOnce = false;

private:
    void onStart() override { apply(); }
    void onUpdate() override { apply(); }
    void apply();
};
