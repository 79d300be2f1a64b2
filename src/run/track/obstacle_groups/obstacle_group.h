// One obstacle scheme of a road piece at run time. While its piece is laid
// it takes each obstacle from the object pool once the player comes within
// `ShowDistance`, and gives everything back when the piece is put away.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/track/obstacle_groups/obstacle_container_field_info.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"
#include "run/track/spawn/prop_spawn.h"

class BossObstacle;
class PlebObstacle;
class SwitchRoadMode;
class EnemyContainer;
class EnemyControl;
class CameraParameterRecorder;
class DataSerializableProxyBehavior;
class StoryControl;
class TutorialShow;
class ObstacleComponent;
class ObstacleContainer;
class PickupSpawn;
class PickupSpawnGroup;
struct PickupSpawnGroupData;
struct ObstacleGroupData;
template <class T>
class Type;

class ObstacleGroup : public Component {
public:
    static void describe(Type<ObstacleGroup>& type);

    /// An obstacle is shown when the player is closer than this, world units.
    static inline float ShowDistance = 180;
    /// Where the templates of pickup groups lie: a group record named NAME is built from
    /// this folder's NAME when there is one.
    static constexpr const char* kPickupGroupTemplates = "PickupGroups/";
    /// An obstacle without its own recycle distance goes back this far behind the player.
    static inline float HideDistance = 30;

    bool canUseDriver = true;  ///< carried between record and component; the run does not read it
    std::vector<ObstacleComponentFieldInfo> obstacleInfoList;
    /// One per container of the group, in the containers' order.
    std::vector<ObstacleContainerFieldInfo> obstacleContainerList;
    /// Index-parallel to `obstacleContainerList`; empty where the record was empty.
    std::vector<Ref<ObstacleContainer>> obstacleContainers;
    /// Per obstacle record: the pooled object shown for it now; empty otherwise.
    std::vector<Ref<SceneObject>> obstacleObjs;
    /// Per obstacle record: the obstacle component of the object last shown.
    std::vector<Ref<ObstacleComponent>> obstacleComps;
    /// Road-prop placements, read from the record.
    std::vector<PropSpawnInfo> propSpawnInfos;
    /// Per prop placement: the pooled prop laid in this visit; empty otherwise.
    std::vector<Ref<SceneObject>> props;
    /// Buff-prop placements of the rival race, read from the record.
    std::vector<BuffPropInfo> buffPropInfos;
    /// Per buff-prop placement: the pooled prop laid in this visit; empty otherwise.
    std::vector<Ref<SceneObject>> buffProps;
    /// Coin lines and pickup sets, made as child objects from the record.
    std::vector<Ref<PickupSpawnGroup>> pickupGroups;
    std::vector<Ref<CameraParameterRecorder>> cameraParmRecord;  ///< the group's camera-change triggers
    std::vector<Ref<SwitchRoadMode>> roadModes;                  ///< the group's road-mode switches
    std::vector<Ref<StoryControl>> storyControl;                 ///< the group's story triggers
    std::vector<Ref<TutorialShow>> tutorialShow;                 ///< the group's tutorial triggers
    std::vector<Ref<BossObstacle>> bossList;                     ///< the group's road-boss placements
    std::vector<Ref<PlebObstacle>> plebs;                        ///< the group's road-runner placements
    std::vector<Ref<EnemyContainer>> enemyContainers;            ///< the group's enemy formations
    std::vector<Ref<EnemyControl>> enemys;                       ///< the group's enemy placements
    /// Obstacles and pickups other actors dropped onto this stretch during the run.
    std::vector<Ref<ObstacleComponent>> dropObsList;
    std::vector<Ref<PickupSpawn>> dropItemList;
    bool isClear = false;          ///< the drop lists are being cleared; removal callbacks leave them alone
    Ref<SceneObject> playerTrans;  ///< taken when enabled; empty without a player
    bool startShow = false;        ///< the per-frame pass runs
    bool showAllContainer = false;
    std::vector<Ref<SceneObject>> addPickupSpawnList;  ///< pickups handed to the group, destroyed at put-away
    bool showGizmos = false;                           ///< the editor view marks the enemy placements

