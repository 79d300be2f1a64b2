// The map sequence: which road piece comes next. Per scene it holds an
// ordered list of entries; an entry names one map, draws one from a library
// with weights that discourage repeats, plays a group of maps in order, or
// marks a special point or a fork for the ground manager. A used-up scene
// list moves on to another unlocked scene at random.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;

/// Entry kinds, stored by name.
enum class MapType : int { 指定 = 0, 随机 = 1, 打组 = 2, 特殊 = 3, 随机组 = 4, 分叉路 = 5, 火车专用 = 6 };
void describe(Enum<MapType>& e);

/// One entry of a scene list.
struct MapContent {
    static void describe(Type<MapContent>& type);
    MapContent() = default;
    MapContent(MapType type, int mapID, int obstacleID, float speed, float pipeSpeed, int decorationID,
               int pathID);
    /// "A:map_obstacle:speed", "R:library:speed", "Z:group:speed" or "Boss:count".
    explicit MapContent(const std::string& maps);

    int ind = 0;  ///< position in its list, set when the sequence starts
    MapType type = MapType::指定;
    /// The map; a 1-based library, group or group-list number; a special kind; a train length.
    int mapID = 1;
    int obstacleID = 1;
    int decorationID = 1;
    int pathID = 1;
    float speed = 0;  ///< run speed; a count for special entries
    float pipeSpeed = 0;
    std::vector<float> speeds;  ///< made on first use, `SPEED_NUM` long, the first = speed
    std::string info;           ///< forks: comma-separated sequence ids, one per road id
};

/// One scene list.
struct MapContentArr {
    static void describe(Type<MapContentArr>& type);
    std::vector<MapContent> mapContents;
    int SceneID = 1;        ///< the scene the list's pieces belong to
    bool unlocked = false;  ///< may be chosen at a scene change
};

/// A library or group: "map_obstacle_decoration_path" entries, comma-separated
/// (missing parts are 0), with draw weights parsed on first use.
struct MapLib {
    static void describe(Type<MapLib>& type);
    MapLib() = default;
    MapLib(std::string maps, std::string info) : maps(std::move(maps)), info(std::move(info)) {}

    std::string maps = "3_1,3_2,3_3,3_4,3_5,3_15";
    std::string info = "地图库描述";
    std::vector<int> mapIDs, obstacleIDs, decorationIDs, pathIDs;
    std::vector<int> randomList;  ///< draw weights, each at least 1

    void ParseData();
    int GetMapID(int index);
    int GetObstacleID(int index);
    int GetDecorationID(int index);
    /// Values below 2 give 1.
    int GetPathID(int index);
    int Count();
    void InitRandom(int count);
    /// A weighted draw; the drawn entry gets less likely, the others more.
    int RandomIndex();
    /// One specified entry per library entry (for the preloading statistics).
    std::vector<MapContent> GetMapContentArray(float speed);

private:
    void ensureParsed();
};

/// One answer of the sequence.
struct MapConfig {
    MapConfig() = default;
    MapConfig(MapType type, int sceneID, int mapID, int obstacleID, float speed, float pipeSpeed,
              int decorationID, int pathID, std::vector<float> speeds = {}, std::string info = {});

    MapType type = MapType::指定;
    int sceneID = 0, mapID = 0, obstacleID = 0;
    float speed = 0, pipeSpeed = 0;
    std::vector<float> speeds;
    int decorationID = 0;
    int pathID = 1;
    std::string info;
    bool newScene = false;  ///< the first answer after an automatic scene change
};

/// A map to load and how many copies (1, or 2 when it can follow itself).
struct LoadMapInfo {
    int mapID = 0;
    int num = 1;
};

class MapRandom : public Component {
public:
    static void describe(Type<MapRandom>& type);
    static inline int SPEED_NUM = 2;

    MapRandom();

    std::vector<MapContentArr> mapContentArrList;  ///< list k is scene list k + 1
    std::vector<MapLib> mapLib;
    std::vector<MapLib> mapPackage;
    std::vector<MapLib> mapPackageIDsArr;  ///< `maps` holds group numbers
    /// The sequence that started last; may be empty.
    static inline Ref<MapRandom> self;
    int SceneID = 0;                                                  ///< current scene list, 1-based
    int GroundID = 0, ObstaclesID = 0, DecorationID = 0, PathID = 0;  ///< last library draw
    int SceneMapId = 0;                                               ///< next entry of the current list
    int ArrayMapId = 0;       ///< next map inside the group being played
    int RandomPackMapId = 0;  ///< group chosen for the running random group, -1 none
    std::vector<int> sceneLoopCount;
    /// The entries of the current scene list, as the last answer found them; none before it.
    /// Points into `mapContentArrList`, so it is only good while the lists stay as they are.
    const std::vector<MapContent>* mapIndexTable = nullptr;
    bool isDebug = false;
    int mapContentStartID = 0, mapContentEndID = 0;  ///< debug range, 1-based inclusive
    std::optional<MapConfig> newMap;
    int LoadMapInfoPreMapID = 0;
    std::function<bool(int)> hasMapDifficulty;  ///< filter of random entries; empty = all

    /// The start-up of the sequence's first frame; safe to call again.
    void begin();
    /// The next answer; none for a train entry, another unknown kind, or when
    /// every list it can reach is empty.
    std::optional<MapConfig> GetNextMapContent();
    std::optional<MapConfig> SkipMap(int skipNum);
    std::optional<MapConfig> GotoNewScene(int sceneId);
    std::optional<MapConfig> GotoNewSceneAndMap(int sceneId, int mapId);
    void ResetMapRandom();
    int GetRandomUnlockedSceneNumber();
    int GetOrderUnlockedSceneNumber(int lastNumber);
    int GetFirstSceneID() const;
    int GetSceneMapID() const { return SceneMapId; }
    int GetSceneMapCount(int sceneID) const;
    std::vector<int> GetAllSceneID() const;
    int GetRoadCount(int id);
    /// Scene -> (map -> load info), in ascending order.
    std::map<int, std::map<int, LoadMapInfo>> GetAllMapID();
    void SetMapLib(MapLib& map);
    void SetMapLib(MapLib& map, int ind);
    void SetMapDifficulty(std::function<bool(int)> func) { hasMapDifficulty = std::move(func); }
    void InitMapInd();

private:
    void onStart() override;
    std::optional<MapConfig> nextAnswer(int emptyListsInARow);
    /// The answer entry `E` of list `L` gives, moving the read position on;
    /// `skipped` when the entry is passed over (a difficulty not on).
    std::optional<MapConfig> answerEntry(const MapContentArr& L, const MapContent& E, bool& skipped);
    MapConfig fromDraw(const MapContentArr& list, const MapContent& entry) const;
    void addMap(std::map<int, LoadMapInfo>& maps, int mapID, bool train);
    bool started_ = false;
};
