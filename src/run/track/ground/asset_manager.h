// The run scene's loader and keeper of road pieces. Before a run it builds
// every road map the map sequence can ask for from its segment file and parks
// the road objects at (0, 1000, 0), one pool per theme (scene id). The ground
// manager takes them out by name ("Road_" + scene + "_" + map) and each piece
// gives its object back once the player has left it. It also hands out the
// run's special objects and reports load progress for the loading panel.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class Segment;
class MapRandom;
template <class T>
class Type;

class AssetManager : public Component {
public:
    static void describe(Type<AssetManager>& type);
    using OnAssetLoaded = std::function<void()>;

    /// The current loader; may be null.
    static AssetManager* instance();

    std::vector<TemplateRef> LoadingRoadList;  ///< index theme - 1
    std::vector<TemplateRef> BossRoadList;     ///< index theme - 1
    int countThemes = 4;
    int tutorialRoadsNum = 3;
    /// Road pools by theme (entry t - 1), each keyed by road name, first in first out.
    std::vector<std::map<std::string, std::deque<Ref<SceneObject>>>> dicArrys;
    glm::vec3 initLocation{0, 1000, 0};  ///< where pooled roads are parked
    int startThemeId = 1;
    int SceneId = 1;  ///< the current theme
    OnAssetLoaded assetLoadedCallBack;
    OnAssetLoaded removeAndLoadCallback;
    bool assetLoaded = false;
    float loadedAssetPercent = 0;  ///< 0 .. 1
    std::vector<int> SceneLoopTime;
    int tutorialId = 0;
    bool isLoading = false;  ///< a theme switch runs
    int preThemeId = 0, nextThemeId = 0;
    std::vector<int> sceneMapNum;  ///< maps per theme, index theme - 1
    TemplateRef TresureBoxPrefab, BingGanHePrefab, HanBaoPrefab, XueGaoPrefab, FlyerPrefab, SnowBallPreafab,
        skillMusicPrefab, SwimRingPrefab, DriverTigerPrefab, pickUpParticle;
    double preTime = -1;  ///< unscaled seconds of the last pickup particle handed out
    TemplateRef levelEndPoint, rankLablePreafab, rewardItemPrefab, equipRoadPrefab, bossTreasurePrefab;
    /// The map sequence whose maps `LoadAsset` builds; the ground manager's when empty.

    /// Builds the run's road maps over several frames, then calls `callBack`.
    void LoadAsset(OnAssetLoaded callBack);
    /// Offers a road object to its theme's pool. A road offered for the first
    /// time stocks the pool; one that `getObject` handed out is let go when it
    /// comes back to a pool already holding as many idle copies as were
    /// stocked (one at least), so the pools keep the size the load gave them
    /// however often a road is laid while its copies are out.
    void addObject(SceneObject& obj, bool isActive = true);
    /// The road named `tag` from its pool, else a new one; null when nothing provides it.
    SceneObject* getObject(const std::string& tag);
    SceneObject* GetRoad(int themeId, int id);
    SceneObject* GetRainbowRoad(int sceneID);
    SceneObject* GetLoadingRoad();
    SceneObject* GetBossRoad();
    bool IsTutorialEnd() const { return tutorialId >= tutorialRoadsNum; }
    /// A road object built from segment file `segmentName`; null without one.
    SceneObject* GetRoadSystemObj(const std::string& segmentName);
    /// Reads "Segments/" + name; null when missing or unreadable.
    static std::shared_ptr<Segment> LoadRoadSystemSegment(const std::string& segmentName);
    void LoadNewGround(int sceneId);
    void RemoveAndLoadSceneMap(int pre, int next, OnAssetLoaded callBack);
    void OnSceneMapLoaded();

    SceneObject* GetTresureBox();
    SceneObject* GetFlyer();
    SceneObject* GetSnowBall();
    SceneObject* getSkillMusic();
    SceneObject* GetSwimRing();
    SceneObject* getPickupParticle();
    SceneObject* getRankLabel();
    SceneObject* getRewardItem();
    SceneObject* getEquipRoad();
    SceneObject* getBossTreasure();

    /// Roads pooled under `name` (for tests and statistics).
    int pooledCount(const std::string& name) const;

private:
    void onCreated() override;
    Routine LoadSceneAsset(int sceneId);
    Routine RemoveAndLoadMapAsset();
    SceneObject& themeHolder(int theme);
    static int themeOf(const std::string& name);
    static SceneObject* newCopy(const TemplateRef& prefab);
    /// Notes a road `getObject` hands out, pooled or new.
    SceneObject* handOut(SceneObject* road);
    std::vector<Ref<SceneObject>> handedOut_;  ///< roads out on the road
    std::map<std::string, int> stocked_;       ///< by name: copies offered before any was handed out
    static inline Ref<AssetManager> instance_;
};
