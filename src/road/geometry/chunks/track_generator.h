// The road library's own road builder: lays a road chunk after chunk from
// segments that a derived generator chooses, numbers and interpolates each
// chunk and dresses it in a chunk behaviour from the scene's pool. The game
// lays its road through the track assembly instead; on its own the base
// generator chooses no segment and yields only straight filler chunks.
#pragma once

#include <deque>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/math/random_generator.h"

class Segment;
class TrackChunk;
class TrackChunkBehavior;
template <class T>
class Type;

class TrackGenerator : public Component {
public:
    static void describe(Type<TrackGenerator>& type);
    static constexpr int SPECIAL_ITEM_SELECTION_TRIES = 5;

    int randomSeed = 0;
    int nextChunkId = 0;
    int distanceCounter = 0;  ///< whole lengths of the chunks made since the last reset
    int createdCoins = 0;
    std::shared_ptr<Segment> currentSegment;
    std::unique_ptr<TrackPointGenerator> trackPointGenerator;
    RandomGenerator rndSegmentSelector;  ///< draws the seed of each newly chosen segment
    RandomGenerator rndMisc;

    ~TrackGenerator() override;
    int DistanceCounter() const { return distanceCounter; }
    void Init() { OnInit(); }
    void Reset(int firstChunkId);
    void SetRandomSeed(int seed);
    /// Seeds from the local time in milliseconds since the year 1, cut to 32 bits.
    void RandomizeSeed();
    /// The next chunk of the track, placed after `lastChunk` (or at the origin); null when none.
    TrackChunkBehavior* GetNextChunk(const TrackChunk* lastChunk, int trackId);
    TrackChunkBehavior* GetNextChunk(const TrackChunk* lastChunk, glm::vec3 defaultPosition,
                                     glm::quat defaultRotation, int trackId);
    TrackChunkBehavior* GetStraightChunk(float chunkLenght, const TrackChunk* lastChunk,
                                         glm::vec3 defaultPosition, glm::quat defaultRotation);

protected:
    void onCreated() override;
    virtual void OnInit() {}
    virtual void OnReset() {}
    /// The base generator chooses none.
    virtual std::shared_ptr<Segment> SelectSegmentGenerator() { return nullptr; }

private:
    TrackChunkBehavior* CreateChunkFromSegmentGenerator(const TrackChunk* lastChunk,
                                                        glm::vec3 defaultPosition, glm::quat defaultRotation,
                                                        int trackId);
    TrackChunkBehavior* CreateChunkBehavior(std::shared_ptr<TrackChunk> chunk, const TrackChunk* lastChunk,
                                            glm::vec3 defaultPosition, glm::quat defaultRotation);
};

/// Inactive chunk behaviours kept for reuse, oldest first.
class TrackChunkBehaviorPool : public Component {
public:
    static void describe(Type<TrackChunkBehaviorPool>& type);
    static inline Ref<TrackChunkBehaviorPool> instance;
    std::deque<Ref<TrackChunkBehavior>> pool;

    /// The registered pool, else the scene's (registered and initialised);
    /// null when the scene has none. Its queue is kept as it is.
    static TrackChunkBehaviorPool* Instance();
    /// Puts the pool's object at the world origin, unturned, at scale one.
    void Initialize();
    /// The oldest queued behaviour, active again; a new one under the pool when none waits.
    TrackChunkBehavior* GetInstance();
    void ReturnInstance(TrackChunkBehavior& behavior);

protected:
    /// Registers the pool when none is, and initialises it; a second pool leaves the first registered.
    void onCreated() override;
    void onDestroyed() override;
};
