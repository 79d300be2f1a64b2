/*
 * Registers the grid's four fields with the type system and, outside play mode, draws its cells as
 * red gizmo lines from the object's position.
 */
#include "road/geometry/meshes/square_gridding.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"

void SquareGridding::describe(Type<SquareGridding>& type) {
    type.field("row", &SquareGridding::row);
    type.field("column", &SquareGridding::column);
    type.field("size", &SquareGridding::size);
    type.field("showGizmos", &SquareGridding::showGizmos);
}
RIPPLE_TYPE(SquareGridding);

void SquareGridding::MarkStep() {
    using editing::Gizmos;
    if (editing::playing() || !showGizmos) return;
    const glm::vec3 at = object().position();
    Gizmos::matrix = glm::mat4(1);
    Gizmos::color = editing::colors::red;
    const float x0 = -size * float(row) / 2;
    const float length = size * float(column);
    // Runs to row inclusive so that both borders are drawn: with row 4 and size 2, x0 is -4 and
    // the lines stand at x -4, -2, 0, 2 and 4.
    for (int i = 0; i <= row; ++i) {
        const float x = x0 + size * float(i);
        Gizmos::DrawLine(at + glm::vec3(x, 0, 0), at + glm::vec3(x, 0, length));
    }
    for (int i = 0; i <= column; ++i) {
        const float z = size * float(i);
        Gizmos::DrawLine(at + glm::vec3(x0, 0, z), at + glm::vec3(-x0, 0, z));
    }
}
