/*
 * Turns one surface of a field into an indexed triangle mesh and trims it to a budget; negative
 * field values count as inside. meshSurface samples the field on a grid, puts one vertex in each
 * crossed cell and joins neighbouring cells with quads. dropHidden and simplify then shrink the
 * index list in place. dropHidden leaves unused positions behind, which simplify packs away, so it
 * belongs before simplify. orientAlongField repairs winding and belongs after simplify, which can
 * fold triangles over.
 */
#include "surface_nets.h"

#include <algorithm>
#include <cmath>

#include <meshoptimizer.h>

#include "field.h"

namespace assetc {

float TriangleSoup::area() const {
    float a = 0;
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        glm::vec3 p = positions[indices[i]], q = positions[indices[i + 1]], r = positions[indices[i + 2]];
        a += 0.5f * glm::length(glm::cross(q - p, r - p));
    }
    return a;
}

TriangleSoup meshSurface(const Field& field, int s, float cell) {
    TriangleSoup out;
    glm::vec3 lo, hi;
    field.bounds(s, lo, hi, 2 * cell);
    // Inverted bounds mean there is nothing to mesh, so the soup stays empty.
    if (lo.x > hi.x) return out;
    // n counts sample points, one more than the cells on each axis. A 1.0 m side with 0.3 m cells
    // gives ceil(3.33) + 1 = 5 samples, spanning 1.2 m.
    glm::ivec3 n = glm::ivec3(glm::ceil((hi - lo) / cell)) + 1;
    auto at = [&](int i, int j, int k) { return lo + glm::vec3(i, j, k) * cell; };
    // x runs fastest. A cell shares the index of its lowest corner, so value and vertexOf use the
    // same numbering.
    auto id = [&](int i, int j, int k) { return (size_t(k) * n.y + j) * n.x + i; };

    std::vector<float> value(size_t(n.x) * n.y * n.z);
    for (int k = 0; k < n.z; ++k)
        for (int j = 0; j < n.y; ++j)
            for (int i = 0; i < n.x; ++i) value[id(i, j, k)] = field.surface(s, at(i, j, k));

    // One vertex per cell that the surface crosses, at the mean of its edge crossings.
    std::vector<int32_t> vertexOf(value.size(), -1);
    // Corner numbers are bit sets: bit 0 is +x, bit 1 is +y, bit 2 is +z. Each pair differs in one
    // bit, so {1, 5} is the edge along z at x = 1, y = 0.
    static const int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                      {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (int k = 0; k + 1 < n.z; ++k)
        for (int j = 0; j + 1 < n.y; ++j)
            for (int i = 0; i + 1 < n.x; ++i) {
                float v[8];
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    v[c] = value[id(i + (c & 1), j + ((c >> 1) & 1), k + ((c >> 2) & 1))];
                    inside += v[c] < 0;
                }
                // Corners of one sign mean no crossing is seen here. With mixed signs at least one
                // edge changes sign, so crossings cannot be zero in the division below.
                if (inside == 0 || inside == 8) continue;
                glm::vec3 sum(0);
                int crossings = 0;
                for (auto& e : kEdges) {
                    float a = v[e[0]], b = v[e[1]];
                    if ((a < 0) == (b < 0)) continue;
                    // Linear interpolation to the zero: a = -0.1 and b = 0.3 give t = 0.25. The
                    // signs differ, so a - b is not zero.
                    float t = a / (a - b);
                    glm::vec3 pa(e[0] & 1, (e[0] >> 1) & 1, (e[0] >> 2) & 1);
                    glm::vec3 pb(e[1] & 1, (e[1] >> 1) & 1, (e[1] >> 2) & 1);
                    sum += pa + (pb - pa) * t;
                    ++crossings;
                }
                glm::vec3 p = at(i, j, k) + sum / float(crossings) * cell;
                // Two Newton steps onto the surface, never further than a cell.
                for (int step = 0; step < 2; ++step) {
                    float d = field.surface(s, p);
                    // Treats the field value as a distance along the normal: a point outside (d >
                    // 0) moves inward, one inside moves outward.
                    glm::vec3 move = field.normal(s, p) * -d;
                    float len = glm::length(move);
                    // The limit holds for each step, so a poor field value cannot throw the vertex
                    // far from its cell.
                    if (len > cell) move *= cell / len;
                    p += move;
                }
                vertexOf[id(i, j, k)] = int32_t(out.positions.size());
                out.positions.push_back(p);
            }

    // One quad for each grid edge that the surface crosses, joining the four cells around it.
    auto quad = [&](int32_t a, int32_t b, int32_t c, int32_t d, glm::vec3 outward) {
        // -1 marks a cell without a vertex. The corners must come in order around the edge, or the
        // two triangles would cross.
        if (a < 0 || b < 0 || c < 0 || d < 0) return;
        glm::vec3 pa = out.positions[a], pb = out.positions[b], pc = out.positions[c], pd = out.positions[d];
        // The sum of both triangles' normals stays usable when the quad is bent, where one
        // triangle alone could mislead.
        glm::vec3 normal = glm::cross(pb - pa, pc - pa) + glm::cross(pc - pa, pd - pa);
        // Swapping b and d reverses the winding. pb and pd keep their old values, but only the
        // distance between them is used below, and that is the same either way.
        if (glm::dot(normal, outward) < 0) std::swap(b, d);
        // Split along the shorter diagonal.
        if (glm::distance(pa, pc) <= glm::distance(pb, pd)) {
            out.indices.insert(out.indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c), uint32_t(a),
                                                   uint32_t(c), uint32_t(d)});
        } else {
            out.indices.insert(out.indices.end(), {uint32_t(a), uint32_t(b), uint32_t(d), uint32_t(b),
                                                   uint32_t(c), uint32_t(d)});
        }
    };
    // Quads reach back to cells at i - 1, j - 1 and k - 1, so the loops start at 1. Edges that
    // start on the outer layer of samples get no quad, and a surface reaching that far would be
    // left open.
    for (int k = 1; k + 1 < n.z; ++k)
        for (int j = 1; j + 1 < n.y; ++j)
            for (int i = 1; i + 1 < n.x; ++i) {
                float v0 = value[id(i, j, k)];
                float vx = value[id(i + 1, j, k)], vy = value[id(i, j + 1, k)], vz = value[id(i, j, k + 1)];
                // An x edge is shared by the four cells that differ in j and k. If v0 is inside
                // and vx outside, the surface faces +x, hence the outward vector (1, 0, 0).
                if ((v0 < 0) != (vx < 0))
                    quad(vertexOf[id(i, j - 1, k - 1)], vertexOf[id(i, j, k - 1)], vertexOf[id(i, j, k)],
                         vertexOf[id(i, j - 1, k)], glm::vec3(v0 < 0 ? 1 : -1, 0, 0));
                if ((v0 < 0) != (vy < 0))
                    quad(vertexOf[id(i - 1, j, k - 1)], vertexOf[id(i, j, k - 1)], vertexOf[id(i, j, k)],
                         vertexOf[id(i - 1, j, k)], glm::vec3(0, v0 < 0 ? 1 : -1, 0));
                if ((v0 < 0) != (vz < 0))
                    quad(vertexOf[id(i - 1, j - 1, k)], vertexOf[id(i, j - 1, k)], vertexOf[id(i, j, k)],
                         vertexOf[id(i - 1, j, k)], glm::vec3(0, 0, v0 < 0 ? 1 : -1));
            }
    return out;
}

