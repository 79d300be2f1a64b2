// The run's object pool. Nearly everything shown on the road (coins,
// pickups, obstacles, buildings, enemies, props, effects) is taken from here
// and given back instead of being made and destroyed. Idle copies are
// inactive children of the pool's object, in first-in first-out lists keyed
// by object name without "(Clone)". A copy taken out is detached, keeps its
// world position, stays inactive and belongs to the caller until given back;
// on a miss a new copy is made at (0, 1000, 0).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "run/track/spawn/spawn_type.h"

template <class T>
class Type;

/// Preload description of one level.
struct ObstacleLoadInfo {
    static void describe(Type<ObstacleLoadInfo>& type);
    int levelId = 0;
    std::string obstacleInfo;
    std::string buildInfo;
};

/// Light-map placement of a template (loaded, not applied).
struct PrefabLightData {
    static void describe(Type<PrefabLightData>& type);
    std::string prefabName;
    std::vector<int> lightmapIndex{1};
    std::vector<glm::vec4> lightmapScaleOffset{glm::vec4(0)};
};

/// Where a prop dropped by a rival runner lands, relative to the runner.
struct PlebDropPropVO {
    static void describe(Type<PlebDropPropVO>& type);
    glm::vec3 pos{0};
    glm::quat rot{1, 0, 0, 0};
    glm::vec3 scale{1};
};

class SpawnManager : public Component {
public:
    static void describe(Type<SpawnManager>& type);
    using LoadSceneAssetCallback = std::function<void()>;

    /// Where copies made by the pool appear.
    static constexpr glm::vec3 kSpawnPosition{0, 1000, 0};

    /// The pool: found at "Managers/SpawnManager" when not yet known; may be null.
    static SpawnManager* Instance();

    std::vector<TemplateRef> prefabs;      ///< obstacles, index = obstacle id - 1 = `SpawnType` value
    std::vector<std::string> prefabNames;  ///< their names, loaded as "Obstacle/" + name
    std::vector<TemplateRef> pickups;      ///< index 0 the coin; at least two
    std::vector<TemplateRef> props;
    std::vector<TemplateRef> buffProps;
    std::vector<TemplateRef> bossPrefabs;
    std::vector<TemplateRef> builds;  ///< extended on demand from "Build/" + name
    std::vector<std::string> buildsName;
    /// Copies made because the pool had none idle: what preloading saves.
    int copiesOnDemand = 0;
    std::vector<TemplateRef> enemys;
    std::vector<TemplateRef> fishes;                                    ///< kind Fish, by fish id from 1
    std::map<std::string, std::deque<Ref<SceneObject>>> objectDicPool;  ///< created by `Init`
    int CoinNum = 50;
    Ref<SceneObject> musicItem;  ///< "MusicItem", holder of the music skill's notes
    TemplateRef sleighCar;
    std::vector<ObstacleLoadInfo> obstacleLoadInfo;
    std::vector<PlebDropPropVO> dropPropSiteList;
    /// Light-map records by template name, once per program; empty until loaded.
    static inline std::map<std::string, PrefabLightData> lightList;
    static inline bool lightListLoaded = false;
    LoadSceneAssetCallback callback;
    std::vector<std::pair<Ref<SceneObject>, bool>> loneDrops;  ///< see `WatchLoneDrop`

    /// Makes an empty pool and starts the preload; `callback` follows it.
    void Init(LoadSceneAssetCallback callback);
    /// Empties the pool and reloads its templates (a theme switch).
    void LoadSceneObject(int sceneID, LoadSceneAssetCallback callback);
    /// Gives a copy back; destroys it when the pool itself is gone. Null does nothing.
    static void PutbackSpawnObject(SceneObject* obj);
    void putBack(SceneObject& obj);

    /// Take by template; null for an empty template or any failure.
    SceneObject* GetSpawnObjectByPrefab(const TemplateRef& prefab, bool isBuild = false);
    /// By kind and 1-based index into the kind's list; null for anything off.
    SceneObject* GetSpawnObject(SpawnType type, int spawnID);
    /// `prefabs[type]` directly (coins, ride heads).
    SceneObject* GetSpawnObject(SpawnType type);
    /// By obstacle id (1-based). An empty slot loads "Obstacle/" + its name on
    /// demand; null only when that template does not exist.
    SceneObject* GetSpawnObject(int ID);
    SceneObject* GetBossObject(int bossID);
    SpawnType GetObjectSpawnType(const std::string& objName) const;

    // Always new copies, never from the pool (content built outside a run).
    SceneObject* GetSpawnObjectInEdit(SpawnType type, int spawnID);
    SceneObject* GetSpawnObjectInEdit(SpawnType type);
    SceneObject* GetSpawnObjectInEdit(int ID);
    SceneObject* GetBuildObjectInEdit(const std::string& name);

    /// The building template of that name, loaded from "Build/" + name on
    /// demand; empty (and an error) when there is none.
    TemplateRef GetBuildPrefab(const std::string& name);
    SceneObject* GetSleighCarModel();
    void SetDropPropSite(int ind, SceneObject& propTrans, glm::vec3 playerPos);
    /// Gives back every child of `musicItem`.
    void ClearMusicItem();
    static void ImportLightData();
    void AddLightData(SceneObject&) {}
    /// "obstacleInfo;buildInfo" of the level, or empty.
    std::string GetObstacleLoadInfo(int levelId) const;
    /// Numbers the collectible templates that carry a pickup: from now on a copy
    /// the pool makes of `pickups[i]` has spawn id i + 1.
    void UpdateObstacleID();
    /// The spawn id `UpdateObstacleID` gave a pickup template, by template path.
    std::map<std::string, int> pickupSpawnIDs;

    /// A drop that stands on the road on its own (a coin line's prop, card or
    /// box, left when the line was returned): once it is this far behind the
    /// runner it can never be reached. A pooled one comes back to the pool,
    /// any other (a treasure box) is destroyed.
    static constexpr float kLeftBehind = 30;
    void WatchLoneDrop(SceneObject& drop, bool pooled);

    /// Idle copies under `key` (for tests and statistics).
    int idleCount(const std::string& key) const;

private:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;
    Routine LoadAsset(int sceneID);
    Routine LoadObjectAsset(int sceneID);
    /// Take by template, without the failure guard.
    SceneObject& take(const TemplateRef& prefab);
    SceneObject& makeCopy(const TemplateRef& prefab) const;
    /// Makes `count` copies named `name` (their template's name when empty) and gives them back.
    void preloadCopies(const TemplateRef& prefab, int count, const std::string& name = {});
    const std::vector<TemplateRef>* listOf(SpawnType type) const;
    /// Entry `index` of `prefabs`, loaded from `prefabNames` on first use; null when neither names one.
    const TemplateRef* prefabAt(int index);
    static inline Ref<SpawnManager> instance_;
};
