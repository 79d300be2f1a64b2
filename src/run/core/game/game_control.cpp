/*
 * Brings a run scene from loading to running and puts it back after a finish. onStart gathers the
 * managers, prepares the level and begins a chain of callbacks: road assets, spawn pools, ground,
 * player, opening show, and at last DoStartGame. Each link starts the next, so a manager that is
 * absent ends the chain there and the state stays at Start. ShowGameUI and ShowStory handle the
 * display and the opening dialogue, and ResetGame returns to Running in the same scene without
 * loading again.
 */
#include "run/core/game/game_control.h"

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper_enums.h"
#include "meta/levels/model_level_manager.h"
#include "meta/music_manager.h"
#include "meta/tasks/task_manager.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/camera/win_camera.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/pendra_ui_game_interface.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/core/shows/start_cg_ctrl.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/enemies/bosses/boss_manager.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_fish_ui.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/goals/random_mission_manager.h"
#include "ui/hud/item_drop_mgr.h"
#include "ui/hud/run_scene_interface.h"

namespace {
/// Seconds between Running and hiding the loading panel.
constexpr double kLoadingPanelDelay = 0.1;
}  // namespace

void GameControl::describe(Type<GameControl>& type) {
    type.field("playerFlags", &GameControl::playerFlags);
    type.field("isLevelMode", &GameControl::isLevelMode);
    type.field("playerId", &GameControl::playerId);
    type.field("levelId", &GameControl::levelId);
    type.field("startCGCtrl", &GameControl::startCGCtrl);
    type.field("fishPrefab", &GameControl::fishPrefab);
}
RIPPLE_TYPE(GameControl);

// True for a run scene opened by itself: there are no front-end panels, or the scene brought its
// own interface. A run entered from the hub gives false.
bool GameControl::isRunFromGame() {
    return !KqUIInterface::HasPanels() || RunSceneInterface::broughtInterface();
}

void GameControl::onCreated() {
    instance = this;
    // Only a run scene opened without the front end names its own role: from
    // the hub the run entry has stored the chosen one.
    if (isRunFromGame()) GameDataManager::setVal(G_DataType::Role_Id, playerId + kRoleItemBase);
}

void GameControl::onDestroyed() {
    // Another GameControl may have registered itself by now; its entry must not be cleared.
    if (instance == this) instance.reset();
}

void GameControl::onStart() {
    if (KqUIInterface* facade = KqUIInterface::instance.get())
        facade->SetUIInterface(std::make_shared<PendraUIGameInterface>());
    // A run left during a flight must not start the next in its framing.
    Master::gameMode = GameMode::NormalRun;
    tutorialManager = TutorialManager::instance;
    // A reference set in the scene wins; the search is the fallback.
    if (!startCGCtrl) startCGCtrl = findComponent<StartCGCtrl>();
    // These references are taken before loading begins, because the loading callbacks go through
    // them.
    groundManger = GroundManager::Instance();
    spawnManager = SpawnManager::Instance();
    assetManager = AssetManager::instance();
    KqUIInterface::InitGameData();
    if (isLevelMode) {
        LevelModelManager* level = LevelModelManager::Instance.get();
        if (level) level->Initialize();
        if (ModelLevelManager* levels = ModelLevelManager::instance()) {
            Console::info("开始场景编号:{}", levels->SceneID() + 1);
            // The scene number is stored from 0 and `startSceneId` counts from 1: a stored 2 gives
            // 3. It is set before InitLevelModel is called on the same ground.
            if (GroundManager* ground = groundManger.get()) ground->startSceneId = levels->SceneID() + 1;
        }
        if (GroundManager* ground = groundManger.get())
            ground->InitLevelModel(roadLevelOverride.value_or(level ? level->levelID : levelId));
        if (level && level->IsFishLevel())
            if (SceneObject* fish = fishPrefab.get()) fish->setActive(true);
        if (TutorialManager* tutorial = tutorialManager.get()) tutorial->Init();
    }
    playerControl = PlayerControl::Instance();
    if (PlayerControl* player = playerControl.get()) player->characterData.onStartGame();
    Master::SetState(GameState::Start);
    // The multiplier is static and outlives the scene, so the value from the last run has to be
    // cleared.
    CharacterState::speedMultiplier = 0;
    // Starts the chain; nothing after this point in the start of a run happens in onStart itself.
    if (AssetManager* assets = assetManager.get()) assets->LoadAsset([this] { OnRoadLoaded(); });
}

void GameControl::OnRoadLoaded() {
    if (SpawnManager* spawn = spawnManager.get()) spawn->Init([this] { OnSpawnLoaded(); });
}

