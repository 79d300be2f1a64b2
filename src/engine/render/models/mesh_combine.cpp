/*
 * Appends each part's transformed vertices to one mesh and shifts its indices past the vertices
 * already there. A first pass finds which optional arrays the parts use, so that the second can
 * keep those arrays as long as the positions, even for parts that lack them. Null parts are
 * skipped in both passes.
 */
#include "engine/render/models/mesh_combine.h"

#include <algorithm>

namespace {

// Pads the array up to the part's first vertex, then adds exactly count entries. If a part of 4
// vertices has no uv and the next has 3 with uv, the first call returns early and the second fills
// 4 blanks before adding 3, making 7.
template <class T>
void append(std::vector<T>& to, const std::vector<T>& from, size_t before, size_t count, T none) {
    if (from.empty() && to.empty()) return;
    to.resize(before, none);
    for (size_t i = 0; i < count; ++i) to.push_back(i < from.size() ? from[i] : none);
}

}  // namespace

MeshData combineMeshes(std::span<const CombineInstance> parts) {
    MeshData out;
    bool anyNormals = false, anyTangents = false, anyUv0 = false, anyUv1 = false, anyColors = false;
    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        anyNormals |= !part.mesh->normals.empty();
        anyTangents |= !part.mesh->tangents.empty();
        anyUv0 |= !part.mesh->uv0.empty();
        anyUv1 |= !part.mesh->uv1.empty();
        anyColors |= !part.mesh->colors.empty();
    }
    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        const MeshData& m = *part.mesh;
        const size_t base = out.positions.size(), count = m.positions.size();
        const glm::mat3 linear(part.transform);
        // The inverse transpose keeps normals at right angles to their surface under uneven scale:
        // scaling x by 2 turns (1, 1, 0) into (0.5, 1, 0) before normalising.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        for (const glm::vec3& p : m.positions)
            out.positions.push_back(glm::vec3(part.transform * glm::vec4(p, 1)));
        if (anyNormals) {
            out.normals.resize(base, glm::vec3(0));
            for (size_t i = 0; i < count; ++i)
                out.normals.push_back(i < m.normals.size() ? glm::normalize(normalMatrix * m.normals[i])
                                                           : glm::vec3(0));
        }
        if (anyTangents) {
            out.tangents.resize(base, glm::vec4(0));
            for (size_t i = 0; i < count; ++i) {
                const glm::vec4 t = i < m.tangents.size() ? m.tangents[i] : glm::vec4(0);
                // Tangents lie along the surface, so they take the plain linear part; a zero
                // tangent stays zero.
                const glm::vec3 d = linear * glm::vec3(t);
                const float len = glm::length(d);
                out.tangents.emplace_back(len > 0 ? d / len : d, t.w);
            }
        }
        if (anyUv0) append(out.uv0, m.uv0, base, count, glm::vec2(0));
        if (anyUv1) append(out.uv1, m.uv1, base, count, glm::vec2(0));
        if (anyColors) append(out.colors, m.colors, base, count, Color32{});
        // A mirroring matrix turns the faces inside out unless each triangle's winding is reversed.
        const bool mirrored = glm::determinant(linear) < 0;
        // Leftover indices short of a full triangle are dropped. With base 4, a mirrored triangle
        // 0, 1, 2 becomes 4, 6, 5.
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
            out.indices.push_back(uint32_t(base) + a);
            out.indices.push_back(uint32_t(base) + (mirrored ? c : b));
            out.indices.push_back(uint32_t(base) + (mirrored ? b : c));
        }
    }
    return out;
}
