// The root record of a segment file: one road piece's worth of track laid
// out as parallel tracks of chunks, with the obstacle and scenery groups on
// it. The sequence hands out its chunks in order, track by track.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "road/format/data_enum.h"
#include "road/format/data_list.h"
#include "road/format/data_serializable.h"
#include "road/geometry/math/math_utils.h"
#include "road/geometry/math/random_generator.h"

class DataSerializer;
class TrackChunk;
struct ObstacleGroupData;
struct BuildGroupData;

enum class SegmentType : int32_t { None = 0, Sequence = 1 };

/// How the scenery of a segment may load; stored by member name.
enum class BuildLoadType : int32_t {
    允许动态加载 = 0,    ///< may load dynamically
    仅允许静态加载 = 1,  ///< only statically
};

template <>
struct DataEnumNames<SegmentType> {
    static constexpr DataEnumName<SegmentType> names[] = {DATA_ENUM_NAME(SegmentType, None),
                                                          DATA_ENUM_NAME(SegmentType, Sequence)};
};

template <>
struct DataEnumNames<BuildLoadType> {
    static constexpr DataEnumName<BuildLoadType> names[] = {DATA_ENUM_NAME(BuildLoadType, 允许动态加载),
                                                            DATA_ENUM_NAME(BuildLoadType, 仅允许静态加载)};
};

using ChunkList = std::vector<std::shared_ptr<TrackChunk>>;

class Segment : public IDataSerializable {
public:
    explicit Segment(SegmentType type = SegmentType::None) : type(type) {}
    virtual ~Segment() = default;

    SegmentType type;
    float probability = 0;  ///< nothing reads it
    std::string id;         ///< the segment file's name
    RandomGenerator rnd;

    /// Seeds `rnd` and restarts the iteration.
    void Init(int randomSeed) {
        rnd.Init(randomSeed);
        OnInit();
    }
    virtual void OnInit() {}
    virtual bool HasNextChunk(int trackId) { return true; }
    /// Null from the base kind.
    virtual std::shared_ptr<TrackChunk> GetNextChunk(int trackId) { return nullptr; }
    virtual int GetTrackCount() const { return 0; }
    virtual const std::vector<std::shared_ptr<ObstacleGroupData>>* GetObstacles() const { return nullptr; }
    virtual const std::vector<std::shared_ptr<BuildGroupData>>* GetBuilds() const { return nullptr; }
    /// A base segment is an empty record.
    void Serialize(DataSerializer&) override {}
};

class SegmentSequence : public Segment {
public:
    SegmentSequence() : Segment(SegmentType::Sequence) {}

    /// One chunk list per track, the index being the track id; empty when the record had none.
    DataList<ChunkList> chunks;
    DataList<std::shared_ptr<ObstacleGroupData>> obstacles;
    DataList<std::shared_ptr<BuildGroupData>> builds;
    bool flippable = false;  ///< not stored
    bool useSpline = false;  ///< the piece is run along a path spline
    BuildLoadType buildLoadType = BuildLoadType::允许动态加载;
    bool defaultPathIDChanged = false;
    bool keepPathID = false;
    // One cursor for all tracks: restart with `Init` before walking each track.
    int chunkOffset = 0;
    int chunkNumber = 0;
    int currentItemSetNumber = 0;
    bool currentFlip = false;

    void OnInit() override {
        chunkOffset = 0;
        chunkNumber = 0;
    }
    bool HasNextChunk(int trackId) override;
    /// A copy of the next authored chunk (null for a chunk that failed to read).
    std::shared_ptr<TrackChunk> GetNextChunk(int trackId) override;
    int GetTrackCount() const override { return chunks ? static_cast<int>(chunks->size()) : 0; }
    const std::vector<std::shared_ptr<ObstacleGroupData>>* GetObstacles() const override {
        return obstacles.get();
    }
    const std::vector<std::shared_ptr<BuildGroupData>>* GetBuilds() const override { return builds.get(); }

    bool SelectFlip();
    static std::shared_ptr<SegmentSequence> GenerateStraightSegment(float len,
                                                                    const TrackChunk* chunkCopyLookFrom);
    /// The placed copy holding the point whose interpolated waypoint is nearest; null and -1 when none.
    std::shared_ptr<TrackChunk> FindClosestTrackChunk(glm::vec3 position, int& chunkNumber, int trackId);
    /// The first placed copy whose bounds meet the box.
    std::shared_ptr<TrackChunk> FindClosestTrackChunk(CenteredBox bounds, int& chunkNumber, int trackId);
    std::shared_ptr<TrackChunk> GetTrackChunkByNumber(int chunkNumber, int trackId) {
        return GetTrackChunkByNumber(chunkNumber, true, trackId);
    }
    std::shared_ptr<TrackChunk> GetTrackChunkByNumber(int chunkNumber, bool initWaypoints, int trackId);
    /// Position of that very object in the first track; -1 when absent.
    int GetFirstTrackChunkNumber(const TrackChunk* trackChunk) const;
    int GetMaxChunkNumber() const { return GetTrackCount(); }

    void Serialize(DataSerializer& dataSerializer) override;

private:
    /// Restart with seed 0, then visit every chunk placed after the previous
    /// one and interpolated; the visitor returns false to stop.
    template <class Visit>
    void walkPlaced(int trackId, Visit visit);
};

/// Reads segment files: the root record type is the segment's kind.
class SegmentFactory : public IDataSerializableFactory {
public:
    static const SegmentFactory& Instance();
    /// A sequence for `Sequence`, else a base segment of type None.
    static std::shared_ptr<Segment> GetGenerator(SegmentType type);
    int32_t GetSerializableType(const IDataSerializable& data) const override;
    std::shared_ptr<IDataSerializable> GetInstance(int32_t type) const override {
        return GetGenerator(static_cast<SegmentType>(type));
    }
    std::map<int32_t, std::string> GetTypes() const override { return {{0, "无"}, {1, "序列"}}; }
};
