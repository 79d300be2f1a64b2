// A smaller variant of the run's object pool: one list of templates, indexed
// by `SpawnType`, preloaded with a number of copies per template chosen by
// scene id (1 to 3), and the same name-keyed first-in first-out lists of idle
// copies. A copy's name is cut before its first "(" (not only "(Clone)").
// The run uses `SpawnManager`; a scene may carry this one instead.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "run/track/spawn/spawn_type.h"

template <class T>
class Type;

class SpawnManagerA : public Component {
public:
    static void describe(Type<SpawnManagerA>& type);
    using LoadSceneAssetCallback = std::function<void()>;
    using Counts = std::array<int, 17>;
    static constexpr Counts kDefaultCounts{9, 5, 3, 12, 6, 2, 4, 5, 1, 2, 1, 8, 12, 7, 6, 2, 18};

    static inline Ref<SpawnManagerA> instance;

    std::vector<TemplateRef> prefabs;  ///< by `SpawnType` value; a slot may be empty
    Counts prefabsNum1 = kDefaultCounts, prefabsNum2 = kDefaultCounts, prefabsNum3 = kDefaultCounts;
    std::map<std::string, std::deque<Ref<SceneObject>>> objectDicPool;
    LoadSceneAssetCallback callback;
    /// The counts of the current load; null until a load names scene 1, 2 or 3.
    const Counts* curPrefabNumArr = nullptr;

    void Initialize(LoadSceneAssetCallback _callback);
    void LoadSceneObject(int sceneID, LoadSceneAssetCallback _callback);
    /// An idle copy, or a new one at (0, 1000, 0); null (logged) for a type without a template.
    SceneObject* GetSpawnObject(SpawnType type);
    void PutbackSpawnObject(SceneObject& obj);
    /// Index of the first template named `objName`, else 0.
    SpawnType GetObjectSpawnType(const std::string& objName) const;
    /// The name a copy is pooled under.
    static std::string poolKey(const std::string& name);

protected:
    void onCreated() override;
    void onDestroyed() override;

private:
    Routine LoadAsset(int sceneID);
    Routine LoadObjectAsset(int sceneID);
    void chooseCounts(int sceneID);
    const TemplateRef* templateAt(size_t index) const;
    void finish();
};
