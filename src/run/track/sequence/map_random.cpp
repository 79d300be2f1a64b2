/*
 * Turns lists of map entries into a stream of road pieces, one answer per call. The cursor is
 * `SceneID` (list, 1-based), `SceneMapId` (entry, 0-based), `ArrayMapId` (place within a package)
 * and `RandomPackMapId` (the package drawn, or -1). `GetNextMapContent` runs `nextAnswer`, which
 * finds the entry, and `answerEntry`, which resolves it; draws from a library pass through
 * `GroundID` and its neighbours into `fromDraw`. `begin` sets the cursor up first. `GetRoadCount`
 * and `GetAllMapID` walk the same lists without moving the cursor.
 */
#include "run/track/sequence/map_random.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/sorvik/sorvik_util.h"

void describe(Enum<MapType>& e) {
    e.sequence({"指定", "随机", "打组", "特殊", "随机组", "分叉路", "火车专用"});
}

// ---------------------------------------------------------------- records

MapContent::MapContent(MapType type, int mapID, int obstacleID, float speed, float pipeSpeed,
                       int decorationID, int pathID)
    : type(type),
      mapID(mapID),
      obstacleID(obstacleID),
      decorationID(decorationID),
      pathID(pathID),
      speed(speed),
      pipeSpeed(pipeSpeed) {}

// Reads the short text form. "A:3_15:12" is map 3 with obstacles 15 at speed 12, "R:2:10" draws
// from library 2 at speed 10, and "Boss:12" has only a speed. Text of another shape leaves the
// defaults, and a number that does not parse counts as 0.
MapContent::MapContent(const std::string& maps) {
    auto parts = text::split(maps, ':');
    auto toInt = [](std::string_view s) { return text::parseInt(s).value_or(0); };
    auto toFloat = [](std::string_view s) { return text::parseFloat(s).value_or(0.f); };
    if (parts.empty()) return;
    if (parts[0] == "A" && parts.size() >= 3) {
        auto ids = text::split(parts[1], '_');
        type = MapType::指定;
        mapID = toInt(ids[0]);
        if (ids.size() > 1) obstacleID = toInt(ids[1]);
        speed = toFloat(parts[2]);
    } else if ((parts[0] == "R" || parts[0] == "Z") && parts.size() >= 3) {
        type = parts[0] == "R" ? MapType::随机 : MapType::打组;
        mapID = toInt(parts[1]);
        speed = toFloat(parts[2]);
    } else if (parts[0] == "Boss" && parts.size() >= 2) {
        type = MapType::特殊;
        mapID = 1;  // the boss kind
        speed = toFloat(parts[1]);
    }
}

void MapContent::describe(Type<MapContent>& type) {
    type.field("type", &MapContent::type);
    type.field("mapID", &MapContent::mapID);
    type.field("obstacleID", &MapContent::obstacleID);
    type.field("decorationID", &MapContent::decorationID);
    type.field("pathID", &MapContent::pathID);
    type.field("speed", &MapContent::speed);
    type.field("pipeSpeed", &MapContent::pipeSpeed);
    type.field("info", &MapContent::info);
}
RIPPLE_TYPE(MapContent);

void MapContentArr::describe(Type<MapContentArr>& type) {
    type.field("mapContents", &MapContentArr::mapContents);
    type.field("SceneID", &MapContentArr::SceneID);
    type.field("unlocked", &MapContentArr::unlocked);
}
RIPPLE_TYPE(MapContentArr);

void MapLib::describe(Type<MapLib>& type) {
    type.field("maps", &MapLib::maps);
    type.field("info", &MapLib::info);
}
RIPPLE_TYPE(MapLib);

// Splits "3_1,3_2" into columns: map ids 3 and 3, obstacle ids 1 and 2. Parts left out stay 0, and
// parts after the fourth are ignored. The draw weights start over as well.
void MapLib::ParseData() {
    auto entries = text::split(maps, ',');
    const size_t n = entries.size();
    mapIDs.assign(n, 0);
    obstacleIDs.assign(n, 0);
    decorationIDs.assign(n, 0);
    pathIDs.assign(n, 0);
    InitRandom(int(n));
    // In the order of the parts within an entry, so part `p` goes to column `p`.
    std::vector<int>* columns[] = {&mapIDs, &obstacleIDs, &decorationIDs, &pathIDs};
    for (size_t i = 0; i < n; ++i) {
        auto parts = text::split(entries[i], '_');
        for (size_t p = 0; p < parts.size() && p < 4; ++p) {
            auto value = text::parseInt(parts[p]);
            if (!value) {
                SorvikLog::Error("地图库解析失败: " + maps);
                return;  // what was parsed so far stays
            }
            (*columns[p])[i] = *value;
        }
    }
}

