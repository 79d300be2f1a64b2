/*
 * Keeps idle copies of track objects in lists keyed by template name and hands them out again
 * instead of building new ones. A fetch resolves a type, number or name to a template, then takes
 * the longest idle copy or makes a fresh one; giving back renames, deactivates and stores the copy
 * under this object. `Init` and `LoadSceneObject` start routines that fill the pool over several
 * frames and then call the stored callback. The editing fetches go around the pool and make a new
 * copy each time. The name links a copy to its template, so a copy given back under another name
 * lands in another list.
 */
#include "run/track/spawn/spawn_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/sorvik/sorvik_log.h"
#include "road/format/xml_reader.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/rivals/telephone_fare.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/preloading_data.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/ground/track_runner.h"
#include "ui/hud/game_run_ui.h"

namespace {

constexpr float kProgressAtStart = 0.7f;   ///< where the content loader leaves the progress
constexpr float kProgressForCoins = 0.2f;  ///< spread over the preloaded coins
constexpr int kCoinsPerFrame = 10;
constexpr int kSecondPickupCopies = 20;
constexpr int kParticleCopies = 10;
constexpr int kReloadCopies = 3;  ///< per template on a theme switch

/// The pool key: the name with every "(Clone)" removed.
std::string poolKey(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // Searches from the start after each removal, so "Coin(Clone)(Clone)" ends as "Coin".
    for (size_t at; (at = name.find(kClone)) != std::string::npos;) name.erase(at, kClone.size());
    return name;
}

// Gives null both for an index out of range and for an empty entry. The result points into the
// list, so it must not be kept across anything that may grow that list.
const TemplateRef* slot(const std::vector<TemplateRef>& list, int index) {
    return index >= 0 && index < int(list.size()) && list[index] ? &list[index] : nullptr;
}

}  // namespace

void describe(Enum<SpawnType>& e) {
    e.sequence({"Shikuai1",
                "Shikuai2",
                "Shikuai3",
                "Tiaotai",
                "Gold",
                "Gudingpxie",
                "Qiqiuzhadan",
                "Lansedaxiang",
                "Xiaomatou",
                "Yidongeyu",
                "Gudingeyu",
                "Xiaohuangya",
                "Tiaochushuimianqingwa",
                "Yuwang",
                "Shuilei",
                "Yuqun",
                "Fumu",
                "Xinbiao",
                "Shandongyanshi1",
                "Shandongyanshi2",
                "Shizhu1",
                "Shizhu2",
                "Zhongrushi",
                "Gudingshirenyu",
                "Daijiqingwa",
                "Shirenhua1",
                "Piaofumuban",
                "Haitun",
                "Shirenhua2",
                "ShaYuTou",
                "HaitunTou",
                "HuidongPanxie",
                "HuidongEyu",
                "YidongShirenyu",
                "YidongShirenyuHong",
                "YidongShirenyuLan",
                "Boss1",
                "上跳石头",
                "下滑单道木牌",
                "下滑双道木牌",
                "下滑三道木牌",
                "下滑树",
                "大渔网",
                "大石头1",
                "大石头2",
                "小石头门",
                "大石头门",
                "木桶",
                "加速带",
                "单道障碍树",
                "单道上走树",
                "三道下滑树",
                "汉堡",
                "NPC小人",
                "障碍物",
                "收集物",
                "道具",
                "Num",
                "道具赛道具",
                "小怪",
                "Fish"});
}

void ObstacleLoadInfo::describe(Type<ObstacleLoadInfo>& type) {
    type.field("levelId", &ObstacleLoadInfo::levelId);
    type.field("obstacleInfo", &ObstacleLoadInfo::obstacleInfo);
    type.field("buildInfo", &ObstacleLoadInfo::buildInfo);
}
RIPPLE_TYPE(ObstacleLoadInfo);

void PrefabLightData::describe(Type<PrefabLightData>& type) {
    type.field("prefabName", &PrefabLightData::prefabName);
    type.field("lightmapIndex", &PrefabLightData::lightmapIndex);
    type.field("lightmapScaleOffset", &PrefabLightData::lightmapScaleOffset);
}
RIPPLE_TYPE(PrefabLightData);

