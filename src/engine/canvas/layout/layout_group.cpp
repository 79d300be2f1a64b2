/*
 * Holds what row and grid groups share: finding a common shrink factor and aligning the block of
 * children inside the padding. Both work through sizes that the derived class measures in
 * `preferredSize`.
 */
#include "engine/canvas/layout/layout_group.h"

#include <algorithm>

#include "engine/data/type.h"

void LayoutGroup::describe(Type<LayoutGroup>& type) {
    type.field("padding", &LayoutGroup::padding);
    type.field("spacing", &LayoutGroup::spacing);
    type.field("childAlignment", &LayoutGroup::childAlignment);
    type.field("shrinkToFit", &LayoutGroup::shrinkToFit);
}

RIPPLE_TYPE(LayoutGroup);

float LayoutGroup::fitScale(const std::vector<glm::vec2>& sizes, glm::vec4 rect) const {
    if (!shrinkToFit || sizes.empty()) return 1;
    const glm::vec2 room(rect.z - rect.x, rect.w - rect.y);
    const glm::vec2 need = preferredSize(sizes, room.x);
    // What padding and spacing take, which do not shrink.
    const glm::vec2 fixed = preferredSize(std::vector<glm::vec2>(sizes.size(), glm::vec2(0)), room.x);
    float fit = 1;
    // The tighter axis decides: need 600, room 500 and fixed 100 give 400 / 500 = 0.8. Requiring
    // need above fixed also keeps the divisor positive.
    for (int axis : {0, 1})
        if (need[axis] > room[axis] && need[axis] > fixed[axis])
            fit = std::min(fit, std::max(room[axis] - fixed[axis], 0.0f) / (need[axis] - fixed[axis]));
    return fit;
}

glm::vec2 LayoutGroup::blockCorner(glm::vec2 block, glm::vec4 rect) const {
    glm::vec2 inner(rect.z - rect.x - padding.x - padding.y, rect.w - rect.y - padding.z - padding.w);
    glm::vec2 share = anchorShare(childAlignment);
    return {rect.x + padding.x + (inner.x - block.x) * share.x,
            rect.w - padding.z - (inner.y - block.y) * (1 - share.y)};
}
