/*
 * Road objects circulate through per-theme pools here: `addObject` files a road under its name,
 * and `getObject` takes it out again or falls back to building one. The theme is read from the
 * name itself, so a road's name is both its pool key and its route back. Three coroutines fill the
 * pools a little per frame: the first load, a partial load of theme 1, and a theme switch that
 * also empties pools. They share `loadedAssetPercent` and finish by calling a stored callback.
 * `onCreated` must run first, because it sizes the pools.
 */
#include "run/track/ground/asset_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/storage/asset_resolver.h"
#include "foundation/sorvik/sorvik_log.h"
#include "road/format/data_serializer.h"
#include "road/format/data_serializer_pool.h"
#include "road/geometry/chunks/segment.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/road_model_config.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/ground/track_runner.h"
#include "run/track/sequence/map_random.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

constexpr float kProgressForMaps = 0.6f;  ///< spread over the maps built
constexpr float kProgressDone = 0.7f;
constexpr float kProgressForSwitch = 0.9f;
constexpr double kParticleGap = 0.1;      ///< seconds between pickup particles
constexpr double kPartialLoadWait = 0.1;  ///< seconds between the maps of a partial load
constexpr int kSwitchedThemes = 3;        ///< a theme switch looks at themes 1 to 3

// The name is the pool key, so a copy has to lose the suffix to share a list with its siblings:
// "Road_1_2(Clone)" becomes "Road_1_2". The loop also handles a copy of a copy, which carries the
// suffix twice.
std::string withoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    for (size_t at; (at = name.find(kClone)) != std::string::npos;) name.erase(at, kClone.size());
    return name;
}

std::string roadName(int theme, int map) {
    return "Road_" + std::to_string(theme) + "_" + std::to_string(map);
}

}  // namespace

// What is registered here is configuration. The pools, `SceneId` and the load progress are run
// state that the code sets itself.
void AssetManager::describe(Type<AssetManager>& type) {
    type.field("LoadingRoadList", &AssetManager::LoadingRoadList);
    type.field("BossRoadList", &AssetManager::BossRoadList);
    type.field("countThemes", &AssetManager::countThemes);
    type.field("tutorialRoadsNum", &AssetManager::tutorialRoadsNum);
    type.field("tutorialMapRandom", &AssetManager::tutorialMapRandom);
    type.field("startThemeId", &AssetManager::startThemeId);
    type.field("sceneMapNum", &AssetManager::sceneMapNum);
    type.field("TresureBoxPrefab", &AssetManager::TresureBoxPrefab);
    type.field("BingGanHePrefab", &AssetManager::BingGanHePrefab);
    type.field("HanBaoPrefab", &AssetManager::HanBaoPrefab);
    type.field("XueGaoPrefab", &AssetManager::XueGaoPrefab);
    type.field("FlyerPrefab", &AssetManager::FlyerPrefab);
    type.field("SnowBallPreafab", &AssetManager::SnowBallPreafab);
    type.field("skillMusicPrefab", &AssetManager::skillMusicPrefab);
    type.field("SwimRingPrefab", &AssetManager::SwimRingPrefab);
    type.field("DriverTigerPrefab", &AssetManager::DriverTigerPrefab);
    type.field("pickUpParticle", &AssetManager::pickUpParticle);
    type.field("levelEndPoint", &AssetManager::levelEndPoint);
    type.field("rankLablePreafab", &AssetManager::rankLablePreafab);
    type.field("rewardItemPrefab", &AssetManager::rewardItemPrefab);
    type.field("equipRoadPrefab", &AssetManager::equipRoadPrefab);
    type.field("bossTreasurePrefab", &AssetManager::bossTreasurePrefab);
}
RIPPLE_TYPE(AssetManager);

AssetManager* AssetManager::instance() { return instance_.get(); }

