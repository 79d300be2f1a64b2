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
    /// The tutorial's map sequence, read by the partial load alone; may be empty.
    Ref<MapRandom> tutorialMapRandom;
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

    /// Builds the run's road maps over several frames, then calls `callBack`.
    void LoadAsset(OnAssetLoaded callBack);
    /// Offers a road object to its theme's pool: it is parked at `initLocation`
    /// under its theme's holder, live rather than deactivated (so its components
    /// are not switched off and on for every visit), and listed under its name (once), a
    /// copy made while the pooled ones were out too. At low quality outside
    /// level mode a name keeps one road; a second is destroyed.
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
    /// Logs the theme and answers a map number from 1 to `GetMaxSubID`.
    int GetNextMapId(int theme);
    /// The number of maps a theme has.
    int GetMaxSubID(int themeId) const;
    /// Maps of theme 1 in a partial load.
    static constexpr int kMaxSubID = 5;
    /// Fills up the lists of theme 1 that exist (two roads each, map 5 one),
    /// a map each 0.1 s, then takes the tutorial's road count and calls
    /// `assetLoadedCallBack`.
    Routine LoadPartofSceneAsset();

    SceneObject* GetTresureBox();
    SceneObject* GetBingGanHe();
    SceneObject* GetHanBao();
    SceneObject* GetXueGao();
    SceneObject* getDriverTiger();
    SceneObject* getLevelEndPoint();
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
    /// A road built from its segment, else a copy of the resource "Scene<theme>/<name>".
    SceneObject* buildRoad(const std::string& name, int theme);
    static inline Ref<AssetManager> instance_;
};
