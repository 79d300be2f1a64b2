/*
 * Lends scene objects by type and takes them back for reuse. A load stores its callback, picks a
 * table of counts, makes the copies over several frames, returns each to the pool like a used
 * object and finally runs the callback. Taking and returning meet in the same name-keyed queues,
 * so both must derive the key with poolKey. Idle copies are children of the pool's object, which
 * is how a reload finds and destroys them.
 */
#include "run/track/spawn/spawn_manager_a.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

/// Share of the loading bar the preload fills.
constexpr float kProgressShare = 0.1f;

}  // namespace

void SpawnManagerA::describe(Type<SpawnManagerA>& type) {
    type.field("prefabs", &SpawnManagerA::prefabs);
    type.field("prefabsNum1", &SpawnManagerA::prefabsNum1);
    type.field("prefabsNum2", &SpawnManagerA::prefabsNum2);
    type.field("prefabsNum3", &SpawnManagerA::prefabsNum3);
}
RIPPLE_TYPE(SpawnManagerA);

void SpawnManagerA::onCreated() { instance = this; }

// A pool that registered itself later stays in place when an older one is destroyed.
void SpawnManagerA::onDestroyed() {
    if (instance == this) instance.reset();
}

void SpawnManagerA::Initialize(LoadSceneAssetCallback _callback) {
    objectDicPool.clear();
    callback = std::move(_callback);
    start(LoadAsset(1), "LoadAsset");
}

void SpawnManagerA::LoadSceneObject(int sceneID, LoadSceneAssetCallback _callback) {
    callback = std::move(_callback);
    start(LoadObjectAsset(sceneID), "LoadObjectAsset");
}

void SpawnManagerA::chooseCounts(int sceneID) {
    // Any other scene keeps the counts chosen before.
    if (sceneID == 3) curPrefabNumArr = &prefabsNum3;
    if (sceneID == 2) curPrefabNumArr = &prefabsNum2;
    if (sceneID == 1) curPrefabNumArr = &prefabsNum1;
}

// Counts may outnumber templates: with 12 templates, indexes 12 to 16 give null. A negative type
// cast to size_t becomes huge and fails the same range test.
const TemplateRef* SpawnManagerA::templateAt(size_t index) const {
    if (index >= prefabs.size() || !prefabs[index]) return nullptr;
    return &prefabs[index];
}

void SpawnManagerA::finish() {
    if (callback) callback();
}

// All copies of one template are made in a single frame, so the default counts take 17 frames for
// up to 103 copies; LoadObjectAsset spends a frame on each copy instead.
Routine SpawnManagerA::LoadAsset(int sceneID) {
    Console::info("SpawnManager LoadAsset");
    chooseCounts(sceneID);
    if (const Counts* counts = curPrefabNumArr) {
        for (size_t i = 0; i < counts->size(); ++i) {
            // A count without a template preloads nothing.
            if (const TemplateRef* prefab = templateAt(i))
                for (int n = 0; n < (*counts)[i]; ++n)
                    PutbackSpawnObject(
                        prefab->instantiate(SpawnManager::kSpawnPosition, glm::quat(1, 0, 0, 0)));
            co_await nextFrame();
            // Each slot adds 0.1 / 17, about 0.0059, even without a template, so the full share is
            // still reached.
            if (AssetManager* assets = AssetManager::instance())
                assets->loadedAssetPercent += kProgressShare / float(counts->size());
        }
    }
    finish();
    Console::info("SpawnManager LoadAsset Finish");
}

Routine SpawnManagerA::LoadObjectAsset(int sceneID) {
    // Lent copies were detached, so they survive the reload and can still be returned afterwards.
    // Taking child 0 each time relies on destroyImmediate removing it at once.
    while (object().childCount() > 0) {
        destroyImmediate(*object().child(0));
        co_await nextFrame();
    }
    objectDicPool.clear();
    chooseCounts(sceneID);
    if (const Counts* counts = curPrefabNumArr) {
        for (size_t i = 0; i < counts->size(); ++i) {
            const TemplateRef* prefab = templateAt(i);
            for (int n = 0; prefab && n < (*counts)[i]; ++n) {
                PutbackSpawnObject(prefab->instantiate(SpawnManager::kSpawnPosition, glm::quat(1, 0, 0, 0)));
                co_await nextFrame();
            }
        }
    }
    finish();
}

SceneObject* SpawnManagerA::GetSpawnObject(SpawnType type) {
    const TemplateRef* prefab = templateAt(static_cast<size_t>(type));
    if (!prefab) {
        Console::warning("SpawnManagerA: no template for spawn type {}", static_cast<int>(type));
        return nullptr;
    }
    auto found = objectDicPool.find(poolKey(prefab->name()));
    if (found != objectDicPool.end()) {
        // A queued reference can outlive its object, for instance while LoadObjectAsset is still
        // destroying children, so dead entries are dropped until a live one turns up.
        while (!found->second.empty()) {
            Ref<SceneObject> first = found->second.front();
            found->second.pop_front();
            if (SceneObject* copy = first.get()) {
                copy->setParent(nullptr);
                return copy;
            }
        }
    }
    SceneObject& copy = prefab->instantiate(SpawnManager::kSpawnPosition, glm::quat(1, 0, 0, 0));
    Console::info("Instantiate : {}", copy.name());
    return &copy;
}

// The search starts at index 1, so a leading bracket never empties the key: "Coin(Clone)" gives
// "Coin" and "(x)Box(Clone)" gives "(x)Box".
std::string SpawnManagerA::poolKey(const std::string& name) {
    size_t bracket = name.find('(', 1);
    return bracket == std::string::npos ? name : name.substr(0, bracket);
}

void SpawnManagerA::PutbackSpawnObject(SceneObject& obj) {
    if (object().destroying()) {
        // The pool goes with its scene: nothing is kept for it.
        destroy(obj);
        return;
    }
    std::string key = poolKey(obj.name());
    obj.setName(key);
    obj.setActive(false);
    obj.setParent(&object());
    auto& list = objectDicPool[key];
    // A second return of the same object must not queue it twice, or two callers would later hold
    // one copy.
    if (std::find(list.begin(), list.end(), Ref<SceneObject>(obj)) != list.end()) {
        Console::info("{} already exist", obj.name());
        return;
    }
    list.push_back(obj);
}

// Compares whole names without poolKey. The result 0 is also the first slot's type, so it does not
// prove a match.
SpawnType SpawnManagerA::GetObjectSpawnType(const std::string& objName) const {
    for (size_t i = 0; i < prefabs.size(); ++i)
        if (prefabs[i] && prefabs[i].name() == objName) return static_cast<SpawnType>(i);
    return static_cast<SpawnType>(0);
}
