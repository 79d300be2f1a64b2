/*
 * Registers the padding, spacing and alignment fields of a layout group and finds the top-left
 * corner of its block of children.
 */
#include "engine/canvas/layout_group.h"

#include "engine/data/type.h"

void LayoutGroup::describe(Type<LayoutGroup>& type) {
    type.field("padding", &LayoutGroup::padding);
    type.field("spacing", &LayoutGroup::spacing);
    type.field("childAlignment", &LayoutGroup::childAlignment);
}

RIPPLE_TYPE(LayoutGroup);

glm::vec2 LayoutGroup::blockCorner(glm::vec2 block, glm::vec4 rect) const {
    glm::vec2 inner(rect.z - rect.x - padding.x - padding.y, rect.w - rect.y - padding.z - padding.w);
    // `share` splits the leftover room; y is up, so share.y 1 puts the block against the top
    // padding.
    glm::vec2 share = anchorShare(childAlignment);
    return {rect.x + padding.x + (inner.x - block.x) * share.x,
            rect.w - padding.z - (inner.y - block.y) * (1 - share.y)};
}
