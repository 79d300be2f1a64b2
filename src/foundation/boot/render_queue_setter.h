// Draws its object's renderer in queue `renderQueue`, through the renderer's
// own copy of its material (other users of the shared one are left alone).
// A change of `renderQueue` applies at the next frame.
#pragma once

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class RenderQueueSetter : public Component {
public:
    static void describe(Type<RenderQueueSetter>& type);

    int renderQueue = 3100;  ///< lower queues draw first
    int PrerenderQueue = 0;  ///< the queue last applied

private:
    void onCreated() override;
    void onUpdate() override;
    void apply();
};

/// The same setter under the name the older templates use.
class RenderQ : public RenderQueueSetter {
public:
    static void describe(Type<RenderQ>& type);
};
