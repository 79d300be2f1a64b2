/*
 * Builds the sample roads that the geometry tests and contact sheets work on, and the materials
 * they need. A build function fills one recipe per chunk, with waypoints in the chunk's own
 * coordinates, and build() turns the recipes into chunks in order, joining each to the one before
 * and generating its meshes. Materials are looked up by track type during that work, so a
 * SampleMaterials object has to exist first. The finished meshes stay in chunk coordinates;
 * toWorld moves a copy into world space.
 */
#include "road_pieces.h"

#include <glm/gtc/quaternion.hpp>

#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/chunks/waypoint_modifier.h"
#include "road/geometry/meshes/extra_sidewall_mesh_generator.h"
#include "road/geometry/meshes/road_shoulder_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator.h"
#include "road/geometry/meshes/sidewall_mesh_generator_cave.h"
#include "road/geometry/meshes/sidewall_mesh_generator_hill.h"
#include "road/geometry/meshes/sidewall_mesh_generator_wall.h"
#include "road/geometry/meshes/track_mesh_generator.h"

// Angles are in degrees. Pitch is applied first and yaw second, and a positive yaw turns the
// forward z axis towards +x. The cross-section is 34 wide, with a bed 10 wide lying 2 below the
// edges.
TrackWaypoint sampleWaypoint(glm::vec3 position, float yaw, float pitch) {
    TrackWaypoint w = TrackWaypoint::makeDefault();
    w.position = position;
    w.rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                 glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    w.halfWidth = 17;
    w.leftSegment = {-5, -2};
    w.rightSegment = {5, -2};
    return w;
}

SampleMaterials::SampleMaterials() {
    SceneObject& root = SceneObject::create("TrackMaterials");
    factory = &root.addComponent<TrackMaterialFactory>();
    // The type is not set here, so this material relies on the default type being the one that
    // Snow chunks ask for.
    auto& snow = SceneObject::create("Snow", &root).addComponent<TrackMaterial>();
    snow.leftRoadShoulder = {{{600, 0, 64, 128}, 32, 2, 0}, {{700, 0, 64, 128}, 32, 1.5f, 90}};
    snow.rightRoadShoulder = {{{600, 0, 64, 128}, 32, 2, 0, false, false}};
    auto& river = SceneObject::create("River", &root).addComponent<TrackMaterial>();
    river.type = TrackMaterialType::River;
    river.isOpenRoadMaterial = true;  // the river surface has its own tiling texture
    auto& grass = SceneObject::create("Grass", &root).addComponent<TrackMaterial>();
    grass.type = TrackMaterialType::shibancaodi;
    grass.rightRoadShoulder = {{{700, 0, 64, 128}, 32, 3, 10}};
}

namespace {

// What build() needs for one chunk. The extra sidewall and the modifier may stay null, which means
// the chunk has none.
struct ChunkRecipe {
    std::vector<TrackWaypoint> waypoints;
    TrackMaterialType type = TrackMaterialType::Snow;
    std::shared_ptr<SidewallMeshGenerator> walls;
    std::shared_ptr<ExtraSidewallMeshGenerator> extra;
    std::shared_ptr<WaypointModifier> modifier;
    bool shoulders = true;
};

RoadPiece build(std::string name, std::vector<ChunkRecipe> recipes) {
    RoadPiece piece{std::move(name), {}};
    TrackPointGeneratorDefault points;
    std::shared_ptr<TrackChunk> previous;
    for (ChunkRecipe& recipe : recipes) {
        auto chunk = std::make_shared<TrackChunk>();
        chunk->waypoints = std::make_shared<std::vector<TrackWaypoint>>(recipe.waypoints);
        chunk->trackType = recipe.type;
        chunk->trackMeshGenerator = TrackMeshGeneratorFactory::GetGenerator(TrackMeshGeneratorType::Default);
        chunk->roadShoulderMeshGenerator = RoadShoulderMeshGeneratorFactory::GetGenerator(
            recipe.shoulders ? RoadShoulderMeshGeneratorType::Default : RoadShoulderMeshGeneratorType::None);
        chunk->sidewallMeshGenerator = recipe.walls;
        chunk->extraSidewallMeshGenerator = recipe.extra;
        chunk->waypointModifier = recipe.modifier;
        // The first chunk has no predecessor, so it takes the given origin and unturned rotation.
        // Later chunks start where the previous one ends.
        chunk->InitPosition(previous.get(), glm::vec3(0), glm::quat(1, 0, 0, 0));
        // Must come before the meshes are built, because they are made from the interpolated
        // waypoints that this call fills in.
        chunk->Init(TrackMaterialFactory::interpolationResolution(chunk->trackType));
        auto behavior = std::make_unique<TrackChunkMeshes>();
        behavior->init(chunk, points, previous.get());
        // Moves on only after placing and meshing are done; any earlier and the chunk would be its
        // own predecessor.
        previous = chunk;
        piece.chunks.push_back({chunk, std::move(behavior)});
    }
    return piece;
}

template <class T>
std::shared_ptr<T> make() {
    return std::make_shared<T>();
}

}  // namespace

