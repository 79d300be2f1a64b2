// The river surface of the default generator: a finely divided strip over the
// whole cross-section that the ground wave later moves up and down.
#include <cmath>

#include "road/geometry/materials/texture_run.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/mesh_builder.h"
#include "road/geometry/meshes/track_mesh_generator.h"

namespace {
/// Vertices along a part of `length` spaced `spacing` apart; a spacing that
/// is not positive gives one step, and no row gets more than kMaxRowVertices.
int verticesAlong(float length, float spacing) {
    constexpr double kMaxRowVertices = 4096;
    double n = spacing > 0 ? std::ceil(static_cast<double>(length) / spacing) : (length > 0 ? 1 : 0);
    if (!(n >= 0)) return 0;  // a damaged point
    return static_cast<int>(std::min(n, kMaxRowVertices));
}
}  // namespace

void TrackMeshGeneratorDefault::AddRiverAllUV(const TrackPoint& p, const TrackMaterial& m, Color32 trackColor,
                                              float uvY, VerticesAttribute& row) {
    const float W = m.RIVER_MESH_WIDTH;
    // Parts from left to right; walked from right to left, part k fills group 2 - k.
    const glm::vec3 from[3] = {p.left, p.leftSegment, p.rightSegment};
    const glm::vec3 to[3] = {p.leftSegment, p.rightSegment, p.right};
    float len[3];
    glm::vec3 dir[3];
    float total = 0;
    for (int k = 0; k < 3; ++k) {
        len[k] = glm::length(to[k] - from[k]);
        dir[k] = roadmath::normalizeSafe(to[k] - from[k]);
        total += len[k];
    }
    auto add = [&](glm::vec3 v, float u) {
        row.vertices.push_back(v);
        row.colors.push_back(trackColor);
        row.uvs.emplace_back(u, uvY);
    };
    float run = 0;
    for (int k = 2; k >= 0; --k) {
        int count = verticesAlong(len[k], W);
        row.counts[2 - k] = count;
        glm::vec3 current = to[k];
        if (k == 2) add(current, 0);
        for (int i = 0; i < count; ++i) {
            glm::vec3 next = i + 1 == count ? from[k] : current - dir[k] * W;
            run += glm::length(next - current) / total;
            add(next, roadmath::lerp(0.0f, 1.0f, run));
            current = next;
        }
    }
    row.counts[0] += 1;
}

void TrackMeshGeneratorDefault::GenerateMeshRiver(MeshBuilder& builder, const std::vector<TrackPoint>& pts,
                                                  const TrackMaterial& m, const TrackChunk&) {
    if (pts.empty()) return;
    int steps = TextureRun::rowsPerPass(m.FloorTextureLen, m.WAYPOINT_INTERPOLATION_RESOLUTION);
    float offset = lastUVoffset;
    float step = lastUVsign / static_cast<float>(steps);

    std::vector<VerticesAttribute> rows(pts.size());
    AddRiverAllUV(pts[0], m, pts[0].trackColor, offset, rows[0]);
    std::array<int, 3> maxCounts = rows[0].counts;
    glm::vec2 dir = chunkDirectionOf(pts);
    Color32 lastColor = pts[0].trackColor;
    for (size_t i = 1; i < pts.size(); ++i) {
        lastColor = isBadTrackStep(pts[i - 1], pts[i], dir) ? Color32{255, 0, 0, 255} : pts[i].trackColor;
        // The river texture keeps running and wraps; no mirrored turn here.
        offset += step;
        AddRiverAllUV(pts[i], m, lastColor, offset, rows[i]);
        for (int g = 0; g < 3; ++g) maxCounts[g] = std::max(maxCounts[g], rows[i].counts[g]);
    }

    // Pad every group to its widest row, so each column of the strip stays in
    // one part of the cross-section; the copies collapse their quads.
    for (VerticesAttribute& row : rows) {
        int start = 0;
        for (int g = 0; g < 3; ++g) {
            int missing = maxCounts[g] - row.counts[g];
            if (missing > 0) {
                // An empty group has no first vertex: its part has no length and
                // lies where the previous group ended.
                int src = row.counts[g] > 0 || start == 0 ? start : start - 1;
                glm::vec3 v = row.vertices[src];
                glm::vec2 uv = row.uvs[src];
                row.vertices.insert(row.vertices.begin() + start, missing, v);
                row.uvs.insert(row.uvs.begin() + start, missing, uv);
                row.colors.insert(row.colors.begin() + start, missing, lastColor);
                row.counts[g] = maxCounts[g];
            }
            start += maxCounts[g];
        }
        VerticesAttribute::Reverse(row.vertices);
        VerticesAttribute::Reverse(row.colors);
        VerticesAttribute::Reverse(row.uvs);
    }
    builder.StartEndless(rows[0].vertices, rows[0].colors, rows[0].uvs);
    for (size_t i = 1; i < rows.size(); ++i)
        builder.AddEndless(rows[i].vertices, rows[i].colors, rows[i].uvs);

    lastUVoffset = offset;
    lastUVsign = step >= 0 ? 1.0f : -1.0f;
}
