// The player's death path: the show, the wait, the decision and the resurrection.
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/pending.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "foundation/dynamic_data.h"
#include "foundation/game_data_manager.h"
#include "foundation/game_event_dispatcher.h"
#include "run/core/character.h"
#include "run/core/character_state.h"
#include "run/core/game_control.h"
#include "run/core/healthy.h"
#include "run/core/master.h"
#include "run/core/player_control.h"
#include "run/core/run_events.h"
#include "run/skills/player_model_controller.h"
#include "run/track/ground_manager.h"
#include "ui/front/music_manager.h"
#include "ui/result/game_over_ui.h"

namespace {

/// Rays that find the ground for a resurrection start this high and reach this far.
constexpr float kRayUp = 100;
// Together with kRayUp, the ray covers from 100 above the chosen point to 900 below it.
constexpr float kRayLength = 1000;
/// A fall resurrection looks this far ahead for ground; the player stands this high above it.
constexpr float kFallLookAhead = 30;
constexpr float kStandAbove = 3;
/// Scene 2 lifts the resurrected player instead of clearing obstacles.
constexpr int kLiftScene = 2;
constexpr float kLift = 15;
constexpr int kAnimatorDead = 6, kAnimatorResurrection = 7;
constexpr int kTaskResurrect = 21;

/// No panel manager exists until the screens are built: the run plays as opened directly.
bool hasPanelManager() {
    pending("UIManager::instance");
    return false;
}

}  // namespace

// The type is stored for later: resurrectResetPosition reads it to decide whether the player has
// to be moved.
void PlayerControl::OnDead(DeathType type) {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayerSound(MusicType::Die);
    deathType = type;
    playerDead(int(type));
}

// Takes a bare code, which goes on to the animation only. The stored type is Normal, so the
// resurrection leaves the player in place unless SetResurrectDistance has given a point.
void PlayerControl::OnDead(int code) {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayerSound(MusicType::Die);
    deathType = DeathType::Normal;
    playerDead(code);
}

void PlayerControl::playerDead(int code) {
    Console::info("死啦！！！{}", enumInfoOf<DeathType>().nameOf(code));
    if (code == int(DeathType::KnockedAway) || code == int(DeathType::PushedToScreen))
        pending("ShipsControl::PlayerContainer");
    pending("TutorialManager::hideCurTutorialTip");
    animatorEvent(kAnimatorDead, code);
}

// Adds one frame's time per call, so it has to run once a frame while the player is dead. It
// counts up to kDeathWait and then hands over to GameOver.
void PlayerControl::IfDeath(bool enabled) {
    if (!enabled) return;
    DynamicData::setIsPlayerDie(true);
    // Done on the first call of a death only; Resurrection clears isGameOver so that the next
    // death passes here again.
    if (!isGameOver) {
        isGameOver = true;
        // Automatic resurrections come from the role's bonuses, granted only from the front end.
        pending("RoleManager::PlayerResurrectAdd");
        isAutoResurrect = false;
    }
    DieTime += Time::delta();
    // GameOver sets the Pause state when the run does not go on, and this test then keeps it from
    // being called again on the following frames.
    if (DieTime > kDeathWait && Master::gameState != GameState::Pause) GameOver();
    if (!hasPanelManager() && Input::backPressed()) Resurrection(true, true);
}

// Tries the ways out in order: an automatic resurrection, which is counted; going on through the
// character data, which is not counted; and last the pause, with the result screen when an endless
// run has used up its resurrections.
void PlayerControl::GameOver() {
    if (isAutoResurrect) {
        Resurrection(true, true);
        return;
    }
    if (isCanGoOn()) {
        Resurrection(false, true);
        pending("SkillControl::UseDriverSkill");
        return;
    }
    pending("TutorialManager::isTutorial");
    GameControl* control = GameControl::instance.get();
    const bool levelMode = control && control->isLevelMode;
    if (levelMode) pending("GameRunUI::instance");
    Master::SetState(GameState::Pause);
    // The limit applies to endless runs only, and a count equal to kMaxEndlessResurrections does
    // not end the run yet; it must be above it.
    if (!levelMode && GameDataManager::getVali(G_DataType::Resurrect_Count) > kMaxEndlessResurrections) {
        pending("GameRunUI::Hide");
        GameOverUI::Show(false);
    } else if (hasPanelManager()) {
        pending(levelMode ? "LevelModelManager::OnPlayerDie" : "PushUI::Show");
    }
}

bool PlayerControl::isCanGoOn() { return characterData.isCanGoOnWhenDied(); }

bool PlayerControl::IsPetGoOn() const {
    pending("ShipsControl::Pet_");
    return false;
}

