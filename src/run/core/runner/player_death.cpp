// The player's death path: the show, the wait, the decision and the resurrection.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/music_manager.h"
#include "meta/roles/rider.h"
#include "meta/roles/rider_manager.h"
#include "meta/roles/role_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/enemies/bullet_manager.h"
#include "run/obstacles/obstacle_component.h"
#include "run/rivals/telephone_fare.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/ground_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"

namespace {

/// Rays that find the ground for a resurrection start this high and reach this far.
constexpr float kRayUp = 100;
// Started 100 up, the ray ends 900 below the unraised point; ground deeper than that counts as a
// miss.
constexpr float kRayLength = 1000;
/// A fall resurrection looks this far ahead for ground; the player stands this high above it.
constexpr float kFallLookAhead = 30;
constexpr float kStandAbove = 3;
/// Scene 2 lifts the resurrected player instead of clearing obstacles.
constexpr int kLiftScene = 2;
/// A resurrection clears the obstacles this near the player.
constexpr float kClearNearDistance = 50;
constexpr float kLift = 15;
// First arguments of animatorEvent: the dead one travels with the death code, the resurrection one
// with the health value, or 0 in a relay.
constexpr int kAnimatorDead = 6, kAnimatorResurrection = 7;
constexpr int kTaskResurrect = 21;

/// A run scene opened without the front end has no panel manager and no offers.
bool hasPanelManager() { return !GameControl::isRunFromGame(); }

bool hasHud() { return GameRunUI::instance != nullptr; }

/// The pet runs on in the player's place once the HUD's relay has played.
void startPetRelay(PlayerControl& player) {
    // Set before the relay plays and kept by the pet's own resurrection, so a death while the pet
    // runs skips this branch of GameOver and goes to the level's death handling.
    player.isPetGoOn = true;
    // Needs the HUD, which both callers check first. The callback looks the player up again
    // instead of holding the reference, since the player may be gone by the time it runs.
    GameRunUI::instance->game_showPetRelay([] {
        if (PlayerControl* runner = PlayerControl::Instance()) runner->PetGoOnEvent();
    });
}

/// Where the death shows put the player container, in its parent's space.
constexpr glm::vec3 kPushedToScreen{-0.03f, 1.15f, 0.77f};
constexpr glm::vec3 kKnockedAway{0, 6, -6};
constexpr float kKnockedAwayTime = 1;
/// Seconds the resurrection effect lasts; the relay's is turned to face the camera.
constexpr float kResurrectEffectTime = 2;
constexpr glm::vec3 kRelayEffectRotation{90, -180, 0};

}  // namespace

// The stored type outlives the show: resurrectResetPosition reads it later to tell a fall, which
// needs a new position, from deaths that resurrect on the spot.
void PlayerControl::OnDead(DeathType type) {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayerSound(MusicType::Die);
    deathType = type;
    playerDead(int(type));
}

// Takes codes that are no DeathType, such as 66. The stored type is then Normal, so the
// resurrection moves the player only if SetResurrectDistance gave a point; the code itself still
// picks the show.
void PlayerControl::OnDead(int code) {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayerSound(MusicType::Die);
    deathType = DeathType::Normal;
    playerDead(code);
}

// Plays the show only. The wait and the decision that follow are driven by IfDeath.
void PlayerControl::playerDead(int code) {
    Console::info("死啦！！！{}", enumInfoOf<DeathType>().nameOf(code));
    if (code == int(DeathType::KnockedAway)) cheacterMoveOutScene();
    if (code == int(DeathType::PushedToScreen)) characterMoveToCamera();
    if (TutorialManager* tutorial = TutorialManager::instance.get()) tutorial->hideCurTutorialTip();
    animatorEvent(kAnimatorDead, code);
}

