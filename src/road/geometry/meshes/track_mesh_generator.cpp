/*
 * Writes a chunk's road surface into a MeshBuilder row by row, with four vertices across for the
 * floor and two for water. The non-virtual GenerateMesh runs the hooks and then the virtual
 * builder of the kind. The start hooks reset the static texture offset and sign when the kind
 * changes; otherwise a chunk begins with the values the previous one stored, so chunks must be
 * generated in road order for the texture to run on. Rows carry two sets of texture coordinates,
 * one following that running offset and one following the progress through the chunk.
 */
#include "road/geometry/meshes/track_mesh_generator.h"
#include "road/format/data_serializer.h"

#include "road/format/road_log.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/materials/texture_run.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/mesh_builder.h"

// One pair per kind, shared by all its instances, so floor and water chunks do not move each
// other's texture.
float TrackMeshGeneratorDefault::lastUVoffset = 0;
float TrackMeshGeneratorDefault::lastUVsign = 1;
float TrackMeshGeneratorWater::lastUVoffset = 0;
float TrackMeshGeneratorWater::lastUVsign = 1;

namespace {
constexpr Color32 kWarningRed{255, 0, 0, 255};
constexpr float kMinStep = 0.5f;  // road units
constexpr float kMaxTurnDegrees = 75.0f;
// Points this wide and of one colour make a water chunk of a single quad.
constexpr float kOpenWaterWidth = 1000.0f;
}  // namespace

// Needs at least one point, since front and back of an empty list are undefined. Dropping the
// height makes slopes irrelevant: from (0, 0, 0) to (30, 50, 40) the direction is (0.6, 0.8).
glm::vec2 chunkDirectionOf(const std::vector<TrackPoint>& pts) {
    glm::vec3 d = pts.back().position() - pts.front().position();
    return roadmath::normalizeSafe(glm::vec2(d.x, d.z));
}

// Height is ignored here too, so a point straight above the previous one counts as too short.
// Against a chunk direction of (1, 0), a step of (1, 3) turns about 72 degrees and passes, while
// (1, 4) turns about 76 and is bad.
bool isBadTrackStep(const TrackPoint& prev, const TrackPoint& cur, glm::vec2 chunkDirection) {
    glm::vec3 s = cur.position() - prev.position();
    glm::vec2 step(s.x, s.z);
    return glm::length(step) < kMinStep || roadmath::angle(step, chunkDirection) > kMaxTurnDegrees;
}

void TrackMeshGenerator::Serialize(DataSerializer& s) { s.Serialize("probability", probability); }

void TrackMeshGenerator::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                                      const TrackMaterial& trackMaterial, const TrackChunk& chunk,
                                      const TrackChunk* lastChunk) {
    TrackMeshGenerator* last = lastChunk ? lastChunk->trackMeshGenerator.get() : nullptr;
    // Compares objects, not kinds: two chunks with separate generators of one kind still run the
    // hooks, which is why the start hooks check the type themselves. Without a last chunk only the
    // start hook runs, with a null last.
    if (last != this) {
        if (last) last->OnEndGeneratorType(this, builder, trackPoints, trackMaterial, chunk);
        OnStartGeneratorType(last, builder, trackPoints, trackMaterial, chunk);
    }
    GenerateMesh(builder, trackPoints, trackMaterial, chunk);
}

void TrackMeshGeneratorDefault::OnStartGeneratorType(const TrackMeshGenerator* last, MeshBuilder&,
                                                     const std::vector<TrackPoint>&, const TrackMaterial&,
                                                     const TrackChunk&) {
    // Another object of the same kind continues the running texture. A null last, as at the first
    // chunk, falls through and restarts it.
    if (last && last->type == type) return;
    lastUVoffset = 0;
    lastUVsign = 1;
}

