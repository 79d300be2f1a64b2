// The run scene's keeper of the level goal. At the start of a level run it
// reads the current level's row from level mode, points the run camera at
// the level's framing and prepares the rivals; then, each step while the run
// is Running, it works out the progress, feeds the in-run target display and
// decides whether the level has ended in success or failure. It also answers
// the rest of the run's questions about the kind of level and takes goal
// progress from the objects that count towards a goal.
//
// Rebuilt with each run scene; callers test `Instance` before use. Outside
// level mode `type` stays None and every kind query answers false.
//
// The one failure routine is `OnLevelReset`: the end line reached short of
// the goal, a time-out and a 10 s fall all end there, once per run; in level 1
// (the hub's run) it ends in the resurrect panel's way back to the result,
// elsewhere in the retreat panel.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/core/game/level_type.h"

class ModelLevelMessage;
class NpcLevelInfo;
struct CameraAdjustData;
struct VehicleData;
template <class T>
class Type;

class LevelModelManager : public Component {
public:
    static void describe(Type<LevelModelManager>& type);
    /// The run scene's; set when it is created.
    static inline Ref<LevelModelManager> Instance;

    /// The hub's run: it has no end line and fails into the result panel.
    static constexpr int kHubLevel = 1;
    /// Seconds between the failure animation and the failure panel.
    static constexpr double kFailDelay = 1.4;
    /// Seconds of the success or failure animation before the result.
    static constexpr double kFinishDelay = 2.8;
    /// The end line counts as near inside this many distance units.
    static constexpr float kNearEndLine = 300;

    LevelType type = LevelType::None;
    int levelID = 0;
    int targetID = 0;                     ///< pickup spawn id, obstacle id, enemy id or boss id; 0 any
    float curNum = 0;                     ///< progress compared with `targetNum`
    float showNum = 0;                    ///< progress of this step, as displayed
    float targetNum = 0;                  ///< the number to reach
    float timeLimit = 0;                  ///< seconds of run time; 0 or less for none
    float distanceLimit = 0;              ///< the level's length in distance units; 0 for none
    bool isLevelFinish = false;           ///< the player reached the end line
    bool isComplete = false;              ///< the level has been completed; checks stop
    bool isLevelStart = false;            ///< the chase of a catch level began
    LevelType preType = LevelType::None;  ///< the kind before a road stretch switched it
    bool isEnemyTutorial = false;
    std::vector<Ref<NpcLevelInfo>> npcLevelInfos;  ///< the rivals of a prop race, from the level's object
    float pre_value = -1;                          ///< the last value sent to the target display
    int shownRank = 0;                             ///< the race place last sent to the target display
    int shownTimeLeft = -1;          ///< whole seconds left last sent to the target display; -1 none
    bool shownEnemyStretch = false;  ///< the target display counts a shooter stretch's kills
    /// True when the run scene was opened without the front end: no checks run.
    bool standAlone = false;

    void Initialize();
    /// The stand-alone path: the kind and camera of `levelId` from the packaged table.
    void InitStandAlone(int levelId);
    /// The level-mode path, from the current row.
    void InitFromLevel(const ModelLevelMessage& row);
    void AdjustCamera(int cameraId);
    /// The first of `data` with `id`; null, with an error logged, when none has it.
    static const CameraAdjustData* GetCurrentCameraData(const std::vector<CameraAdjustData>& data, int id);
    void InitLevelType();
    void InitLevelModelUI();
    /// The level's teaching is over: counters from zero, then the story.
    void StartLevelAfterTutorial();
    void UpdateLevelTypeLogic();
    void checkLevelEnd();
    /// The progress of this frame (`showNum`), sent to the goal counter when it changed.
    void refreshCounter();
    float GetCurNum() const;
    /// The progress that a goal of `kind` shows, from this run's counters.
    float ProgressOf(LevelType kind) const;
    /// The level's own goal: a shooter stretch counts its kills in `type` for a while, and the
    /// goal it stands in for waits in `preType`.
    LevelType GoalKind() const;
    /// The count that a try which failed its goal has reached, for the stars it pays, judged by the
    /// level's own goal even inside a shooter stretch: a goal met at once (a kill, a catch) and a
    /// race reach nothing before they are met, as their progress is the time run or the metres
    /// left (-1 for those); a distance goal has reached the metres run. Every way that a try ends
    /// reads this one count: the death stores it, the end of the failed goal asks for it.
    float GetFailedNum() const;

    /// Time-out or a long fall: the display hears of it, then the failure routine.
    void OnLevelFail();
    void OnLevelComplete();
    /// Starts the failure routine; later calls in the same run do nothing.
    void OnLevelReset();
    void PlayFinishAni();

    bool IsLevelComplete() const { return IsComplete(curNum); }
    bool IsComplete(float num) const;
    bool IsFailed() const;
    bool IsCarrotBoss() const { return type == LevelType::Boss && targetID == 1; }
    bool IsCatBoss() const { return type == LevelType::Boss && targetID == 2; }
    bool IsCarrotBossRepeat() const { return type == LevelType::BossReapet; }
    bool IsEnemyLevel() const { return type == LevelType::Enemy || IsCarrotBoss() || IsCarrotBossRepeat(); }
    bool IsFishLevel() const { return type == LevelType::Fish; }
    bool isNearEndLine() const;
    bool CompareTarget(LevelType levelType, int id) const { return levelType == type && id == targetID; }
    bool CompareEnemyTarget(int id) const {
        return type == LevelType::Enemy && (id == targetID || targetID == 0);
    }
    void AddTargetProgress(LevelType levelType, int id);
    /// Every call counts one; `num` is not used.
    void AddLevelTargetProgress(float num);

    /// Fills the resurrect offer's values and opens it.
    void OnPlayerDie();
    /// Freezes the level for the end-of-level show.
    void Completed();
    void EndSkill();
    void OnGotVehicle(const VehicleData* vehicleData);

    /// Whether the failure routine has started in this run.
    bool isFailing() const { return failing_; }

    /// Whether `type` is judged by the end line alone, whatever the count.
    static bool completesAtLine(LevelType type) {
        return type == LevelType::RunDistance || type == LevelType::BuffPropMatch;
    }

private:
    void onCreated() override;
    void onDestroyed() override;
    void onLateUpdate() override;
    Routine ShowGameFinishDelay();
    Routine ShowGameFailDelay();
    Routine DoGotVehicle();
    void raiseMission(bool success);
    int playerRank() const;
    bool failing_ = false;
};

/// A boat's values for one level: its price, and what it adds to coins and points.
struct LevelDates {
    static void describe(Type<LevelDates>& type);
    int Price = 0;
    float GoldAdd = 0;
    float IntegrationAdd = 0;
    Ref<SceneObject> BoatMod;
};