void GameControl::OnSpawnLoaded() {
    // The ground is initialised only after both the road assets and the spawn manager have
    // reported back.
    if (GroundManager* ground = groundManger.get()) ground->Initialize(TutorialManager::IsTutorial());
    PlayerControl* player = playerControl.get();
    if (!player) return;
    // The boat assembly builds the player's model, enables the player and
    // sets its life, then calls back; until it exists the player runs bare.
    if (ShipsControl* ships = player->object().getComponentInChildren<ShipsControl>(Inactive::Include)) {
        // The return below leaves the rest to the callback; falling through would start the
        // opening twice.
        ships->Init([this] { OnPlayerCreated(); }, -1);
        return;
    }
    // Without a boat the steps it would have taken are done here, in the same order: enable the
    // player, set its life, carry on.
    player->setEnabled(true);
    if (Character* c = player->character.get())
        if (Healthy* life = c->healthy.get()) life->Init(-1);
    OnPlayerCreated();
}

void GameControl::OnPlayerCreated() { StartCG(); }

void GameControl::StartCG() {
    // With an opening show the run doesn't start here, and the state stays at Start in the
    // meantime; without one it starts at once. The music begins in both cases and doesn't wait for
    // the show.
    if (StartCGCtrl* opening = startCGCtrl.get())
        opening->StartCG();
    else
        StartGame();
    if (MusicManager* music = MusicManager::instance.get()) music->PlayBGM1();
}

// Runs as a routine because the loading panel has to be hidden a moment later.
void GameControl::StartGame() { start(DoStartGame(), "DoStartGame"); }

Routine GameControl::DoStartGame() {
    // Set ahead of the initialisation below, so the managers started there already find the game
    // running.
    Master::SetState(GameState::Running);
    if (GroundManager* ground = groundManger.get(); ground && ground->startsInVehicle)
        ground->StartInVehicle();
    if (PlayerFlags* flags = playerFlags.get()) flags->Init();
    // Tutorial runs are not counted as played games and get no random mission; the same holds when
    // there is no tutorial manager.
    if (TutorialManager* tutorial = tutorialManager.get(); tutorial && !tutorial->isTutorial) {
        if (playerFlags) PlayerFlags::countPlayedGame();
        if (RandomMissionManager* mission = RandomMissionManager::instance.get()) mission->Initialize();
    }
    if (BossManager* bosses = BossManager::instance.get()) bosses->Init();
    if (SkillManager* skills = SkillManager::Instance()) skills->Initialize();
    ItemDropMgr::LevelInit();
    // Task progress is reported only for runs entered from the front end, so a scene opened alone
    // leaves the tasks untouched.
    if (TaskManager* tasks = TaskManager::instance.get(); tasks && !isRunFromGame()) {
        tasks->onGameStart();
        // An endless run (no level goal in the scene) counts as a game started.
        if (!LevelModelManager::Instance) onTaskProgress(static_cast<int>(TaskType::开始游戏), 0);
    }
    // Follows the skill manager's Initialize, so the passive skill isn't used before the manager
    // is set up.
    PassiveSkill();
    co_await seconds(kLoadingPanelDelay);
    KqUIInterface::HidePanel("GetLoadingPanel_new", false);
}

void GameControl::PassiveSkill() {
    // An id of zero or below means there is no passive skill to use.
    if (const int passive = GameRunUI::getPassiveSkillID(); passive > 0)
        if (SkillControl* skills = SkillControl::player()) skills->UseRolePassiveSkill(passive);
}

void GameControl::ShowGameUI() {
    // A scene without panels has nothing to show or hide, so the props, privileges and fishing
    // display are skipped as well.
    if (!KqUIInterface::HasPanels()) return;
    KqUIInterface::HidePanel("SkipCGPanel", false);
    const bool tutorial = tutorialManager && tutorialManager->isTutorial;
    if (tutorial) KqUIInterface::ShowPanel("TutorialPanel", 0);
    // The tutorial panel takes the place of the level display, so a tutorial shows neither the
    // goal nor the story.
    if (isLevelMode && !tutorial) {
        if (LevelModelManager* level = LevelModelManager::Instance.get()) level->InitLevelModelUI();
        // A run launched alone chose no level: its goal runs stand-alone and
        // never counts, so it shows no dialogue and no goal display.
        if (GameDataManager::getVali(G_DataType::Game_Level) != -1 && !isRunFromGame()) ShowStory();
    }
    // Comes after the level's display has been set up and applies to endless runs too, where the
    // level lookup simply gives null.
    if (KqUIInterface* facade = KqUIInterface::instance.get()) {
        // A race of buff props leaves the player no props of the shop.
        const LevelModelManager* level = LevelModelManager::Instance.get();
        if (level && level->type == LevelType::BuffPropMatch) facade->HidePropInGameRun();
        facade->UsePrivilege();
    }
    if (fishingRun())
        if (GameRunFishUI* fish = GameRunFishUI::current()) fish->Show();
}