// Meant to be called repeatedly while the player is dead: each call adds its frame time to
// DieTime, and the first call of a death also does the one-time work. Resurrection resets both for
// the next death.
void PlayerControl::IfDeath(bool enabled) {
    if (!enabled) return;
    DynamicData::setIsPlayerDie(true);
    if (!isGameOver) {
        isGameOver = true;
        // Automatic resurrections come from the role's bonuses, granted only from the front end.
        isAutoResurrect =
            RoleManager::instance().PlayerResurrectAdd(GameDataManager::getVali(G_DataType::Resurrect_Count));
        // Comes after isAutoResurrect is set, because the drop is skipped for a player who is
        // about to resurrect automatically.
        dropTelephoneFare();
    }
    DieTime += Time::delta();
    // GameOver either resurrects, which zeroes DieTime, or pauses the game, so this condition
    // turns false again and one death is not decided twice.
    if (DieTime > kDeathWait && Master::gameState != GameState::Pause) GameOver();
    // The developer's way out of a run scene opened on its own (no screens, or
    // none of the front end's inventory); from the hub, back during a death
    // must not resurrect for free.
    const bool openedAlone = GameControl::isRunFromGame();
    if (openedAlone && Input::backPressed()) Resurrection(true, true);
}

// Takes the first way on that applies, in this order: automatic resurrection, a mount that carries
// on, the tutorial, the pet in level mode, and last the result screen or an offer. Moving a branch
// changes which one wins when several apply.
void PlayerControl::GameOver() {
    if (isAutoResurrect) {
        // This one is counted in Resurrect_Count; the mount's and the tutorial's resurrections
        // below are not.
        Resurrection(true, true);
        return;
    }
    if (isCanGoOn()) {
        Resurrection(false, true);
        // The mount that carries the player on uses its skill.
        const ShipsControl* ships = playerShips();
        std::shared_ptr<Rider> rider = ships ? RiderManager::instance().getRider(ships->driverId) : nullptr;
        if (rider && skillControl) skillControl->UseDriverSkill(rider->skillId);
        return;
    }
    if (TutorialManager* tutorial = TutorialManager::instance.get(); tutorial && tutorial->isTutorial) {
        Resurrection(false, true);
        return;
    }
    GameControl* control = GameControl::instance.get();
    const bool levelMode = control && control->isLevelMode;
    if (levelMode && hasHud() && !isPetGoOn) {
        // The pause stops IfDeath from deciding again while the offer or the relay is showing. On
        // the relay's path PetGoOnEvent resurrects, which sets the state back to Running.
        Master::SetState(GameState::Pause);
        if (!IsPetGoOnPossible()) {
            // Without a pet the first pet is offered: bought, it runs on; not bought, the level's
            // death handling.
            KqUIInterface::ShowCompanionUpgrade([](bool bought) {
                // Nothing is captured from the call that opened the offer: player and HUD are
                // looked up when the answer arrives, and if either is missing the level's handling
                // takes over, even after a purchase.
                PlayerControl* player = PlayerControl::Instance();
                if (bought && player && hasHud()) {
                    startPetRelay(*player);
                    return;
                }
                if (LevelModelManager* level = LevelModelManager::Instance.get()) level->OnPlayerDie();
            });
            return;
        }
        startPetRelay(*this);
        return;
    }
    Master::SetState(GameState::Pause);
    // The comparison is strict, so a count equal to the limit still gets the offer. Levels skip
    // the limit, and a scene opened on its own that is below it gets no screen here and stays
    // paused.
    if (!levelMode && GameDataManager::getVali(G_DataType::Resurrect_Count) > kMaxEndlessResurrections) {
        GameRunUI::Hide();
        KqUIInterface::ShowGameOver();
    } else if (hasPanelManager()) {
        // The push panel's resurrect page only hands over to the resurrect offer.
        if (!levelMode)
            KqUIInterface::ShowResurrectPush();
        else if (LevelModelManager* level = LevelModelManager::Instance.get())
            level->OnPlayerDie();
    }
}

