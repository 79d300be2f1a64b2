// Base of the components that place their children (rows, grids): padding
// inside the own rectangle, spacing between children, and where the block of
// children sits when it is smaller than the rectangle. Inactive children take
// no place. Children keep their own sizes (or shrink together to fit, when
// asked); a child's anchors are ignored.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/graphics/text.h"

class RectTransform;

class LayoutGroup : public Component {
public:
    static void describe(Type<LayoutGroup>& type);

    glm::vec4 padding{0};  ///< Design units: left, right, top, bottom.
    float spacing = 0;     ///< Design units between neighbours.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    /// When the children need more room than the rectangle has, scale them
    /// down together (the group then owns their local x and y scale) so the
    /// block fits: a column of buttons on a short screen.
    bool shrinkToFit = false;

    /// The size the group gives a child whose own size is `own`.
    virtual glm::vec2 childSize(glm::vec2 own) const { return own; }
    /// The size that holds every child in `sizes` with padding and spacing, for `width` available.
    virtual glm::vec2 preferredSize(const std::vector<glm::vec2>& sizes, float width) const = 0;
    /// Centres of each child's rectangle for a group rectangle `rect` (x0, y0, x1, y1, local units).
    virtual std::vector<glm::vec2> place(const std::vector<glm::vec2>& sizes, glm::vec4 rect) const = 0;
    /// The scale the children take in `rect`: 1, or less when `shrinkToFit` and they do not fit.
    float fitScale(const std::vector<glm::vec2>& sizes, glm::vec4 rect) const;

protected:
    /// Offset that puts a block of `block` size at the alignment inside `rect` less padding;
    /// gives its top-left corner.
    glm::vec2 blockCorner(glm::vec2 block, glm::vec4 rect) const;
};
