/*
 * Calculate checks a sequence, then steps through it with a current and a next entry held in
 * members. The pairing methods choose those two, expanding random entries and the ways into,
 * around and out of special blocks, and hand each pair to CalculateSegment. That method joins the
 * next piece to the current one, adds obstacles and buildings to the open lists and calls Move,
 * whose sample points drive the showing and returning. The resulting counts must be exported
 * before Clear empties them. Since the cursors, poses and lists are shared members, the order of
 * the pairings affects the result.
 */
#include "run/track/ground/preloading_resources.h"

#include <filesystem>

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/xml_reader.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_waypoint.h"
#include "road/geometry/materials/track_material_factory.h"
#include "road/geometry/math/road_math.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/preloading_data.h"
#include "run/track/obstacle_groups/obstacle_group.h"

namespace {

const glm::quat kIdentity(1, 0, 0, 0);
// Added after squaring, so it widens the reach only a little: a distance of 100 would become about
// 100.05.
constexpr float kShowSlack = 10;  ///< added to the squared show distance

// An empty entry is neither special nor random, so these two can be asked before the entry is
// known to exist.
bool isSpecial(const std::optional<MapContent>& e) { return e && e->type == MapType::特殊; }
bool isRandom(const std::optional<MapContent>& e) { return e && e->type == MapType::随机; }
// On a marker the speed field holds the length of its block: a marker at flat index 4 with speed 3
// covers entries 5, 6 and 7.
int blockCount(const MapContent& marker) { return int(marker.speed); }

/// A copy of an entry: its kind, map, scheme and speed, decoration and path 1.
MapContent copyOf(const MapContent& e) { return MapContent(e.type, e.mapID, e.obstacleID, e.speed, 0, 1, 1); }

// Waypoint positions are relative to their chunk; the model pose carries them into the frame of
// the whole segment.
glm::vec3 localPosition(const TrackWaypoint& w) {
    return roadmath::normalizeSafe(w.ModelRotation) * w.position + w.ModelPosition;
}
glm::quat localRotation(const TrackWaypoint& w) {
    return roadmath::normalizeSafe(w.ModelRotation) * roadmath::normalizeSafe(w.rotation);
}

// Keeps needed at the most copies out at once and idle at the copies returned since. Three takes
// in a row give needed 3; after two returns idle is 2, and the next take lowers idle to 1 and
// leaves needed at 3.
template <class K>
void takeCopy(OrderedMap<K, int>& needed, OrderedMap<K, int>& idle, const K& key) {
    if (!needed.contains(key)) {
        needed[key] = 1;
        idle[key] = 0;
    } else if (idle[key] != 0) {
        --idle[key];  // an idle copy is reused
    } else {
        ++needed[key];
    }
}

/// The laid entries the player at `q` reaches or leaves behind, with the run's distances.
template <class Laid, class Key>
void showAndReturn(std::vector<Laid>& open, std::vector<Laid>& close, glm::vec3 q, glm::vec3 f,
                   OrderedMap<Key, int>& needed, OrderedMap<Key, int>& idle, Key (*keyOf)(const Laid&)) {
    // Distances are compared squared, which saves the square roots. Showing runs before returning,
    // so a copy that comes back at this point cannot serve an entry shown at the same point, and
    // the count then rises.
    const float show = ObstacleGroup::ShowDistance * ObstacleGroup::ShowDistance + kShowSlack;
    const float hide = ObstacleGroup::HideDistance * ObstacleGroup::HideDistance;
    // The index stays put after an erase because the following element has moved into its place.
    for (size_t i = 0; i < open.size();) {
        const glm::vec3 d = open[i].position - q;
        if (glm::dot(d, d) < show) {
            close.push_back(open[i]);
            takeCopy(needed, idle, keyOf(open[i]));
            open.erase(open.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    for (size_t i = 0; i < close.size();) {
        const glm::vec3 d = close[i].position - q;
        // An entry is returned only when it is both behind the direction of travel and beyond the
        // hide distance; a far entry still ahead stays out.
        if (glm::dot(d, f) < 0 && glm::dot(d, d) > hide) {
            idle[keyOf(close[i])] += 1;
            close.erase(close.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

int obstacleKey(const CalculateObstacleData& o) { return o.obstalceID; }
std::string buildKey(const CalculateBuildData& b) { return b.buildName; }

}  // namespace

void MapRandomInfo::describe(Type<MapRandomInfo>& type) {
    type.field("mapRandom", &MapRandomInfo::mapRandom);
    type.field("buildStatic", &MapRandomInfo::buildStatic);
}

void PreloadingResources::describe(Type<PreloadingResources>& type) {
    type.field("mapRandomList", &PreloadingResources::mapRandomList);
    type.method("AddMapRandomInfoOneKey", &PreloadingResources::AddMapRandomInfoOneKey);
}
RIPPLE_TYPE(PreloadingResources);

// Rebuilds the list from nothing, so flags set by hand on earlier entries are lost and each one is
// true again. Children without a sequence are passed over.
void PreloadingResources::AddMapRandomInfoOneKey() {
    mapRandomList.clear();
    for (SceneObject* child : object().children())
        if (MapRandom* sequence = child->getComponent<MapRandom>()) mapRandomList.push_back({sequence, true});
}

// Empties the caches and counts but leaves the cursors and poses, which Calculate sets itself. The
// waypoint cache is keyed by segment address, so it has to go together with the segments that own
// those addresses.
void PreloadingResources::Clear() {
    segmentList.clear();
    wayPointList.clear();
    buildList.clear();
    buildPoolList.clear();
    buildOpenList.clear();
    buildCloseList.clear();
    obstacleList.clear();
    obstaclePoolList.clear();
    obstacleOpenList.clear();
    obstacleCloseList.clear();
}

// Treats the lists as one flat sequence. With lists of 3 and 4 entries, index 4 becomes 1 in the
// second list, and sceneID takes that list's scene; a negative or too large index gives no entry
// and scene -1.
std::optional<MapContent> PreloadingResources::GetMapContent(const std::vector<MapContentArr>& lists,
                                                             int& sceneID, int index) {
    sceneID = -1;
    if (index < 0) return std::nullopt;
    for (const MapContentArr& list : lists) {
        if (index < int(list.mapContents.size())) {
            sceneID = list.SceneID;
            return list.mapContents[size_t(index)];
        }
        index -= int(list.mapContents.size());
    }
    return std::nullopt;
}

std::optional<MapContent> PreloadingResources::entry(int index, int& sceneID) const {
    if (!mapContentArrList) {
        sceneID = -1;
        return std::nullopt;
    }
    return GetMapContent(*mapContentArrList, sceneID, index);
}

// Returns the first breach found. The library check matters because the pairing methods index
// mapLib with mapID - 1 and no further test.
std::string PreloadingResources::CheckSequence(const MapRandom& mapRandom) {
    int total = 0;
    for (const MapContentArr& list : mapRandom.mapContentArrList) total += int(list.mapContents.size());
    int flat = 0;
    bool pairable = false;
    for (const MapContentArr& list : mapRandom.mapContentArrList)
        for (const MapContent& e : list.mapContents) {
            // The last entry of a block is flat + count and must stay below the total: with 5
            // entries, a marker at 2 may cover 2 entries (3 and 4) but not 3.
            if (e.type == MapType::特殊 && flat + blockCount(e) >= total)
                return "the block of entry " + std::to_string(flat) + " runs past the end of the sequence";
            if (e.type == MapType::随机 && (e.mapID < 1 || e.mapID > int(mapRandom.mapLib.size())))
                return "entry " + std::to_string(flat) + " names library " + std::to_string(e.mapID) +
                       ", which does not exist";
            pairable = pairable || e.type == MapType::指定 || e.type == MapType::随机;
            ++flat;
        }
    if (!pairable) return "no designated or random entry the walk can pair";
    return {};
}

// Borrows the sequence for the length of the walk only; both pointers to it are dropped at the
// end. A null, empty or rejected sequence returns before anything is written, but the earlier
// results are already cleared by then.
bool PreloadingResources::Calculate(MapRandom* mapRandom, const std::string& fileName, bool buildStatic) {
    Clear();
    if (!mapRandom || mapRandom->mapContentArrList.empty()) return false;
    if (const std::string breach = CheckSequence(*mapRandom); !breach.empty()) {
        SorvikLog::Error(fileName + ": " + breach + "; no preloading file is written");
        return false;
    }
    walking_ = mapRandom;
    mapContentArrList = &mapRandom->mapContentArrList;
    nextMapContent.reset();
    isBuildStatic = buildStatic;
    isFirstObstacle = true;
    oneLoop = true;
    curSegmentPos = nextSegmentPos = glm::vec3(0);
    curSegmentRot = nextSegmentRot = kIdentity;
    // At the start of each turn curMapIndex is one past the current entry, which is why the block
    // methods look for a current marker at curMapIndex - 1.
    curMapIndex = 1;
    curMapContent = entry(0, curSceneID);
    while (curMapContent) {
        // A marker that neither branch takes is merely stepped over, and the walk goes on with the
        // entry right after it.
        if (isSpecial(curMapContent)) {
            const int kind = curMapContent->mapID;
            if (kind == 1 && oneLoop)
                CalculateBossSegmentLoop();
            else if (kind == 2 || kind == 3 || kind == 6)
                CalculateSegmentSkip(*mapRandom);
        } else {
            nextMapIndex = curMapIndex;
            nextMapContent = entry(nextMapIndex, nextSceneID);
            // A random entry before a designated one needs only its own candidates tried; other
            // combinations go through the search for a next entry.
            if (nextMapContent && isRandom(curMapContent) && nextMapContent->type == MapType::指定) {
                pairExpandingCurrent();
            } else {
                pairWithNextEntry(*mapRandom);
            }
        }
        curMapContent = entry(curMapIndex, curSceneID);
        curMapIndex += 1;
    }
    // The export reads the count maps, so it has to come before Clear.
    const bool written = ExportXML(fileName);
    Clear();
    walking_ = nullptr;
    mapContentArrList = nullptr;
    return written;
}

// Loops until a designated next entry has been paired. Block methods and random expansion change
// nextMapContent themselves, and the loop then goes on from whatever they left there.
void PreloadingResources::pairWithNextEntry(MapRandom& mapRandom) {
    // The checks before the walk keep this finite; the wrap guard keeps it so.
    bool wrapped = false;
    for (bool done = false; !done;) {
        // Running off the end wraps to entry 0 and ends the first loop, which changes how kinds 1
        // and 3 are treated below. A second run off the end within the same call gives up.
        if (!nextMapContent) {
            if (wrapped) return;
            wrapped = true;
            nextMapIndex = 0;
            oneLoop = false;
            nextMapContent = entry(0, nextSceneID);
            pairWith(-1, true, true);
            continue;
        }
        switch (nextMapContent->type) {
            case MapType::指定:
                CalculateSegment();
                done = true;
                break;
            case MapType::特殊: {
                const int kind = nextMapContent->mapID;
                const int n = blockCount(*nextMapContent);
                // Passes the marker and its whole block: from a marker at 4 with 3 entries the
                // index moves to 8.
                if (kind == 0 || (kind == 3 && !oneLoop)) {
                    nextMapIndex += n + 1;
                } else if (kind == 1 && oneLoop) {
                    CalculateBossSegmentLoop();
                    continue;
                } else if (kind == 2 || kind == 6 || kind == 3) {
                    CalculateSegmentSkip(mapRandom);
                    continue;
                } else {
                    // Passes the marker alone, so the entries of its block are then met as
                    // ordinary ones. Kind 1 comes here once the first loop is over.
                    nextMapIndex += 1;
                }
                nextMapContent = entry(nextMapIndex, nextSceneID);
                break;
            }
            case MapType::随机:
                // Expansion leaves the last candidate in nextMapContent, and the next turn of the
                // loop judges that candidate instead of the random entry.
                pairWith(-1, true, true);
                break;
            default:
                nextMapIndex += 1;
                nextMapContent = entry(nextMapIndex, nextSceneID);
        }
    }
}

// Pairs every candidate of the random current entry with the same next entry. The entry is copied
// first because the loop overwrites curMapContent; library numbers start at 1, and the speed field
// is what selects the candidates.
void PreloadingResources::pairExpandingCurrent() {
    const MapContent random = *curMapContent;
    for (const MapContent& candidate :
         walking_->mapLib[size_t(random.mapID - 1)].GetMapContentArray(random.speed)) {
        curMapContent = candidate;
        CalculateSegment();
    }
}

// A negative nextIndex keeps the next entry already set. With both sides expanded, 2 current and 3
// next candidates give 6 pairs. Afterwards the members hold the last candidates, not the random
// entries they came from.
void PreloadingResources::pairWith(int nextIndex, bool expandCurrent, bool expandNext) {
    if (nextIndex >= 0) nextMapContent = entry(nextIndex, nextSceneID);
    auto candidates = [&](const MapContent& random) {
        return walking_->mapLib[size_t(random.mapID - 1)].GetMapContentArray(random.speed);
    };
    const bool nextRandom = expandNext && isRandom(nextMapContent);
    // Saved because pairNext replaces nextMapContent; without the restore, the second current
    // candidate would meet only the last next candidate.
    const std::optional<MapContent> next = nextMapContent;
    auto pairNext = [&] {
        if (!nextRandom) return CalculateSegment();
        for (const MapContent& n : candidates(*next)) {
            nextMapContent = n;
            CalculateSegment();
        }
    };
    if (expandCurrent && isRandom(curMapContent)) {
        const MapContent random = *curMapContent;
        for (const MapContent& c : candidates(random)) {
            curMapContent = c;
            nextMapContent = next;
            pairNext();
        }
    } else {
        pairNext();
    }
}

// Lists where the road can go on from start. Each skippable marker adds the first entry of its
// block and is then jumped; the first entry that is no such marker closes the list. A marker at 4
// with 3 entries before an ordinary entry 8 gives 5 and 8, or just 5 if the sequence ends after
// the block.
std::vector<int> PreloadingResources::GetNextMapIndexBySpecial(int start) {
    std::vector<int> exits;
    int scene = 0;
    std::optional<MapContent> e = entry(start, scene);
    if (!e) return exits;
    while (e && e->type == MapType::特殊 && GroundManager::CheckSpecialSkip(e->mapID)) {
        exits.push_back(start + 1);
        start += 1 + blockCount(*e);
        e = entry(start, scene);
        if (!e) return exits;
    }
    exits.push_back(start);
    return exits;
}

// Pairs the way into the block, the loop through it and the ways out, then moves curMapIndex
// behind it.
void PreloadingResources::CalculateBossSegmentLoop() {
    // Case A: the marker is the current entry; case B: it is the next one.
    const bool caseA = isSpecial(curMapContent);
    int m;
    int n;
    if (caseA) {
        m = curMapIndex - 1;
        n = blockCount(*curMapContent);
        // The piece that was next in the last pairing leads into the block. At the very start of a
        // sequence there is none, and no lead-in is paired. The scene moves along with the entry
        // because road names contain it.
        if (nextMapContent) {
            curMapContent = copyOf(*nextMapContent);
            curSceneID = nextSceneID;
            pairWith(m + 1, false, false);
        }
    } else {
        m = nextMapIndex;
        n = blockCount(*nextMapContent);
        nextMapIndex = m + 1;
        pairWith(m + 1, false, false);
    }
    const std::vector<int> exits = GetNextMapIndexBySpecial(m + n + 1);
    // Each block entry meets its successor, the last one meets the first, and each also meets
    // every exit, so leaving after any piece is counted. For block entries 5 to 7 and exit 8 the
    // pairs are 5-6, 5-8, 6-7, 6-8, 7-5 and 7-8.
    for (int i = 0; i < n; ++i) {
        curMapContent = entry(m + 1 + i, curSceneID);
        pairWith(i == n - 1 ? m + 1 : m + 2 + i, false, false);
        for (int x : exits) pairWith(x, false, false);
    }
    curMapIndex = m + n + 1;
}

// Covers a block that is run through once or passed by. The piece before it is paired with each
// place GetNextMapIndexBySpecial finds from the marker on, then the block is walked in order, and
// its last entry is paired with the places after it.
void PreloadingResources::CalculateSegmentSkip(MapRandom&) {
    const bool caseA = isSpecial(curMapContent);
    const int m = caseA ? curMapIndex - 1 : nextMapIndex;
    int scene = 0;
    const std::optional<MapContent> marker = entry(m, scene);
    const int n = marker ? blockCount(*marker) : 0;
    if (caseA) {
        if (nextMapContent) {
            curMapContent = copyOf(*nextMapContent);
            curSceneID = nextSceneID;
            for (int x : GetNextMapIndexBySpecial(m)) pairWith(x, false, true);
        }
    } else {
        // A random current entry is expanded (and stays its last candidate); else a random next one.
        for (int x : GetNextMapIndexBySpecial(m)) {
            const bool randomCurrent = isRandom(curMapContent);
            pairWith(x, randomCurrent, !randomCurrent);
        }
    }
    // Only neighbours inside the block are paired here: for a marker at 4 with 3 entries these are
    // 5-6 and 6-7, and entry 7 is left for the exits below.
    for (int j = 1; j <= n - 1; ++j) {
        curMapContent = entry(m + j, curSceneID);
        pairWith(m + j + 1, false, false);
    }
    // With an empty block this is the marker itself, which CalculateSegment turns away.
    curMapContent = entry(m + n, curSceneID);
    for (int x : GetNextMapIndexBySpecial(m + n + 1)) pairWith(x, false, !caseA);
    curMapIndex = m + n + 1;
}

// Failed loads are cached as null too, so a missing road is loaded once per calculation though
// reported on each use. The cache also keeps the segment alive while the waypoint cache refers to
// its address.
std::shared_ptr<SegmentSequence> PreloadingResources::ReadSegment(int sceneID, int roadID) {
    const std::string name = "Road_" + std::to_string(sceneID) + "_" + std::to_string(roadID);
    auto found = segmentList.find(name);
    if (found == segmentList.end())
        found = segmentList.emplace(name, AssetManager::LoadRoadSystemSegment(name)).first;
    if (!found->second) {
        SorvikLog::Error(name + "不存在");
        return nullptr;
    }
    auto sequence = std::dynamic_pointer_cast<SegmentSequence>(found->second);
    if (!sequence) SorvikLog::Error(name + "类型与SegmentSequence类型不匹配");
    return sequence;
}

// Chains the chunks of one track: each starts where the one before ended. A null chunk or one with
// fewer than two waypoints fails the whole track.
std::optional<std::vector<TrackWaypoint>> PreloadingResources::GetSegmentWayPoints(Segment& segment,
                                                                                   int trackId) {
    segment.Init(0);
    std::vector<TrackWaypoint> out;
    glm::vec3 modelPosition(0);
    glm::quat modelRotation = kIdentity;
    std::shared_ptr<TrackChunk> previous;
    while (segment.HasNextChunk(trackId)) {
        std::shared_ptr<TrackChunk> chunk = segment.GetNextChunk(trackId);
        if (!chunk) {
            SorvikLog::Error("Segment generator returned a null chunk!!");
            return std::nullopt;
        }
        if (!chunk->waypoints || chunk->waypoints->size() < 2) {
            SorvikLog::Error("Chunk waypoints length < 2");
            return std::nullopt;
        }
        chunk->Init(TrackMaterialFactory::interpolationResolution(chunk->trackType));
        chunk->segment = &segment;
        if (previous) {
            // Works on a copy, so the chunk's own waypoint stays in its local frame. Its pose,
            // moved by the model pose so far, becomes the model pose of the new chunk; building
            // the rotation from the forward direction and world up drops any roll.
            TrackWaypoint last = previous->interpolatedWaypoints.back();
            last.Transform(modelPosition, modelRotation);
            modelPosition = last.position;
            modelRotation = math::lookRotation(last.forward(), glm::vec3(0, 1, 0));
        } else if (!chunk->interpolatedWaypoints.empty()) {
            TrackWaypoint first = chunk->interpolatedWaypoints.front();
            first.ModelPosition = glm::vec3(0);
            first.ModelRotation = kIdentity;
            out.push_back(first);
        }
        // Starts at 1 because the first point of a chunk falls on the last point of the one
        // before; the very first chunk has added its own above. Chunks of 5 and 4 points give 8.
        for (size_t i = 1; i < chunk->interpolatedWaypoints.size(); ++i) {
            TrackWaypoint w = chunk->interpolatedWaypoints[i];
            w.ModelPosition = modelPosition;
            w.ModelRotation = modelRotation;
            out.push_back(w);
        }
        previous = chunk;
    }
    return out;
}

// Turns local placements into world ones for a piece at the given pose. Null records are skipped,
// and a null or empty list gives no value.
std::optional<std::vector<CalculateObstacleData>> PreloadingResources::GetObstacleDataList(
    const std::vector<std::shared_ptr<ObstacleComponentFieldInfoData>>* data, glm::vec3 pos, glm::quat rot) {
    if (!data || data->empty()) return std::nullopt;
    std::vector<CalculateObstacleData> out;
    for (const auto& r : *data) {
        if (!r) continue;
        out.push_back(
            {r->obstacleID, rot * r->localPosition + pos, rot * roadmath::normalizeSafe(r->localRotation)});
    }
    return out;
}

// Works like the obstacle version, except that buildings store their rotation as Euler angles and
// a missing name becomes an empty one.
std::optional<std::vector<CalculateBuildData>> PreloadingResources::GetBuildDataList(
    const std::vector<std::shared_ptr<BuildInfoData>>* data, glm::vec3 pos, glm::quat rot) {
    if (!data || data->empty()) return std::nullopt;
    std::vector<CalculateBuildData> out;
    for (const auto& r : *data) {
        if (!r) continue;
        out.push_back(
            {r->buildName.value_or(""), rot * r->localPosition + pos, rot * math::euler(r->localRotation)});
    }
    return out;
}

// Lays and runs one pair. Special or missing entries and unreadable roads drop the pair while the
// walk continues.
void PreloadingResources::CalculateSegment() {
    if (isSpecial(curMapContent) || isSpecial(nextMapContent) || !curMapContent || !nextMapContent) return;
    const MapContent& e = *curMapContent;
    const MapContent& n = *nextMapContent;
    auto ids = [](const MapContent& c) {
        return std::to_string(c.mapID) + "_" + std::to_string(c.obstacleID) + "_" +
               std::to_string(c.decorationID);
    };
    // Move advances by speed times the time step, so a speed of zero would never reach the end of
    // the piece.
    if (e.speed <= 0) {
        SorvikLog::Error(ids(e) + "速度不大于0");
        return;
    }
    std::shared_ptr<SegmentSequence> s = ReadSegment(curSceneID, e.mapID);
    std::shared_ptr<SegmentSequence> t = ReadSegment(nextSceneID, n.mapID);
    if (!s || !t) return;  // the walk goes on without this pair
    // Scheme numbers start at 1. A number below 1 means no scheme and is silent; one beyond the
    // list is logged, and the pair goes on without that scheme.
    auto scheme = [&](const MapContent& c, int id, const auto& list) -> decltype(list->at(0).get()) {
        if (id < 1) return nullptr;
        if (!list || int(list->size()) < id) {
            SorvikLog::Error(ids(c) + "不存在");
            return nullptr;
        }
        return (*list)[size_t(id - 1)].get();
    };
    const BuildGroupData* curGroup = scheme(e, e.decorationID, s->builds);
    const BuildGroupData* nextGroup = scheme(n, n.decorationID, t->builds);
    const auto* curBuilds = curGroup ? curGroup->buildList.get() : nullptr;
    const auto* nextBuilds = nextGroup ? nextGroup->buildList.get() : nullptr;
    // Static buildings do not depend on position, so they are counted even if the waypoints turn
    // out unusable below.
    if (isBuildStatic) CalculateBuildsStatic(curBuilds, nextBuilds);

    // The piece that was next becomes current and takes over its pose. If the pair is dropped just
    // below, the next pose is unchanged and the following pair starts from the same place.
    curSegmentPos = nextSegmentPos;
    curSegmentRot = nextSegmentRot;
    auto track = [&](Segment& segment) -> const std::optional<std::vector<TrackWaypoint>>& {
        auto found = wayPointList.find(&segment);
        if (found == wayPointList.end())
            found = wayPointList.emplace(&segment, GetSegmentWayPoints(segment, 0)).first;
        return found->second;
    };
    const auto& w = track(*s);
    const auto& v = track(*t);
    if (!w || !v || w->empty() || v->empty()) return;
    nextSegmentRot = glm::inverse(localRotation(v->front())) * (curSegmentRot * localRotation(w->back()));
    // Shifts the next piece so that its first point lands on the current piece's last point.
    // Unrotated, an end at z 100 and a first point at local z 2 put the piece at z 98.
    nextSegmentPos = (curSegmentRot * localPosition(w->back()) + curSegmentPos) -
                     nextSegmentRot * localPosition(v->front());

    const ObstacleGroupData* curScheme = scheme(e, e.obstacleID, s->obstacles);
    const ObstacleGroupData* nextScheme = scheme(n, n.obstacleID, t->obstacles);
    auto lay = [&](const ObstacleGroupData* group, glm::vec3 p, glm::quat r) {
        if (!group) return;
        if (auto laid = GetObstacleDataList(group->obstacleInfoList.get(), p, r))
            obstacleOpenList.insert(obstacleOpenList.end(), laid->begin(), laid->end());
    };
    auto layBuilds = [&](const SegmentSequence& seg,
                         const std::vector<std::shared_ptr<BuildInfoData>>* builds, glm::vec3 p,
                         glm::quat r) {
        // Buildings that may load by distance wait in the open list; those of a static-only
        // segment take their copies at once.
        if (seg.buildLoadType != BuildLoadType::仅允许静态加载) {
            if (auto laid = GetBuildDataList(builds, p, r))
                buildOpenList.insert(buildOpenList.end(), laid->begin(), laid->end());
        } else if (builds) {
            CalculateBuildStatic(builds);
        }
    };
    // Later pairs lay only their next piece, since their current one was laid by an earlier pair.
    // The flag falls only here, so a dropped first pair does not use it up.
    if (isFirstObstacle) {
        isFirstObstacle = false;
        lay(curScheme, curSegmentPos, curSegmentRot);
        if (!isBuildStatic) layBuilds(*s, curBuilds, curSegmentPos, curSegmentRot);
    }
    lay(nextScheme, nextSegmentPos, nextSegmentRot);
    if (!isBuildStatic) layBuilds(*t, nextBuilds, nextSegmentPos, nextSegmentRot);
    Move(*w, curSegmentPos, curSegmentRot, e.speed);
    // Returned only after the run over the piece, so the static buildings of both pieces are out
    // together. With 2 of a building here and 3 on the next piece, 5 are needed and 2 then become
    // idle.
    if (!isBuildStatic && curBuilds && s->buildLoadType == BuildLoadType::仅允许静态加载)
        CalculateBuildRecycleStatic(curBuilds);
}

// Samples the path at equal steps, the first one a full step in. Fewer than two points give no
// samples.
void PreloadingResources::Move(const std::vector<TrackWaypoint>& waypoints, glm::vec3 pos, glm::quat rot,
                               float speed) {
    std::vector<glm::vec3> points;
    for (const TrackWaypoint& w : waypoints) points.push_back(rot * localPosition(w) + pos);
    if (points.size() < 2) return;
    std::vector<float> lengths;
    std::vector<glm::vec3> directions;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const glm::vec3 d = points[k + 1] - points[k];
        lengths.push_back(glm::length(d));
        // A zero-length span gets a zero direction instead of a division by zero; with it nothing
        // counts as behind, so nothing is returned.
        directions.push_back(lengths.back() > 0 ? d / lengths.back() : glm::vec3(0));
    }
    auto sample = [&](glm::vec3 q, glm::vec3 f) {
        CalculateObstacles(q, f);
        if (!isBuildStatic) CalculateBuilds(q, f);
    };
    const float step = speed * kStep;
    const size_t last = points.size() - 1;
    size_t k = 0;
    float t = 0;
    while (true) {
        if (t + step < lengths[k]) {
            sample(points[k] + directions[k] * (t + step), directions[k]);
            t += step;
            continue;
        }
        // Carries the rest of the step over the corner and across spans too short to hold it. With
        // spans 0.5, 0.05 and 1, a step of 0.2 from 0.4 leaves 0.1, then 0.05, and lands 0.05 into
        // the third span. Testing k against last first keeps lengths[k] in range.
        float r = step;
        do {
            r -= lengths[k] - t;
            t = 0;
            k += 1;
        } while (k != last && r >= lengths[k]);
        if (k == last) {
            // The end point is always sampled, and what is left of the step is not carried into
            // the next piece.
            sample(points[last], directions.back());
            return;
        }
        sample(points[k] + directions[k] * r, directions[k]);
        t = r;
    }
}

void PreloadingResources::CalculateObstacles(glm::vec3 position, glm::vec3 forward) {
    showAndReturn(obstacleOpenList, obstacleCloseList, position, forward, obstacleList, obstaclePoolList,
                  obstacleKey);
}

void PreloadingResources::CalculateBuilds(glm::vec3 position, glm::vec3 forward) {
    showAndReturn(buildOpenList, buildCloseList, position, forward, buildList, buildPoolList, buildKey);
}

void PreloadingResources::CalculateObstacle(int id) { takeCopy(obstacleList, obstaclePoolList, id); }

void PreloadingResources::CalculateBuild(const std::string& name) {
    takeCopy(buildList, buildPoolList, name);
}

void PreloadingResources::CalculateBuildStatic(const std::vector<std::shared_ptr<BuildInfoData>>* builds) {
    if (!builds) return;
    for (const auto& b : *builds)
        if (b) CalculateBuild(b->buildName.value_or(""));
}

// Takes the buildings of both pieces, then marks every copy idle, so the count becomes the largest
// total of any one pair. A pair with 2 and 3 of a building needs 5; a later one with 3 and 4
// reuses those 5 and adds 2.
void PreloadingResources::CalculateBuildsStatic(
    const std::vector<std::shared_ptr<BuildInfoData>>* curBuilds,
    const std::vector<std::shared_ptr<BuildInfoData>>* nextBuilds) {
    CalculateBuildStatic(curBuilds);
    CalculateBuildStatic(nextBuilds);
    DictionaryCopy(buildPoolList, buildList);
}

void PreloadingResources::CalculateBuildRecycleStatic(
    const std::vector<std::shared_ptr<BuildInfoData>>* builds) {
    if (!builds) return;
    for (const auto& b : *builds)
        if (b) buildPoolList[b->buildName.value_or("")] += 1;
}

// Overwrites only keys that both maps have; it neither adds nor removes any.
template <class K>
void PreloadingResources::DictionaryCopy(OrderedMap<K, int>& d1, const OrderedMap<K, int>& d2) {
    for (auto& [key, value] : d1)
        if (const int* other = d2.find(key)) value = *other;
}
// The template body lives in this source file, so the key types used elsewhere must be
// instantiated here.
template void PreloadingResources::DictionaryCopy(OrderedMap<int, int>&, const OrderedMap<int, int>&);
template void PreloadingResources::DictionaryCopy(OrderedMap<std::string, int>&,
                                                  const OrderedMap<std::string, int>&);

// Writes the highest counts; the idle maps are not exported. A folder that cannot be created
// raises no exception, and the result rests on whether the file can be read back afterwards.
bool PreloadingResources::ExportXML(const std::string& name) {
    PreloadingData data;
    for (const auto& [build, count] : buildList) data.buildDataList.push_back({build, count});
    for (const auto& [obstacle, count] : obstacleList) data.obstacleDataList.push_back({obstacle, count});
    const std::string folder = (outputRoot.empty() ? content::root() : outputRoot) + "/PreloadingData";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    XMLReader<PreloadingData> writer(folder, name + ".xml");
    writer.ExportXMLDataInEditorMode(&data);
    return writer.file().read().has_value();
}