// Parses on first use only; a later change of `maps` is not noticed until `ParseData` runs again.
void MapLib::ensureParsed() {
    if (mapIDs.empty()) ParseData();
}

namespace {
// An index outside the column reads as 0, which callers treat as no valid map or group number.
int at(const std::vector<int>& values, int index) {
    return index >= 0 && index < int(values.size()) ? values[index] : 0;
}
}  // namespace

int MapLib::GetMapID(int index) { return ensureParsed(), at(mapIDs, index); }
int MapLib::GetObstacleID(int index) { return ensureParsed(), at(obstacleIDs, index); }
int MapLib::GetDecorationID(int index) { return ensureParsed(), at(decorationIDs, index); }
int MapLib::GetPathID(int index) {
    ensureParsed();
    const int id = at(pathIDs, index);
    // Path numbers start at 1, so a path left out of the text (0) becomes 1.
    return id < 2 ? 1 : id;
}
int MapLib::Count() { return ensureParsed(), int(mapIDs.size()); }
// One weight per entry, each equal to the number of entries: six entries start at 6 each.
void MapLib::InitRandom(int count) { randomList.assign(count, count); }

// A weighted draw that leans away from repeats. With six entries at weight 6, drawing entry 2
// lowers it to 5 and raises the other five to 7, so it is less likely next time.
int MapLib::RandomIndex() {
    if (randomList.empty()) ParseData();
    const int count = int(randomList.size());
    int index = SorvikMathUtil::Instance().RandomWeight(randomList);
    if (index < 0) return 0;
    for (int i = 0; i < count; ++i)
        if (i != index) randomList[i] += 1;
    randomList[index] -= 1;
    // A weight used up goes back to the entry count, so no entry drops out of the draw for good.
    if (randomList[index] <= 0) randomList[index] = count;
    return index;
}

std::vector<MapContent> MapLib::GetMapContentArray(float speed) {
    // Always parses afresh, which also resets the weights `RandomIndex` has built up.
    ParseData();
    std::vector<MapContent> out;
    for (size_t i = 0; i < mapIDs.size(); ++i)
        out.emplace_back(MapType::指定, mapIDs[i], obstacleIDs[i], speed, float(decorationIDs[i]), 1, 1);
    return out;
}

MapConfig::MapConfig(MapType type, int sceneID, int mapID, int obstacleID, float speed, float pipeSpeed,
                     int decorationID, int pathID, std::vector<float> speeds, std::string info)
    : type(type),
      sceneID(sceneID),
      mapID(mapID),
      obstacleID(obstacleID),
      speed(speed),
      pipeSpeed(pipeSpeed),
      speeds(std::move(speeds)),
      decorationID(decorationID),
      pathID(pathID),
      info(std::move(info)) {}

// ---------------------------------------------------------------- the sequence

MapRandom::MapRandom() {
    // Defaults for a new component: the library holds map 3 with six obstacle schemes, the package
    // is map 1 with schemes 16 and then 17, and the group list names packages 1 and 2.
    mapLib.emplace_back("3_1,3_2,3_3,3_4,3_5,3_15", "纯岩石");
    mapPackage.emplace_back("1_16,1_17", "连续螃蟹难");
    mapPackageIDsArr.emplace_back("1,2", "连续螃蟹难");
}

void MapRandom::describe(Type<MapRandom>& type) {
    type.field("mapContentArrList", &MapRandom::mapContentArrList);
    type.field("mapLib", &MapRandom::mapLib);
    type.field("mapPackage", &MapRandom::mapPackage);
    type.field("mapPackageIDsArr", &MapRandom::mapPackageIDsArr);
    type.field("SceneID", &MapRandom::SceneID);
    type.field("isDebug", &MapRandom::isDebug);
    type.field("mapContentStartID", &MapRandom::mapContentStartID);
    type.field("mapContentEndID", &MapRandom::mapContentEndID);
}
RIPPLE_TYPE(MapRandom);

