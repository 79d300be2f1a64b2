#include "ui/framework/panels/ui_fix_render_queue.h"

#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"

void UIFixRenderQueue::describe(Type<UIFixRenderQueue>& type) {
    type.field("renderQueue", &UIFixRenderQueue::renderQueue);
    type.field("runOnlyOnce", &UIFixRenderQueue::runOnlyOnce);
}
RIPPLE_TYPE(UIFixRenderQueue);

void UIFixRenderQueue::apply() {
    if (Drawable* renderer = getComponent<Drawable>(); renderer && !renderer->sharedMaterials.empty())
        if (const std::shared_ptr<Material>& material = renderer->sharedMaterials.front())
            material->setQueue(renderQueue);
    if (runOnlyOnce) setEnabled(false);
}