RoadPiece buildRiverPiece() {
    auto banks = make<SidewallMeshGeneratorHill>();
    banks->sidewallLength = 40;
    banks->sidewallAngle = 25;
    std::vector<ChunkRecipe> recipes(3);
    recipes[0].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 64})};
    // The end point and the yaw belong together: a 60 degree turn on a circle of radius 60 moves
    // 30 sideways and about 52 forward.
    recipes[1].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({-30, 0, 52}, -60)};
    recipes[2].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 64})};
    for (ChunkRecipe& s : recipes) {
        s.type = TrackMaterialType::River;
        // One generator serves all three chunks, so the banks have the same length and angle along
        // the whole piece.
        s.walls = banks;
        s.shoulders = false;
    }
    return build("river", std::move(recipes));
}

RoadPiece buildPathPiece() {
    auto wall = make<SidewallMeshGeneratorWall>();
    wall->sideWallHeight = 30;
    auto lower = make<SidewallMeshGeneratorWall>();
    lower->sideWallHeight = 20;
    std::vector<ChunkRecipe> recipes(3);
    recipes[0].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 64})};
    recipes[0].walls = wall;
    // A slope in an unturned chunk: both ends level.
    recipes[1].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 8, 64})};
    recipes[1].walls = wall;
    // The first two chunks share a wall of 30 and this one has its own of 20, so the piece
    // includes a change of height at a seam.
    recipes[2].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({28, 0, 56}, 50)};
    recipes[2].walls = lower;
    return build("path", std::move(recipes));
}

RoadPiece buildHillPiece() {
    std::vector<ChunkRecipe> recipes(3);
    float lengths[3] = {60, 30, 45};
    for (int i = 0; i < 3; ++i) {
        // Each chunk needs its own generator because the lengths differ. A hill blends from the
        // previous length, so the second chunk runs from 60 down to 30 and the third from 30 up to
        // 45.
        auto hill = make<SidewallMeshGeneratorHill>();
        hill->sidewallLength = lengths[i];
        hill->sidewallAngle = 20;
        recipes[i].walls = hill;
        recipes[i].type = TrackMaterialType::shibancaodi;
    }
    recipes[0].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 64})};
    recipes[1].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({20, 0, 60}, 35)};
    recipes[2].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 128})};
    return build("hill", std::move(recipes));
}

RoadPiece buildCavePiece() {
    auto cave = make<SidewallMeshGeneratorCave>();
    cave->roofWidthPercent = 0.8f;
    auto hall = make<ExtraSidewallMeshGeneratorBigCave>();
    auto lamps = make<WaypointModifierCaveLighting>();
    std::vector<ChunkRecipe> recipes(2);
    recipes[0].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({0, 0, 64})};
    recipes[1].waypoints = {sampleWaypoint({0, 0, 0}), sampleWaypoint({-24, 0, 58}, -45)};
    // Type and shoulders keep their defaults, so the cave uses the Snow material and its arch
    // starts outside the shoulder strips.
    for (ChunkRecipe& s : recipes) {
        s.walls = cave;
        s.extra = hall;
        s.modifier = lamps;
    }
    // The contact sheet picks its indoor cameras by this name and then reads the second chunk, so
    // the name and the two chunks belong together.
    return build("cave", std::move(recipes));
}

MeshData toWorld(const MeshData& mesh, const TrackChunk& chunk) {
    // Works on a copy and changes only the positions, so indices, colours and texture coordinates
    // still match and the chunk's own mesh is untouched.
    MeshData out = mesh;
    for (glm::vec3& p : out.positions) p = chunk.TransformLocalPositionToGlobal(p);
    return out;
}
