// What stands at both edges of the road along a chunk: a vertical wall
// hanging from the road edge, a slope rising outwards, an arched cave roof,
// or nothing. The walls start at the foot points, which the road shoulders
// push outwards.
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

/// Also the record type number under which a side wall is stored.
enum class SidewallMeshGeneratorType : int32_t { None = 0, Wall = 1, Cave = 2, Empty = 3, Hill = 4 };

class SidewallMeshGenerator : public IDataSerializable {
public:
    explicit SidewallMeshGenerator(SidewallMeshGeneratorType type = SidewallMeshGeneratorType::None)
        : type(type) {}
    virtual ~SidewallMeshGenerator() = default;

    /// The base kind stores no keys.
    void Serialize(DataSerializer&) override {}

    SidewallMeshGeneratorType type;
    bool hasLeftWall = false;   ///< nothing reads it
    bool hasRightWall = false;  ///< nothing reads it
    bool hasCeiling = false;    ///< nothing reads it
    /// Start of the left wall from the left road edge: x outwards, y along the normal.
    glm::vec2 offset_left{0};
    /// Start of the right wall from the right road edge: x outwards, y along the normal.
    glm::vec2 offset_right{0};

    void offset(glm::vec2 left, glm::vec2 right) {
        offset_left = left;
        offset_right = right;
    }

    /// Runs the previous chunk's end hook and this one's start hook unless
    /// both chunks hold this very object, then builds the walls. Both hooks
    /// build into this chunk's builder. `lastChunk` may be null.
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk,
                      const TrackChunk* lastChunk);

    virtual void OnStartGeneratorType(const SidewallMeshGenerator* lastSidewallMeshGenerator,
                                      MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
    virtual void OnEndGeneratorType(const SidewallMeshGenerator* newSidewallMeshGenerator,
                                    MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                                    const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
    virtual void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                              const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}

    glm::vec3 leftFoot(const TrackPoint& p) const {
        return p.left - p.tangent * offset_left.x + p.normal * offset_left.y;
    }
    glm::vec3 rightFoot(const TrackPoint& p) const {
        return p.right + p.tangent * offset_right.x + p.normal * offset_right.y;
    }
};

class SidewallMeshGeneratorEmpty : public SidewallMeshGenerator {
public:
    SidewallMeshGeneratorEmpty() : SidewallMeshGenerator(SidewallMeshGeneratorType::Empty) {}
};

class SidewallMeshGeneratorFactory : public IDataSerializableFactory {
public:
    static const SidewallMeshGeneratorFactory& Instance();
    /// A number that is no kind gives the base kind, number 0.
    static std::shared_ptr<SidewallMeshGenerator> GetGenerator(SidewallMeshGeneratorType type);
    int32_t GetSerializableType(const IDataSerializable& data) const override;
    std::shared_ptr<IDataSerializable> GetInstance(int32_t type) const override {
        return GetGenerator(static_cast<SidewallMeshGeneratorType>(type));
    }
    std::map<int32_t, std::string> GetTypes() const override;
};