// A sequence that has already begun keeps its place.
void MapRandom::onStart() {
    if (!started_) begin();
}

void MapRandom::begin() {
    started_ = true;
    self = this;
    InitMapInd();
    // One counter per list, sized here; `nextAnswer` checks the bound before counting, in case
    // lists were added since.
    sceneLoopCount.assign(mapContentArrList.size(), 0);
    if (isDebug) {
        // Debug mode keeps the configured `SceneID` and starts at the 1-based `mapContentStartID`;
        // 0 or less counts as the first entry.
        SceneMapId = std::max(mapContentStartID - 1, 0);
    } else {
        SceneID = 1;
        SceneMapId = 0;
    }
    ArrayMapId = 0;
    // -1 means no package is drawn yet; 0 is already a valid draw.
    RandomPackMapId = -1;
}

// Gives each entry its position within its own list.
void MapRandom::InitMapInd() {
    for (auto& list : mapContentArrList)
        for (size_t i = 0; i < list.mapContents.size(); ++i) list.mapContents[i].ind = int(i);
}

// Uses the ids left by the last `SetMapLib`, so that call must come first. The answer is a fixed
// map: the receiver does not see that it was drawn.
MapConfig MapRandom::fromDraw(const MapContentArr& list, const MapContent& e) const {
    return MapConfig(MapType::指定, list.SceneID, GroundID, ObstaclesID, e.speed, e.pipeSpeed, DecorationID,
                     PathID, e.speeds);
}

std::optional<MapConfig> MapRandom::GetNextMapContent() { return nextAnswer(0); }

// Resolves the entry under the cursor and moves the cursor on. `skipped` tells an entry the
// difficulty filter refused, where the caller should try the next one, from an empty answer that
// ends the request.
std::optional<MapConfig> MapRandom::answerEntry(const MapContentArr& L, const MapContent& E, bool& skipped) {
    switch (E.type) {
        case MapType::指定:
            SceneMapId += 1;
            return MapConfig(MapType::指定, L.SceneID, E.mapID, E.obstacleID, E.speed, E.pipeSpeed,
                             E.decorationID, E.pathID, E.speeds);
        case MapType::随机:
            // Without a filter set, every library may be drawn.
            if (hasMapDifficulty && !hasMapDifficulty(E.mapID)) {
                SceneMapId += 1;
                skipped = true;
                return std::nullopt;
            }
            if (E.mapID < 1 || E.mapID > int(mapLib.size())) return std::nullopt;
            SetMapLib(mapLib[E.mapID - 1]);
            SceneMapId += 1;
            return fromDraw(L, E);
        case MapType::打组: {
            if (E.mapID < 1 || E.mapID > int(mapPackage.size())) return std::nullopt;
            MapLib& G = mapPackage[E.mapID - 1];
            // Packages are played in order, not drawn. The entry stays current until its last
            // member is out: for "1_16,1_17" the first call gives obstacles 16, the second gives
            // 17 and moves to the next entry.
            SetMapLib(G, ArrayMapId);
            if (++ArrayMapId >= G.Count()) {
                SceneMapId += 1;
                ArrayMapId = 0;
            }
            return fromDraw(L, E);
        }
        case MapType::特殊:
        case MapType::分叉路:
            SceneMapId += 1;
            return MapConfig(E.type, L.SceneID, E.mapID, 0, E.speed, E.pipeSpeed, E.decorationID, E.pathID,
                             E.speeds, E.info);
        case MapType::随机组: {
            if (E.mapID < 1 || E.mapID > int(mapPackageIDsArr.size())) return std::nullopt;
            MapLib& R = mapPackageIDsArr[E.mapID - 1];
            // Drawn once and held across calls, so that all pieces come from the same package
            // until it is finished.
            if (RandomPackMapId < 0) RandomPackMapId = R.RandomIndex();
            // The first column of a group list holds package numbers, not maps: for "1,2", draw 0
            // gives package 1, which is `mapPackage[0]`.
            const int group = R.GetMapID(RandomPackMapId);
            if (group < 1 || group > int(mapPackage.size())) return std::nullopt;
            MapLib& G = mapPackage[group - 1];
            SetMapLib(G, ArrayMapId);
            if (++ArrayMapId >= G.Count()) {
                ArrayMapId = 0;
                RandomPackMapId = -1;
                SceneMapId += 1;
            }
            return fromDraw(L, E);
        }
        default:
            return std::nullopt;
    }
}