void AssetManager::onCreated() {
    instance_ = this;
    // One pool per theme, sized once. Themes above `countThemes` have no pool, so `addObject`
    // refuses them and `getObject` goes straight to its fallbacks. The `max` keeps a negative
    // count from turning into a huge unsigned size.
    dicArrys.assign(std::max(countThemes, 0), {});
}

// Takes the second part of the name: "Road_2_5" gives 2. A name without an underscore, or with
// something other than a number there, gives 0, which the range checks of the callers treat as
// having no pool.
int AssetManager::themeOf(const std::string& name) {
    auto parts = text::split(name, '_');
    if (parts.size() < 2) return 0;
    return text::parseInt(parts[1]).value_or(0);
}

// The holder "Map<theme>" is a child of this object, made the first time a road of that theme is
// filed and found by name from then on.
SceneObject& AssetManager::themeHolder(int theme) {
    const std::string name = "Map" + std::to_string(theme);
    if (SceneObject* holder = object().findChild(name)) return *holder;
    return SceneObject::create(name, &object());
}

// These copies bypass the road pools: each call makes a new object, and an unset prefab gives
// null, so callers must check.
SceneObject* AssetManager::newCopy(const TemplateRef& prefab) {
    return prefab ? &prefab.instantiate() : nullptr;
}

// ---------------------------------------------------------------- the pools

void AssetManager::addObject(SceneObject& obj, bool) {
    // Parking comes before every early return, so a road that ends up in no pool is still moved
    // out of the way of the run.
    obj.setPosition(initLocation);
    if (obj.name().starts_with("Tutorial")) {
        destroy(obj);
        return;
    }
    // The rename must precede both the theme lookup and the pool access below, since each works
    // from the name.
    obj.setName(withoutClone(obj.name()));
    if (text::split(obj.name(), '_').size() < 2) return;
    const int theme = themeOf(obj.name());
    // Checked before `themeHolder`, which would otherwise create a holder for a theme that has no
    // pool.
    if (theme < 1 || theme > int(dicArrys.size())) {
        Console::error("{}: no pool for theme {}", obj.name(), theme);
        return;
    }
    obj.setParent(&themeHolder(theme));
    auto& list = dicArrys[theme - 1][obj.name()];
    // A road may be offered again while it is still listed. A second entry would let `getObject`
    // hand the same object out twice.
    if (std::find(list.begin(), list.end(), Ref<SceneObject>(obj)) != list.end()) return;
    // Low quality keeps one road per name outside level mode.
    const bool holdsOne = std::any_of(list.begin(), list.end(), [](const auto& r) { return bool(r); });
    // Entries whose reference has gone empty do not count as held, so a list of dead entries still
    // accepts a new road.
    if (holdsOne && track_run::isQualityLow() && !track_run::isLevelMode()) {
        destroy(obj);
        return;
    }
    list.push_back(obj);
}

// Sources are tried in a fixed order: the pool, the loading and boss prefabs, the segment file,
// then a template resource. The cheapest comes first, and a new road is made only when the pool
// has nothing live under `tag`.
SceneObject* AssetManager::getObject(const std::string& tag) {
    const int theme = themeOf(tag);
    if (theme >= 1 && theme <= int(dicArrys.size())) {
        auto& pool = dicArrys[theme - 1];
        if (auto found = pool.find(tag); found != pool.end()) {
            auto& list = found->second;
            while (!list.empty()) {
                // The entry leaves the list whether or not its road still exists, so dead
                // references are cleared out on the way to the first live one.
                Ref<SceneObject> first = list.front();
                list.pop_front();
                if (SceneObject* road = first.get()) {
                    // Detached from the theme holder, so the road no longer hangs under the pool
                    // while it is in use.
                    road->setParent(nullptr);
                    return road;
                }
            }
        }
    }
    for (const std::vector<TemplateRef>* list : {&LoadingRoadList, &BossRoadList}) {
        for (const TemplateRef& prefab : *list) {
            if (!prefab || prefab.name() != tag) continue;
            return &prefab.instantiate(initLocation, glm::quat(1, 0, 0, 0));
        }
    }
    if (SceneObject* built = GetRoadSystemObj(tag)) {
        DataSerializerPool::EmptyAllPools();  // a piece built on the way is a rare read
        return built;
    }
    const std::string resource = "Scene" + std::to_string(theme) + "/" + tag;
    if (content::templateExists(resource)) {
        SceneObject& copy = content::instantiate(resource);
        SorvikLog::Error("*********map: " + copy.name() + " error********");
        // The copy takes the requested name so that `addObject` later files it under the key it
        // was asked for.
        copy.setName(tag);
        return &copy;
    }
    return nullptr;
}

