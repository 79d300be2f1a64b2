/*
 * Builds the road one chunk at a time and hands each chunk out inside a reusable behaviour. A
 * segment supplies chunks until it has none left for the requested track, then another is
 * selected. Segment chunks and straight chunks both end in `CreateChunkBehavior`, which places,
 * numbers, interpolates and measures the chunk before it asks the pool for a behaviour.
 * `onCreated` has to run before that, because it makes the point generator that is dereferenced
 * there. The pool is found through one static reference shared by all generators.
 */
#include "road/geometry/chunks/track_generator.h"

#include <chrono>
#include <ctime>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/format/road_log.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_chunk_behavior.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/materials/track_material_factory.h"

namespace {
/// 100-nanosecond ticks from the year 1 to 1970, as the calendar counts them.
constexpr int64_t kTicksTo1970 = 621355968000000000;
// A tick is 100 ns, so 10,000 of them make 1 ms.
constexpr int64_t kTicksPerMillisecond = 10000;
}  // namespace

void TrackGenerator::describe(Type<TrackGenerator>& type) {
    type.field("randomSeed", &TrackGenerator::randomSeed);
    type.field("nextChunkId", &TrackGenerator::nextChunkId);
}
RIPPLE_TYPE(TrackGenerator);

TrackGenerator::~TrackGenerator() = default;

void TrackGenerator::onCreated() {
    trackPointGenerator = TrackPointGeneratorFactory::GetGenerator(TrackPointGeneratorType::Default);
}

void TrackGenerator::Reset(int firstChunkId) {
    nextChunkId = firstChunkId;
    distanceCounter = 0;
    createdCoins = 0;
    currentSegment.reset();
    // Seeding again with the stored seed rewinds both random generators, so the same seed repeats
    // the same draws after each reset. `OnReset` comes last, so a derived generator starts from
    // the cleared state.
    SetRandomSeed(randomSeed);
    OnReset();
}

void TrackGenerator::SetRandomSeed(int seed) {
    randomSeed = seed;
    rndSegmentSelector.Init(seed);
    rndMisc.Init(seed);
}

void TrackGenerator::RandomizeSeed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Nanoseconds over 100 give ticks. The zone offset is in seconds, hence the factor of
    // 10,000,000: at UTC+8 it adds 28,800 * 10,000,000 ticks.
    const int64_t ticks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100 +
                          int64_t(local.tm_gmtoff) * 10000000 + kTicksTo1970;
    // Going through `uint32_t` keeps the low 32 bits, so the seed can come out negative.
    SetRandomSeed(static_cast<int>(static_cast<uint32_t>(ticks / kTicksPerMillisecond)));
}

TrackChunkBehavior* TrackGenerator::GetNextChunk(const TrackChunk* lastChunk, int trackId) {
    return GetNextChunk(lastChunk, glm::vec3(0), glm::quat(1, 0, 0, 0), trackId);
}

TrackChunkBehavior* TrackGenerator::GetNextChunk(const TrackChunk* lastChunk, glm::vec3 defaultPosition,
                                                 glm::quat defaultRotation, int trackId) {
    return CreateChunkFromSegmentGenerator(lastChunk, defaultPosition, defaultRotation, trackId);
}

TrackChunkBehavior* TrackGenerator::GetStraightChunk(float chunkLenght, const TrackChunk* lastChunk,
                                                     glm::vec3 defaultPosition, glm::quat defaultRotation) {
    // A straight chunk takes a number and adds to the distance like any other, but leaves the
    // current segment where it was.
    return CreateChunkBehavior(TrackChunk::GetStraightChunk(chunkLenght, nullptr), lastChunk, defaultPosition,
                               defaultRotation);
}

