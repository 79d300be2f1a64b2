/*
 * Builds vertical walls below both foot points and closes them with flat caps where a wall begins,
 * ends or changes height. The hooks compare heights and add caps at the new chunk's first point,
 * and GenerateMesh adds the two long faces as one strip of four-point rows. Texture u runs along
 * the road and v down the wall. The static run position is shared by caps and walls, so a cap
 * takes the column the run has reached.
 */
#include "road/geometry/meshes/sidewall_mesh_generator_wall.h"

#include "road/format/data_serializer.h"
#include "road/geometry/materials/texture_run.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/mesh_builder.h"

void SidewallMeshGeneratorWall::Serialize(DataSerializer& s) {
    s.Serialize("sideWallHeight", sideWallHeight);
}

float SidewallMeshGeneratorWall::lastUVoffset = 0;
float SidewallMeshGeneratorWall::lastUVsign = 1;

namespace {

struct WallTexture {
    TextureWindow win;
    float vBottom;  // pulled towards the top for walls lower than the texture
};

WallTexture wallTexture(const TrackMaterial& m, float height) {
    WallTexture t{TextureWindow::of(m.WallTextureRect, m), 0};
    // A low wall shows just the upper part of the texture instead of a squeezed one: height 2 with
    // a minimum of 4 ends halfway down the window.
    t.vBottom = height < m.WallTextureMinHeight
                    ? t.win.vTop + (t.win.vBottom - t.win.vTop) * (height / m.WallTextureMinHeight)
                    : t.win.vBottom;
    return t;
}

}  // namespace

// Null and other kinds count as different, and the heights are compared exactly, so even a tiny
// difference leads to caps.
bool SidewallMeshGeneratorWall::sameHeight(const SidewallMeshGenerator* other) const {
    return other && other->type == SidewallMeshGeneratorType::Wall &&
           static_cast<const SidewallMeshGeneratorWall*>(other)->sideWallHeight == sideWallHeight;
}

void SidewallMeshGeneratorWall::OnStartGeneratorType(const SidewallMeshGenerator* last, MeshBuilder& builder,
                                                     const std::vector<TrackPoint>& pts,
                                                     const TrackMaterial& m, const TrackChunk&) {
    if (!last || last->type != SidewallMeshGeneratorType::Wall) {
        lastUVoffset = 0;
        lastUVsign = 1;
    }
    // The first chunk has no predecessor and gets no opening cap. Walls of equal height run on
    // without one; after another kind or height the cap is needed.
    if (!last || sameHeight(last) || pts.empty()) return;
    buildCap(builder, pts[0], m, true);
}

void SidewallMeshGeneratorWall::OnEndGeneratorType(const SidewallMeshGenerator* next, MeshBuilder& builder,
                                                   const std::vector<TrackPoint>& pts, const TrackMaterial& m,
                                                   const TrackChunk&) {
    if (sameHeight(next) || pts.empty()) return;
    // These points belong to the following chunk, so its first point is where this wall stops.
    // Height and offsets are still this wall's own. Between two walls of different heights both
    // hooks add a cap here.
    buildCap(builder, pts[0], m, false);
}

void SidewallMeshGeneratorWall::buildCap(MeshBuilder& builder, const TrackPoint& p, const TrackMaterial& m,
                                         bool clockwise) const {
    WallTexture tex = wallTexture(m, sideWallHeight);
    glm::vec3 sL = -p.tangent * offset_left.x + p.normal * offset_left.y;
    glm::vec3 sR = p.tangent * offset_right.x + p.normal * offset_right.y;
    // Caps drop along the point's normal, not the chunk's down axis.
    glm::vec3 e = -p.normal * sideWallHeight;
    // The segment points move with the edge on their own side, so the outer quads keep their width
    // and the middle quad takes up the change.
    glm::vec3 lf = p.left + sL, ls = p.leftSegment + sL, rs = p.rightSegment + sR, rf = p.right + sR;
    // One u serves the whole cap, so the texture varies only from top to bottom across it.
    float u = roadmath::lerp(tex.win.uMin, tex.win.uMax, lastUVoffset);
    Color32 c = p.sidewallColor;
    MeshBuilder::Uvs<4> uv{glm::vec2(u, tex.win.vTop), glm::vec2(u, tex.win.vTop), glm::vec2(u, tex.vBottom),
                           glm::vec2(u, tex.vBottom)};
    // Seen looking forward along the road, the corners below go clockwise. The opening cap
    // therefore faces back and the closing cap, with the order reversed, faces ahead.
    auto order =
        clockwise ? MeshBuilder::TriangleOrder::Clockwise : MeshBuilder::TriangleOrder::Counterclockwise;
    builder.AddQuadNCT({lf, ls, ls + e, lf + e}, {c, c, c, c}, uv, order);
    builder.AddQuadNCT({rs, rf, rf + e, rs + e}, {c, c, c, c}, uv, order);
    builder.AddQuadNCT({ls, rs, rs + e, ls + e}, {c, c, c, c}, uv, order);
}

void SidewallMeshGeneratorWall::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& pts,
                                             const TrackMaterial& m, const TrackChunk&) {
    if (pts.empty()) return;
    WallTexture tex = wallTexture(m, sideWallHeight);
    // The chunk's own down axis, not the point's normal.
    const glm::vec3 d = glm::vec3(0, -1, 0) * sideWallHeight;
    TextureRun run =
        TextureRun::begin(TextureRun::rowsPerPass(m.WallTextureLen, m.WAYPOINT_INTERPOLATION_RESOLUTION),
                          lastUVoffset, lastUVsign);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) run.advance();
        const TrackPoint& p = pts[i];
        glm::vec3 lt = leftFoot(p), rt = rightFoot(p);
        float u = roadmath::lerp(tex.win.uMin, tex.win.uMax, run.offset);
        Color32 c = p.sidewallColor;
        // Going up on the left and down on the right makes both walls face away from the road. The
        // strip joins points 0 to 1 and 2 to 3, leaving the space between the two tops open.
        MeshBuilder::Positions<4> pos{lt + d, lt, rt, rt + d};
        MeshBuilder::Uvs<4> uv{glm::vec2(u, tex.vBottom), glm::vec2(u, tex.win.vTop),
                               glm::vec2(u, tex.win.vTop), glm::vec2(u, tex.vBottom)};
        if (i == 0) {
            builder.StartSidewallWall(pos, {c, c, c, c}, uv);
        } else {
            builder.AddSidewallWall(pos, {c, c, c, c}, uv);
        }
    }
    // A following wall continues from here, and this wall's closing cap reads the same offset.
    run.store(lastUVoffset, lastUVsign);
}