SceneObject* AssetManager::GetRoad(int themeId, int id) { return getObject(roadName(themeId, id)); }
SceneObject* AssetManager::GetRainbowRoad(int sceneID) { return getObject(roadName(sceneID, 1)); }

// `SceneId` counts from 1 and the list from 0. The prefab serves only for its name here: going
// through `getObject` reuses a pooled copy before a new one is made.
SceneObject* AssetManager::GetLoadingRoad() {
    if (SceneId < 1 || SceneId > int(LoadingRoadList.size()) || !LoadingRoadList[SceneId - 1]) return nullptr;
    return getObject(LoadingRoadList[SceneId - 1].name());
}

SceneObject* AssetManager::GetBossRoad() {
    if (SceneId < 1 || SceneId > int(BossRoadList.size()) || !BossRoadList[SceneId - 1]) return nullptr;
    return getObject(BossRoadList[SceneId - 1].name());
}

// Counts live entries only, so the result can be smaller than the list. It uses `find` rather than
// `[]`, because `[]` would add an empty list and the partial load decides by whether a list
// exists.
int AssetManager::pooledCount(const std::string& name) const {
    const int theme = themeOf(name);
    if (theme < 1 || theme > int(dicArrys.size())) return 0;
    auto found = dicArrys[theme - 1].find(name);
    if (found == dicArrys[theme - 1].end()) return 0;
    return int(
        std::count_if(found->second.begin(), found->second.end(), [](const auto& r) { return bool(r); }));
}

// ---------------------------------------------------------------- road objects from segments

std::shared_ptr<Segment> AssetManager::LoadRoadSystemSegment(const std::string& segmentName) {
    const std::string asset = "Segments/" + segmentName + ".bytes";
    if (!AssetResolver::isValidName(asset)) return nullptr;
    auto bytes = AssetResolver(content::root()).readBytes(asset);
    if (!bytes) return nullptr;
    auto data =
        DataSerializer::Deserialize(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()),
                                    SegmentFactory::Instance());
    // Data of another kind, or none at all, turns into null here, so callers have a single failure
    // value to test.
    auto segment = std::dynamic_pointer_cast<Segment>(data);
    if (segment) segment->id = segmentName;
    return segment;
}

// The root carries the segment's name, which is what lets `addObject` pool it and `getObject` find
// it again. The generators receive the root and a "model" child to build into.
SceneObject* AssetManager::GetRoadSystemObj(const std::string& segmentName) {
    std::shared_ptr<Segment> segment = LoadRoadSystemSegment(segmentName);
    if (!segment) return nullptr;
    SceneObject& root = SceneObject::create(segmentName);
    SceneObject& model = SceneObject::create("model", &root);
    RoadModelConfig::CreateChunkFromSegmentGenerators(segment.get(), root, model);
    return &root;
}

// ---------------------------------------------------------------- the load of a run

void AssetManager::LoadAsset(OnAssetLoaded callBack) {
    // The callback and the reset progress must be in place before the routine starts, since the
    // routine adds to the one and ends by calling the other.
    SceneLoopTime.assign(std::max(countThemes, 0), 0);
    assetLoadedCallBack = std::move(callBack);
    loadedAssetPercent = 0;
    start(LoadSceneAsset(startThemeId), "LoadSceneAsset");
}

