/*
 * Collects the materials of the object's drawables, then logs their queues or writes
 * `renderQueueBase` to them. At the start `autoPlay` does the write once and disables the
 * component; the registered methods do the same steps on request.
 */
#include "foundation/sorvik/sorvik_render_queue.h"

#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"

void SorvikRenderQueue::describe(Type<SorvikRenderQueue>& type) {
    type.field("autoPlay", &SorvikRenderQueue::autoPlay);
    type.field("renderQueueBase", &SorvikRenderQueue::renderQueueBase);
    type.method("GetQueue", &SorvikRenderQueue::GetQueue);
    type.method("SetQueue", &SorvikRenderQueue::SetQueue);
    type.method("SetRenderQueue", &SorvikRenderQueue::SetRenderQueue);
}
RIPPLE_TYPE(SorvikRenderQueue);

std::vector<std::shared_ptr<Material>> SorvikRenderQueue::GetMaterial() const {
    std::vector<Drawable*> renderers = object().getComponents<Drawable>();
    if (renderers.empty()) {
        SorvikLog::Error("当前对象找不到 渲染对象");
        // Returns at once, so a missing renderer is not reported a second time as a missing
        // material.
        return {};
    }
    std::vector<std::shared_ptr<Material>> materials;
    // Empty material slots are skipped. A material used by two renderers is listed twice, so it is
    // logged twice and set twice to the same value.
    for (const Drawable* renderer : renderers)
        for (const auto& material : renderer->sharedMaterials)
            if (material) materials.push_back(material);
    if (materials.empty()) SorvikLog::Error("当前对象找不到 材质球");
    return materials;
}

void SorvikRenderQueue::GetQueue() const {
    for (const auto& material : GetMaterial()) SorvikLog::Log("当前序列", material->queue());
}

void SorvikRenderQueue::SetQueue() {
    // After a failed lookup the list is empty and the loop changes nothing.
    for (const auto& material : GetMaterial()) material->setQueue(renderQueueBase);
}

void SorvikRenderQueue::SetRenderQueue() {
    SetQueue();
    setEnabled(false);
}

void SorvikRenderQueue::onStart() {
    if (autoPlay) SetRenderQueue();
}
