// Children side by side, left to right, or top to bottom when `vertical`.
#pragma once

#include "engine/canvas/layout/layout_group.h"

class RowLayout : public LayoutGroup {
public:
    static void describe(Type<RowLayout>& type);

    bool vertical = false;

    glm::vec2 preferredSize(const std::vector<glm::vec2>& sizes, float width) const override;
    std::vector<glm::vec2> place(const std::vector<glm::vec2>& sizes, glm::vec4 rect) const override;

private:
    glm::vec2 block(const std::vector<glm::vec2>& sizes) const;
};