    /// Fills the group from its stored record: the obstacle records, and one
    /// child "障碍组容器"<n> per container. Nothing for a null record.
    void CreateObstacleGroup(const ObstacleGroupData* data, bool isPlaying);
    /// The first container numbered `id` (for a spline container while
    /// playing, its moving child, made on need); null when there is none.
    SceneObject* GetObstacleContainerTrans(int id, bool isPlaying);
    /// The first enemy formation numbered `containerId`; null when there is none.
    EnemyContainer* GetEnemyContainer(int containerId) const;

    /// Prepares a visit of the road piece.
    void ShowObstacles();
    /// Ends the visit: every borrowed object goes back, the holder is told.
    void PutbackObstacles();
    void PutbackObstaclesCoroutine();
    void RemoveObstacles();
    void addPickupSpawnToList(SceneObject& spawn, bool isSetParent);
    /// A dropped pickup: kept until it returns itself or the group is put away.
    void AddDropItem(PickupSpawn& spawn);
    /// A dropped obstacle: kept until it is disabled or the group is put away.
    void AddDropObstacles(ObstacleComponent& obj);
    void ClearTelephoneFare(PickupSpawn& pickupSpawn);
    void ClearDropObs(ObstacleComponent& obj);

    // Editing: the group against the record on its own object.
    /// Builds the group from the record of the proxy on its object, in editing mode.
    void TransObstacleGroup();
    /// Captures the content below the group into its records (destroying the
    /// obstacle and prop objects it took) and writes the proxy's record. An
    /// obstacle without an id stops it before anything changes.
    void SerializeObstacles();
    /// Writes the record held by `target` from the group; nothing without one.
    void TransObstacleGroupData(DataSerializableProxyBehavior* target);
    /// Makes editing copies of the captured obstacles, props and pickups when none are shown.
    void DeserializeObstacles();

    /// The editor's marks, with `showGizmos`: a green unit cube half a unit above each enemy placement.
    void DrawGizmos() const;

    // The editor's buttons: each lays one new holder below the group, at its origin.
    /// "金币": a coin line laid along a curve through control points.
    void CreateCoinSpline();
    /// "替换相机参数": a camera change starting from what the run camera shows now.
    void CreateCameraParameterRecored();
    /// A new container; then every container is named and numbered by its place, from 1.
    void CreateObstacleContainer();
    void CreateEnemy();
    void CreateRoadMode();
    void CreateStoryControl();
    void CreateTutorialShow();
    void CreatBoss();
    void CreatNPC();
    /// Renumbers the enemy formations 1 … n in their order and adds formation n + 1.
    void CreateEnemyContainer();
    /// Ascending by `containerID`: 1 when `a` comes after `b`, -1 before, 0 level.
    static int ComparisonEnemyID(const EnemyContainer& a, const EnemyContainer& b);
    /// While editing: the formations below the group sorted and renumbered 1 … n, each placement in
    /// a formation given its number, and `enemyContainers` the sorted list.
    void UpdateEnemyContainerInEditor();

private:
    void onEnabled() override;
    void onUpdate() override;
    void decide(int index);
    /// Lays the buff props of this visit, each with its chance; one may be the red packet.
    void showBuffProps();
    /// The red packet's template in the buff-prop pool.
    static constexpr int kRedPacketTemplate = 7;
    /// Lays the props of this visit, each with its chance.
    void showProps();
    /// Marks one pickup group for the invitation (or the phone-credit prize).
    void markPrizeGroup();
    // The steps of filling the group from its record, in the order they run.
    void readObstacleRecords(const ObstacleGroupData& data);
    void createContainers(const ObstacleGroupData& data);
    /// The prop and buff-prop records, laid at each visit.
    void readPropRecords(const ObstacleGroupData& data);
    void createPickupGroups(const ObstacleGroupData& data, bool isPlaying);
    void createCameraRecorders(const ObstacleGroupData& data, bool isPlaying);
    /// The enemy formations and placements of the record, as child objects.
    void createEnemies(const ObstacleGroupData& data);
    void createRoadModes(const ObstacleGroupData& data);
    void createBosses(const ObstacleGroupData& data);
    void createPlebs(const ObstacleGroupData& data);
    void createStories(const ObstacleGroupData& data);
    void createTutorials(const ObstacleGroupData& data);
    /// Returns the obstacle of record `index` once it has fallen behind.
    void recycleBehind(int index, glm::vec3 player, glm::vec3 forward);
    void showPickupGroups(glm::vec3 player);
    /// Whether the object shown for record `index` is still this group's.
    bool stillHolds(int index) const;
};