Routine AssetManager::LoadSceneAsset(int sceneId) {
    GroundManager* ground = GroundManager::Instance();
    MapRandom* sequence = ground ? ground->mapRandom.get() : nullptr;
    if (TrackRunner::player() && sequence) {
        // Held by value, so the table stays put while the routine is suspended between frames.
        auto table = sequence->GetAllMapID();
        int mapCount = 0;
        for (const auto& [scene, maps] : table) mapCount += int(maps.size());
        if (SceneId == 0) SceneId = sceneId;
        // Each map found adds an equal share of 0.6: with 12 maps that is 0.05 apiece. One frame
        // passes per map, so the building is spread out.
        for (const auto& [scene, maps] : table) {
            for (const auto& [map, info] : maps) {
                const std::string name = roadName(scene, map);
                SceneObject* road = GetRoadSystemObj(name);
                if (!road) {
                    SorvikLog::Error("Scene" + std::to_string(scene) + "/" + name + " 不存在！");
                    continue;
                }
                addObject(*road, true);
                // Counts from 1 because the first road is already filed: `info.num` of 3 makes two
                // more, while 0 or 1 makes none.
                for (int copy = 1; copy < info.num; ++copy)
                    if (SceneObject* more = GetRoadSystemObj(name)) addObject(*more, true);
                loadedAssetPercent += kProgressForMaps / float(mapCount);
                co_await nextFrame();
            }
        }
        // Set outright because maps without a segment skip their share above, and because summed
        // fractions may not land exactly on 0.6.
        loadedAssetPercent = kProgressForMaps;
        // The reader's pools are as large as the largest piece read; nothing reads again
        // until a theme switch, which fills them anew.
        DataSerializerPool::EmptyAllPools();
    }
    // Reached even without a player or a map sequence, so the caller is called back although
    // nothing was built. Progress and `assetLoaded` are set first, so the callback sees the
    // finished state.
    loadedAssetPercent = kProgressDone;
    assetLoaded = true;
    if (assetLoadedCallBack) assetLoadedCallBack();
}

// ---------------------------------------------------------------- theme switch

void AssetManager::LoadNewGround(int sceneId) {
    // Requests made during a switch, or for the theme already current, are dropped rather than
    // queued.
    if (!isLoading && sceneId != SceneId) RemoveAndLoadSceneMap(SceneId, sceneId, nullptr);
}

void AssetManager::RemoveAndLoadSceneMap(int pre, int next, OnAssetLoaded callBack) {
    removeAndLoadCallback = std::move(callBack);
    // The routine reads both ids from these fields over many frames, so they must not change until
    // `OnSceneMapLoaded` has run.
    preThemeId = pre;
    nextThemeId = next;
    start(RemoveAndLoadMapAsset(), "RemoveAndLoadMapAsset");
}

