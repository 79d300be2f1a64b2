// Sets the draw queue of every material on its object's renderers, once,
// before the first frame, then switches itself off. The materials are shared:
// every renderer that uses them draws in the new queue.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Material;

class SorvikRenderQueue : public Component {
public:
    static void describe(Type<SorvikRenderQueue>& type);

    /// The shared materials of the renderers on this object (not its
    /// children), in renderer then material order. Empty, with an error
    /// logged, when there is no renderer or no material.
    std::vector<std::shared_ptr<Material>> GetMaterial() const;
    /// Logs the queue of every material.
    void GetQueue() const;
    /// Sets every material's queue to `renderQueueBase`.
    void SetQueue();
    /// `SetQueue`, then switches the component off.
    void SetRenderQueue();

    bool autoPlay = true;        ///< apply before the first frame
    int renderQueueBase = 3000;  ///< lower queues draw first

private:
    void onStart() override;
};
