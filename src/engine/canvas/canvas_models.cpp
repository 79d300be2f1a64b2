#include "engine/canvas/canvas_models.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_layout.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"

namespace {

// The canvas asks this source for its models from the start.
struct Registration {
    Registration() { Canvas::addModelSource(&CanvasModels::draw); }
} registration;

}  // namespace

void CanvasModels::draw(const Canvas& root, const glm::mat4& toCanvas, DrawList& list, Pass& pass) {
    size_t firstItem = pass.items.size(), firstVertex = list.dynamicVertices.size();
    const CanvasLayout& layout = CanvasLayout::last();  // laid out for this frame's drawing
    for (const Drawable* d : root.object().getComponentsInChildren<Drawable>())
        if (d->activeAndEnabled() && !layout.covered(d->object())) {
            const size_t items = pass.items.size(), dynamics = pass.dynamics.size();
            d->draw(list, pass);
            DrawList::label(pass, items, dynamics, d->object().name());
        }
    if (toCanvas == glm::mat4(1)) return;  // the usual case: the canvas stands at the world's origin
    for (size_t i = firstItem; i < pass.items.size(); ++i)
        pass.items[i].model = toCanvas * pass.items[i].model;
    for (size_t i = firstVertex; i < list.dynamicVertices.size(); ++i)
        list.dynamicVertices[i].position =
            glm::vec3(toCanvas * glm::vec4(list.dynamicVertices[i].position, 1));
}