Routine AssetManager::RemoveAndLoadMapAsset() {
    isLoading = true;
    // Despite its name this destroys nothing. It pops entries up to the first one with a live road
    // and hands that road back, or null once the list is empty; the loops below do the destroying.
    auto destroyList = [](std::deque<Ref<SceneObject>>& list) -> SceneObject* {
        while (!list.empty()) {
            Ref<SceneObject> first = list.front();
            list.pop_front();
            if (SceneObject* road = first.get()) return road;
        }
        return nullptr;
    };
    auto poolOf = [this](int theme) -> std::map<std::string, std::deque<Ref<SceneObject>>>* {
        return theme >= 1 && theme <= int(dicArrys.size()) ? &dicArrys[theme - 1] : nullptr;
    };
    const int preMaps =
        preThemeId >= 1 && preThemeId <= int(sceneMapNum.size()) ? sceneMapNum[preThemeId - 1] : 0;
    for (int i = 1; i <= preMaps; ++i) {
        auto* pool = poolOf(preThemeId);
        // `count` guards the `[]` that follows, which would otherwise create an empty list for a
        // map that was never pooled.
        if (!pool || !pool->count(roadName(preThemeId, i))) continue;
        while (SceneObject* road = destroyList((*pool)[roadName(preThemeId, i)])) {
            destroy(*road);
            // One road per 0.1 s spreads the cost of tearing them down.
            co_await seconds(0.1);
        }
    }
    for (const TemplateRef& prefab : BossRoadList) {
        auto* pool = poolOf(1);
        if (!prefab || !pool || !pool->count(prefab.name())) continue;
        while (SceneObject* road = destroyList((*pool)[prefab.name()])) {
            destroy(*road);
            co_await nextFrame();
        }
    }
    for (int t = 0; t < kSwitchedThemes; ++t) {
        auto* pool = poolOf(t + 1);
        // `SceneId` is still the old theme here, as it changes only in `OnSceneMapLoaded`. Going
        // from 1 to 2 therefore skips pool 1 and clears pools 2 and 3, which is why this loop must
        // come before the new maps are filed.
        if (t == SceneId - 1 || !pool) continue;
        if (t < int(LoadingRoadList.size()) && LoadingRoadList[t] && pool->count(LoadingRoadList[t].name())) {
            while (SceneObject* road = destroyList((*pool)[LoadingRoadList[t].name()])) {
                destroy(*road);
                co_await nextFrame();
            }
        }
        // What is still listed here is destroyed too, so nothing is left unreachable.
        for (auto& [name, list] : *pool)
            while (SceneObject* road = destroyList(list)) destroy(*road);
        pool->clear();
    }
    const int nextMaps =
        nextThemeId >= 1 && nextThemeId <= int(sceneMapNum.size()) ? sceneMapNum[nextThemeId - 1] : 0;
    for (int i = 1; i <= nextMaps; ++i) {
        const std::string name = roadName(nextThemeId, i);
        SceneObject* road = GetRoadSystemObj(name);
        const std::string resource = "scene" + std::to_string(nextThemeId) + "/" + name;
        // The resource is looked up only when no segment gave a road, so a segment file wins over
        // a template of the same map.
        const bool hasTemplate = !road && content::templateExists(resource);
        for (int offer = 0; offer < 2; ++offer) {
            SceneObject* copy = road ? road : hasTemplate ? &content::instantiate(resource) : nullptr;
            if (copy) addObject(*copy, true);
            co_await seconds(0.2);
        }
        loadedAssetPercent += kProgressForSwitch / float(nextMaps);
    }
    DataSerializerPool::EmptyAllPools();
    // `isLoading` stays true until `OnSceneMapLoaded` runs, whether the spawn manager calls it
    // back or it is called directly.
    if (SpawnManager* pool = SpawnManager::Instance())
        pool->LoadSceneObject(nextThemeId, [this] { OnSceneMapLoaded(); });
    else
        OnSceneMapLoaded();
}

// The flag and `SceneId` change before the callback, so code run from it already sees the new
// theme as current.
void AssetManager::OnSceneMapLoaded() {
    isLoading = false;
    SceneId = nextThemeId;
    if (removeAndLoadCallback) removeAndLoadCallback();
}

int AssetManager::GetNextMapId(int theme) {
    Console::info("GetNextMapId:{}", theme);
    // With `kMaxSubID` at 5 this asks for `range(1, 6)`: the upper end has to be excluded for the
    // answer to stay within 1 to 5.
    return Random::range(1, GetMaxSubID(theme) + 1);
}

int AssetManager::GetMaxSubID(int) const { return kMaxSubID; }