// Loops past refused entries and calls itself when a list is used up. `emptyListsInARow` travels
// through those calls and bounds the depth by the number of lists.
std::optional<MapConfig> MapRandom::nextAnswer(int emptyListsInARow) {
    const int lists = int(mapContentArrList.size());
    while (true) {
        if (SceneID == 0) SceneID = 1;
        if (SceneID < 1 || SceneID > lists) {
            SorvikLog::Error("地图序列没有场景列表: " + std::to_string(SceneID));
            return std::nullopt;
        }
        MapContentArr& L = mapContentArrList[SceneID - 1];
        mapIndexTable = &L.mapContents;
        // Debug mode repeats the entries from `mapContentStartID` to `mapContentEndID`, both
        // 1-based and included: with 3 and 5, indices 2, 3 and 4 are played, then 2 again.
        if (isDebug && SceneMapId > mapContentEndID - 1) {
            SceneMapId = mapContentStartID - 1;
            ArrayMapId = 0;
        }
        if (SceneMapId >= 0 && SceneMapId < int(L.mapContents.size())) {
            MapContent& E = L.mapContents[SceneMapId];
            // Filled in on the stored entry itself, so this happens once: the entry's speed goes
            // in the first slot, the rest are 0. Speeds already set are kept.
            if (E.speeds.empty()) {
                E.speeds.assign(SPEED_NUM, 0.f);
                if (!E.speeds.empty()) E.speeds[0] = E.speed;
            }
            bool skipped = false;
            std::optional<MapConfig> answer = answerEntry(L, E, skipped);
            if (!skipped) return answer;
            // `answerEntry` has moved the cursor past the refused entry. A list with only refused
            // entries therefore runs out and counts as empty below.
            continue;
        }
        // The list is used up: go on in another unlocked scene. Lists that are
        // empty too would ask again for ever; after one full round, give up.
        if (++emptyListsInARow > lists) {
            SorvikLog::Error("地图序列的场景列表都是空的");
            return std::nullopt;
        }
        if (SceneID - 1 < int(sceneLoopCount.size())) sceneLoopCount[SceneID - 1] += 1;
        SceneMapId = 0;
        ArrayMapId = 0;
        const int n = GetRandomUnlockedSceneNumber();
        // Turns the 0-based index into a list number from 1 to `lists - 1`. With four lists, index
        // 2 gives 3, while index 3 wraps to 1; with a single list the result is 1.
        SceneID = n + 1 > lists - 1 ? n - lists + 2 : n + 1;
        std::optional<MapConfig> answer = nextAnswer(emptyListsInARow);
        if (answer) {
            // Marks the first piece after a change of list, so the receiver can tell it from a
            // normal step.
            answer->newScene = true;
            newMap = answer;
        }
        return answer;
    }
}

// Moves by entries, not by road pieces: with the cursor on index 4, skipping 2 answers index 6.
// Going past the end changes to another list as usual.
std::optional<MapConfig> MapRandom::SkipMap(int skipNum) {
    SceneMapId += skipNum;
    return GetNextMapContent();
}

// A positive `sceneId` names the list, -1 draws another unlocked one, -2 takes the next unlocked
// one in order, and 0 changes nothing and answers nothing. The answer is the first piece of the
// chosen list.
std::optional<MapConfig> MapRandom::GotoNewScene(int sceneId) {
    if (sceneId == 0) return std::nullopt;
    if (sceneId >= 1) {
        SceneID = sceneId;
    } else if (sceneId == -1) {
        SceneID = GetRandomUnlockedSceneNumber() + 1;
    } else if (sceneId == -2) {
        // The search works on 0-based indices. With lists 1 and 3 unlocked, going on from 1 finds
        // index 2, so list 3; from 3 nothing follows, and it returns to list 1.
        const int n = GetOrderUnlockedSceneNumber(SceneID - 1);
        SceneID = n > 0 ? n + 1 : 1;
    }
    SceneMapId = 0;
    ArrayMapId = 0;
    return GetNextMapContent();
}