// Drops tokens at the first moment of a death. Without a current fare, a HUD or a non-empty list
// of drops it does nothing.
void PlayerControl::dropTelephoneFare() {
    if (!TelephoneFare::current() || isAutoResurrect) return;
    GameRunUI* hud = GameRunUI::instance.get();
    const std::optional<std::vector<int>> drops = hud ? hud->fromUI_getDropCalls() : std::nullopt;
    if (!drops || drops->empty()) return;
    // Reached only when there is something to drop, so other deaths leave the obstacles alone.
    if (skillControl) skillControl->ObstacleToGold(false);
    if (PlayerTelephoneFare* tokens = object().getComponent<PlayerTelephoneFare>())
        tokens->CreateAllTelephoneFare(*drops);
}

bool PlayerControl::isCanGoOn() { return characterData.isCanGoOnWhenDied(); }

// Inactive objects are searched too, so the control is found even while its object is switched
// off. Null when there is none; callers check.
ShipsControl* PlayerControl::playerShips() const {
    return object().getComponentInChildren<ShipsControl>(Inactive::Include);
}

bool PlayerControl::IsPetGoOnPossible() const {
    ShipsControl* ships = playerShips();
    return ships && ships->Pet;
}

// Needs both the pet and the flag, so a flag left set without a pet counts as no relay.
bool PlayerControl::IsPetGoOn() const { return IsPetGoOnPossible() && isPetGoOn; }

// The pet trails the player only before it has taken over, and only where a level manager exists
// and the level is not an enemy level.
bool PlayerControl::IsPetFollowPlayer() const {
    LevelModelManager* level = LevelModelManager::Instance.get();
    return IsPetGoOnPossible() && !isPetGoOn && level && !level->IsEnemyLevel();
}

// The switch comes first, then an uncounted resurrection. Passing false for isPlayer keeps
// isPetGoOn set and makes the health component run PetResurrection.
void PlayerControl::PetGoOnEvent() {
    if (ShipsControl* ships = playerShips()) ships->SwitchPlayerToPet();
    Resurrection(false, false);
}

// With flag false this only answers whether a relay is possible now; with true it also starts it.
// A missing lane state or model does not block it, but a lane state that cannot jump or a running
// resurrection animation does.
bool PlayerControl::PlayerRelay(bool flag) {
    Running* lane = running.get();
    if (lane && !lane->canJump()) return false;
    PlayerModelController* body = PlayerModelController::player.get();
    if (Animator* animator = body ? body->bodyAnimator() : nullptr)
        if (animator->currentState().isName("Resurrection")) return false;
    if (!flag) return true;
    if (ShipsControl* ships = playerShips()) ships->Relay(GameDataManager::getCurrentRoleIndex());
    start(RelayCoroutine(), "RelayCoroutine");
    return true;
}

// The animation event and the effect come one frame after ships->Relay rather than in the same
// frame.
Routine PlayerControl::RelayCoroutine() {
    co_await nextFrame();
    animatorEvent(kAnimatorResurrection, 0);
    showResurrectEffect(kRelayEffectRotation);
}

// Without a container it returns before isPushCam is set, so OnResurrect does not restore a
// position that was never saved.
void PlayerControl::characterMoveToCamera() {
    ShipsControl* ships = playerShips();
    SceneObject* container = ships ? ships->PlayerContainer.get() : nullptr;
    if (!container) return;
    isPushCam = true;
    // Read before the move, since restoreContainer puts this value back. Both shows share boatPos,
    // which works because one death code starts at most one of them.
    boatPos = container->localPosition();
    container->setLocalPosition(kPushedToScreen);
}

void PlayerControl::characterMoveOutCamera() {
    isPushCam = false;
    restoreContainer();
}