void PlebDropPropVO::describe(Type<PlebDropPropVO>& type) {
    type.field("pos", &PlebDropPropVO::pos);
    type.field("rot", &PlebDropPropVO::rot);
    type.field("scale", &PlebDropPropVO::scale);
}
RIPPLE_TYPE(PlebDropPropVO);

void SpawnManager::describe(Type<SpawnManager>& type) {
    type.field("prefabs", &SpawnManager::prefabs);
    type.field("prefabNames", &SpawnManager::prefabNames);
    type.field("pickups", &SpawnManager::pickups);
    type.field("props", &SpawnManager::props);
    type.field("buffProps", &SpawnManager::buffProps);
    type.field("bossPrefabs", &SpawnManager::bossPrefabs);
    type.field("builds", &SpawnManager::builds);
    type.field("buildsName", &SpawnManager::buildsName);
    type.field("enemys", &SpawnManager::enemys);
    type.field("fishes", &SpawnManager::fishes);
    type.field("CoinNum", &SpawnManager::CoinNum);
    type.field("sleighCar", &SpawnManager::sleighCar);
    type.field("obstacleLoadInfo", &SpawnManager::obstacleLoadInfo);
    type.field("dropPropSiteList", &SpawnManager::dropPropSiteList);
}
RIPPLE_TYPE(SpawnManager);

SpawnManager* SpawnManager::Instance() {
    // The scene is searched just while no manager is registered; null means that none was found
    // either.
    if (!instance_)
        if (SceneObject* found = SceneObject::find("Managers/SpawnManager"))
            instance_ = found->getComponent<SpawnManager>();
    return instance_.get();
}

void SpawnManager::onCreated() {
    instance_ = this;
    SceneObject* item = SceneObject::find("MusicItem");
    musicItem = item ? item : &SceneObject::create("MusicItem");
}

void SpawnManager::onDestroyed() {
    // If another manager has registered itself since, it stays registered.
    if (instance_.get() == this || !instance_) instance_ = nullptr;
}

// ---------------------------------------------------------------- giving back and taking

void SpawnManager::WatchLoneDrop(SceneObject& drop, bool pooled) {
    const Ref<SceneObject> ref(drop);
    // A drop already watched is not added twice and keeps the `pooled` value of its first call.
    if (std::none_of(loneDrops.begin(), loneDrops.end(), [&](const auto& d) { return d.first == ref; }))
        loneDrops.emplace_back(ref, pooled);
}

void SpawnManager::onUpdate() {
    if (loneDrops.empty()) return;  // before the search for the runner, which walks every object
    const TrackRunner* runner = TrackRunner::player();
    if (!runner) return;
    const SceneObject& at = runner->object();
    std::erase_if(loneDrops, [&](const std::pair<Ref<SceneObject>, bool>& entry) {
        SceneObject* drop = entry.first.get();
        // Taken (back in the pool, or placed again by someone) or destroyed: no longer ours.
        if (!drop || drop->parent() || !drop->activeSelf()) return true;
        // Distance along the runner's facing, negative behind it; sideways distance does not
        // count. A runner at z 100 facing +z and a drop at z 90 give -10, and the drop is kept
        // while that is above -kLeftBehind.
        if (glm::dot(drop->position() - at.position(), at.forward()) > -kLeftBehind) return false;
        if (entry.second)
            putBack(*drop);
        else
            destroy(*drop);
        return true;
    });
}

void SpawnManager::PutbackSpawnObject(SceneObject* obj) {
    // Reads the registered manager directly and does not search the scene as `Instance` does.
    SpawnManager* pool = instance_.get();
    if (!pool) {
        // The pool is gone (the scene is being torn down).
        if (obj) destroy(*obj);
        return;
    }
    if (obj) pool->putBack(*obj);
}

