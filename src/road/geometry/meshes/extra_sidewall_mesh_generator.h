// An extra mesh that encloses the road in a large hall, upright in the
// chunk's space whatever the road's tilt, built from every fourth track point.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "road/format/data_serializable.h"
#include "road/geometry/chunks/track_waypoint.h"

class MeshBuilder;
class DataSerializer;
class TrackChunk;
class TrackMaterial;

enum class ExtraSidewallMeshGeneratorType : int32_t { None = 0, BigCave = 1 };

class ExtraSidewallMeshGenerator : public IDataSerializable {
public:
    explicit ExtraSidewallMeshGenerator(
        ExtraSidewallMeshGeneratorType type = ExtraSidewallMeshGeneratorType::None)
        : type(type) {}
    virtual ~ExtraSidewallMeshGenerator() = default;

    /// The base kind stores no keys.
    void Serialize(DataSerializer&) override {}

    ExtraSidewallMeshGeneratorType type;

    /// The kind-change hooks, then the mesh. `lastChunk` may be null.
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk,
                      const TrackChunk* lastChunk);

    virtual void OnStartGeneratorType(const ExtraSidewallMeshGenerator* last, MeshBuilder& builder,
                                      const std::vector<TrackPoint>& trackPoints,
                                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
    virtual void OnEndGeneratorType(const ExtraSidewallMeshGenerator* next, MeshBuilder& builder,
                                    const std::vector<TrackPoint>& trackPoints,
                                    const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
    virtual void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                              const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
};

class ExtraSidewallMeshGeneratorBigCave : public ExtraSidewallMeshGenerator {
public:
    using ExtraSidewallMeshGenerator::GenerateMesh;

    static constexpr int MESH_GENERATION_STEP = 4;  ///< track points per built row

    ExtraSidewallMeshGeneratorBigCave()
        : ExtraSidewallMeshGenerator(ExtraSidewallMeshGeneratorType::BigCave) {}

    float width = 200;                  ///< each wall from the road's centre, horizontally
    float heightAboveFloorMiddle = 30;  ///< walls' upper edge above the road's centre
    float heightAboveFloor = 100;       ///< ridge above the walls' upper edge
    float heightBelowFloor = 300;       ///< walls reach heightAboveFloor + this below their upper edge
    void Serialize(DataSerializer& dataSerializer) override;

    static float lastUVoffset;
    static float lastUVsign;

    void OnStartGeneratorType(const ExtraSidewallMeshGenerator* last, MeshBuilder& builder,
                              const std::vector<TrackPoint>& trackPoints, const TrackMaterial& trackMaterial,
                              const TrackChunk& chunk) override;
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) override;
};

class ExtraSidewallMeshGeneratorFactory : public IDataSerializableFactory {
public:
    static const ExtraSidewallMeshGeneratorFactory& Instance();
    /// A number that is no kind gives the base kind, number 0.
    static std::shared_ptr<ExtraSidewallMeshGenerator> GetGenerator(ExtraSidewallMeshGeneratorType type);
    int32_t GetSerializableType(const IDataSerializable& data) const override;
    std::shared_ptr<IDataSerializable> GetInstance(int32_t type) const override {
        return GetGenerator(static_cast<ExtraSidewallMeshGeneratorType>(type));
    }
    std::map<int32_t, std::string> GetTypes() const override { return {{0, "无"}, {1, "大洞穴"}}; }
};