void PlayerControl::cheacterMoveOutScene() {
    ShipsControl* ships = playerShips();
    if (!ships || !ships->PlayerContainer) return;
    isKickoff = true;
    boatPos = ships->PlayerContainer->localPosition();
    // The target is relative to the saved place: from (0, 1, 0) the container flies to (0, 7, -6)
    // within one second.
    tween::moveLocal(ships->PlayerContainer, boatPos + kKnockedAway, kKnockedAwayTime).ease(Ease::OutCirc);
}

void PlayerControl::cheacterMoveInScene() {
    isKickoff = false;
    restoreContainer();
}

void PlayerControl::restoreContainer() {
    ShipsControl* ships = playerShips();
    if (SceneObject* container = ships ? ships->PlayerContainer.get() : nullptr)
        container->setLocalPosition(boatPos);
}

// Undoes everything a death set. isAddResurrectCount adds to the count that GameOver checks
// against the endless limit; isPlayer tells the player's return from the pet taking over.
void PlayerControl::Resurrection(bool isAddResurrectCount, bool isPlayer) {
    DynamicData::setIsPlayerDie(false);
    // Only a player's return ends the pet's run. In PetGoOnEvent isPlayer is false, so the pet
    // that was just switched in stays.
    if (IsPetGoOn() && isPlayer) {
        isPetGoOn = false;
        if (ShipsControl* ships = playerShips()) ships->SwitchPetToPlayer();
    }
    resurrectResetPosition();
    if (resurrectClearObstcleEvent) {
        // The handler runs once. It is taken out and nulled before the call, so one registered
        // during the call is kept, and a moved-from callable is not relied on to be empty.
        auto clear = std::move(resurrectClearObstcleEvent);
        resurrectClearObstcleEvent = nullptr;
        clear(clearObstacleDistance);
    }
    showResurrectEffect(glm::vec3(0));
    if (isAddResurrectCount) GameDataManager::addVal(G_DataType::Resurrect_Count, 1);
    if (Healthy* life = character ? character->healthy.get() : nullptr) {
        // The object is activated before its resurrection runs, in case the death left it switched
        // off.
        life->object().setActive(true);
        if (isPlayer)
            life->Resurrection();
        else
            life->PetResurrection();
    }
    CharacterResurrectionEvent back;
    GameEventDispatcher::dispatcherEvent(this, back);
    // Written after the event went out, so these values replace whatever a listener set in them.
    if (Character* c = character.get()) {
        c->isCanShift = true;
        c->isRide = false;
    }
    if (CharacterState* state = characterState.get()) state->canControl = true;
    IfDie = false;
    // With the flag and the timer cleared, IfDeath treats the next death as new: it decides on
    // automatic resurrection again and waits the full time.
    isGameOver = false;
    DieTime = 0;
    // Also lifts the pause that GameOver may have set.
    Master::SetState(GameState::Running);
    if (MusicManager* music = MusicManager::instance.get()) music->PlayResurrect();
    taskProgress(kTaskResurrect, 0);
    if (PlayerModelController* body = PlayerModelController::player.get()) body->Resurrection();
    if (BulletManager* shots = BulletManager::instance.get()) shots->Resurrection();
}

// The effect hangs under the player, so it moves along, and is destroyed after two seconds.
// Without a prefab nothing is shown.
void PlayerControl::showResurrectEffect(glm::vec3 localEuler) {
    if (!deathGonEffectPrefab) return;
    SceneObject& effect = deathGonEffectPrefab.instantiate(&object());
    effect.setLocalPosition(glm::vec3(0));
    effect.setLocalRotation(math::euler(localEuler));
    destroy(effect, kResurrectEffectTime);
}