// Brings the player back in a fixed order: place them, clear the way, restore health, tell the
// listeners, then give back control and set the game running. `isAddResurrectCount` decides
// whether this one counts towards the endless limit, and `isPlayer` which kind of health recovery
// is used.
void PlayerControl::Resurrection(bool isAddResurrectCount, bool isPlayer) {
    DynamicData::setIsPlayerDie(false);
    if (IsPetGoOn() && isPlayer) isPetGoOn = false;
    resurrectResetPosition();
    if (resurrectClearObstcleEvent) {
        // The callback is moved out and the member set to null before the call, so it runs once,
        // and a new one registered during the call is not lost.
        auto clear = std::move(resurrectClearObstcleEvent);
        resurrectClearObstcleEvent = nullptr;
        clear(clearObstacleDistance);
    }
    pending("PlayerControl::deathGonEffectPrefab");
    if (isAddResurrectCount) GameDataManager::addVal(G_DataType::Resurrect_Count, 1);
    if (Healthy* life = character ? character->healthy.get() : nullptr) {
        // The health object is switched on before its recovery method is called.
        life->object().setActive(true);
        if (isPlayer)
            life->Resurrection();
        else
            life->PetResurrection();
    }
    CharacterResurrectionEvent back;
    GameEventDispatcher::dispatcherEvent(this, back);
    if (Character* c = character.get()) {
        c->isCanShift = true;
        c->isRide = false;
    }
    if (CharacterState* state = characterState.get()) state->canControl = true;
    // These three put the death state back to its start; with an old DieTime left over, the next
    // death would skip its wait.
    IfDie = false;
    isGameOver = false;
    DieTime = 0;
    // Also lifts the Pause that GameOver may have set.
    Master::SetState(GameState::Running);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayResurrect();
    taskProgress(kTaskResurrect, 0);
    if (PlayerModelController* body = PlayerModelController::player.get()) body->Resurrection();
}

void PlayerControl::OnResurrect() {
    CharacterControl::OnResurrect();
    GroundManager* manager = GroundManager::Instance();
    // Without a ground manager the scene counts as 0, which takes the branch that clears
    // obstacles.
    const int scene = manager ? manager->GetCurMapSecenId() : 0;
    Console::info("GetCurMapSecenId:{}", scene);
    if (isPushCam || isKickoff) {
        pending("ShipsControl::PlayerContainer");
        isPushCam = isKickoff = false;
    }
    if (scene == kLiftScene)
        object().setPosition(object().position() + glm::vec3(0, kLift, 0));
    else
        ClearNearObstacles();
    if (PlayerModelController* body = PlayerModelController::player.get()) body->UpdateSkin(-1);
    animatorEvent(kAnimatorResurrection, Healthy::instance ? Healthy::instance->HealthyValue() : 0);
}

void PlayerControl::ClearNearObstacles() { pending("ObstacleComponent::skillProtected"); }

// Marks a fixed place for the next resurrection. It then applies to any death type and is used up
// by resurrectResetPosition; a null point leaves an earlier mark as it was.
void PlayerControl::SetResurrectDistance(const SceneObject* point) {
    if (!point) return;
    isDeadTrigger = true;
    resurrectPosition = point->position();
}

// Finds where the player should stand and which lane that is. It moves them only after a fall or
// when a point was marked: a ray straight down looks for ground, and the track's line serves when
// it finds none.
void PlayerControl::resurrectResetPosition() {
    Console::info("{}", enumInfoOf<DeathType>().nameOf(int(deathType)));
    if (deathType != DeathType::Fall && !isDeadTrigger) return;
    Character* c = character.get();
    if (!c) return;
    SceneObject& self = object();
    const TrackInfo t = c->GetMoveDirection(self.position());
    const glm::vec3 d = math::normalize(t.direct);
    // The player's position projected onto the track's line. With the start at the origin and d =
    // (0, 0, 1), a player at (2, 0, 5) gives (0, 0, 5).
    const glm::vec3 onLine = t.start + d * glm::dot(self.position() - t.start, d);
    const int groundLayer = layers::find("Ground");
    // A missing "Ground" layer leaves a mask that selects no layer, rather than shifting by a
    // negative number.
    const LayerMask mask = groundLayer < 0 ? 0 : layers::bit(groundLayer);
    const glm::vec3 from = isDeadTrigger ? resurrectPosition + glm::vec3(0, kRayUp, 0)
                                         : self.position() + d * kFallLookAhead + glm::vec3(0, kRayUp, 0);
    // Cleared only after `from` has read it, so the mark serves one resurrection.
    isDeadTrigger = false;
    const auto hit = Physics::raycast(from, {0, -1, 0}, kRayLength, mask, Triggers::Ignore);
    ResetPosition(hit ? hit->point + glm::vec3(0, kStandAbove, 0) : onLine);
    // The lane nearest to where the player now stands.
    glm::vec3 v = self.position() - t.start;
    v.y = 0;
    // For a track along +z and a player at x = 2, the y of the cross product is -2, so s is 1 and
    // the +x side gets the positive lane.
    const float s = glm::cross(v, t.direct).y > 0 ? -1.0f : 1.0f;
    const glm::vec3 h = math::normalize(glm::vec3(t.direct.x, 0, t.direct.z));
    // Since h has length 1, the length of this cross product is the player's distance from the
    // track's line.
    const float lateral = glm::length(glm::cross(v, h));
    // The cast drops the fraction. If roadWidth were 4, an offset of 1.9 would give lane 0, 2.5
    // lane 1, and 5 would give 2, held at 1.
    c->trackId = std::clamp(int(s * lateral / (roadWidth * 0.5f)), -1, 1);
}
