/*
 * Hands out copies of a segment's authored chunks one at a time, and answers queries by laying
 * such copies out one after another. A single cursor serves the iteration and the queries alike. A
 * query restarts it with seed 0, so it also disturbs an iteration in progress and must not be
 * mixed with one. Since a copy is placed after its predecessor, a query has to place the chunks
 * before the wanted one too. The factory at the end maps between segment objects and their stored
 * kind.
 */
#include "road/geometry/chunks/segment.h"

#include "road/editing/editing.h"
#include "road/format/data_serializer.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/materials/track_material_factory.h"

bool SegmentSequence::HasNextChunk(int trackId) {
    // The offset is not kept per track: after two chunks of track 0, a call for track 1 without
    // `Init` would go on at that track's third chunk.
    return chunks && trackId >= 0 && trackId < static_cast<int>(chunks->size()) &&
           chunkOffset < static_cast<int>((*chunks)[trackId].size());
}

std::shared_ptr<TrackChunk> SegmentSequence::GetNextChunk(int trackId) {
    if (!HasNextChunk(trackId)) return nullptr;
    const std::shared_ptr<TrackChunk>& authored = (*chunks)[trackId][chunkOffset];
    // Advanced before the null test, so an unreadable chunk uses up its place and the iteration
    // can go on behind it. `chunkNumber` counts only the copies: in a list of A, null, C the
    // copies get numbers 0 and 1.
    ++chunkOffset;
    if (!authored) return nullptr;
    std::shared_ptr<TrackChunk> copy = authored->CloneConfiguration();
    if (currentFlip) copy->Flip();
    copy->debugInfo.chunkNumber = chunkNumber;
    copy->debugInfo.flipped = currentFlip;
    copy->debugInfo.itemSetNumber = currentItemSetNumber;
    ++chunkNumber;
    return copy;
}

bool SegmentSequence::SelectFlip() {
    // While a road is edited nothing is mirrored; in play the generator advances even when
    // mirroring is not allowed.
    if (!editing::playing()) return false;
    // The draw has to stand left of `&&`; the other way round an unflippable segment would skip it
    // and later draws would shift.
    return rnd.value() > 0.5f && flippable;
}

std::shared_ptr<SegmentSequence> SegmentSequence::GenerateStraightSegment(float len, const TrackChunk* from) {
    auto s = std::make_shared<SegmentSequence>();
    s->chunks = makeDataList<ChunkList>({ChunkList{TrackChunk::GetStraightChunk(len, from)}});
    s->obstacles = makeDataList<std::shared_ptr<ObstacleGroupData>>();
    return s;
}

// The visitor must have placed the copy before it returns true, because the next copy is placed
// against it. The index counts list positions from 0.
template <class Visit>
void SegmentSequence::walkPlaced(int trackId, Visit visit) {
    Init(0);
    std::shared_ptr<TrackChunk> previous;
    for (int index = 0; HasNextChunk(trackId); ++index) {
        std::shared_ptr<TrackChunk> copy = GetNextChunk(trackId);
        if (!visit(copy, previous, index)) return;
        previous = copy;
    }
}

namespace {
// `previous` is null for the first chunk. The queries pass no world placement, so their points and
// boxes are measured against this layout alone.
void place(TrackChunk& copy, const TrackChunk* previous) {
    copy.InitPosition(previous, glm::vec3(0), glm::quat(1, 0, 0, 0));
    copy.Init(TrackMaterialFactory::interpolationResolution(copy.trackType));
}
}  // namespace

