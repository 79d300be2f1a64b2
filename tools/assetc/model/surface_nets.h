// Meshes one surface of a field with surface nets, then simplifies it.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace assetc {

class Field;

/// An indexed triangle list; the numeric cross product of each triangle points outward.
struct TriangleSoup {
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
    float area() const;
};

/// Surface nets over the bounds of surface `s`, cells of `cell` metres, vertices projected onto the surface.
TriangleSoup meshSurface(const Field& field, int s, float cell);
/// Drops triangles that lie wholly inside another surface (deeper than `depth`), where nobody sees them.
void dropHidden(TriangleSoup& soup, const Field& field, int s, float depth);
/// Turns round any triangle that faces against the field's normal (simplification can fold a few
/// over); renderers cull back faces, so a folded triangle would show as a hole. Returns how many.
int orientAlongField(TriangleSoup& soup, const Field& field, int s);
/// Simplifies to at most `targetTriangles` and drops unused vertices.
void simplify(TriangleSoup& soup, size_t targetTriangles);

}  // namespace assetc
