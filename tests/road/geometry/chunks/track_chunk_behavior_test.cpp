/*
 * Checks how a chunk's generated meshes end up on child objects of a model, and which mesh is
 * drawn and which is solid. The behavior's Init takes a placed and interpolated chunk, builds its
 * meshes and sets up the "Track" and "Sidewall" children; a later Init reuses them. A river draws
 * one surface and collides with another, while a plain road uses the same shape for both. Waves
 * are added after Init and move only what is drawn. The editor marks are read from a shared list,
 * so that test clears it before and after.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_layers.h"
#include "engine/render/camera.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "road/editing/editing.h"
#include "road/geometry/chunks/ground_wave.h"
#include "road/geometry/chunks/track_chunk_behavior.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator.h"
#include "road/geometry/meshes/track_mesh_generator.h"
#include "road/geometry/road_pieces.h"

namespace {

// A 64-unit river with hill walls and no shoulder. It is placed and then interpolated here,
// because the tests hand it straight to the behavior.
std::shared_ptr<TrackChunk> riverChunk() {
    auto c = std::make_shared<TrackChunk>();
    c->waypoints = std::make_shared<std::vector<TrackWaypoint>>(
        std::vector<TrackWaypoint>{sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 64})});
    c->trackType = TrackMaterialType::River;
    c->trackMeshGenerator = TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType::Default);
    c->roadShoulderMeshGenerator =
        RoadShoulderMeshGeneratorFactory::GetGenerator(RoadShoulderMeshGeneratorType::None);
    c->sidewallMeshGenerator = SidewallMeshGeneratorFactory::GetGenerator(SidewallMeshGeneratorType::Hill);
    c->InitPosition(glm::vec3(0), glm::quat(1, 0, 0, 0));
    c->Init(8);
    return c;
}

}  // namespace

TEST(TrackChunkBehavior, PutsTheMeshesOnChildObjects) {
    SampleMaterials materials;
    SceneObject& model = SceneObject::create("Chunk");
    auto& behavior = model.addComponent<TrackChunkBehavior>();
    TrackPointGeneratorDefault points;
    // The last argument, the previous chunk's place in the tests, is null: this chunk stands
    // alone.
    behavior.Init(riverChunk(), points, nullptr);

    SceneObject* track = model.findChild("Track");
    ASSERT_TRUE(track);
    EXPECT_EQ(track->layer(), layers::index("Ground"));
    auto* renderer = track->getComponent<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    EXPECT_GT(renderer->mesh->data().vertexCount(), 0u);
    // The river's drawn surface lives in the renderer alone, its floor in the collider.
    EXPECT_FALSE(behavior.meshes.track.mesh);
    ASSERT_TRUE(behavior.meshes.track.colliderMesh);
    // A river's collider must not follow the water surface, so the two position lists have to
    // differ.
    EXPECT_NE(behavior.meshes.track.colliderMesh->positions, renderer->mesh->data().positions);
    ASSERT_TRUE(model.findChild("Sidewall"));
    EXPECT_TRUE(model.findChild("Sidewall")->getComponent<MeshRenderer>()->mesh);
    // A part whose generator is None gets no child at all, unlike a part that loses its mesh on
    // reuse and is merely hidden.
    EXPECT_FALSE(model.findChild("RoadShoulder"));

    // Reused for a chunk without walls: "Sidewall" is hidden, not destroyed.
    auto plain = riverChunk();
    plain->sidewallMeshGenerator =
        SidewallMeshGeneratorFactory::GetGenerator(SidewallMeshGeneratorType::Empty);
    // Runs on a model that already has its children, which is how a pooled object meets its next
    // chunk.
    behavior.Init(plain, points, nullptr);
    // The reference has to be valid before its active flag is read; a destroyed child would fail
    // here.
    ASSERT_TRUE(behavior.sidewall);
    EXPECT_FALSE(behavior.sidewall->activeSelf());

    SceneObject& extra = SceneObject::create("Lamp");
    behavior.AddSceneObject(extra);
    // Adding an object also moves it under the model, so it travels with the chunk.
    EXPECT_EQ(extra.parent(), &model);
    behavior.Clear();
    // The world steps before the lookup, giving the removal requested by Clear time to take
    // effect.
    materials.world.step();
    EXPECT_TRUE(behavior.otherSceneObjects.empty());
    EXPECT_FALSE(model.findChild("Lamp"));
}

TEST(TrackChunkBehavior, APlainRoadIsSolidWhereItIsDrawn) {
    SampleMaterials materials;
    SceneObject& model = SceneObject::create("Chunk");
    auto& behavior = model.addComponent<TrackChunkBehavior>();
    TrackPointGeneratorDefault points;
    auto chunk = riverChunk();
    // Set before the behavior's Init, since the meshes are built there; the type is the only
    // difference from the river chunk.
    chunk->trackType = TrackMaterialType::shibancaodi;
    behavior.Init(chunk, points, nullptr);

    const MeshData& drawn = model.findChild("Track")->getComponent<MeshRenderer>()->mesh->data();
    const auto& shape = behavior.meshes.track.colliderMesh;
    ASSERT_TRUE(shape);
    // Without this check two empty meshes would pass the comparisons below.
    ASSERT_GT(drawn.triangleCount(), 0u);
    EXPECT_EQ(shape->positions, drawn.positions);
    EXPECT_EQ(shape->indices, drawn.indices);
    EXPECT_EQ(drawn.normals.size(), drawn.positions.size());
    // The collider keeps positions and triangles only; normals, texture coordinates and colours
    // serve drawing.
    EXPECT_TRUE(shape->normals.empty() && shape->uv0.empty() && shape->colors.empty());
}

TEST(TrackChunkBehavior, RiverWavesMoveTheDrawnSurfaceOnly) {
    SampleMaterials materials;
    WaveCurve& waves = SceneObject::create("Waves").addComponent<WaveCurve>();
    waves.Curve1 = Curve::linear(0, 0, 2, 1);
    waves.Curve_H = Curve::linear(0, 0, 1, 0);
    SceneObject& eye = SceneObject::create("Camera");
    eye.setPosition({0, 20, -30});
    auto& camera = eye.addComponent<Camera>();

    SceneObject& model = SceneObject::create("Chunk");
    auto& behavior = model.addComponent<TrackChunkBehavior>();
    TrackPointGeneratorDefault points;
    behavior.Init(riverChunk(), points, nullptr);
    SceneObject* track = model.findChild("Track");
    // Holds on to the mesh as built, because the renderer shows a different one once the wave
    // runs.
    const std::shared_ptr<Mesh> chunkMesh = track->getComponent<MeshRenderer>()->mesh;
    // A copy, not a reference, so later changes to the mesh can't alter what it is compared with.
    std::vector<glm::vec3> built = chunkMesh->data().positions;
    // Needs the "Track" child made by Init, since the wave component is put on that object.
    behavior.AddGroundWave(camera);
    auto* wave = track->getComponent<GroundWave>();
    ASSERT_TRUE(wave);
    wave->Enabled = true;  // as the visibility pass would
    materials.world.run(10);
    // The mesh is fetched from the renderer again; the pointer saved earlier still leads to the
    // unmoved one.
    const auto& drawn = track->getComponent<MeshRenderer>()->mesh->data().positions;
    ASSERT_EQ(drawn.size(), built.size());
    int moved = 0;
    for (size_t i = 0; i < drawn.size(); ++i) moved += drawn[i].y != built[i].y;
    EXPECT_GT(moved, 0);
    // The built mesh must stay as it was, although the drawn vertices have moved.
    EXPECT_EQ(chunkMesh->data().positions, built);
}

TEST(TrackChunkBehavior, TheEditorViewDrawsTheWaypointsAndTrackPointsInTheChunksSpace) {
    SampleMaterials materials;
    SceneObject& model = SceneObject::create("Chunk");
    // The offset of 10 along x tells chunk space from world space: marks drawn without the model's
    // transform would miss by 10.
    model.setPosition({10, 0, 0});
    auto& behavior = model.addComponent<TrackChunkBehavior>();
    editing::Gizmos::clear();
    behavior.MarkStep();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "nothing before a chunk is given";

    TrackPointGeneratorDefault points;
    behavior.Init(riverChunk(), points, nullptr);
    ASSERT_TRUE(behavior.trackMeshRenderer);
    EXPECT_EQ(behavior.trackMeshRenderer.get(), model.findChild("Track")->getComponent<MeshRenderer>());
    behavior.MarkStep();
    const auto& w = behavior.chunk()->interpolatedWaypoints;
    const auto& p = behavior.meshes.trackPoints;
    // One track point belongs to each interpolated waypoint, which the count of marks below relies
    // on.
    ASSERT_EQ(p.size(), w.size());
    // With n waypoints and n points the total is (n - 1) + 4n + 3n = 8n - 1, because the last
    // waypoint has no line to a next one.
    const auto& marks = editing::Gizmos::marks();
    // Per waypoint a centre line to the next, its normal and three cross lines; per point three.
    ASSERT_EQ(marks.size(), (w.size() - 1) + 4 * w.size() + 3 * p.size());
    const glm::vec3 at(10, 0, 0);
    EXPECT_EQ(marks[0].color, editing::colors::white);
    EXPECT_LT(glm::distance(marks[0].a, at + w[0].positionMiddle()), 1e-4f);
    EXPECT_EQ(marks[1].color, editing::colors::red);
    // The normal is drawn three units long, starting from the middle of the waypoint.
    EXPECT_LT(glm::distance(marks[1].b, at + w[0].positionMiddle() + w[0].normal() * 3.0f), 1e-4f);
    EXPECT_EQ(marks[2].color, editing::colors::blue);
    // Marks are stored in drawing order, so the final one is the right-hand line of the last track
    // point.
    const auto& last = marks.back();
    EXPECT_EQ(last.color, editing::colors::red);
    EXPECT_LT(glm::distance(last.a, at + p.back().rightSegment), 1e-4f);
    EXPECT_LT(glm::distance(last.b, at + p.back().right), 1e-4f);
    editing::Gizmos::clear();
}
