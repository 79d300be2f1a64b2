/*
 * Builds the hall as rows of five points across the road, joined into one strip, and carries the
 * texture position from chunk to chunk in two static fields. The overload taking the last chunk is
 * the entry: it runs the end and start hooks when the generator object changes, then calls the
 * virtual overload that adds the rows. All cave generators share the running position, so chunks
 * have to be generated one after another in road order. The factory maps stored type numbers to
 * generators and back.
 */
#include "road/geometry/meshes/extra_sidewall_mesh_generator.h"
#include "road/format/data_serializer.h"

#include <cmath>

#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/materials/texture_run.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/mesh_builder.h"

// Not the declaration order: files store them so.
void ExtraSidewallMeshGeneratorBigCave::Serialize(DataSerializer& s) {
    s.Serialize("width", width);
    s.Serialize("heightAboveFloor", heightAboveFloor);
    s.Serialize("heightAboveFloorMiddle", heightAboveFloorMiddle);
    s.Serialize("heightBelowFloor", heightBelowFloor);
}

float ExtraSidewallMeshGeneratorBigCave::lastUVoffset = 0;
float ExtraSidewallMeshGeneratorBigCave::lastUVsign = 1;

void ExtraSidewallMeshGenerator::GenerateMesh(MeshBuilder& builder,
                                              const std::vector<TrackPoint>& trackPoints,
                                              const TrackMaterial& trackMaterial, const TrackChunk& chunk,
                                              const TrackChunk* lastChunk) {
    ExtraSidewallMeshGenerator* last = lastChunk ? lastChunk->extraSidewallMeshGenerator.get() : nullptr;
    // Compares objects, not types: chunks sharing one generator skip the hooks, while two separate
    // cave generators in a row run them. Without a last chunk only the start hook runs.
    if (last != this) {
        // The old generator's end hook comes first and gets the new chunk's builder and points, so
        // anything it adds lands in this chunk's mesh.
        if (last) last->OnEndGeneratorType(this, builder, trackPoints, trackMaterial, chunk);
        OnStartGeneratorType(last, builder, trackPoints, trackMaterial, chunk);
    }
    GenerateMesh(builder, trackPoints, trackMaterial, chunk);
}

void ExtraSidewallMeshGeneratorBigCave::OnStartGeneratorType(const ExtraSidewallMeshGenerator* last,
                                                             MeshBuilder&, const std::vector<TrackPoint>&,
                                                             const TrackMaterial&, const TrackChunk&) {
    // A cave that follows another cave object keeps the running position, so the texture carries
    // on over the join.
    if (last && last->type == ExtraSidewallMeshGeneratorType::BigCave) return;
    lastUVoffset = 0;
    lastUVsign = 1;
}

void ExtraSidewallMeshGeneratorBigCave::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& pts,
                                                     const TrackMaterial& m, const TrackChunk&) {
    // Also protects the unsigned n - 1 below from wrapping; the stored texture position stays as
    // it was.
    if (pts.empty()) return;
    size_t n = pts.size();
    std::vector<size_t> rows;
    for (size_t i = 0; i < n; i += MESH_GENERATION_STEP) rows.push_back(i);
    // The last point gets its own row when the step misses it, or the hall would end short of the
    // chunk. Ten points give rows 0, 4, 8 and 9; nine give 0, 4 and 8.
    if ((n - 1) % MESH_GENERATION_STEP != 0) rows.push_back(n - 1);

    TextureWindow win = TextureWindow::of(m.BigCaveTextureRect, m);
    // The wall share is taken from both edges of the window, and the ridge lies halfway between. A
    // window of 0 to 1 and a share of 0.3 put the columns at 0, 0.3, 0.5, 0.7 and 1.
    float uWallLeft = roadmath::lerp(win.uMin, win.uMax, m.BigCaveTextureWall);
    float uWallRight = roadmath::lerp(win.uMin, win.uMax, 1 - m.BigCaveTextureWall);
    float uRidge = roadmath::lerp(uWallLeft, uWallRight, 0.5f);
    // Rows per texture pass, rounded up to a whole row: a length of 50 over a divisor of 8 is
    // 6.25, so 7.
    int perPass = static_cast<int>(
        std::ceil(m.BigCaveTextureLen /
                  static_cast<float>(m.WAYPOINT_INTERPOLATION_RESOLUTION * MESH_GENERATION_STEP)));
    TextureRun run = TextureRun::begin(perPass, lastUVoffset, lastUVsign);
    ChunkProgress progress(n);
    const glm::vec3 up(0, 1, 0);  // the chunk's up axis, not the road's normal
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            run.advance();
            progress.advance();
        }
        const TrackPoint& p = pts[rows[r]];
        glm::vec3 c = p.position();
        // The tangent serves as the sideways direction. Normalising again after dropping y keeps
        // each wall the full `width` away where the road is banked.
        glm::vec3 h = roadmath::normalizeSafe(glm::vec3(p.tangent.x, 0, p.tangent.z));
        glm::vec3 rightTop = c + h * width + up * heightAboveFloorMiddle;
        glm::vec3 leftTop = c - h * width + up * heightAboveFloorMiddle;
        // With the default sizes the walls' upper edges are 30 above the road's centre, the ridge
        // 130 above it and the lower edges 370 below it.
        glm::vec3 ridge = rightTop + (leftTop - rightTop) * 0.5f + up * heightAboveFloor;
        glm::vec3 drop = up * (heightAboveFloor + heightBelowFloor);
        MeshBuilder::Positions<5> pos{rightTop - drop, rightTop, ridge, leftTop, leftTop - drop};
        float v = roadmath::lerp(win.vTop, win.vBottom, run.offset);
        float v2 = r == 0 ? v : roadmath::lerp(win.vTop, win.vBottom, progress.value);
        builder.archRow(r == 0, pos, p.sidewallColor, {win.uMax, uWallRight, uRidge, uWallLeft, win.uMin}, v,
                        v2);
    }
    run.store(lastUVoffset, lastUVsign);
}

const ExtraSidewallMeshGeneratorFactory& ExtraSidewallMeshGeneratorFactory::Instance() {
    static const ExtraSidewallMeshGeneratorFactory factory;
    return factory;
}

int32_t ExtraSidewallMeshGeneratorFactory::GetSerializableType(const IDataSerializable& data) const {
    auto* record = dynamic_cast<const ExtraSidewallMeshGenerator*>(&data);
    return record ? static_cast<int32_t>(record->type) : 0;
}

std::shared_ptr<ExtraSidewallMeshGenerator> ExtraSidewallMeshGeneratorFactory::GetGenerator(
    ExtraSidewallMeshGeneratorType type) {
    if (type == ExtraSidewallMeshGeneratorType::BigCave)
        return std::make_shared<ExtraSidewallMeshGeneratorBigCave>();
    return std::make_shared<ExtraSidewallMeshGenerator>(ExtraSidewallMeshGeneratorType::None);
}