void TrackMeshGeneratorDefault::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& pts,
                                             const TrackMaterial& m, const TrackChunk& chunk) {
    if (pts.size() < 2) return;
    bool river = m.type == TrackMaterialType::River;
    if (river) GenerateMeshRiver(builder, pts, m, chunk);
    // colliderMeshBuilder stays set after a river chunk, so the river test is needed as well:
    // without it, a later ordinary chunk using this generator would put its visible floor into the
    // collider. A river without a collider builder gets surface and floor in the same mesh.
    MeshBuilder& floor = river && colliderMeshBuilder ? *colliderMeshBuilder : builder;

    TextureWindow win = TextureWindow::of(m.FloorTextureRect, m);
    TextureRun run =
        TextureRun::begin(TextureRun::rowsPerPass(m.FloorTextureLen, m.WAYPOINT_INTERPOLATION_RESOLUTION),
                          lastUVoffset, lastUVsign);
    // Three bands across the road whose widths in the texture follow their widths on the road.
    auto columns = [&](const TrackPoint& edges, const TrackPoint& segments) {
        // With bands 100, 300 and 100 wide, total is 500 and the inner columns lie at 0.2 and 0.8
        // of the texture window, so the texture is not squeezed in the narrow bands.
        float d1 = glm::length(edges.left - segments.leftSegment);
        float d2 = glm::length(segments.leftSegment - segments.rightSegment);
        float d3 = glm::length(edges.right - segments.rightSegment);
        float total = d1 + d2 + d3;
        return glm::vec2(roadmath::lerp(win.uMin, win.uMax, d1 / total),
                         roadmath::lerp(win.uMin, win.uMax, 1 - d3 / total));
    };
    auto row = [&](const TrackPoint& p, glm::vec2 cols, float v) {
        return MeshBuilder::Uvs<4>{glm::vec2(win.uMin, v), glm::vec2(cols.x, v), glm::vec2(cols.y, v),
                                   glm::vec2(win.uMax, v)};
    };
    {
        const TrackPoint& p = pts[0];
        // The first row uses the stored offset without advancing it. It lies at the seam with the
        // previous chunk, whose last row stored that same value.
        float v = roadmath::lerp(win.vTop, win.vBottom, run.offset);
        auto uv = row(p, columns(p, p), v);
        Color32 c = p.trackColor;
        floor.StartDefaultTrack({p.left, p.leftSegment, p.rightSegment, p.right}, {c, c, c, c}, uv, uv);
    }
    glm::vec2 dir = chunkDirectionOf(pts);
    ChunkProgress progress(pts.size());
    for (size_t i = 1; i < pts.size(); ++i) {
        const TrackPoint& cur = pts[i];
        const TrackPoint& prev = pts[i - 1];
        run.advance();
        progress.advance();
        // A bad step only changes the colour; the row is still added, so the surface has no gap.
        Color32 c = isBadTrackStep(prev, cur, dir) ? kWarningRed : cur.trackColor;
        float vRow = roadmath::lerp(win.vTop, win.vBottom, run.offset);
        float vRun = roadmath::lerp(win.vTop, win.vBottom, progress.value);
        // The previous row's segment points: only shifts the texture slightly.
        glm::vec2 cols = columns(cur, prev);
        floor.AddDefaultTrack({cur.left, cur.leftSegment, cur.rightSegment, cur.right}, {c, c, c, c},
                              row(cur, cols, vRow), row(cur, cols, vRun));
    }
    // Stored after the last row, so that the next chunk's first row can pick up exactly here.
    run.store(lastUVoffset, lastUVsign);
}

void TrackMeshGeneratorWater::OnStartGeneratorType(const TrackMeshGenerator* last, MeshBuilder&,
                                                   const std::vector<TrackPoint>&, const TrackMaterial&,
                                                   const TrackChunk&) {
    if (last && last->type == type) return;
    lastUVoffset = 0;
    lastUVsign = 1;
}

