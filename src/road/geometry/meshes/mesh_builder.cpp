/*
 * Collects vertices, colours, texture coordinates and triangles row by row, then turns them into a
 * mesh with computed normals. A Start method lays the first row of a strip, and the matching Add
 * method joins each further row to the one just before it, so rows of different strips must not be
 * interleaved. `vo` is the index of the next vertex and has to stay in step with the vertex list.
 * Edge vertices noted in `sidewallConnectors` let the smoothing passes average track and sidewall
 * across their join.
 */
#include "road/geometry/meshes/mesh_builder.h"

#include <fmt/core.h>

#include "road/format/road_log.h"
#include "road/geometry/math/road_math.h"

// Leaves `vo` alone; callers advance it afterwards by the number of points passed.
void MeshBuilder::append(std::span<const glm::vec3> p, std::span<const Color32> c,
                         std::span<const glm::vec2> uv, std::span<const glm::vec2> uv2) {
    // Must run before the new vertices go in, since the padding is sized by the vertices already
    // there.
    if (!uv2.empty() && !hasUv2_) {
        // Earlier vertices without a second set get (0, 0) at their own index.
        uv2s.assign(vertices.size(), glm::vec2(0));
        hasUv2_ = true;
    }
    vertices.insert(vertices.end(), p.begin(), p.end());
    colors.insert(colors.end(), c.begin(), c.end());
    uvs.insert(uvs.end(), uv.begin(), uv.end());
    if (!uv2.empty()) {
        uv2s.insert(uv2s.end(), uv2.begin(), uv2.end());
    } else if (hasUv2_) {
        // Once a second set exists, rows without one are padded too, so that uv2s stays as long as
        // vertices.
        uv2s.insert(uv2s.end(), p.size(), glm::vec2(0));
    }
}

// Joins the previous row of n vertices to the row about to be appended, so call it before `append`
// and before `vo` moves. With vo = 4, n = 4 and column 0 it adds triangles 1, 0, 4 and 4, 5, 1.
// Both rows need the same n.
void MeshBuilder::quads(int n, std::initializer_list<int> leftColumns) {
    for (int k : leftColumns) {
        int p0 = vo - n + k, p1 = p0 + 1, c0 = vo + k, c1 = c0 + 1;
        triangles.insert(triangles.end(), {p1, p0, c0, c0, c1, p1});
    }
}

void MeshBuilder::StartDefaultTrack(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv,
                                    const Uvs<4>& uv2) {
    // Notes the row's two outer vertices, the edges where sidewalls meet the track.
    sidewallConnectors.insert(sidewallConnectors.end(), {vo, vo + 3});
    append(p, c, uv, uv2);
    // Counts track vertices only. SmoothTrackEndpoints uses it as an index, so the track has to be
    // the first thing in the mesh.
    trackEndOffset += 4;
    vo += 4;
}

void MeshBuilder::AddDefaultTrack(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv,
                                  const Uvs<4>& uv2) {
    // Has to precede StartDefaultTrack, which moves `vo` past the new row.
    quads(4, {0, 1, 2});
    StartDefaultTrack(p, c, uv, uv2);
}

void MeshBuilder::StartSidewallWall(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv) {
    sidewallVertexOffset = vo;
    append(p, c, uv, {});
    vo += 4;
}

void MeshBuilder::AddSidewallWall(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv) {
    // Columns 0-1 and 2-3 form two separate walls; leaving out column 1 keeps the gap between them
    // open.
    quads(4, {0, 2});
    append(p, c, uv, {});
    vo += 4;
}

void MeshBuilder::StartSidewallHill(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv,
                                    const Uvs<4>& uv2) {
    mergeSidewall = true;
    sidewallVertexOffset = vo;
    // The inner vertices 1 and 2 are the ones that meet the track's edges. They are stored in the
    // same order as the track's pair, which the later pairing relies on.
    sidewallConnectors.insert(sidewallConnectors.end(), {vo + 1, vo + 2});
    append(p, c, uv, uv2);
    vo += 4;
}

void MeshBuilder::AddSidewallHill(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv,
                                  const Uvs<4>& uv2) {
    quads(4, {0, 2});
    sidewallConnectors.insert(sidewallConnectors.end(), {vo + 1, vo + 2});
    append(p, c, uv, uv2);
    vo += 4;
}

void MeshBuilder::StartSharedQuads1(const Positions<2>& p, const Colors<2>& c, const Uvs<2>& uv,
                                    const Uvs<2>& uv2) {
    sidewallVertexOffset = vo;
    append(p, c, uv, uv2);
    vo += 2;
}

