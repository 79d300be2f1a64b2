// Lays the road of a run. It holds the piece the player is on and the piece
// laid after it; whenever the player comes within `nextRoadDistance` of the
// next piece's end, it asks the active map sequence for another piece, takes
// its object from the scene content loader, fills in its ids and speed and
// joins it to the end of the current piece. It also answers where a point
// lies on the road (track queries) and moves the run from piece to piece.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/track/ground/track_info.h"
#include "run/track/sequence/map_random.h"

class Ground;
struct VehicleData;
class Invitation;
class RewardItem;
class TelephoneFare;
class WinCamera;
class MapRandomManager;
class TrackRunner;
template <class T>
class Type;

/// The laying mode.
enum class GroundType : int { Normal = 0, IsLoading = 1, Rainbow = 2, Boss = 3, Tutorial = 4 };

class GroundManager : public Component {
public:
    static void describe(Type<GroundManager>& type);

    // Special entry kinds: a special map entry carries its kind in `mapID` and a count in `speed`.
    static constexpr int Special_Type_Tutorial = 0;
    static constexpr int Special_Type_Boss = 1;
    static constexpr int Special_Type_SkipStory = 2;
    static constexpr int Special_Type_SkipStart = 3;
    static constexpr int Special_Type_Back = 4;
    static constexpr int Special_Type_Endless = 5;
    static constexpr int Special_Type_SkipFish = 6;
    static constexpr int Special_Type_ActivityScene = 7;
    static constexpr int Special_Type_StartPosition = 10;
    /// The reef's scene, dived in the submarine.
    static constexpr int ReefScene = 7;

    /// The manager at "Managers/GroundManager"; may be null.
    static GroundManager* Instance();

    Ref<SceneObject> FirstPlace;  ///< the piece placed in the scene, under "Grounds"
    Ref<SceneObject> nextMap;
    Ref<Ground> nextMapGround;         ///< the piece laid last
    Ref<Ground> curGround;             ///< the piece the player is on
    Ref<Invitation> invitation;        ///< the run's invitation pacing, when the scene has one
    Ref<TelephoneFare> telephoneFare;  ///< the phone-credit prizes, set on the run scene
    Ref<RewardItem> rewardItem;        ///< the red packets of a level of activity 2, when it has them
    bool startsInVehicle = false;      ///< the level begins in the reef, in the vehicle
    /// The submarine the run dives the reef in: the player rides it while on a reef piece, and
    /// the ride a vehicle prop hands over is kept here too.
    std::shared_ptr<VehicleData> reefVehicle;
    Ref<WinCamera> winCamera;  ///< the level-end show's camera, when the scene has one
    int SceneID = 0;           ///< scene last told to the camera
    Ref<MapRandom> mapRandom;  ///< the active map sequence
    int backMapRandomID = -1;
    int levelID = 0;
    GroundType groundType = GroundType::Normal;
    Ref<SceneObject> player;  ///< "Player"
    Ref<MapRandom> mapRandomLevelMode;
    std::vector<float> roadWidth;  ///< lane spacing per scene, index scene - 1
    bool isBackMap = false;
    Ref<SceneObject> backTrans;  ///< "回退点"
    Ref<MapRandomManager> mapRandomManager;
    int mapRandomID = 0;  ///< negative: the level's own sequence
    int activityType = 0;
    float maxSpeed = 40;
    int boatType = 0;              ///< ship index of the run's fishing display when the manager was made
    int fishLevel = 1;             ///< ship level of the run's fishing display when the manager was made
    float nextRoadDistance = 160;  ///< append when the player is closer than this to the next piece's end
    int startSceneId = 0;
    float normalBossSpeed = 10;
    bool isStartPos = false;
    bool isTutorial = false;
    /// The equipment teaching road has been laid in this run: its weapon stand shows the weapon.
    bool isEquipRoad = false;
    /// The piece that teaches the weapon.
    static constexpr std::string_view kEquipRoadPiece = "Road_1_72";
    std::vector<MapConfig> bossMapConfig;
    int bossMapIndex = 0;
    bool openBossAppear = false;
    bool isSkipRoad = false;
    bool changeSpeedInEndlessLevel = true;
    int changeTimer = 0;
    bool isGoldenSharkShow = true;
    float sceneRunTime = 0;
    bool isTempGround = false;
    std::string tmpRoadFullName = "6004_12_1";
    int currentSceneId = 0, currentMapId = 0;
    std::optional<MapConfig> mapConfig;  ///< the entry laid last
    TrackInfo trackInfo;                 ///< the one answer of every track query
    Ref<TrackRunner> characterCtrl;      ///< runner of the last track query
    bool IsSpline = false;
    bool isBuildStatic = false;
    /// Units across the ground from the origin at which the runner brings the
    /// world back to it, so that positions stay fine (at 80 km a float
    /// resolves to about 8 mm, and the picture jitters).
    float originShiftDistance = 2000;
    float farthestFromOrigin = 0;  ///< the runner's farthest distance across the ground from the origin

