// The run scene's controller. When the run scene opens it collects the
// scene's managers and drives the start of a run as a chain of callbacks
// (road maps loaded, object pool filled, first pieces laid, the player
// built, the opening played or skipped), ending in a routine that sets the
// run state to Running. It also restarts a run in place (retreat) and
// forwards task progress.
#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class AssetManager;
class GroundManager;
class PlayerControl;
class PlayerFlags;
class SpawnManager;
class StartCGCtrl;
class TutorialManager;
template <class T>
class Type;

class GameControl : public Component {
public:
    static void describe(Type<GameControl>& type);
    /// The run scene's; set when it is created.
    static inline Ref<GameControl> instance;
    /// Set from the command line: every run lays this level's road sequence instead of its own.
    static inline std::optional<int> roadLevelOverride;

    /// Role ids are this plus the role index.
    static constexpr int kRoleItemBase = 100;

    Ref<PlayerFlags> playerFlags;
    bool isLevelMode = false;  ///< true in the level-mode scenes
    int playerId = 0;          ///< role index when the scene is opened without the front end
    int levelId = 0;
    Ref<GroundManager> groundManger;
    Ref<SpawnManager> spawnManager;
    Ref<AssetManager> assetManager;
    Ref<PlayerControl> playerControl;
    Ref<TutorialManager> tutorialManager;
    Ref<StartCGCtrl> startCGCtrl;  ///< the opening; may be empty
    Ref<SceneObject> fishPrefab;   ///< the fish-mode scenery, shown in fish levels; may be empty

    /// True when the run scene was opened without the front end: there is no
    /// panel manager, or only the one the run scene brought to show its display.
    /// Such a run skips the front end's services (tasks, offers, level goals).
    static bool isRunFromGame();
    /// A fish level, or the timed fishing run (game mode 4).
    static bool fishingRun();
    void StartGame();
    /// Launches the role's passive skill when the heads-up display names one.
    void PassiveSkill();
    /// Restarts the run in place at the current piece's end point.
    void ResetGame();
    void ShowGameUI();
    /// The level's opening dialogue, then the level goal display.
    void ShowStory();
    void StoryCallBack();
    void onTaskProgress(int type, int param);

    // The steps of the start chain, each the callback of the one before.
    void OnRoadLoaded();
    void OnSpawnLoaded();
    void OnPlayerCreated();
    void StartCG();

private:
    void onCreated() override;
    void onStart() override;
    void onDestroyed() override;
    Routine DoStartGame();
};