std::optional<MapConfig> MapRandom::GotoNewSceneAndMap(int sceneId, int mapId) {
    const int lists = int(mapContentArrList.size());
    // Both numbers are 1-based, and a request outside the ranges leaves the cursor where it is.
    // With four lists, numbers 1 to 3 are accepted.
    if (sceneId < 1 || sceneId > lists - 1 || mapId < 1 ||
        int(mapContentArrList[sceneId - 1].mapContents.size()) < mapId)
        return std::nullopt;
    SceneID = sceneId;
    SceneMapId = mapId - 1;
    return GetNextMapContent();
}

// Back to the first entry of list 1, in debug mode too, unlike `begin`.
void MapRandom::ResetMapRandom() {
    SceneMapId = 0;
    SceneID = 1;
    std::fill(sceneLoopCount.begin(), sceneLoopCount.end(), 0);
    ArrayMapId = 0;
    RandomPackMapId = -1;
}

// Returns a 0-based list index. The current list is left out, so a change leads elsewhere if
// another is unlocked; otherwise the answer is 0, the first list.
int MapRandom::GetRandomUnlockedSceneNumber() {
    std::vector<int> candidates;
    for (int i = 0; i < int(mapContentArrList.size()); ++i)
        if (mapContentArrList[i].unlocked && i != SceneID - 1) candidates.push_back(i);
    if (candidates.empty()) return 0;
    return candidates[Random::range(0, int(candidates.size()))];
}

// Looks only behind `lastNumber` and does not wrap; 0 means nothing was found.
int MapRandom::GetOrderUnlockedSceneNumber(int lastNumber) {
    for (int i = lastNumber + 1; i < int(mapContentArrList.size()); ++i)
        if (mapContentArrList[i].unlocked) return i;
    return 0;
}

// The scene id stored in the current list, which need not equal its position. Before `SceneID` is
// set (0), the first list answers.
int MapRandom::GetFirstSceneID() const {
    const int i = (SceneID == 0 ? 1 : SceneID) - 1;
    return i >= 0 && i < int(mapContentArrList.size()) ? mapContentArrList[i].SceneID : 0;
}

int MapRandom::GetSceneMapCount(int sceneID) const {
    if (sceneID < 1 || sceneID > int(mapContentArrList.size()) - 1) return 0;
    return int(mapContentArrList[sceneID - 1].mapContents.size());
}

std::vector<int> MapRandom::GetAllSceneID() const {
    std::vector<int> ids;
    for (const auto& list : mapContentArrList) ids.push_back(list.SceneID);
    return ids;
}

// Counts road pieces rather than entries: a library entry gives one piece, a package all its
// members. Entries with an invalid number, and train entries, add nothing.
int MapRandom::GetRoadCount(int id) {
    if (id < 1 || id > int(mapContentArrList.size())) return 0;
    int count = 0;
    for (const MapContent& e : mapContentArrList[id - 1].mapContents) {
        switch (e.type) {
            case MapType::指定:
            case MapType::随机:
            case MapType::特殊:
            case MapType::分叉路:
                count += 1;
                break;
            case MapType::打组:
                if (e.mapID >= 1 && e.mapID <= int(mapPackage.size()))
                    count += mapPackage[e.mapID - 1].Count();
                break;
            case MapType::随机组:
                if (e.mapID >= 1 && e.mapID <= int(mapPackageIDsArr.size())) {
                    MapLib& R = mapPackageIDsArr[e.mapID - 1];
                    // Adds up every package the list names, although a pass through the sequence
                    // plays only one of them.
                    for (int k = 0; k < R.Count(); ++k) {
                        const int g = R.GetMapID(k);
                        if (g >= 1 && g <= int(mapPackage.size())) count += mapPackage[g - 1].Count();
                    }
                }
                break;
            default:
                break;
        }
    }
    return count;
}

// Notes how many copies of a map are needed: 1 normally, 2 once it directly follows itself. The
// order 3, 3, 5 gives map 3 two copies, while 3, 5, 3 gives it one. With `train` set, the caller
// keeps track of the previous map.
void MapRandom::addMap(std::map<int, LoadMapInfo>& maps, int mapID, bool train) {
    auto found = maps.find(mapID);
    if (found == maps.end())
        maps[mapID] = LoadMapInfo{mapID, 1};
    else if (mapID == LoadMapInfoPreMapID)
        found->second.num = 2;
    if (!train) LoadMapInfoPreMapID = mapID;
}

