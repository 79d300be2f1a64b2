// Sorts a subtree just above another canvas: its own canvas at the target's
// order + `disLayer`, and the canvases under it one above that, each time it
// is enabled.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Canvas;

class OrderLayerConfig : public Component {
public:
    static void describe(Type<OrderLayerConfig>& type);

    Ref<Canvas> targetCanvas;  ///< Order 0 when empty.
    int disLayer = 0;
    Ref<Canvas> selfCanvas;  ///< May be empty.

private:
    void onEnabled() override;
};
