/*
 * Builds a chunk in one pass: track points and material first, then surface, shoulders, side walls
 * and extra walls written into builders, and at the end the finished meshes handed to their parts.
 * The builders are static and shared by all instances, so one init has to finish before another
 * begins. The order of the stages matters, because the shoulder strips add up the offsets at which
 * the walls start. A part remembers its last mesh in keptMesh, and the next build gives that
 * object back to the builder for reuse.
 */
#include "road/geometry/meshes/track_chunk_meshes.h"

#include <cmath>

#include <fmt/core.h>

#include "road/format/road_log.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/chunks/waypoint_modifier.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/materials/track_material_factory.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/extra_sidewall_mesh_generator.h"
#include "road/geometry/meshes/mesh_builder.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator.h"
#include "road/geometry/meshes/track_mesh_generator.h"

MeshBuilder& TrackChunkMeshes::meshBuilder() {
    static MeshBuilder b;
    return b;
}
MeshBuilder& TrackChunkMeshes::sidewallMeshBuilder() {
    static MeshBuilder b;
    return b;
}
MeshBuilder& TrackChunkMeshes::extraSidewallMeshBuilder() {
    static MeshBuilder b;
    return b;
}
MeshBuilder& TrackChunkMeshes::colliderMeshBuilder() {
    static MeshBuilder b;
    return b;
}
std::vector<MeshBuilder>& TrackChunkMeshes::roadShoulderMeshBuilder() {
    static std::vector<MeshBuilder> b;
    return b;
}

namespace {

void activate(TrackChunkPart& part) {
    part.exists = true;
    part.active = true;
}

// A part that was never created is left as it is, so active can only be changed here on a part
// that exists.
void deactivate(TrackChunkPart& part) {
    if (part.exists) part.active = false;
}

// The mesh handed back is the part's own from its earlier build, not whatever the shared builder
// held last, which may belong to another instance's chunk.
void resetBuilder(MeshBuilder& builder, const std::shared_ptr<MeshData>& kept) {
    if (kept) {
        builder.ReuseMesh(kept);
    } else {
        builder.CreateNewMesh();
    }
}

/// The builder's mesh, or none when it is empty.
std::shared_ptr<MeshData> finish(MeshBuilder& builder, TrackChunkPart& part) {
    // An empty builder leaves keptMesh alone, so a mesh from an earlier build is still there to
    // reuse when the part is next needed.
    if (builder.IsEmpty()) return nullptr;
    part.keptMesh = builder.GetMesh(false);
    return part.keptMesh;
}

}  // namespace

void TrackChunkMeshes::InitTrackComponents() {
    activate(track);
    resetBuilder(meshBuilder(), track.keptMesh);
}

void TrackChunkMeshes::InitRoadShoulderComponts(int count) {
    if (!roadShoulder.exists) {
        // Runs once per instance, so the strip count comes from the first chunk with default
        // shoulders. A count of 3 names the strips RoadShoulder1 to RoadShoulder3.
        roadShoulderStrips.assign(count, TrackChunkPart{});
        for (int i = 0; i < count; ++i) roadShoulderStrips[i].name = "RoadShoulder" + std::to_string(i + 1);
        roadShoulderMeshBuilder() = std::vector<MeshBuilder>(count);
    }
    activate(roadShoulder);
    for (TrackChunkPart& strip : roadShoulderStrips) activate(strip);
    // Another instance may have replaced the shared list since this one made its strips. If that
    // left 2 builders and this instance has 4 strips, the list grows back to 4 here.
    auto& builders = roadShoulderMeshBuilder();
    // A reused behaviour keeps its strips; the shared builders follow their number.
    if (static_cast<int>(builders.size()) < static_cast<int>(roadShoulderStrips.size()))
        builders.resize(roadShoulderStrips.size());
    for (size_t i = 0; i < roadShoulderStrips.size() && static_cast<int>(i) < count; ++i)
        resetBuilder(builders[i], roadShoulderStrips[i].keptMesh);
}

void TrackChunkMeshes::InitSideWallComponents() {
    activate(sidewall);
    resetBuilder(sidewallMeshBuilder(), sidewall.keptMesh);
}

void TrackChunkMeshes::InitExtraSidewallComponents() {
    activate(extraSidewall);
    resetBuilder(extraSidewallMeshBuilder(), extraSidewall.keptMesh);
}

/// What a collider reads of a mesh, its triangles, without what only drawing needs.
std::shared_ptr<MeshData> shapeOf(const MeshData& mesh) {
    auto shape = std::make_shared<MeshData>();
    shape->name = mesh.name;
    shape->positions = mesh.positions;
    shape->indices = mesh.indices;
    shape->subMeshes = mesh.subMeshes;
    return shape;
}

