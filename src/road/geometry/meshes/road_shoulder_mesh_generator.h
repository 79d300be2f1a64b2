// Narrow strips along the outside of both road edges (kerbs, verges, banks).
// Their number, widths, tilts and textures come from the track material; the
// chunk only says whether it has shoulders.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "road/format/data_serializable.h"
#include "road/geometry/chunks/track_waypoint.h"

class MeshBuilder;
class DataSerializer;
class TrackChunk;
class TrackMaterial;

enum class RoadShoulderMeshGeneratorType : int32_t { None = 0, Default = 1 };

class RoadShoulderMeshGenerator : public IDataSerializable {
public:
    explicit RoadShoulderMeshGenerator(
        RoadShoulderMeshGeneratorType type = RoadShoulderMeshGeneratorType::None)
        : type(type) {}
    virtual ~RoadShoulderMeshGenerator() = default;

    /// The base kind stores no keys.
    void Serialize(DataSerializer&) override {}

    RoadShoulderMeshGeneratorType type;

    /// The kind-change hooks (which build nothing here), then one strip. `lastChunk` may be null.
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk,
                      const TrackChunk* lastChunk);

    virtual void OnStartGeneratorType(const RoadShoulderMeshGenerator* last, MeshBuilder& builder,
                                      const std::vector<TrackPoint>& trackPoints,
                                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
    virtual void OnEndGeneratorType(const RoadShoulderMeshGenerator* next, MeshBuilder& builder,
                                    const std::vector<TrackPoint>& trackPoints,
                                    const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
    virtual void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                              const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
};

/// The strip being built is chosen with `SetRoadShoulderAttribute` before each call.
class RoadShoulderMeshGeneratorDefult : public RoadShoulderMeshGenerator {
public:
    using RoadShoulderMeshGenerator::GenerateMesh;

    RoadShoulderMeshGeneratorDefult() : RoadShoulderMeshGenerator(RoadShoulderMeshGeneratorType::Default) {}

    bool isLeftShoulder = false;
    /// Inner edge of the strip from the road edge: x outwards, y along the normal.
    glm::vec2 offset{0};
    /// Index into the material's list for the strip's side.
    int textureIndex = 0;

    static float lastUVoffset;
    static float lastUVsign;

    /// Also restarts the strips' texture at offset 0 going forwards.
    void SetRoadShoulderAttribute(bool isLeftShoulder, glm::vec2 offset, int index);
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) override;
};

class RoadShoulderMeshGeneratorFactory : public IDataSerializableFactory {
public:
    static const RoadShoulderMeshGeneratorFactory& Instance();
    /// A number that is no kind gives the base kind, number 0.
    static std::shared_ptr<RoadShoulderMeshGenerator> GetGenerator(RoadShoulderMeshGeneratorType type);
    int32_t GetSerializableType(const IDataSerializable& data) const override;
    std::shared_ptr<IDataSerializable> GetInstance(int32_t type) const override {
        return GetGenerator(static_cast<RoadShoulderMeshGeneratorType>(type));
    }
    std::map<int32_t, std::string> GetTypes() const override { return {{0, "无"}, {1, "默认"}}; }
};
