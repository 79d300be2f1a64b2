/*
 * Builds one strip per call as a ribbon of two-vertex rows along the track points, placed outside
 * the left or right road edge. SetRoadShoulderAttribute has to come before each strip, since it
 * picks the side, offset and texture entry and rewinds the texture run. The five-argument
 * GenerateMesh first runs the kind-change hooks, then the virtual four-argument one that adds the
 * rows. The run's offset and sign are static, so strips built through different objects share
 * them. The factory turns stored type numbers into objects and back.
 */
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/format/data_serializer.h"

#include <cmath>

#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/materials/texture_run.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/mesh_builder.h"

float RoadShoulderMeshGeneratorDefult::lastUVoffset = 0;
float RoadShoulderMeshGeneratorDefult::lastUVsign = 1;

void RoadShoulderMeshGenerator::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                                             const TrackMaterial& trackMaterial, const TrackChunk& chunk,
                                             const TrackChunk* lastChunk) {
    RoadShoulderMeshGenerator* last = lastChunk ? lastChunk->roadShoulderMeshGenerator.get() : nullptr;
    // This compares objects, not kinds: two chunks with separate Default generators still run the
    // hooks, while two chunks holding the same object skip them.
    if (last != this) {
        if (last) last->OnEndGeneratorType(this, builder, trackPoints, trackMaterial, chunk);
        OnStartGeneratorType(last, builder, trackPoints, trackMaterial, chunk);
    }
    GenerateMesh(builder, trackPoints, trackMaterial, chunk);
}

void RoadShoulderMeshGeneratorDefult::SetRoadShoulderAttribute(bool left, glm::vec2 off, int index) {
    isLeftShoulder = left;
    offset = off;
    textureIndex = index;
    // Left and right strips share this state, so without the rewind a second strip would begin at
    // the texture position where the first one ended.
    lastUVoffset = 0;
    lastUVsign = 1;
}

void RoadShoulderMeshGeneratorDefult::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& pts,
                                                   const TrackMaterial& m, const TrackChunk&) {
    const auto& list = isLeftShoulder ? m.leftRoadShoulder : m.rightRoadShoulder;
    // An index outside this side's list builds nothing and leaves the stored texture run as it
    // was.
    if (pts.empty() || textureIndex < 0 || textureIndex >= static_cast<int>(list.size())) return;
    const RoadShoulderTextureAttribute& d = list[textureIndex];
    const TextureRect& r = d.textureRect;
    // The right end is the rect's last texel, hence the - 1: x = 0 and xMax = 64 in a texture 256
    // wide give u from 0 to 63/256. Flipping swaps the two ends.
    float uA = (d.isFlipX ? r.xMax() - 1 : r.x) / m.TextureWidth;
    float uB = (d.isFlipX ? r.x : r.xMax() - 1) / m.TextureWidth;
    // Rect rows count downwards while v counts upwards, so y = 0 maps to v = 1.
    float vA = d.isFlipY ? 1 - (r.yMax() - 1) / m.TextureHeight : 1 - r.y / m.TextureHeight;
    float vB = d.isFlipY ? 1 - r.y / m.TextureHeight : 1 - (r.yMax() - 1) / m.TextureHeight;
    TextureRun run = TextureRun::begin(
        TextureRun::rowsPerPass(d.textureLen, m.WAYPOINT_INTERPOLATION_RESOLUTION), lastUVoffset, lastUVsign);
    ChunkProgress progress(pts.size());
    float a = d.angle * roadmath::kDegToRad;
    // The strip's cross-section as (outwards, along the normal). A width of 2 at 30 degrees gives
    // about (1.73, 1); at 0 degrees the strip lies flat.
    glm::vec2 sv = d.shoulderWidth * glm::vec2(std::cos(a), std::sin(a));
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) {
            run.advance();
            progress.advance();
        }
        const TrackPoint& p = pts[i];
        glm::vec3 first, second;
        // The tangent points from the left edge to the right one, so outwards is minus on the left
        // and plus on the right. The left strip lists its outer point first and the right strip
        // its inner point, which keeps both rows running left to right and facing up.
        if (isLeftShoulder) {
            first = p.left - p.tangent * (sv.x + offset.x) + p.normal * (sv.y + offset.y);
            second = p.left - p.tangent * offset.x + p.normal * offset.y;
        } else {
            first = p.right + p.tangent * offset.x + p.normal * offset.y;
            second = p.right + p.tangent * (sv.x + offset.x) + p.normal * (sv.y + offset.y);
        }
        float v = roadmath::lerp(vA, vB, run.offset);
        // The second set follows progress through the chunk, which depends on the number of points
        // and not on textureLen; the first row takes the run's v in both sets.
        float v2 = i == 0 ? v : roadmath::lerp(vA, vB, progress.value);
        Color32 c = p.trackColor;
        MeshBuilder::Uvs<2> uv{glm::vec2(uA, v), glm::vec2(uB, v)};
        MeshBuilder::Uvs<2> uv2{glm::vec2(uA, v2), glm::vec2(uB, v2)};
        // Added rows are joined to the row before them, so the first row must start a new strip or
        // it would be stitched to the previous one.
        if (i == 0) {
            builder.StartSharedQuads1({first, second}, {c, c}, uv, uv2);
        } else {
            builder.AddSharedQuads1({first, second}, {c, c}, uv, uv2);
        }
    }
    run.store(lastUVoffset, lastUVsign);
}

const RoadShoulderMeshGeneratorFactory& RoadShoulderMeshGeneratorFactory::Instance() {
    static const RoadShoulderMeshGeneratorFactory factory;
    return factory;
}

int32_t RoadShoulderMeshGeneratorFactory::GetSerializableType(const IDataSerializable& data) const {
    // Data that is no shoulder generator gives 0, the same number as the None kind.
    auto* record = dynamic_cast<const RoadShoulderMeshGenerator*>(&data);
    return record ? static_cast<int32_t>(record->type) : 0;
}

std::shared_ptr<RoadShoulderMeshGenerator> RoadShoulderMeshGeneratorFactory::GetGenerator(
    RoadShoulderMeshGeneratorType type) {
    if (type == RoadShoulderMeshGeneratorType::Default)
        return std::make_shared<RoadShoulderMeshGeneratorDefult>();
    // The object is tagged None whatever number was asked for, so an unknown number reads back as
    // 0.
    return std::make_shared<RoadShoulderMeshGenerator>(RoadShoulderMeshGeneratorType::None);
}
