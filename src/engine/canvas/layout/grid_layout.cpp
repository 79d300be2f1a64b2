/*
 * Lays children out in equal cells, row by row from the top left. Measuring and placing both get
 * their column count from `columnsFor` and their extent from `block`, so the size asked for agrees
 * with the cells laid out at the same width. The children's own sizes are ignored; just their
 * number counts.
 */
#include "engine/canvas/layout/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/data/type.h"

void GridLayout::describe(Type<GridLayout>& type) {
    type.base<LayoutGroup>();
    type.field("cellSize", &GridLayout::cellSize);
    type.field("rowSpacing", &GridLayout::rowSpacing);
    type.field("columns", &GridLayout::columns);
}

RIPPLE_TYPE(GridLayout);

int GridLayout::columnsFor(float width, size_t count) const {
    if (columns > 0) return columns;
    float inner = width - padding.x - padding.y;
    // The last column needs no spacing after it, so one is added to the width first: inner 400,
    // cells 100 and spacing 20 give floor(420 / 120) = 3.
    int fit = cellSize.x + spacing > 0 ? int(std::floor((inner + spacing) / (cellSize.x + spacing))) : 1;
    // At least 1, because callers divide by the result; at most the child count, so empty columns
    // do not widen the block.
    return std::clamp(fit, 1, std::max(1, int(count)));
}

glm::vec2 GridLayout::block(size_t count, int cols) const {
    if (count == 0) return glm::vec2(0);
    // Rounds up, so a part-filled last row counts: 7 children in 3 columns take 3 rows.
    int rows = int((count + size_t(cols) - 1) / size_t(cols));
    int used = std::min(cols, int(count));
    float between = rowSpacing < 0 ? spacing : rowSpacing;
    return {used * cellSize.x + (used - 1) * spacing, rows * cellSize.y + (rows - 1) * between};
}

glm::vec2 GridLayout::preferredSize(const std::vector<glm::vec2>& sizes, float width) const {
    return block(sizes.size(), columnsFor(width, sizes.size())) +
           glm::vec2(padding.x + padding.y, padding.z + padding.w);
}

std::vector<glm::vec2> GridLayout::place(const std::vector<glm::vec2>& sizes, glm::vec4 rect) const {
    int cols = columnsFor(rect.z - rect.x, sizes.size());
    glm::vec2 corner = blockCorner(block(sizes.size(), cols), rect);
    float between = rowSpacing < 0 ? spacing : rowSpacing;
    std::vector<glm::vec2> centres;
    for (size_t i = 0; i < sizes.size(); ++i) {
        int col = int(i) % cols, row = int(i) / cols;
        centres.push_back({corner.x + col * (cellSize.x + spacing) + cellSize.x / 2,
                           corner.y - row * (cellSize.y + between) - cellSize.y / 2});
    }
    return centres;
}
