/*
 * Drives the change from one chunk's side walls to the next and creates the wall kinds from their
 * stored numbers. A chunk's build runs the old generator's end hook, then the new one's start
 * hook, then the virtual GenerateMesh, where the derived kinds add their geometry.
 */
#include "road/geometry/meshes/sidewall_mesh_generator.h"
#include "road/format/data_serializer.h"

#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/meshes/sidewall_mesh_generator_cave.h"
#include "road/geometry/meshes/sidewall_mesh_generator_hill.h"
#include "road/geometry/meshes/sidewall_mesh_generator_wall.h"

void SidewallMeshGenerator::GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                                         const TrackMaterial& trackMaterial, const TrackChunk& chunk,
                                         const TrackChunk* lastChunk) {
    SidewallMeshGenerator* last = lastChunk ? lastChunk->sidewallMeshGenerator.get() : nullptr;
    // Object identity decides, not kind, so two separate walls of equal type still meet in the
    // hooks and must compare themselves there.
    if (last != this) {
        // The old generator receives its successor together with the new chunk's points, so it can
        // close itself off where the new chunk begins.
        if (last) last->OnEndGeneratorType(this, builder, trackPoints, trackMaterial, chunk);
        OnStartGeneratorType(last, builder, trackPoints, trackMaterial, chunk);
    }
    GenerateMesh(builder, trackPoints, trackMaterial, chunk);
}

const SidewallMeshGeneratorFactory& SidewallMeshGeneratorFactory::Instance() {
    static const SidewallMeshGeneratorFactory factory;
    return factory;
}

int32_t SidewallMeshGeneratorFactory::GetSerializableType(const IDataSerializable& data) const {
    auto* record = dynamic_cast<const SidewallMeshGenerator*>(&data);
    return record ? static_cast<int32_t>(record->type) : 0;
}

std::shared_ptr<SidewallMeshGenerator> SidewallMeshGeneratorFactory::GetGenerator(
    SidewallMeshGeneratorType type) {
    switch (type) {
        case SidewallMeshGeneratorType::Wall:
            return std::make_shared<SidewallMeshGeneratorWall>();
        case SidewallMeshGeneratorType::Cave:
            return std::make_shared<SidewallMeshGeneratorCave>();
        case SidewallMeshGeneratorType::Empty:
            return std::make_shared<SidewallMeshGeneratorEmpty>();
        case SidewallMeshGeneratorType::Hill:
            return std::make_shared<SidewallMeshGeneratorHill>();
        default:
            // None lands here along with unknown numbers.
            return std::make_shared<SidewallMeshGenerator>(SidewallMeshGeneratorType::None);
    }
}

std::map<int32_t, std::string> SidewallMeshGeneratorFactory::GetTypes() const {
    // The map sorts by key, so the order written here has no effect on iteration.
    return {{0, "无"}, {2, "洞穴"}, {1, "墙壁"}, {3, "空"}, {4, "山坡"}};
}
