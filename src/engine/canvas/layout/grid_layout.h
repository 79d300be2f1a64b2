// Children in cells of one size, row by row from the top left. `columns` 0
// fits as many columns as the width allows (at least one).
#pragma once

#include "engine/canvas/layout/layout_group.h"

class GridLayout : public LayoutGroup {
public:
    static void describe(Type<GridLayout>& type);

    glm::vec2 cellSize{100};  ///< Design units.
    /// Between rows; `spacing` is between columns. Negative: the same as `spacing`.
    float rowSpacing = -1;
    int columns = 0;

    glm::vec2 childSize(glm::vec2) const override { return cellSize; }
    glm::vec2 preferredSize(const std::vector<glm::vec2>& sizes, float width) const override;
    std::vector<glm::vec2> place(const std::vector<glm::vec2>& sizes, glm::vec4 rect) const override;

private:
    int columnsFor(float width, size_t count) const;
    glm::vec2 block(size_t count, int cols) const;
};
