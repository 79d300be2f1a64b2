// The preloading statistics: how many copies of each obstacle and building
// template a run needs out of the pool at once. The tool walks a map sequence
// as a player would run it, lays each pair of consecutive pieces end to end,
// moves a simulated player along in steps of 0.02 s and shows and returns what
// the run would, counting for each template the most copies out at one time.
// The content build writes its answer as "PreloadingData/<name>.xml", which
// the pool reads before a run. On the ground manager's object it also says,
// per level sequence, whether that level's buildings load all at once.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/data/ordered_map.h"
#include "engine/scene/component.h"
#include "road/geometry/chunks/track_waypoint.h"
#include "run/track/sequence/map_random.h"

class Segment;
class SegmentSequence;
struct ObstacleComponentFieldInfoData;
struct BuildInfoData;
template <class T>
class Type;

/// A level sequence with its static-building flag.
struct MapRandomInfo {
    static void describe(Type<MapRandomInfo>& type);
    Ref<MapRandom> mapRandom;
    bool buildStatic = true;
};

struct CalculateObstacleData {
    int obstalceID = 0;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

struct CalculateBuildData {
    std::string buildName;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

class PreloadingResources : public Component {
public:
    static void describe(Type<PreloadingResources>& type);
    static constexpr float kStep = 0.02f;  ///< seconds of one simulated step

    std::vector<MapRandomInfo> mapRandomList;
    bool isFirstObstacle = false;
    bool oneLoop = false;
    bool isBuildStatic = false;
    int curSceneID = 0, nextSceneID = 0;
    int curMapIndex = 0, nextMapIndex = 0;
    std::optional<MapContent> curMapContent;
    glm::vec3 curSegmentPos{0};
    glm::quat curSegmentRot{1, 0, 0, 0};
    glm::vec3 nextSegmentPos{0};
    glm::quat nextSegmentRot{1, 0, 0, 0};
    std::optional<MapContent> nextMapContent;
    const std::vector<MapContentArr>* mapContentArrList = nullptr;
    std::map<std::string, std::shared_ptr<Segment>> segmentList;
    /// Track 0 of each segment read, joined up once per calculation.
    std::map<const Segment*, std::optional<std::vector<TrackWaypoint>>> wayPointList;
    OrderedMap<std::string, int> buildList, buildPoolList;
    std::vector<CalculateBuildData> buildOpenList, buildCloseList;
    OrderedMap<int, int> obstacleList, obstaclePoolList;
    std::vector<CalculateObstacleData> obstacleOpenList, obstacleCloseList;

    /// Where "PreloadingData" is written; the packaged content folder unless set.
    static inline std::string outputRoot;

    /// One entry per child sequence of this object, in child order.
    void AddMapRandomInfoOneKey();
    /// The whole walk; writes "<fileName>.xml" unless the sequence breaks a
    /// precondition (logged). False when nothing was written.
    bool Calculate(MapRandom* mapRandom, const std::string& fileName, bool isBuildStatic);
    void Clear();
    static std::optional<MapContent> GetMapContent(const std::vector<MapContentArr>& lists, int& sceneID,
                                                   int index);
    std::vector<int> GetNextMapIndexBySpecial(int start);
    std::shared_ptr<SegmentSequence> ReadSegment(int sceneID, int roadID);
    static std::optional<std::vector<TrackWaypoint>> GetSegmentWayPoints(Segment& segment, int trackId);
    void CalculateSegment();
    void CalculateBossSegmentLoop();
    void CalculateSegmentSkip(MapRandom& mapRandom);
    static std::optional<std::vector<CalculateObstacleData>> GetObstacleDataList(
        const std::vector<std::shared_ptr<ObstacleComponentFieldInfoData>>* data, glm::vec3 pos,
        glm::quat rot);
    static std::optional<std::vector<CalculateBuildData>> GetBuildDataList(
        const std::vector<std::shared_ptr<BuildInfoData>>* data, glm::vec3 pos, glm::quat rot);
    void Move(const std::vector<TrackWaypoint>& waypoints, glm::vec3 pos, glm::quat rot, float speed);
    void CalculateObstacles(glm::vec3 position, glm::vec3 forward);
    void CalculateBuilds(glm::vec3 position, glm::vec3 forward);
    void CalculateObstacle(int id);
    void CalculateBuild(const std::string& name);
    void CalculateBuildStatic(const std::vector<std::shared_ptr<BuildInfoData>>* builds);
    void CalculateBuildsStatic(const std::vector<std::shared_ptr<BuildInfoData>>* curBuilds,
                               const std::vector<std::shared_ptr<BuildInfoData>>* nextBuilds);
    void CalculateBuildRecycleStatic(const std::vector<std::shared_ptr<BuildInfoData>>* builds);
    template <class K>
    static void DictionaryCopy(OrderedMap<K, int>& d1, const OrderedMap<K, int>& d2);
    bool ExportXML(const std::string& name);
    /// Which of the three conditions the walk relies on `lists` breaks; empty when none.
    static std::string CheckSequence(const MapRandom& mapRandom);

private:
    /// Pairs the current entry with `next`, expanding a random current or next entry.
    void pairWith(int nextIndex, bool expandCurrent, bool expandNext);
    void pairExpandingCurrent();
    /// Walks on from the current entry to the next one it can pair with (past
    /// specials and breaks, wrapping once to the list's start) and pairs them.
    void pairWithNextEntry(MapRandom& mapRandom);
    std::optional<MapContent> entry(int index, int& sceneID) const;
    MapRandom* walking_ = nullptr;
};