void SpawnManager::putBack(SceneObject& obj) {
    std::string key = poolKey(obj.name());
    // The clean name is the key under which `take` looks for the template's copies.
    obj.setName(key);
    if (obj.activeSelf()) obj.setActive(false);
    obj.setParent(&object());
    auto& list = objectDicPool[key];
    // A copy given back twice is listed once; listed twice, it could be handed to two takers at
    // the same time.
    if (std::find(list.begin(), list.end(), Ref<SceneObject>(obj)) == list.end()) list.push_back(obj);
}

SceneObject& SpawnManager::makeCopy(const TemplateRef& prefab) const {
    SceneObject& copy = prefab.instantiate(kSpawnPosition, glm::quat(1, 0, 0, 0));
    // Writes the template's number in `pickups` into the copy. Until `UpdateObstacleID` has filled
    // the table, copies keep the number their template carries.
    if (auto numbered = pickupSpawnIDs.find(prefab.path()); numbered != pickupSpawnIDs.end())
        if (PickupSpawn* pickup = copy.getComponent<PickupSpawn>()) pickup->spawnID = numbered->second;
    return copy;
}

void SpawnManager::UpdateObstacleID() {
    // A template is a description: whether it carries a pickup shows on a copy, made under an
    // inactive holder so that none of its hooks runs.
    SceneObject& holder = SceneObject::create("UpdateObstacleID", &object());
    holder.setActive(false);
    for (size_t i = 0; i < pickups.size(); ++i) {
        if (!pickups[i]) continue;
        SceneObject& probe = pickups[i].instantiate(&holder);
        // Numbers count from 1, so `pickups[0]` gets 1. If two entries share a path, the later
        // number wins.
        if (probe.getComponent<PickupSpawn>()) pickupSpawnIDs[pickups[i].path()] = int(i) + 1;
    }
    destroyImmediate(holder);
}

// Hands out a copy without a parent. One from the pool is still inactive, as `putBack` left it, so
// the caller has to place it and switch it on.
SceneObject& SpawnManager::take(const TemplateRef& prefab) {
    auto found = objectDicPool.find(poolKey(prefab.name()));
    if (found != objectDicPool.end()) {
        auto& list = found->second;
        // Pooled copies may have been destroyed meanwhile; their empty references are dropped
        // until a live one turns up.
        while (!list.empty()) {
            Ref<SceneObject> first = list.front();
            list.pop_front();
            if (SceneObject* copy = first.get()) {
                copy->setParent(nullptr);
                return *copy;
            }
        }
    }
    // Counts the fetches the pool could not serve, which shows whether too few copies were
    // preloaded.
    ++copiesOnDemand;
    return makeCopy(prefab);
}