// Fishing can come from the level's own type or from the stored game mode, so an endless fishing
// run is recognised without a level manager.
bool GameControl::fishingRun() {
    const LevelModelManager* level = LevelModelManager::Instance.get();
    return (level && level->IsFishLevel()) ||
           GameDataManager::getVali(G_DataType::Game_Mode) == static_cast<int>(GameModel::捕鱼模式);
}

void GameControl::ShowStory() {
    // The dialogue ends by opening the target panel of this display, so without the display it
    // isn't shown at all.
    if (!GameRunUI::instance) return;
    const LevelModelManager* level = LevelModelManager::Instance.get();
    // The callback looks the instance up when it is called instead of holding a pointer, so a
    // dialogue closed after the scene is gone does nothing: onDestroyed has cleared the instance.
    KqUIInterface::ShowSpeak(level ? level->levelID : levelId, [] {
        if (GameControl* control = GameControl::instance.get()) control->StoryCallBack();
    });
}

void GameControl::StoryCallBack() {
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowTargetPanel(true);
}

// Adds the mode to the report: level runs count as the adventure mode, all others as the endless
// one. The type comes in as an int and must be a valid TaskType value.
void GameControl::onTaskProgress(int type, int param) {
    TaskManager* tasks = TaskManager::instance.get();
    if (!tasks) return;
    const GameModelTask mode = isLevelMode ? GameModelTask::冒险模式 : GameModelTask::无尽模式;
    tasks->onTaskProgress(static_cast<TaskType>(type), param, static_cast<int>(mode));
}

// Puts a finished run back on the road. The ground goes first, since the player is placed by it;
// then come life, game state and level, then the cameras and control, and last what belongs to
// fishing alone.
void GameControl::ResetGame() {
    GroundManager* ground = groundManger.get();
    if (ground) ground->Reset();
    PlayerControl* player = playerControl.get();
    // The end point is read after the ground's Reset, so it belongs to whatever piece is current
    // by then. Without a piece or an end point the player stays where it is.
    if (player && ground && ground->curGround)
        if (SceneObject* end = ground->curGround->EndPoint()) {
            player->object().setPosition(end->position());
            player->object().setRotation(end->rotation());
        }
    Character* c = player ? player->character.get() : nullptr;
    if (c) c->trackId = 0;
    if (Healthy* life = c ? c->healthy.get() : nullptr) {
        // The object is activated before Resurrection is called on it, in case it was switched
        // off.
        life->object().setActive(true);
        life->Resurrection();
    }
    Master::SetState(GameState::Running);
    // Runs the level's initialisation again, as onStart did, because the scene isn't loaded anew.
    if (LevelModelManager* level = LevelModelManager::Instance.get()) level->Initialize();
    AnimatorEvent run(AnimatorEventType::Run);
    GameEventDispatcher::dispatcherEvent(player, run);
    if (SpawnManager* spawn = spawnManager.get()) spawn->ClearMusicItem();
    // The win camera of the finish gives the view back to the run camera.
    if (ground)
        if (WinCamera* win = ground->winCamera.get()) win->object().setActive(false);
    // WinCamera::PauseAnimation switched the main camera off; it comes back on after the win
    // camera has gone.
    if (CameraFollow* follow = CameraFollow::Instance.get())
        if (Camera* eye = follow->cam.get()) eye->object().setActive(true);
    // Control is held in two flags, one on the character state and one on the character; both are
    // set so that neither keeps the player locked.
    if (player)
        if (CharacterState* state = player->characterState.get()) state->canControl = true;
    if (c) c->isCanControl = true;
    if (!fishingRun()) return;
    // Inactive boats are included in the search, as at the start of the run.
    ShipsControl* ships =
        player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
    if (ships) ships->CreateCoat(false);
    // Asked for after CreateCoat, so the controller is the one in place once that call has
    // returned.
    if (PlayerModelController* body = ships ? ships->modelController() : nullptr) body->SetRiverController();
    if (player) player->isDirKey = false;
    // onStart switches the fish on for fish levels; here the stored fishing mode is enough as
    // well.
    if (SceneObject* fish = fishPrefab.get()) fish->setActive(true);
    if (GameRunFishUI* display = GameRunFishUI::current()) display->Show();
}