void dropHidden(TriangleSoup& soup, const Field& field, int s, float depth) {
    std::vector<uint8_t> hidden(soup.positions.size(), 0);
    for (size_t v = 0; v < soup.positions.size(); ++v)
        for (int t = 0; t < field.surfaceCount && !hidden[v]; ++t)
            if (t != s && field.surface(t, soup.positions[v]) < -depth) hidden[v] = 1;
    std::vector<uint32_t> kept;
    for (size_t i = 0; i + 2 < soup.indices.size(); i += 3) {
        uint32_t a = soup.indices[i], b = soup.indices[i + 1], c = soup.indices[i + 2];
        // A triangle with even one visible corner stays, so the mesh still runs up to and under
        // the covering surface. Only corners are tested, and different surfaces may hide them.
        if (hidden[a] && hidden[b] && hidden[c]) continue;
        kept.insert(kept.end(), {a, b, c});
    }
    soup.indices.swap(kept);
}

int orientAlongField(TriangleSoup& soup, const Field& field, int s) {
    int turned = 0;
    for (size_t i = 0; i + 2 < soup.indices.size(); i += 3) {
        glm::vec3 a = soup.positions[soup.indices[i]], b = soup.positions[soup.indices[i + 1]],
                  c = soup.positions[soup.indices[i + 2]];
        glm::vec3 n = glm::cross(b - a, c - a);
        // Only the sign matters, so neither vector needs unit length. A triangle of zero area
        // gives 0 and is left alone.
        if (glm::dot(n, field.normal(s, (a + b + c) / 3.0f)) < 0) {
            std::swap(soup.indices[i + 1], soup.indices[i + 2]);
            ++turned;
        }
    }
    return turned;
}

void simplify(TriangleSoup& soup, size_t targetTriangles) {
    // The library counts indices, not triangles: a target of 500 means 1500 indices. A list
    // already within budget skips this block, as does an empty one, so positions[0] exists inside
    // it.
    if (soup.indices.size() > targetTriangles * 3) {
        std::vector<uint32_t> out(soup.indices.size());
        size_t count =
            meshopt_simplify(out.data(), soup.indices.data(), soup.indices.size(), &soup.positions[0].x,
                             soup.positions.size(), sizeof(glm::vec3), targetTriangles * 3, 0.2f);
        // The first pass may stop early at its error limit or because of topology. The second
        // starts again from the untouched soup.indices and overwrites out.
        if (count > targetTriangles * 3) {
            // Where keeping the topology cannot reach the budget, let the borders move too: the budget rules.
            count = meshopt_simplifySloppy(out.data(), soup.indices.data(), soup.indices.size(),
                                           &soup.positions[0].x, soup.positions.size(), sizeof(glm::vec3),
                                           targetTriangles * 3, 1.0f);
        }
        out.resize(count);
        soup.indices.swap(out);
    }
    // Runs even when nothing was simplified, to pack away positions that dropHidden left without
    // triangles. The remap is built from the old indices, so it must come before they are
    // rewritten.
    std::vector<uint32_t> remap(soup.positions.size());
    size_t used = meshopt_optimizeVertexFetchRemap(remap.data(), soup.indices.data(), soup.indices.size(),
                                                   soup.positions.size());
    std::vector<glm::vec3> positions(used);
    meshopt_remapVertexBuffer(positions.data(), soup.positions.data(), soup.positions.size(),
                              sizeof(glm::vec3), remap.data());
    meshopt_remapIndexBuffer(soup.indices.data(), soup.indices.data(), soup.indices.size(), remap.data());
    soup.positions.swap(positions);
}

}  // namespace assetc