// A template that fails to instantiate gives null without a log line, unlike the fetches by
// obstacle or boss number, which log the error. The second argument is ignored.
SceneObject* SpawnManager::GetSpawnObjectByPrefab(const TemplateRef& prefab, bool) {
    if (!prefab) return nullptr;
    try {
        return &take(prefab);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Finds the list for those types that stand for a whole category. Any other type gives null,
// because such a type is itself an index into `prefabs` and goes through the fetch without a
// `spawnID`.
const std::vector<TemplateRef>* SpawnManager::listOf(SpawnType type) const {
    switch (type) {
        case SpawnType::Boss1:
            return &bossPrefabs;
        case SpawnType::障碍物:
            return &prefabs;
        case SpawnType::收集物:
            return &pickups;
        case SpawnType::道具:
            return &props;
        case SpawnType::道具赛道具:
            return &buffProps;
        case SpawnType::小怪:
            return &enemys;
        case SpawnType::Fish:
            return &fishes;
        default:
            return nullptr;
    }
}

SceneObject* SpawnManager::GetSpawnObject(SpawnType type, int spawnID) {
    const std::vector<TemplateRef>* list = listOf(type);
    if (!list) return nullptr;
    // `spawnID` 1 is entry 0, and 0 or less finds nothing. An obstacle whose entry is still empty
    // is not loaded here, as it would be through `prefabAt`.
    const TemplateRef* prefab = slot(*list, spawnID - 1);
    return prefab ? GetSpawnObjectByPrefab(*prefab) : nullptr;
}

SceneObject* SpawnManager::GetSpawnObject(SpawnType type) {
    // The type's value is used as a 0-based index, whereas the fetch by `ID` counts from 1.
    const TemplateRef* prefab = prefabAt(int(type));
    return prefab ? GetSpawnObjectByPrefab(*prefab) : nullptr;
}

const TemplateRef* SpawnManager::prefabAt(int index) {
    if (index < 0) return nullptr;
    // Obstacles the preload list does not name are loaded on first use.
    if (!slot(prefabs, index) && index < int(prefabNames.size())) {
        const std::string path = "Obstacle/" + prefabNames[index];
        if (!content::templateExists(path)) return nullptr;
        // Grows the list just far enough: with 3 entries and index 5 it becomes 6 long, and
        // entries 3 and 4 stay empty until they are asked for. Growing may move the entries, so
        // pointers obtained from `slot` earlier become invalid.
        if (int(prefabs.size()) <= index) prefabs.resize(index + 1);
        prefabs[index] = TemplateRef(path);
    }
    return slot(prefabs, index);
}

SceneObject* SpawnManager::GetSpawnObject(int ID) {
    const TemplateRef* prefab = prefabAt(ID - 1);
    if (!prefab) return nullptr;
    try {
        return &take(*prefab);
    } catch (const std::exception& e) {
        Console::error("{}", e.what());
        return nullptr;
    }
}

SceneObject* SpawnManager::GetBossObject(int bossID) {
    const TemplateRef* prefab = slot(bossPrefabs, bossID - 1);
    if (!prefab) {
        Console::error("GetBossObject: no boss {}", bossID);
        return nullptr;
    }
    try {
        return &take(*prefab);
    } catch (const std::exception& e) {
        Console::error("{}", e.what());
        return nullptr;
    }
}

// Finds the first obstacle template with this name. An entry whose name cannot be read is skipped.
// No match gives value 0, which a caller cannot tell from a match at entry 0.
SpawnType SpawnManager::GetObjectSpawnType(const std::string& objName) const {
    for (size_t i = 0; i < prefabs.size(); ++i) {
        try {
            if (prefabs[i] && prefabs[i].name() == objName) return SpawnType(i);
        } catch (const std::exception&) {
        }
    }
    return SpawnType(0);
}

SceneObject* SpawnManager::GetSpawnObjectInEdit(SpawnType type, int spawnID) {
    // These four types all have a list, so the result of `listOf` can be dereferenced below
    // without a null test.
    if (type != SpawnType::障碍物 && type != SpawnType::收集物 && type != SpawnType::道具 &&
        type != SpawnType::道具赛道具)
        return nullptr;
    const TemplateRef* prefab = slot(*listOf(type), spawnID - 1);
    return prefab ? &makeCopy(*prefab) : nullptr;
}

SceneObject* SpawnManager::GetSpawnObjectInEdit(SpawnType type) {
    const TemplateRef* prefab = slot(prefabs, int(type));
    return prefab ? &makeCopy(*prefab) : nullptr;
}

SceneObject* SpawnManager::GetSpawnObjectInEdit(int ID) {
    // Checked against the templates already in `prefabs`; an obstacle known just by its name is
    // not loaded here.
    if (ID < 1 || ID > int(prefabs.size())) {
        Console::info("GetSpawnObjectInEdit ID无效 ：{}", ID);
        return nullptr;
    }
    const TemplateRef* prefab = slot(prefabs, ID - 1);
    return prefab ? &makeCopy(*prefab) : nullptr;
}

SceneObject* SpawnManager::GetBuildObjectInEdit(const std::string& name) {
    TemplateRef prefab = GetBuildPrefab(name);
    if (!prefab) return nullptr;
    SceneObject& copy = prefab.instantiate();
    copy.setName(name);
    return &copy;
}

// Returns the template by value, since a later call may grow `builds` and move its entries. A
// build not yet listed is added, so the next request for it is answered by the search.
TemplateRef SpawnManager::GetBuildPrefab(const std::string& name) {
    for (size_t i = 0; i < builds.size() && i < buildsName.size(); ++i)
        if (builds[i] && buildsName[i] == name) return builds[i];
    const std::string path = "Build/" + name;
    if (!content::templateExists(path)) {
        Console::error("{} 不存在！", name);
        return {};
    }
    Console::info("池中没有，动态生成");
    // The two lists are matched by index, so the names are brought to the same length before both
    // grow by one. With 5 builds and 3 names, two blank names are added and the new pair lands at
    // index 5.
    buildsName.resize(builds.size());
    buildsName.push_back(name);
    builds.emplace_back(path);
    return builds.back();
}

SceneObject* SpawnManager::GetSleighCarModel() { return sleighCar ? &sleighCar.instantiate() : nullptr; }

void SpawnManager::SetDropPropSite(int ind, SceneObject& propTrans, glm::vec3 playerPos) {
    if (dropPropSiteList.empty()) return;
    // An index out of range falls back to the first site.
    if (ind < 0 || ind >= int(dropPropSiteList.size())) ind = 0;
    const PlebDropPropVO& site = dropPropSiteList[ind];
    // The site's offset is added along the world axes; the player's rotation plays no part.
    propTrans.setPosition(playerPos + site.pos);
    propTrans.setRotation(site.rot);
    propTrans.setLocalScale(site.scale);
}

void SpawnManager::ClearMusicItem() {
    if (TelephoneFare::current())
        if (PlayerControl* player = PlayerControl::Instance())
            if (PlayerTelephoneFare* tokens = player->object().getComponent<PlayerTelephoneFare>())
                tokens->ClearAll();
    // The loop ends because `putBack` moves each child under this manager, which shortens the
    // holder's list and brings the next child to index 0.
    SceneObject* holder = musicItem.get();
    while (holder && holder->childCount() > 0) putBack(*holder->child(0));
}

void SpawnManager::ImportLightData() {
    if (lightListLoaded) return;
    // Set before reading, so a file that cannot be read is not tried again on every call.
    lightListLoaded = true;
    lightList.clear();
    auto records = XMLReader<std::vector<PrefabLightData>>::ImportXMLDataInPlayingMode(
        "Vexo Tools/AssetDataUtils/PrefabLightConfig");
    if (!records) return;
    for (const PrefabLightData& r : *records) lightList[r.prefabName] = r;
}

std::string SpawnManager::GetObstacleLoadInfo(int levelId) const {
    // The first record for the level wins, and an unknown level gives an empty string.
    for (const ObstacleLoadInfo& info : obstacleLoadInfo)
        if (info.levelId == levelId) return info.obstacleInfo + ";" + info.buildInfo;
    return {};
}

int SpawnManager::idleCount(const std::string& key) const {
    // The key is used as given, so it must already be free of "(Clone)". References to destroyed
    // copies are left out of the count.
    auto found = objectDicPool.find(key);
    if (found == objectDicPool.end()) return 0;
    return int(
        std::count_if(found->second.begin(), found->second.end(), [](const auto& r) { return bool(r); }));
}

// ---------------------------------------------------------------- loading

void SpawnManager::Init(LoadSceneAssetCallback done) {
    objectDicPool.clear();
    // Both loading routines share this one callback and call it at their end, so starting a load
    // while another is running replaces the earlier caller's.
    callback = std::move(done);
    start(LoadAsset(1), "LoadAsset");
}

void SpawnManager::LoadSceneObject(int sceneID, LoadSceneAssetCallback done) {
    callback = std::move(done);
    start(LoadObjectAsset(sceneID), "LoadObjectAsset");
}

void SpawnManager::preloadCopies(const TemplateRef& prefab, int count, const std::string& name) {
    for (int i = 0; i < count; ++i) {
        SceneObject& copy = makeCopy(prefab);
        // A given name becomes the pool key, because `putBack` files the copy under the name it
        // has then.
        if (!name.empty()) copy.setName(name);
        putBack(copy);
    }
}

Routine SpawnManager::LoadAsset(int) {
    AssetManager* assets = AssetManager::instance();
    if (assets) assets->loadedAssetPercent = kProgressAtStart;
    GameRunUI::initBufferPool();

    if (!pickups.empty() && pickups[0]) {
        for (int i = 0; i < CoinNum; ++i) {
            preloadCopies(pickups[0], 1);
            // The coins together add 0.2, taking the progress from 0.7 to about 0.9. With 50 coins
            // each adds 0.004.
            if (assets) assets->loadedAssetPercent += kProgressForCoins / float(CoinNum);
            // Waits after the 1st, 11th, 21st coin and so on, so that the work is spread over
            // frames.
            if (i % kCoinsPerFrame == 0) co_await nextFrame();
        }
    }
    if (pickups.size() > 1 && pickups[1]) preloadCopies(pickups[1], kSecondPickupCopies);
    if (!track_run::isQualityLow() && assets && assets->pickUpParticle)
        preloadCopies(assets->pickUpParticle, kParticleCopies);

    GroundManager* ground = GroundManager::Instance();
    // Level mode without a ground manager has no level number to use and falls back to the endless
    // list.
    const std::string list = track_run::isLevelMode() && ground
                                 ? "PreloadingData/Level" + std::to_string(ground->levelID)
                                 : "PreloadingData/Endless";
    // When the list cannot be read, `builds` and `prefabs` keep what they held.
    if (auto data = XMLReader<PreloadingData>::ImportXMLDataInPlayingMode(list)) {
        builds.clear();
        buildsName.clear();
        for (const PreloadingBuildData& b : data->buildDataList) {
            buildsName.push_back(b.buildName);
            const std::string path = "Build/" + b.buildName;
            if (!content::templateExists(path)) {
                // An empty entry keeps `builds` and `buildsName` in step, so later builds still
                // match their names by index.
                builds.emplace_back();
                Console::info("Build: {}", b.buildName);
                continue;
            }
            builds.emplace_back(path);
            preloadCopies(builds.back(), b.count, b.buildName);
        }
        // Sized to the names, so an obstacle's index is the same in both lists. Entries the
        // preload list leaves empty are filled by `prefabAt` on first use.
        prefabs.assign(prefabNames.size(), TemplateRef());
        for (const PreloadingObstacleData& o : data->obstacleDataList) {
            // Obstacle IDs count from 1; an ID of 0 gives -1 and is logged and skipped.
            const int index = o.obstacleID - 1;
            if (index < 0 || index >= int(prefabNames.size())) {
                Console::error("预制体超过索引：{}", index);
                continue;
            }
            const std::string path = "Obstacle/" + prefabNames[index];
            if (!content::templateExists(path)) continue;
            prefabs[index] = TemplateRef(path);
            preloadCopies(prefabs[index], o.count, prefabNames[index]);
        }
    }
    co_await nextFrame();
    if (callback) callback();
}

// Empties the pool and fills it again from the templates already held, without reading a preload
// list. The child count is read anew on each pass, so copies given back during the clearing are
// destroyed too.
Routine SpawnManager::LoadObjectAsset(int) {
    // One idle copy a frame. Each leaves its list before it is destroyed, so
    // that no fetch meanwhile can hand out a destroyed copy.
    while (object().childCount() > 0) {
        SceneObject& copy = *object().child(0);
        if (auto list = objectDicPool.find(poolKey(copy.name())); list != objectDicPool.end())
            std::erase(list->second, Ref<SceneObject>(copy));
        destroy(copy);
        co_await nextFrame();
    }
    objectDicPool.clear();

    if (!pickups.empty() && pickups[0]) preloadCopies(pickups[0], CoinNum);
    if (pickups.size() > 1 && pickups[1]) preloadCopies(pickups[1], kSecondPickupCopies);
    const std::array<const std::vector<TemplateRef>*, 3> lists{&prefabs, &builds, &enemys};
    for (const std::vector<TemplateRef>* list : lists) {
        for (size_t i = 0; i < list->size(); ++i) {
            // Copied, not referenced: during the waits below a fetch may add a template to the
            // list and move its entries.
            const TemplateRef prefab = (*list)[i];
            if (!prefab) continue;
            for (int c = 0; c < kReloadCopies; ++c) {
                preloadCopies(prefab, 1);
                // One copy a frame, so 40 templates take 120 frames before the callback runs.
                co_await nextFrame();
            }
        }
    }
    if (callback) callback();
}