    void InitLevelModel(int levelID);
    void SetLevelSceneUnlock();
    /// Starts laying: `FirstPlace` becomes current and the next piece is joined.
    void Initialize(bool isTutorial);
    void AddNextRoad();
    bool AddSpecialRoad();
    void AddForksRoad();
    void InitMapData(SceneObject* map, int sceneId, int obstacleID, int buildId, float speed,
                     const std::string& key);
    void InsertTmpRoad() { isTempGround = true; }
    void ChangeSceneAfterThisGround(int sceneId);
    void ChangeMapRandom(int roadID);
    /// Joins the next piece again to the current piece's active end.
    void ResetNextMapByChangeTrack();
    /// Rebuilds the road at the back point (a run restarted).
    void Reset();
    /// Replays the sequence up to its back entry; false when it has none.
    bool CheckBackMap();
    /// Moves the road to scene `sceneId` behind a screen fade (vehicle roads).
    void MoveToNextScene(int sceneId);
    /// Puts the player in the run's submarine on a reef piece (`inReef`) and takes it out
    /// elsewhere, a ride a vehicle prop handed over included.
    void DiveReef(bool inReef);
    /// The ride a vehicle prop hands the runner: a copy of its settings, kept as the reef's
    /// submarine is. The prop's own record is left as the road stores it, so that its piece,
    /// laid again, starts a ride again (a ride's end clears its start).
    VehicleData* TakeRide(const VehicleData& settings);
    /// A level that begins in the reef: the dive starts as soon as the runner is ready.
    void StartInVehicle();
    /// Returns at once to the sequence position saved by the last scene move.
    void MoveToLastSceneMap();
    /// Replaces the piece after the current one by a rainbow (or normal) piece.
    void EnterRainbowRoad(bool isEnter);
    /// Puts the player at the next piece's start point, keeping its height.
    void MoveToRoadStart();
    bool IsBuildStatic() const;
    std::map<int, MapRandom*> GetMapRandomDict() const;
    void RemoveNextGround();
    void RemoveGround(Ground* ground);
    void RemoveAllRoad();
    void CheckCameraState();
    int GetMapTotalCount();
    int GetCurMapSecenId() const;
    static bool CheckSpecialSkip(int type);
    /// Seconds of run after which the elevator swap may take place.
    static constexpr float kElevatorTime = 90;
    /// Obstacles nearer the player than this are never swapped.
    static constexpr float kElevatorDistance = 150;
    /// The elevator's place in the pool's props.
    static constexpr int kElevatorProp = 7;
    /// Once `sceneRunTime` reached `kElevatorTime` and the player may ride one,
    /// the first active obstacle at least `kElevatorDistance` from the player
    /// gives its place to an elevator prop; the counter starts again.
    void CheckRandomElevator();
    /// The player is controllable, stands on no board, surfs not, is in no
    /// stunt and has the normal lanes -1 to 1.
    static bool CheckCanElevator();
    /// Whether this level's buildings load all at once: the preloading entry of
    /// the sequence "Level<id>" says so; true without one.
    bool CheckBuildStatic() const;

    // Track queries.
    /// The segment under `position`; always the manager's `trackInfo`, which
    /// keeps the previous answer when nothing matched.
    TrackInfo& GetMoveDirection(glm::vec3 position, bool changeCurGround, TrackRunner* runner);
    bool GetMoveDirectionByGround(glm::vec3 position, Ground* ground, bool changeCurGround);
    /// Whether there is road (layer "Ground") below the point.
    static bool InGround(const Ground* ground, glm::vec3 pos);
    void ChangeCurGround(Ground* ground, bool changeCurGround);
    void ChangeCurGroundFromSpline();
    const TrackInfo& GetLastTrackInfo() const { return trackInfo; }

private:
    void onCreated() override;
    void onUpdate() override;
    void onDestroyed() override;
    void onOriginShift(glm::vec3 offset) override;
    /// Moves the world's origin to the runner once it is `originShiftDistance` away.
    void keepNearOrigin(const SceneObject& runner);
    /// Road object of an entry, filled; null when the loader has none.
    SceneObject* chooseAndFill(const MapConfig& entry, const std::string& key = {});
    bool skipEntries(int count);
    bool handleChosen(const std::optional<MapConfig>& entry, const std::string& key = {});
    // The steps of laying the next piece: choose it by the kind of road, then
    // join it to the current one. False when nothing is to be joined.
    bool chooseNextRoad();
    bool chooseTempRoad();
    bool chooseSequenceRoad();
    void joinChosenRoad();
    void join(Ground& next, Ground& previous, bool activeEnds);
    void layOnPath(Ground& piece, int roadId);
    void afterPieceSwitch(Ground& piece);
    /// Lays the next piece of a moved sequence and makes it current at once.
    void jumpToNextPiece();
    Routine DoMoveToNextScene(int sceneId);
    Routine DoStartInVehicle();
    Ref<SceneObject> chosen_;  ///< piece chosen in the running append
    static inline Ref<GroundManager> instance_;
};
