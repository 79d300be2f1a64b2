// Builds the road surface of a chunk from its track points: nothing, a
// textured floor (plus the river surface on river materials), a flat
// scrolling water strip, or nothing with no floor at all.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "road/format/data_serializable.h"
#include "road/geometry/chunks/track_waypoint.h"

class DataSerializer;
class MeshBuilder;
class TrackChunk;
class TrackMaterial;
struct VerticesAttribute;

/// Also the record type number under which a generator is stored.
enum class TrackMeshGeneratorType : int32_t { None = 0, Default = 1, Empty = 2, Water = 3 };

class TrackMeshGenerator : public IDataSerializable {
public:
    explicit TrackMeshGenerator(TrackMeshGeneratorType type = TrackMeshGeneratorType::None) : type(type) {}
    virtual ~TrackMeshGenerator() = default;

    TrackMeshGeneratorType type;
    float probability = 1;  ///< stored; nothing reads it
    bool hasFloor = true;   ///< not stored; nothing reads it

    /// Stores "probability"; no kind adds keys.
    void Serialize(DataSerializer& dataSerializer) override;

    /// Runs the end hook of the previous chunk's generator and this one's start
    /// hook unless both chunks hold this very object, then builds the mesh.
    /// `lastChunk` may be null.
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk,
                      const TrackChunk* lastChunk);

    virtual void OnStartGeneratorType(const TrackMeshGenerator* lastTrackMeshGenerator, MeshBuilder& builder,
                                      const std::vector<TrackPoint>& trackPoints,
                                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
    virtual void OnEndGeneratorType(const TrackMeshGenerator* newTrackMeshGenerator, MeshBuilder& builder,
                                    const std::vector<TrackPoint>& trackPoints,
                                    const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
    /// Needs at least two track points.
    virtual void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                              const TrackMaterial& trackMaterial, const TrackChunk& chunk) {}
};

class TrackMeshGeneratorDefault : public TrackMeshGenerator {
public:
    using TrackMeshGenerator::GenerateMesh;

    TrackMeshGeneratorDefault() : TrackMeshGenerator(TrackMeshGeneratorType::Default) {}

    /// Texture position (0..1) and direction (+1 or -1) carried from chunk to
    /// chunk by every default generator, river surface included.
    static float lastUVoffset;
    static float lastUVsign;

    /// Receives the floor of river chunks; kept afterwards. Not owned; may be null.
    void SetColliderMeshCollider(MeshBuilder* meshBuilder) { colliderMeshBuilder = meshBuilder; }
    MeshBuilder* colliderMeshBuilder = nullptr;

    void OnStartGeneratorType(const TrackMeshGenerator* last, MeshBuilder& builder,
                              const std::vector<TrackPoint>& trackPoints, const TrackMaterial& trackMaterial,
                              const TrackChunk& chunk) override;
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) override;

    /// The finely divided river surface, one endless row per track point.
    void GenerateMeshRiver(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                           const TrackMaterial& trackMaterial, const TrackChunk& chunk);
    /// One river row, from the right edge (U 0) to the left edge (U 1).
    static void AddRiverAllUV(const TrackPoint& trackPoint, const TrackMaterial& trackMaterial,
                              Color32 trackColor, float uvY, VerticesAttribute& verticesAttribute);
};

class TrackMeshGeneratorEmpty : public TrackMeshGenerator {
public:
    TrackMeshGeneratorEmpty() : TrackMeshGenerator(TrackMeshGeneratorType::Empty) { hasFloor = false; }
};

class TrackMeshGeneratorWater : public TrackMeshGenerator {
public:
    using TrackMeshGenerator::GenerateMesh;

    TrackMeshGeneratorWater() : TrackMeshGenerator(TrackMeshGeneratorType::Water) { hasFloor = false; }

    static float lastUVoffset;
    static float lastUVsign;

    void OnStartGeneratorType(const TrackMeshGenerator* last, MeshBuilder& builder,
                              const std::vector<TrackPoint>& trackPoints, const TrackMaterial& trackMaterial,
                              const TrackChunk& chunk) override;
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) override;
};

class TrackMeshGeneratorFactory : public IDataSerializableFactory {
public:
    static const TrackMeshGeneratorFactory& Instance();
    /// A number that is no kind gives the base kind, number 0.
    static std::shared_ptr<TrackMeshGenerator> GetGenerator(TrackMeshGeneratorType type);
    int32_t GetSerializableType(const IDataSerializable& data) const override;
    std::shared_ptr<IDataSerializable> GetInstance(int32_t type) const override {
        return GetGenerator(static_cast<TrackMeshGeneratorType>(type));
    }
    std::map<int32_t, std::string> GetTypes() const override;
};

/// True when the step from prev to cur is too short or turns too far away
/// from the chunk's direction; such rows are painted red as an authoring warning.
bool isBadTrackStep(const TrackPoint& prev, const TrackPoint& cur, glm::vec2 chunkDirection);
/// Last minus first track point position, flattened, as (x, z).
glm::vec2 chunkDirectionOf(const std::vector<TrackPoint>& trackPoints);
