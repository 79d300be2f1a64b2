/*
 * Places children one after another along one axis and aligns each across the other. `block`
 * measures the whole run, the base class turns that into a top-left corner, and `place` walks from
 * there.
 */
#include "engine/canvas/layout/row_layout.h"

#include <algorithm>

#include "engine/data/type.h"

void RowLayout::describe(Type<RowLayout>& type) {
    type.base<LayoutGroup>();
    type.field("vertical", &RowLayout::vertical);
}

RIPPLE_TYPE(RowLayout);

glm::vec2 RowLayout::block(const std::vector<glm::vec2>& sizes) const {
    // Sizes add up along the run, while across it the largest child decides.
    glm::vec2 total(0);
    int along = vertical ? 1 : 0, across = 1 - along;
    for (glm::vec2 s : sizes) {
        total[along] += s[along];
        total[across] = std::max(total[across], s[across]);
    }
    // The empty check matters: size() - 1 is unsigned and would wrap round for no children.
    if (!sizes.empty()) total[along] += spacing * float(sizes.size() - 1);
    return total;
}

glm::vec2 RowLayout::preferredSize(const std::vector<glm::vec2>& sizes, float) const {
    return block(sizes) + glm::vec2(padding.x + padding.y, padding.z + padding.w);
}

std::vector<glm::vec2> RowLayout::place(const std::vector<glm::vec2>& sizes, glm::vec4 rect) const {
    glm::vec2 whole = block(sizes);
    glm::vec2 corner = blockCorner(whole, rect);
    glm::vec2 share = anchorShare(childAlignment);
    std::vector<glm::vec2> centres;
    // Distance used so far from the corner, spacing included. In a column with heights 40 and 60
    // and spacing 10, the centres lie 20 and 80 below the corner.
    float run = 0;
    for (glm::vec2 s : sizes) {
        glm::vec2 c;
        if (vertical) {
            c = {corner.x + (whole.x - s.x) * share.x + s.x / 2, corner.y - run - s.y / 2};
            run += s.y + spacing;
        } else {
            c = {corner.x + run + s.x / 2, corner.y - (whole.y - s.y) * (1 - share.y) - s.y / 2};
            run += s.x + spacing;
        }
        centres.push_back(c);
    }
    return centres;
}
