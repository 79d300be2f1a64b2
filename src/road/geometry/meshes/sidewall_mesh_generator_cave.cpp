/*
 * Builds the tunnel as one strip of five-point arches, one per track point, and carries the
 * texture position from cave to cave in static members. The start hook rewinds that position when
 * the previous chunk was no cave, and GenerateMesh reads it before the first row and stores it
 * after the last. Points run from the right foot over the apex to the left foot, the reverse of a
 * road row, so the arch faces down onto the road.
 */
#include "road/geometry/meshes/sidewall_mesh_generator_cave.h"

#include "road/format/data_serializer.h"
#include "road/geometry/materials/texture_run.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/mesh_builder.h"

void SidewallMeshGeneratorCave::Serialize(DataSerializer& s) {
    s.Serialize("roofWidthPercent", roofWidthPercent);
    s.Serialize("roofHeight", roofHeight);
    s.Serialize("isTopCenter", isTopCenter);
}

float SidewallMeshGeneratorCave::lastUVoffset = 0;
float SidewallMeshGeneratorCave::lastUVsign = 1;

void SidewallMeshGeneratorCave::OnStartGeneratorType(const SidewallMeshGenerator* last, MeshBuilder&,
                                                     const std::vector<TrackPoint>&, const TrackMaterial&,
                                                     const TrackChunk&) {
    if (last && last->type == SidewallMeshGeneratorType::Cave) return;
    lastUVoffset = 0;
    lastUVsign = 1;
}

void SidewallMeshGeneratorCave::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& pts,
                                             const TrackMaterial& m, const TrackChunk&) {
    if (pts.empty()) return;
    // Half the difference in outward push keeps the apex midway between the walls: 4 on the right
    // and 2 on the left move it 1 to the right.
    glm::vec2 shift = isTopCenter ? glm::vec2(0) : (offset_right - offset_left) / 2.0f;
    TextureWindow win = TextureWindow::of(m.CaveTextureRect, m);
    // CaveTextureWall is the share of the window each wall takes: 0.2 gives the outer fifths to
    // the walls and the rest to the roof.
    float uWallLeft = roadmath::lerp(win.uMin, win.uMax, m.CaveTextureWall);
    float uWallRight = roadmath::lerp(win.uMin, win.uMax, 1 - m.CaveTextureWall);
    float uApex = roadmath::lerp(uWallLeft, uWallRight, 0.5f);
    TextureRun run =
        TextureRun::begin(TextureRun::rowsPerPass(m.CaveTextureLen, m.WAYPOINT_INTERPOLATION_RESOLUTION),
                          lastUVoffset, lastUVsign);
    ChunkProgress progress(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) {
            run.advance();
            progress.advance();
        }
        const TrackPoint& p = pts[i];
        // How far each roof corner moves inwards: a road 10 wide with roofWidthPercent 0.6 gives
        // 2, leaving a roof 6 wide. A value above 1 makes this negative and leans the walls
        // outwards.
        float w = glm::length(p.right - p.left) * (1 - roofWidthPercent) * 0.5f;
        glm::vec3 cornerLeft = p.left + p.tangent * w + p.normal * p.height;
        glm::vec3 cornerRight = p.right - p.tangent * w + p.normal * p.height;
        glm::vec3 apex = cornerLeft + (cornerRight - cornerLeft) * 0.5f + p.normal * roofHeight;
        // Each corner gets the same offset as the foot below it, so shoulders move a wall without
        // changing its tilt.
        MeshBuilder::Positions<5> pos{
            rightFoot(p),
            cornerRight + p.tangent * offset_right.x + p.normal * offset_right.y,
            apex + p.tangent * shift.x + p.normal * shift.y,
            cornerLeft - p.tangent * offset_left.x + p.normal * offset_left.y,
            leftFoot(p),
        };
        float v = roadmath::lerp(win.vTop, win.vBottom, run.offset);
        float v2 = i == 0 ? v : roadmath::lerp(win.vTop, win.vBottom, progress.value);
        builder.archRow(i == 0, pos, p.sidewallColor, {win.uMax, uWallRight, uApex, uWallLeft, win.uMin}, v,
                        v2);
    }
    run.store(lastUVoffset, lastUVsign);
}