std::shared_ptr<TrackChunk> SegmentSequence::FindClosestTrackChunk(glm::vec3 position, int& number,
                                                                   int trackId) {
    std::shared_ptr<TrackChunk> best;
    float bestD2 = 0;
    number = -1;
    bool broken = false;
    walkPlaced(trackId, [&](const std::shared_ptr<TrackChunk>& copy, const std::shared_ptr<TrackChunk>& prev,
                            int index) {
        if (!copy || !copy->CanBeInitialized()) {
            broken = true;
            return false;
        }
        place(*copy, prev.get());
        TrackChunkHitInfo hit;
        // Several chunks can hold the point, so the walk goes on after a hit and compares squared
        // distances: 3 and 2 units away compare as 9 and 4, and the second wins. On a tie the
        // earlier chunk stays.
        if (copy->IsPointInside(position, hit)) {
            glm::vec3 d = position - hit.waypoint.position;
            float d2 = glm::dot(d, d);
            if (!best || d2 < bestD2) {
                best = copy;
                bestD2 = d2;
                number = index;
            }
        }
        return true;
    });
    // One null or uninitialisable chunk voids the whole answer, even when an earlier chunk already
    // held the point.
    if (broken) {
        number = -1;
        return nullptr;
    }
    return best;
}

std::shared_ptr<TrackChunk> SegmentSequence::FindClosestTrackChunk(CenteredBox box, int& number,
                                                                   int trackId) {
    std::shared_ptr<TrackChunk> found;
    bool stopped = false;
    number = 0;
    walkPlaced(trackId, [&](const std::shared_ptr<TrackChunk>& copy, const std::shared_ptr<TrackChunk>& prev,
                            int index) {
        number = index;
        if (!copy || !copy->CanBeInitialized()) {
            stopped = true;
            return false;
        }
        place(*copy, prev.get());
        if (copy->IntersectsBounds(box)) {
            found = copy;
            stopped = true;
            return false;
        }
        return true;
    });
    // After a hit `number` is the index of the chunk found. A walk stopped by an unusable chunk at
    // index 2 returns null but leaves 2 in `number`; -1 means that the track ended without a hit.
    if (!stopped) number = -1;
    return found;
}

std::shared_ptr<TrackChunk> SegmentSequence::GetTrackChunkByNumber(int wanted, bool initWaypoints,
                                                                   int trackId) {
    std::shared_ptr<TrackChunk> result;
    walkPlaced(trackId, [&](const std::shared_ptr<TrackChunk>& copy, const std::shared_ptr<TrackChunk>& prev,
                            int index) {
        if (!copy) return false;
        copy->InitPosition(prev.get(), glm::vec3(0), glm::quat(1, 0, 0, 0));
        int resolution = TrackMaterialFactory::interpolationResolution(copy->trackType);
        if (index == wanted) {
            // Without `initWaypoints` the wanted chunk skips this check, but the chunks before it
            // must still pass theirs. A negative or too large number matches no index and ends in
            // null.
            if (initWaypoints && !copy->CanBeInitialized()) return false;
            copy->Init(resolution);
            result = copy;
            return false;
        }
        if (!copy->CanBeInitialized()) return false;
        copy->Init(resolution);
        return true;
    });
    return result;
}

int SegmentSequence::GetFirstTrackChunkNumber(const TrackChunk* chunk) const {
    if (!chunks || chunks->empty()) return -1;
    const ChunkList& first = (*chunks)[0];
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i].get() == chunk) return static_cast<int>(i);
    return -1;
}

void SegmentSequence::Serialize(DataSerializer& s) {
    // A flat chunk list (one track) reads as a list with one row.
    s.Serialize("chunks", chunks);
    s.Serialize("obstacles", obstacles);
    s.Serialize("builds", builds);
    s.Serialize("useSpline", useSpline);
    s.Serialize("buildLoadType", buildLoadType);
    s.Serialize("defaultPathIDChanged", defaultPathIDChanged);
    s.Serialize("keepPathID", keepPathID);
}

const SegmentFactory& SegmentFactory::Instance() {
    static const SegmentFactory factory;
    return factory;
}

int32_t SegmentFactory::GetSerializableType(const IDataSerializable& data) const {
    auto* segment = dynamic_cast<const Segment*>(&data);
    return segment ? static_cast<int32_t>(segment->type) : 0;
}

std::shared_ptr<Segment> SegmentFactory::GetGenerator(SegmentType type) {
    if (type == SegmentType::Sequence) return std::make_shared<SegmentSequence>();
    // Unknown kinds land here too: a stored 7 gives an empty base segment rather than null.
    return std::make_shared<Segment>(SegmentType::None);
}