void TrackMeshGeneratorWater::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& pts,
                                           const TrackMaterial& material, const TrackChunk&) {
    // The static_cast below relies on this test. On a mismatch nothing is written to the builder
    // and the running offset stays as it was.
    if (!material.isWater()) {
        road_log::error("错误: 道路类型应设为Water类型!");
        return;
    }
    if (pts.size() < 2) return;
    const auto& m = static_cast<const TrackMaterialWater&>(material);
    // Taken from the first point and used for the whole chunk. A width of 500 with a texture width
    // of 250 gives 2, so the texture repeats twice across, and it stretches where the strip widens
    // later.
    float uMax = pts[0].width() / m.WaterTextureWidth;
    TextureRun run =
        TextureRun::begin(TextureRun::rowsPerPass(m.WaterTextureLen, m.WAYPOINT_INTERPOLATION_RESOLUTION),
                          lastUVoffset, lastUVsign);
    const TrackPoint& first = pts[0];
    float v = roadmath::lerp(0.0f, 1.0f, run.offset);
    MeshBuilder::Uvs<2> firstUv{glm::vec2(0, v), glm::vec2(uMax, v)};
    Color32 c0 = first.trackColor;
    builder.StartSharedQuads1({first.left, first.right}, {c0, c0}, firstUv, firstUv);

    // One point after the first that is narrower than kOpenWaterWidth, or differs from the first
    // in red, green or blue, is enough to need all the rows. Alpha is not compared.
    bool varied = false;
    for (size_t j = 1; j < pts.size(); ++j) {
        const Color32& c = pts[j].trackColor;
        if (pts[j].width() < kOpenWaterWidth || c.r != c0.r || c.g != c0.g || c.b != c0.b) varied = true;
    }
    if (varied) {
        ChunkProgress progress(pts.size());
        for (size_t j = 1; j < pts.size(); ++j) {
            const TrackPoint& p = pts[j];
            run.advance();
            progress.advance();
            float vRow = roadmath::lerp(0.0f, 1.0f, run.offset),
                  vRun = roadmath::lerp(0.0f, 1.0f, progress.value);
            builder.AddSharedQuads1({p.left, p.right}, {p.trackColor, p.trackColor},
                                    {glm::vec2(0, vRow), glm::vec2(uMax, vRow)},
                                    {glm::vec2(0, vRun), glm::vec2(uMax, vRun)});
        }
    } else {
        // One quad joins the first and last edges, and the points between are skipped. Both ends
        // share the same coordinates and the run is not advanced, so this chunk does not move the
        // texture on for the next one.
        const TrackPoint& p = pts.back();
        builder.AddSharedQuads1({p.left, p.right}, {c0, c0}, firstUv, firstUv);
    }
    run.store(lastUVoffset, lastUVsign);
}

const TrackMeshGeneratorFactory& TrackMeshGeneratorFactory::Instance() {
    static const TrackMeshGeneratorFactory factory;
    return factory;
}

int32_t TrackMeshGeneratorFactory::GetSerializableType(const IDataSerializable& data) const {
    // A null pointer cannot occur here, as data is a reference, but a record of another family
    // fails the cast and gives 0, the same number as None.
    auto* record = dynamic_cast<const TrackMeshGenerator*>(&data);
    return record ? static_cast<int32_t>(record->type) : 0;
}

std::shared_ptr<TrackMeshGenerator> TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType type) {
    switch (type) {
        case TrackMeshGeneratorType::Water:
            return std::make_shared<TrackMeshGeneratorWater>();
        case TrackMeshGeneratorType::Empty:
            // This kind overrides no GenerateMesh, so the inherited empty one runs and the builder
            // receives nothing.
            return std::make_shared<TrackMeshGeneratorEmpty>();
        case TrackMeshGeneratorType::Default:
            return std::make_shared<TrackMeshGeneratorDefault>();
        default:
            // The type is None whatever number came in, so a generator made from an unknown number
            // is stored again as 0.
            return std::make_shared<TrackMeshGenerator>(TrackMeshGeneratorType::None);
    }
}

std::map<int32_t, std::string> TrackMeshGeneratorFactory::GetTypes() const {
    // The map sorts by key, so readers see 0, 1, 2, 3 whatever the order written here.
    return {{0, "无"}, {1, "默认"}, {3, "水"}, {2, "空"}};
}