void TrackChunkMeshes::AddMesh(std::shared_ptr<MeshData> mesh, std::shared_ptr<Material> material,
                               std::shared_ptr<MeshData> collider) {
    // Copied rather than moved, because the branch without a collider still reads mesh below.
    track.mesh = mesh;
    track.material = std::move(material);
    // A collider passed in is stripped in place, on the same object the colliderMesh member holds.
    // Without one, the shape is a separate copy of the drawn mesh's triangles, so the drawn mesh
    // keeps its normals, texture coordinates and colours.
    if (collider) {
        // The river's floor is never drawn.
        collider->normals = {};
        collider->tangents = {};
        collider->uv0 = {};
        collider->uv1 = {};
        collider->colors = {};
        track.colliderMesh = std::move(collider);
    } else {
        track.colliderMesh = mesh ? shapeOf(*mesh) : nullptr;
    }
}

void TrackChunkMeshes::init(std::shared_ptr<TrackChunk> c, TrackPointGenerator& pointsGenerator,
                            const TrackChunk* lastChunk) {
    chunk = std::move(c);
    InitTrackComponents();
    // Has to come before GeneratePoints, so that what the modifier changes in the waypoints
    // reaches the track points and every mesh built from them.
    if (chunk->waypointModifier) chunk->waypointModifier->Modify(*chunk);
    trackPoints = pointsGenerator.GeneratePoints(chunk->interpolatedWaypoints);
    TrackMaterialFactory* factory = TrackMaterialFactory::Instance();
    // A scene without a factory ends the same way as one without a matching material: the error is
    // logged and the build stops below.
    trackMaterial = factory ? factory->GetMaterial(chunk->trackType) : nullptr;
    if (!trackMaterial) {
        // Every surface type used by the road needs a material in the scene.
        road_log::error(fmt::format("No track material of type '{}'", dataEnumName(chunk->trackType)));
        // Clears what an earlier chunk left in the track part, which stays active but has nothing
        // to draw or collide with.
        AddMesh(nullptr, nullptr, nullptr);
        for (TrackChunkPart* part : {&roadShoulder, &sidewall, &extraSidewall}) deactivate(*part);
        return;
    }
    const TrackMaterial& m = *trackMaterial;
    bool river = m.type == TrackMaterialType::River;

    int shoulders = static_cast<int>(m.leftRoadShoulder.size() + m.rightRoadShoulder.size());
    if (trackPoints.size() >= 2) {
        if (auto* generator = chunk->trackMeshGenerator.get()) {
            // The type tag is what makes the static_cast below valid. The collider builder is
            // reset and handed over before GenerateMesh, because that call already writes the
            // river's floor into it while the visible surface goes to meshBuilder.
            if (river && generator->type == TrackMeshGeneratorType::Default) {
                resetBuilder(colliderMeshBuilder(), colliderMesh);
                static_cast<TrackMeshGeneratorDefault*>(generator)->SetColliderMeshCollider(
                    &colliderMeshBuilder());
            }
            generator->GenerateMesh(meshBuilder(), trackPoints, m, *chunk, lastChunk);
        }

        glm::vec2 leftOffset(0), rightOffset(0);
        auto* shoulder = chunk->roadShoulderMeshGenerator.get();
        if (shoulder && shoulder->type == RoadShoulderMeshGeneratorType::Default) {
            InitRoadShoulderComponts(shoulders);
            auto* def = static_cast<RoadShoulderMeshGeneratorDefult*>(shoulder);
            auto& builders = roadShoulderMeshBuilder();
            // The strip gets the offset before its own width is added, so it starts where its
            // inner neighbour ended. With widths 100 and 50 at angles 0 and 90, the strips start
            // at (0, 0) and (100, 0), and the offset ends at (100, 50), which the walls then use.
            auto strip = [&](bool left, glm::vec2& offset, int k, size_t builderIndex) {
                const RoadShoulderTextureAttribute& d = left ? m.leftRoadShoulder[k] : m.rightRoadShoulder[k];
                def->SetRoadShoulderAttribute(left, offset, k);
                float a = d.angle * roadmath::kDegToRad;
                offset += d.shoulderWidth * glm::vec2(std::cos(a), std::sin(a));
                // A strip without a builder is not drawn, but its width has already been added, so
                // later strips and the walls keep their places.
                if (builderIndex < builders.size())
                    def->GenerateMesh(builders[builderIndex], trackPoints, m, *chunk, lastChunk);
            };
            int L = static_cast<int>(m.leftRoadShoulder.size());
            // Left strips take the first builders and right strips follow. With 2 left and 3
            // right, the right ones use builders 2 to 4, which end up in RoadShoulder3 to
            // RoadShoulder5.
            for (int k = 0; k < L; ++k) strip(true, leftOffset, k, k);
            for (int k = 0; k < static_cast<int>(m.rightRoadShoulder.size()); ++k)
                strip(false, rightOffset, k, L + k);
        } else {
            deactivate(roadShoulder);
        }

        if (auto* walls = chunk->sidewallMeshGenerator.get()) {
            auto t = walls->type;
            if (t == SidewallMeshGeneratorType::Wall || t == SidewallMeshGeneratorType::Cave ||
                t == SidewallMeshGeneratorType::Hill) {
                InitSideWallComponents();
            } else {
                deactivate(sidewall);
            }
            // Walls start where the outermost shoulders end.
            walls->offset_left = leftOffset;
            walls->offset_right = rightOffset;
            // Also called for wall types that have just deactivated the part, so those generators
            // still see lastChunk. Whatever they write to the builder is not handed on, since an
            // inactive sidewall is skipped at the end.
            walls->GenerateMesh(sidewallMeshBuilder(), trackPoints, m, *chunk, lastChunk);
        } else {
            deactivate(sidewall);
        }

        auto* extra = chunk->extraSidewallMeshGenerator.get();
        if (extra && extra->type != ExtraSidewallMeshGeneratorType::None) {
            InitExtraSidewallComponents();
            extra->GenerateMesh(extraSidewallMeshBuilder(), trackPoints, m, *chunk, lastChunk);
        } else {
            deactivate(extraSidewall);
        }
    }

    // Only the road surface can use otherMaterial; shoulders, side walls and extra walls take
    // m.material in either case.
    auto roadMaterial = m.isOpenRoadMaterial ? m.otherMaterial : m.material;
    MeshBuilder& main = meshBuilder();
    // With no surface, the part's old mesh and collider are cleared while the material is still
    // set.
    if (main.IsEmpty()) {
        AddMesh(nullptr, roadMaterial, nullptr);
    } else {
        // The end normals are given before GetMesh takes the result, as the builder is not touched
        // again in this build.
        if (trackPoints.size() > 1)
            main.SetTrackNormalEndpoints(trackPoints.front().normal, trackPoints.back().normal);
        // The kept mesh and the drawn mesh are one object, which the next InitTrackComponents
        // passes to ReuseMesh.
        track.keptMesh = main.GetMesh(false);
        if (river) colliderMesh = colliderMeshBuilder().GetMesh(false);
        // Only a river chunk has a separate collider floor; a reused behaviour
        // must not hand an earlier river's floor to a later chunk.
        AddMesh(track.keptMesh, roadMaterial, river ? colliderMesh : nullptr);
    }

    if (roadShoulder.exists && roadShoulder.active) {
        auto& builders = roadShoulderMeshBuilder();
        // Bounded by both lists, because the shared builder list can be longer than this
        // instance's strips when another chunk needed more.
        for (size_t i = 0; i < roadShoulderStrips.size() && i < builders.size(); ++i)
            AddRoadShoulderMesh(finish(builders[i], roadShoulderStrips[i]), m.material, int(i));
    }
    if (sidewall.exists && sidewall.active)
        AddSidewallMesh(finish(sidewallMeshBuilder(), sidewall), m.material);
    if (extraSidewall.exists && extraSidewall.active)
        AddExtraSidewallMesh(finish(extraSidewallMeshBuilder(), extraSidewall), m.material);
}

void TrackChunkMeshes::AddRoadShoulderMesh(std::shared_ptr<MeshData> mesh, std::shared_ptr<Material> material,
                                           int index) {
    if (index < 0 || index >= int(roadShoulderStrips.size())) return;
    roadShoulderStrips[size_t(index)].mesh = std::move(mesh);
    roadShoulderStrips[size_t(index)].material = std::move(material);
}

void TrackChunkMeshes::AddSidewallMesh(std::shared_ptr<MeshData> mesh, std::shared_ptr<Material> material) {
    sidewall.mesh = std::move(mesh);
    sidewall.material = std::move(material);
}

void TrackChunkMeshes::AddExtraSidewallMesh(std::shared_ptr<MeshData> mesh,
                                            std::shared_ptr<Material> material) {
    extraSidewall.mesh = std::move(mesh);
    extraSidewall.material = std::move(material);
}

void TrackChunkMeshes::update(float realTimeSeconds) {
    // Does nothing before the first init, or after one that found no material.
    if (TrackMaterial* m = trackMaterial.get()) m->DynamicMaterial(realTimeSeconds);
}
