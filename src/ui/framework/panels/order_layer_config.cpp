#include "ui/framework/panels/order_layer_config.h"

#include "engine/canvas/canvas.h"
#include "engine/data/type.h"

void OrderLayerConfig::describe(Type<OrderLayerConfig>& type) {
    type.field("targetCanvas", &OrderLayerConfig::targetCanvas);
    type.field("disLayer", &OrderLayerConfig::disLayer);
    type.field("selfCanvas", &OrderLayerConfig::selfCanvas);
}
RIPPLE_TYPE(OrderLayerConfig);

void OrderLayerConfig::onEnabled() {
    const int base = targetCanvas ? targetCanvas->sortingOrder : 0;
    if (Canvas* own = selfCanvas.get()) own->sortingOrder = base + disLayer;
    // Models under it draw by depth and take no order; the canvases under it
    // (its own included) sort one above.
    for (Canvas* canvas : object().getComponentsInChildren<Canvas>())
        canvas->sortingOrder = base + disLayer + 1;
}