// Undoes whichever show ran, using the flags it left, then makes room for the player and plays the
// resurrection animation.
void PlayerControl::OnResurrect() {
    CharacterControl::OnResurrect();
    GroundManager* manager = GroundManager::Instance();
    // Without a ground manager the scene counts as 0, so obstacles are cleared and the player is
    // not lifted.
    const int scene = manager ? manager->GetCurMapSecenId() : 0;
    Console::info("GetCurMapSecenId:{}", scene);
    if (isPushCam) characterMoveOutCamera();
    if (isKickoff) cheacterMoveInScene();
    if (scene == kLiftScene)
        object().setPosition(object().position() + glm::vec3(0, kLift, 0));
    else
        ClearNearObstacles();
    if (PlayerModelController* body = PlayerModelController::player.get()) body->UpdateSkin(-1);
    animatorEvent(kAnimatorResurrection, Healthy::instance ? Healthy::instance->HealthyValue() : 0);
}

// Searches every scene root and switches obstacles off without destroying them. The distance is
// measured in all directions, also behind and above: an obstacle at 49.9 goes, one at exactly 50
// stays, and disabled or skill-protected ones are left.
void PlayerControl::ClearNearObstacles() {
    const glm::vec3 here = object().position();
    for (SceneObject* root : SceneObject::roots())
        for (ObstacleComponent* obstacle : root->getComponentsInChildren<ObstacleComponent>())
            if (obstacle->enabled() && !obstacle->skillProtected &&
                glm::distance(obstacle->object().position(), here) < kClearNearDistance)
                obstacle->object().setActive(false);
}

// Stores the point's position, not the object, for the next resurrection. It applies once,
// whatever the death type; a null point leaves an earlier one in force.
void PlayerControl::SetResurrectDistance(const SceneObject* point) {
    if (!point) return;
    isDeadTrigger = true;
    resurrectPosition = point->position();
}

// Moves the player only after a fall or when a point was set; other deaths resurrect where they
// happened.
void PlayerControl::resurrectResetPosition() {
    Console::info("{}", enumInfoOf<DeathType>().nameOf(int(deathType)));
    if (deathType != DeathType::Fall && !isDeadTrigger) return;
    Character* c = character.get();
    if (!c) return;
    SceneObject& self = object();
    const TrackInfo t = c->GetMoveDirection(self.position());
    const glm::vec3 d = math::normalize(t.direct);
    // The player's foot on the track line, used when the ray finds no ground. With start (0, 0,
    // 0), direction (0, 0, 1) and the player at (2, -20, 40) it is (0, 0, 40).
    const glm::vec3 onLine = t.start + d * glm::dot(self.position() - t.start, d);
    const int groundLayer = layers::find("Ground");
    // Without a Ground layer the mask is empty, the ray hits nothing and the track line is used.
    const LayerMask mask = groundLayer < 0 ? 0 : layers::bit(groundLayer);
    const glm::vec3 from = isDeadTrigger ? resurrectPosition + glm::vec3(0, kRayUp, 0)
                                         : self.position() + d * kFallLookAhead + glm::vec3(0, kRayUp, 0);
    // Cleared only after the start point was chosen from it, so the stored position serves a
    // single resurrection.
    isDeadTrigger = false;
    const auto hit = Physics::raycast(from, {0, -1, 0}, kRayLength, mask, Triggers::Ignore);
    ResetPosition(hit ? hit->point + glm::vec3(0, kStandAbove, 0) : onLine);
    // The lane nearest to where the player now stands.
    glm::vec3 v = self.position() - t.start;
    v.y = 0;
    // Facing +z, a player at x 3 gives a cross product with y -3 and so sign 1: right is positive,
    // as in the lane numbers.
    const float s = glm::cross(v, t.direct).y > 0 ? -1.0f : 1.0f;
    const glm::vec3 h = math::normalize(glm::vec3(t.direct.x, 0, t.direct.z));
    const float lateral = glm::length(glm::cross(v, h));
    // The cast cuts toward zero, so the side lane begins half a road width out. With width 3, an
    // offset of 1 gives 0.67 and lane 0, 1.5 gives lane 1, and 4 gives 2, which is clamped to 1.
    c->trackId = std::clamp(int(s * lateral / (roadWidth * 0.5f)), -1, 1);
}
