/*
 * Builds both slopes as one strip of four-point rows: left outer end, left foot, right foot, right
 * outer end. The start hook picks the length to blend from and rewinds the static texture position
 * unless the previous chunk was a hill too, so it has to run before GenerateMesh. GenerateMesh
 * then lengthens or shortens the slope evenly from row to row and stores the texture position for
 * the next hill.
 */
#include "road/geometry/meshes/sidewall_mesh_generator_hill.h"

#include <cmath>

#include "road/format/data_serializer.h"
#include "road/geometry/materials/texture_run.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/mesh_builder.h"

// The stored keys are spelt with a capital W.
void SidewallMeshGeneratorHill::Serialize(DataSerializer& s) {
    s.Serialize("sideWallLength", sidewallLength);
    s.Serialize("sideWallAngle", sidewallAngle);
}

float SidewallMeshGeneratorHill::lastUVoffset = 0;
float SidewallMeshGeneratorHill::lastUVsign = 1;

void SidewallMeshGeneratorHill::OnStartGeneratorType(const SidewallMeshGenerator* last, MeshBuilder&,
                                                     const std::vector<TrackPoint>&, const TrackMaterial&,
                                                     const TrackChunk&) {
    bool lastIsHill = last && last->type == SidewallMeshGeneratorType::Hill;
    if (!lastIsHill) {
        lastUVoffset = 0;
        lastUVsign = 1;
    }
    // The previous hill ended at its full sidewallLength, so starting there leaves no step between
    // chunks. After another kind both lengths are equal and the slope stays constant. The cast
    // relies on the type tag checked above.
    sidewallLengthFrom =
        lastIsHill ? static_cast<const SidewallMeshGeneratorHill*>(last)->sidewallLength : sidewallLength;
}

void SidewallMeshGeneratorHill::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& pts,
                                             const TrackMaterial& m, const TrackChunk&) {
    if (pts.empty()) return;
    float a = sidewallAngle * roadmath::kDegToRad;
    float c = std::cos(a), s = std::sin(a);
    TextureWindow win = TextureWindow::of(m.HillTextureRect, m);
    float uHalf = win.uMax * 0.5f;
    TextureRun run =
        TextureRun::begin(TextureRun::rowsPerPass(m.HillTextureLen, m.WAYPOINT_INTERPOLATION_RESOLUTION),
                          lastUVoffset, lastUVsign);
    ChunkProgress progress(pts.size());
    float len = sidewallLengthFrom;
    // Eleven points going from 100 to 200 give a step of 10, so the last row reaches 200. A single
    // point has no interval to divide by and keeps the starting length.
    float lenStep =
        pts.size() > 1 ? (sidewallLength - sidewallLengthFrom) / static_cast<float>(pts.size() - 1) : 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) {
            run.advance();
            progress.advance();
            len += lenStep;
        }
        const TrackPoint& p = pts[i];
        glm::vec3 lf = leftFoot(p), rf = rightFoot(p);
        // With the default angle of 15 degrees and a length of 200, the outer end lies about 193
        // outwards and 52 up from the foot.
        glm::vec3 lo = lf - p.tangent * (c * len) + p.normal * (s * len);
        glm::vec3 ro = rf + p.tangent * (c * len) + p.normal * (s * len);
        Color32 col = p.sidewallColor;
        float v = roadmath::lerp(win.vTop, win.vBottom, run.offset);
        float v2 = i == 0 ? v : roadmath::lerp(win.vTop, win.vBottom, progress.value);
        MeshBuilder::Uvs<4> uv{glm::vec2(win.uMax, v), glm::vec2(win.uMin, v), glm::vec2(win.uMin, v),
                               glm::vec2(win.uMax, v)};
        // The first set mirrors one u range on both slopes. The second gives them different ones:
        // uMin to uHalf from foot to outer end on the left, uHalf to uMax on the right.
        MeshBuilder::Uvs<4> uv2{glm::vec2(uHalf, v2), glm::vec2(win.uMin, v2), glm::vec2(uHalf, v2),
                                glm::vec2(win.uMax, v2)};
        if (i == 0) {
            builder.StartSidewallHill({lo, lf, rf, ro}, {col, col, col, col}, uv, uv2);
        } else {
            builder.AddSidewallHill({lo, lf, rf, ro}, {col, col, col, col}, uv, uv2);
        }
    }
    run.store(lastUVoffset, lastUVsign);
}