void MeshBuilder::AddSharedQuads1(const Positions<2>& p, const Colors<2>& c, const Uvs<2>& uv,
                                  const Uvs<2>& uv2) {
    // Two vertices per row make a single band, and no connectors are noted for it.
    quads(2, {0});
    append(p, c, uv, uv2);
    vo += 2;
}

void MeshBuilder::StartSharedQuads4(const Positions<5>& p, const Colors<5>& c, const Uvs<5>& uv,
                                    const Uvs<5>& uv2) {
    mergeSidewall = true;
    sidewallVertexOffset = vo;
    sidewallConnectors.insert(sidewallConnectors.end(), {vo, vo + 4});
    append(p, c, uv, uv2);
    vo += 5;
}

void MeshBuilder::AddSharedQuads4(const Positions<5>& p, const Colors<5>& c, const Uvs<5>& uv,
                                  const Uvs<5>& uv2) {
    // Five vertices per row give four bands with shared columns, so normals are smoothed across
    // the arch; its two ends are the connectors.
    quads(5, {0, 1, 2, 3});
    sidewallConnectors.insert(sidewallConnectors.end(), {vo, vo + 4});
    append(p, c, uv, uv2);
    vo += 5;
}

void MeshBuilder::archRow(bool first, const Positions<5>& p, Color32 c, const std::array<float, 5>& u,
                          float v, float v2) {
    auto at = [&](float vv) {
        return Uvs<5>{glm::vec2(u[0], vv), glm::vec2(u[1], vv), glm::vec2(u[2], vv), glm::vec2(u[3], vv),
                      glm::vec2(u[4], vv)};
    };
    // The first row has no predecessor to join, so it must go through Start.
    if (first)
        StartSharedQuads4(p, {c, c, c, c, c}, at(v), at(v2));
    else
        AddSharedQuads4(p, {c, c, c, c, c}, at(v), at(v2));
}

void MeshBuilder::StartEndless(std::span<const glm::vec3> p, std::span<const Color32> c,
                               std::span<const glm::vec2> uv) {
    mergeSidewall = true;
    sidewallVertexOffset = vo;
    append(p, c, uv, {});
    vo += static_cast<int>(p.size());
}

void MeshBuilder::AddEndless(std::span<const glm::vec3> p, std::span<const Color32> c,
                             std::span<const glm::vec2> uv) {
    int n = static_cast<int>(p.size());
    // One call per column, because the row length is known only at run time. A row of n points
    // gives n - 1 quads and must be as long as the previous row.
    for (int k = 0; k + 1 < n; ++k) quads(n, {k});
    // Unlike the other Add methods, this moves the offset on to the newest row.
    sidewallVertexOffset = vo;
    append(p, c, uv, {});
    vo += n;
}

void MeshBuilder::AddQuadNCT(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv,
                             TriangleOrder order) {
    if (order == TriangleOrder::Clockwise) {
        triangles.insert(triangles.end(), {vo, vo + 1, vo + 2, vo + 2, vo + 3, vo});
    } else {
        triangles.insert(triangles.end(), {vo + 2, vo + 1, vo, vo, vo + 3, vo + 2});
    }
    using roadmath::normalizeSafe;
    // One tangent per vertex, along the quad's edges; the fourth vertex repeats the third's.
    // Tangent indices match vertex indices only while all vertices come from this method.
    tangents.push_back(GetTangent(normalizeSafe(p[1] - p[0])));
    tangents.push_back(GetTangent(normalizeSafe(p[2] - p[1])));
    tangents.push_back(GetTangent(normalizeSafe(p[3] - p[2])));
    tangents.push_back(GetTangent(normalizeSafe(p[3] - p[2])));
    append(p, c, uv, {});
    vo += 4;
}

// Keeps `vo`, the connectors, the tangents and the track's end offset; only `reset` clears those.
void MeshBuilder::clearGeometry() {
    vertices.clear();
    uvs.clear();
    uv2s.clear();
    hasUv2_ = false;
    colors.clear();
    triangles.clear();
}

void MeshBuilder::reset() {
    vo = sidewallVertexOffset = trackEndOffset = 0;
    mergeSidewall = false;
    clearGeometry();
    sidewallConnectors.clear();
    tangents.clear();
}

void MeshBuilder::CreateNewMesh() {
    mesh.reset();
    reset();
}

void MeshBuilder::ReuseMesh(std::shared_ptr<MeshData> reused) {
    // Emptied in place, so other holders of the pointer see the change too. A null pointer makes
    // GetMesh create a new mesh.
    if (reused) *reused = MeshData{};
    mesh = std::move(reused);
    reset();
}

void MeshBuilder::SetTrackNormalEndpoints(glm::vec3 start, glm::vec3 end) {
    startNormal = roadmath::normalizeSafe(start);
    endNormal = roadmath::normalizeSafe(end);
}