// Always builds anew, unlike `getObject`, which would first take a road out of the very pool being
// filled.
SceneObject* AssetManager::buildRoad(const std::string& name, int theme) {
    if (SceneObject* road = GetRoadSystemObj(name)) return road;
    const std::string resource = "Scene" + std::to_string(theme) + "/" + name;
    return content::templateExists(resource) ? &content::instantiate(resource) : nullptr;
}

Routine AssetManager::LoadPartofSceneAsset() {
    constexpr int kTheme = 1;
    constexpr int kSingleMap = 5;  ///< the one map of the theme pooled once
    const int maps = sceneMapNum.empty() ? 0 : sceneMapNum[0];
    for (int i = 1; i <= maps; ++i) {
        const std::string name = roadName(kTheme, i);
        const int wanted = i == kSingleMap ? 1 : 2;
        if (!dicArrys.empty() && dicArrys[0].count(name)) {
            // Only lists the pool already has are filled: a road offered is listed under its name.
            for (int held = pooledCount(name); held < wanted; ++held) {
                SceneObject* road = buildRoad(name, kTheme);
                // A name that cannot be built once is given up at once, and the routine moves on
                // to the next map.
                if (!road) break;
                addObject(*road, true);
            }
        }
        loadedAssetPercent += kProgressForSwitch / float(maps);
        co_await seconds(kPartialLoadWait);
    }
    DataSerializerPool::EmptyAllPools();
    // `IsTutorialEnd` compares against this count. With no tutorial running, or no sequence set,
    // the configured number stays.
    if (TutorialManager::IsTutorial())
        if (const MapRandom* tutorial = tutorialMapRandom.get())
            tutorialRoadsNum = int(tutorial->mapContentArrList.size());
    loadedAssetPercent = 1;
    if (assetLoadedCallBack) assetLoadedCallBack();
}

// ---------------------------------------------------------------- special objects

SceneObject* AssetManager::GetTresureBox() { return newCopy(TresureBoxPrefab); }
SceneObject* AssetManager::GetBingGanHe() { return newCopy(BingGanHePrefab); }
SceneObject* AssetManager::GetHanBao() { return newCopy(HanBaoPrefab); }
SceneObject* AssetManager::GetXueGao() { return newCopy(XueGaoPrefab); }
SceneObject* AssetManager::getDriverTiger() { return newCopy(DriverTigerPrefab); }
SceneObject* AssetManager::getLevelEndPoint() { return newCopy(levelEndPoint); }
SceneObject* AssetManager::GetFlyer() { return newCopy(FlyerPrefab); }
SceneObject* AssetManager::GetSnowBall() { return newCopy(SnowBallPreafab); }
SceneObject* AssetManager::getSkillMusic() { return newCopy(skillMusicPrefab); }
SceneObject* AssetManager::GetSwimRing() { return newCopy(SwimRingPrefab); }
SceneObject* AssetManager::getRankLabel() { return newCopy(rankLablePreafab); }
SceneObject* AssetManager::getRewardItem() { return newCopy(rewardItemPrefab); }
SceneObject* AssetManager::getEquipRoad() { return newCopy(equipRoadPrefab); }

SceneObject* AssetManager::getPickupParticle() {
    const double now = Time::realNow();
    // A negative `preTime` means none has been handed out yet. After one at 10.0 s, a call at
    // 10.05 s gets null and one at 10.2 s gets a particle and restarts the gap. Null is thus an
    // ordinary answer here.
    if (preTime >= 0 && now - preTime <= kParticleGap) return nullptr;
    preTime = now;
    SpawnManager* pool = SpawnManager::Instance();
    return pool ? pool->GetSpawnObjectByPrefab(pickUpParticle) : nullptr;
}

// Comes from the spawn manager rather than from `newCopy`, so without a spawn manager the result
// is null.
SceneObject* AssetManager::getBossTreasure() {
    SpawnManager* pool = SpawnManager::Instance();
    return pool ? pool->GetSpawnObjectByPrefab(bossTreasurePrefab) : nullptr;
}