TrackChunkBehavior* TrackGenerator::CreateChunkFromSegmentGenerator(const TrackChunk* lastChunk,
                                                                    glm::vec3 defaultPosition,
                                                                    glm::quat defaultRotation, int trackId) {
    // The segment is kept between calls and replaced only when it has run out for this track. If
    // none is selected, `currentSegment` stays empty and the next call asks again.
    if (!currentSegment || !currentSegment->HasNextChunk(trackId)) {
        currentSegment = SelectSegmentGenerator();
        if (!currentSegment) return nullptr;
        currentSegment->Init(rndSegmentSelector.randomSeed());
    }
    std::shared_ptr<TrackChunk> chunk = currentSegment->GetNextChunk(trackId);
    if (!chunk) {
        road_log::error("Segment generator returned a null chunk!!");
        return nullptr;
    }
    chunk->segment = currentSegment.get();
    chunk->debugInfo.segmentId = currentSegment->id.empty() ? "unknown" : currentSegment->id;
    return CreateChunkBehavior(chunk, lastChunk, defaultPosition, defaultRotation);
}

TrackChunkBehavior* TrackGenerator::CreateChunkBehavior(std::shared_ptr<TrackChunk> chunk,
                                                        const TrackChunk* lastChunk,
                                                        glm::vec3 defaultPosition,
                                                        glm::quat defaultRotation) {
    // The chunk is placed and its start matched to the previous chunk before `Init`, since
    // interpolation works from the waypoints as they stand then.
    chunk->InitPosition(lastChunk, defaultPosition, defaultRotation);
    chunk->id = nextChunkId++;
    chunk->MatchLastChunkLastWaypoint(lastChunk);
    chunk->Init(TrackMaterialFactory::interpolationResolution(chunk->trackType));
    // Read after `Init`, when the last waypoint holds the chunk's length. The fraction is cut per
    // chunk: 99.8 adds 99.
    if (chunk->waypoints && !chunk->waypoints->empty())
        distanceCounter += int(chunk->waypoints->back().trackDistanceAbsolute);
    TrackChunkBehaviorPool* pool = TrackChunkBehaviorPool::Instance();
    TrackChunkBehavior* behavior = pool ? pool->GetInstance() : nullptr;
    // The number and the distance have already moved on here, so a call that finds no pool still
    // uses up an id.
    if (!behavior) return nullptr;
    // Chunk 7 of segment "a" is named "7-a", or just "7" when there is no current segment.
    behavior->object().setName(std::to_string(chunk->id) + (currentSegment ? "-" + currentSegment->id : ""));
    behavior->Init(chunk, *trackPointGenerator, lastChunk);
    return behavior;
}

void TrackChunkBehaviorPool::describe(Type<TrackChunkBehaviorPool>&) {}
RIPPLE_TYPE(TrackChunkBehaviorPool);

void TrackChunkBehaviorPool::onCreated() {
    if (instance) return;
    instance = this;
    Initialize();
}

void TrackChunkBehaviorPool::Initialize() {
    SceneObject& self = object();
    self.setPosition(glm::vec3(0));
    self.setRotation(glm::quat(1, 0, 0, 0));
    self.setLocalScale(glm::vec3(1));
}

TrackChunkBehaviorPool* TrackChunkBehaviorPool::Instance() {
    // The scene is searched only while nothing is registered. Inactive objects are included, and
    // the first pool found wins.
    if (!instance)
        for (SceneObject* root : SceneObject::roots())
            if (auto* found = root->getComponentInChildren<TrackChunkBehaviorPool>(Inactive::Include)) {
                instance = found;
                found->Initialize();
                break;
            }
    return instance.get();
}

TrackChunkBehavior* TrackChunkBehaviorPool::GetInstance() {
    while (!pool.empty()) {
        TrackChunkBehavior* behavior = pool.front().get();
        pool.pop_front();
        // A queued reference can outlive its behaviour; such an entry is dropped and the next one
        // tried.
        if (!behavior) continue;
        behavior->object().setActive(true);
        return behavior;
    }
    // The new behaviour is not queued here; it enters the queue when it is first returned.
    SceneObject& holder = SceneObject::create("TrackChunk", &object());
    return &holder.addComponent<TrackChunkBehavior>();
}

// The behaviour is cleared before it is switched off, and joins the back while `GetInstance` takes
// from the front. The queue is not searched for duplicates, so return a behaviour once per use.
void TrackChunkBehaviorPool::ReturnInstance(TrackChunkBehavior& behavior) {
    behavior.Clear();
    behavior.object().setActive(false);
    pool.emplace_back(&behavior);
}

void TrackChunkBehaviorPool::onDestroyed() {
    // Whichever pool goes, the next `Instance` looks again.
    instance = nullptr;
}