namespace {

/// Area-weighted vertex normals of clockwise triangles.
std::vector<glm::vec3> computeNormals(const MeshData& m) {
    std::vector<glm::vec3> n(m.positions.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        // The cross product is as long as twice the triangle's area, so larger faces weigh more:
        // right-angled legs of 1 add a length of 1, legs of 2 add 4. A degenerate triangle adds
        // nothing.
        glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        n[a] += face, n[b] += face, n[c] += face;
    }
    for (glm::vec3& v : n) v = roadmath::normalizeSafe(v);
    return n;
}

}  // namespace

std::shared_ptr<MeshData> MeshBuilder::GetMesh(bool ignoreUv2) {
    std::shared_ptr<MeshData> out = mesh ? mesh : std::make_shared<MeshData>();
    out->positions = vertices;
    out->uv0 = uvs;
    if (!ignoreUv2) out->uv1 = hasUv2_ ? uv2s : std::vector<glm::vec2>{};
    out->colors = colors;
    out->indices.assign(triangles.begin(), triangles.end());
    out->subMeshes.clear();
    // Reads the positions and indices just stored, so it has to follow them.
    out->normals = computeNormals(*out);
    // `vo` is not rewound here, so call CreateNewMesh or ReuseMesh before building again, or the
    // new indices would start too high.
    clearGeometry();
    mesh.reset();
    return out;
}

void MeshBuilder::SmoothTrackEndpoints() {
    if (!mesh) return;
    auto& n = mesh->normals;
    for (int i = 0; i < 4 && i < static_cast<int>(n.size()); ++i) n[i] = startNormal;
    // A single row is both start and end and keeps the start normal. With three rows the offset is
    // 12, and vertices 8 to 11 get the end normal.
    if (trackEndOffset > 4)
        for (int i = trackEndOffset - 4; i < trackEndOffset && i < static_cast<int>(n.size()); ++i)
            n[i] = endNormal;
}

bool MeshBuilder::pairedConnectors(const char*) {
    if (sidewallConnectors.size() % 2 != 0) {
        road_log::warning(fmt::format("Missing sidewall vertices to merge: {}", sidewallConnectors.size()));
        return false;
    }
    return mergeSidewall;
}

void MeshBuilder::SmoothSidewallTangents() {
    if (!pairedConnectors("tangents")) return;
    size_t half = sidewallConnectors.size() / 2;
    for (size_t i = 0; i < half; ++i) {
        // Entry i of the first half is paired with entry i of the second, so all track rows must
        // come before the sidewall rows, in equal number. Two track rows give 0, 3, 4, 7 and two
        // hill rows after them 9, 10, 13, 14, which pairs 0 with 9 and 7 with 14.
        size_t a = sidewallConnectors[i], b = sidewallConnectors[i + half];
        if (a >= tangents.size() || b >= tangents.size()) continue;
        glm::vec4 sum = tangents[a] + tangents[b];
        float len = glm::length(sum);
        // Opposite tangents nearly cancel out; zero is stored instead of dividing by a tiny
        // length.
        tangents[a] = tangents[b] = len > 1e-5f ? sum / len : glm::vec4(0);
    }
}

// Track and sidewall edges have separate indices, so computeNormals does not average across the
// join; this gives both vertices of a pair one common normal.
void MeshBuilder::MergeSidewallNormals() {
    if (!pairedConnectors("normals") || !mesh) return;
    auto& n = mesh->normals;
    size_t half = sidewallConnectors.size() / 2;
    for (size_t i = 0; i < half; ++i) {
        size_t a = sidewallConnectors[i], b = sidewallConnectors[i + half];
        if (a >= n.size() || b >= n.size()) continue;
        n[a] = n[b] = roadmath::normalizeSafe(n[a] + n[b]);
    }
}

// Centre of the circle through the three points, as a weighted sum of the corners. For (0,0,0),
// (2,0,0) and (0,2,0) the weights are 0, 0.5 and 0.5, giving (1,1,0). The points must not lie on
// one line, since d would then be 0.
glm::vec3 Triangle::Excenter(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    glm::vec3 a = p3 - p2, b = p1 - p3, c = p2 - p1;
    glm::vec3 n = glm::cross(c, a);
    float d = 2 * glm::dot(n, n);
    return p1 * (-glm::dot(a, a) * glm::dot(c, b) / d) + p2 * (-glm::dot(b, b) * glm::dot(c, a) / d) +
           p3 * (-glm::dot(c, c) * glm::dot(b, a) / d);
}

float Triangle::CircumcircleRaduis(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    return glm::length(p2 - p1) * glm::length(p3 - p2) * glm::length(p1 - p3) /
           (4 * glm::length(glm::cross(p2 - p1, p3 - p1)));
}
