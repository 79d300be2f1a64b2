/*
 * Places a row of dots symmetrically about local x = 0 and gives the one at index the filled
 * sprite. An index outside the row leaves the dots all empty, and dots beyond count are hidden for
 * reuse.
 */
#include "ui/framework/widgets/ui_position_point.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "ui/framework/widgets/widget_images.h"

void UIPositionPoint::describe(Type<UIPositionPoint>& type) {
    type.field("m_listNode", &UIPositionPoint::m_listNode).required();
    type.field("m_nodeInterval", &UIPositionPoint::m_nodeInterval);
    type.field("m_spriteNodesEmpty", &UIPositionPoint::m_spriteNodesEmpty);
    type.field("m_spriteNodesFill", &UIPositionPoint::m_spriteNodesFill);
}
RIPPLE_TYPE(UIPositionPoint);

void UIPositionPoint::init(int index, int count) {
    if (m_listNode.empty() || !m_listNode.front()) return;
    for (int i = 0; i < count; ++i) {
        UiImage* dot = widget_images::imageAt(m_listNode, static_cast<size_t>(i));
        dot->object().setActive(true);
        // An interval of 50 puts three dots at -50, 0 and 50, and four at -75, -25, 25 and 75.
        float x = m_nodeInterval * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f);
        dot->object().setLocalPosition({x, 0, 0});
        widget_images::setSpriteCustom(dot, i == index ? m_spriteNodesFill : m_spriteNodesEmpty);
    }
    // A negative count must become 0 before the cast, or it would turn into a huge size_t and hide
    // nothing.
    widget_images::hideFrom(m_listNode, static_cast<size_t>(std::max(count, 0)));
}