// Builds, per scene id, the table of maps its lists can use. Lists with the same scene id share
// one table. Library and package members are added in text order, so a library with map 3 six
// times asks for two copies.
std::map<int, std::map<int, LoadMapInfo>> MapRandom::GetAllMapID() {
    std::map<int, std::map<int, LoadMapInfo>> table;
    auto libMaps = [](MapLib& lib) {
        std::vector<int> ids;
        for (int k = 0; k < lib.Count(); ++k) ids.push_back(lib.GetMapID(k));
        return ids;
    };
    for (size_t li = 0; li < mapContentArrList.size(); ++li) {
        MapContentArr& list = mapContentArrList[li];
        auto& maps = table[list.SceneID];
        const int n = int(list.mapContents.size());
        for (int i = 0; i < n; ++i) {
            MapContent& e = list.mapContents[i];
            switch (e.type) {
                case MapType::火车专用: {
                    // For a train entry the map number is the count of cars; the cars are the
                    // entries right behind it, and the follower is the one after them.
                    const int cars = e.mapID;
                    const MapContent* follower = nullptr;
                    std::map<int, LoadMapInfo>* followerMaps = nullptr;
                    if (i + cars + 1 < n) {
                        follower = &list.mapContents[i + cars + 1];
                        followerMaps = &maps;
                    } else if (li + 1 < mapContentArrList.size() &&
                               !mapContentArrList[li + 1].mapContents.empty()) {
                        follower = &mapContentArrList[li + 1].mapContents.front();
                        // This may insert a new scene while `maps` is still in use; references
                        // into a `std::map` stay valid on insertion.
                        followerMaps = &table[mapContentArrList[li + 1].SceneID];
                    }
                    int firstCar = 0;
                    for (int c = 1; c <= cars && i + c < n; ++c) {
                        const int car = list.mapContents[i + c].mapID;
                        if (c == 1) firstCar = car;
                        addMap(maps, car, true);
                        // Set before the follower is added, so a follower that uses the same map
                        // as the car asks for a second copy.
                        LoadMapInfoPreMapID = car;
                        if (follower) addMap(*followerMaps, follower->mapID, true);
                    }
                    // The first car is added once more behind the last, so a train whose first and
                    // last car share a map, such as a single car, needs two copies.
                    if (cars >= 1) addMap(maps, firstCar, true);
                    // With 2 cars at index 0, the cars are 1 and 2 and the follower is 3; `i`
                    // becomes 3 and the loop goes on at 4.
                    i += cars + 1;  // the follower is not visited on its own
                    break;
                }
                case MapType::指定:
                    addMap(maps, e.mapID, false);
                    break;
                case MapType::随机:
                    if (e.mapID >= 1 && e.mapID <= int(mapLib.size()))
                        for (int id : libMaps(mapLib[e.mapID - 1])) addMap(maps, id, false);
                    break;
                case MapType::打组:
                    if (e.mapID >= 1 && e.mapID <= int(mapPackage.size()))
                        for (int id : libMaps(mapPackage[e.mapID - 1])) addMap(maps, id, false);
                    break;
                case MapType::随机组:
                    if (e.mapID >= 1 && e.mapID <= int(mapPackageIDsArr.size())) {
                        for (int g : libMaps(mapPackageIDsArr[e.mapID - 1]))
                            if (g >= 1 && g <= int(mapPackage.size()))
                                for (int id : libMaps(mapPackage[g - 1])) addMap(maps, id, false);
                    }
                    break;
                default:
                    break;
            }
        }
    }
    return table;
}

// Draws by weight, which also changes the weights; the overload below takes a fixed place and
// leaves them alone.
void MapRandom::SetMapLib(MapLib& map) { SetMapLib(map, map.RandomIndex()); }

// Leaves the four ids in members for `fromDraw`; each call overwrites the last draw.
void MapRandom::SetMapLib(MapLib& map, int ind) {
    GroundID = map.GetMapID(ind);
    ObstaclesID = map.GetObstacleID(ind);
    DecorationID = map.GetDecorationID(ind);
    PathID = map.GetPathID(ind);
}
