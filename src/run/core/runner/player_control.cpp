// The player's control loop: input, movement, run time, distance, score and
// speed, the off-road fall, and what the states' notifications mean for the player.
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/cat_boss.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_layers.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "meta/pets/pet_types.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/graphics/quality_manager.h"
#include "run/core/graphics/run_effects.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/debuff_gui.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/running.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/enemies/bullet_manager.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/rivals/character_manager.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/splines/spline_run.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/game_run_ui.h"

namespace {
/// Units between the node a track query names and the node of that number on the current piece
/// beyond which the query is about another piece.
constexpr float kStaleQuery = 0.05f;

/// A frame counts for distance only when the player moved more than this (squared units).
constexpr float kLeastMove = 0.001f;
constexpr float kSpeedStepSeconds = 10;
/// Raised when the weapon, a role or a prop the player holds changes.
constexpr std::string_view kGameDataChange = "GameDataChangeEvent";
/// Road pieces from which a rescue road may branch, by the number in their names.
constexpr std::array<std::string_view, 2> kRescuePieces{"6000", "6004"};

// Animator requests of the notifications.
enum AnimatorKind {
    Turn_Left = 0,
    Turn_Right = 1,
    Jump = 2,
    HighJump = 3,
    Roll = 4,
    Hurt = 5,
    Fall_To_Ground = 10,
    Fall = 22,
    Stunt = 27
};

// Task progress kinds and parameters of the run's moves.
constexpr int kTaskMoves = 16;
constexpr int kMoveJump = 1, kMoveRoll = 2, kMoveLeft = 3, kMoveRight = 4;
/// The broken obstacle's effect: above the player's feet, and for how long.
constexpr glm::vec3 kDestroyEffectAt{0, 1.2f, 0};
constexpr float kDestroyEffectLife = 0.7f;

}  // namespace

void PlayerControl::describe(Type<PlayerControl>& type) {
    type.base<CharacterControl>();
    type.field("newStartSpeed", &PlayerControl::newStartSpeed);
    type.field("newAddSpeedPer10s", &PlayerControl::newAddSpeedPer10s);
    type.field("newMaxSpeed", &PlayerControl::newMaxSpeed);
    type.field("tutorialSpeed", &PlayerControl::tutorialSpeed);
    type.field("deathGonEffectPrefab", &PlayerControl::deathGonEffectPrefab);
    type.field("DestyorObsEffectPrefab", &PlayerControl::DestyorObsEffectPrefab);
    type.field("respondTime", &PlayerControl::respondTime);
    type.field("clearObstacleDistance", &PlayerControl::clearObstacleDistance);
    type.field("sendShotTrans", &PlayerControl::sendShotTrans);
}
RIPPLE_TYPE(PlayerControl);

PlayerControl* PlayerControl::Instance() {
    if (!instance_)
        if (SceneObject* player = SceneObject::find("Player"))
            instance_ = player->getComponent<PlayerControl>();
    return instance_.get();
}

void PlayerControl::onCreated() {
    CharacterControl::onCreated();
    // The boat assembly enables the player once its model is built.
    setEnabled(false);
    instance_ = this;
    tmpGravy = gravity;
    DynamicData::setIsPlayerDie(false);
    if (GameHelper::isGame()) {
        equipProperty = &GameRunUI::s_equipmentProperty();
        equipProperty->init();
    } else {
        ownEquipProperty_ = std::make_shared<Game_EquipmentProperty>();
        equipProperty = ownEquipProperty_.get();
    }
    GameEventDispatcher::addListener(kGameDataChange,
                                     OnGameEvent(this, &PlayerControl::OnPickUpEquipmentEvent));
    GameEventDispatcher::addListener(gameEventTag<PetLevelUpEvent>(),
                                     OnGameEvent(this, &PlayerControl::OnPetLevelEvent));
}

void PlayerControl::onDestroyed() {
    GameEventDispatcher::removeListener(kGameDataChange,
                                        OnGameEvent(this, &PlayerControl::OnPickUpEquipmentEvent));
    GameEventDispatcher::removeListener(gameEventTag<PetLevelUpEvent>(),
                                        OnGameEvent(this, &PlayerControl::OnPetLevelEvent));
    if (instance_ == this) instance_.reset();
}

void PlayerControl::onEnabled() {
    GameEventDispatcher::addListener(gameEventTag<EquipmentUpdateEvent>(),
                                     OnGameEvent(this, &PlayerControl::OnUpgradeEquip));
}

void PlayerControl::OnUpgradeEquip(const EventSender&, GameEvent&) {
    equipId = GameDataManager::getVali(G_DataType::Weapon_Id);
    if (PlayerModelController* body = characterModelCtrl.get()) body->PutOnEquipInGame(true);
}

void PlayerControl::OnPetLevelEvent(const EventSender&, GameEvent&) {
    const int pet = GameDataManager::getVali(G_DataType::Pet_ID);
    petId = pet;
    if (ShipsControl* ships = playerShips()) {
        ships->petId = pet;
        ships->createPet();
    }
}

void PlayerControl::OnPickUpEquipmentEvent(const EventSender&, GameEvent&) {
    equipProperty = &GameRunUI::s_equipmentProperty();
    Game_EquipmentProperty& gun = *equipProperty;
    gun.init();
    equipId = GameDataManager::getVali(G_DataType::Weapon_Id);
    ShipsControl* ships = playerShips();
    if (ships) ships->bagId = GameDataManager::getVali(G_DataType::背包);
    PlayerModelController* body = characterModelCtrl.get();
    const int layer = layers::index("Player");
    if (LevelModelManager* level = LevelModelManager::Instance.get(); level && level->IsEnemyLevel()) {
        if (body) body->PutOnGun(equipId, layer);
        if (BulletManager* shots = BulletManager::instance.get())
            shots->SetBulletPrefab(gun.bulletType, gun.bulletNumber);
        if (body) body->initWeaponByLevel(GameDataManager::getVali(G_DataType::Skin_Index, 1));
    }
    if (body && ships) body->PutOnBag(ships->bagId, layer);
    if (Character* c = character.get())
        if (Healthy* life = c->healthy.get()) life->RefreshRenderers();
}

void PlayerControl::onDisabled() {
    GameEventDispatcher::removeListener(gameEventTag<EquipmentUpdateEvent>(),
                                        OnGameEvent(this, &PlayerControl::OnUpgradeEquip));
    StopSpeedParticle();
}

void PlayerControl::Init() {
    CharacterControl::Init();
    tmpGravy = gravity;
    prePosition = object().position();
    rescueCount = 0;
    lastRescueTime = 0;
}

void PlayerControl::onUpdate() {
    // A screen that resumes the run over a death (its resume sets Running
    // whatever the state was) must not leave a dead runner riding on with no
    // way to end the run: the death goes on.
    if (IfDie && Master::gameState == GameState::Running) Master::SetState(GameState::Die);
    if (!Master::IsMoving()) {
        IfDeath(IfDie);
        return;
    }
    initPlayer();
    if (SkillManager* skills = SkillManager::Instance()) skills->UpdateLightEffect();
    CharacterState* state = characterState.get();
    Character* c = character.get();
    // A rescue or teaching waits for its swipe whatever holds the steering.
    const bool awaited = c && c->savePartnerSkillInfo.active;
    if (EnableInput && (awaited || (!isRoadSpline && state && state->canControl && c && c->isCanControl)))
        HandleControls();
    if (EnableInput && !isRoadSpline && state && state->canControl) HandleDebugControls();
    // The developer's key for every runner's line on the development overlay.
    if (Input::keyPressed(Key::G)) DebuffGUI::developerSwitch = !DebuffGUI::developerSwitch;
    developerKeys();
    if (state && !isRoadSpline) {
        state->Move();
        UpdatePlayerTrackInfo();
    }
    UpdateRunTime();
    UpdateRunSpeed();
    UpdateCharacterData();
    if (BulletManager* shots = BulletManager::instance.get()) shots->UpdateBullet();
    if (!isRoadSpline) fixOutRoad();
    // The escort kittens keep beside the player once it has moved, in the enemy levels.
    if (const LevelModelManager* level = LevelModelManager::Instance.get(); level && level->IsEnemyLevel())
        if (CatFollowManager* escorts = CatFollowManager::instance.get()) escorts->Logic();
}

// The developer's skill keys (they reach the game only in a developer's build): a surf, the
// rescue, a speed-up on fish cakes and the skateboard ride.
void PlayerControl::developerKeys() {
    if (!skillControl) skillControl = getComponent<SkillControl>();
    SkillControl* skills = skillControl.get();
    if (!skills) return;
    if (Input::keyPressed(Key::P)) skills->StartSurf(kDeveloperSkillTime);
    if (Input::keyPressed(Key::O)) skills->StartSavePartner();
    if (Input::keyPressed(Key::I)) skills->SpeedUp(kDeveloperSkillTime, false, true);
    if (Input::keyPressed(Key::U)) skills->startDriverTiger();
}

void PlayerControl::onGotBuffProp(std::shared_ptr<BuffPropInfo> prop) {
    CharacterControl::onGotBuffProp(prop);
    // The HUD's "SetPropInfo" names the prop's sprite, which the rival race's buff table holds.
    GameRunUI* hud = GameRunUI::instance.get();
    CharacterManager* manager = CharacterManager::Instance();
    if (prop && hud && manager) hud->SetPropInfo(manager->getPropSpriteName(int(prop->type)));
}

void PlayerControl::UpdateLate() {
    if (!Master::IsMoving()) return;
    // A hint that waits for its swipe brings the player to a stop.
    if (TutorialManager* tutorial = TutorialManager::instance.get(); tutorial && tutorial->isWaiting())
        setCurrentSpeed(math::lerp(currentSpeed(), 0.0f, tutorialSpeed * Time::delta()));
    if (CharacterState* state = characterState.get()) state->UpdateLate();
}

void PlayerControl::UpdatePlayerTrackInfo() {
    GroundManager* manager = GroundManager::Instance();
    Ground* ground = manager ? manager->curGround.get() : nullptr;
    if (!ground || ground->trackNode.size() < 2) return;
    // On a spline piece the spline runner knows the node and the distance past it; in the lanes
    // the lane runner's query does.
    const auto* path = IsSplineRun() ? dynamic_cast<const SplineRun*>(splineRun.get()) : nullptr;
    Running* lane = running.get();
    if (!path && !lane) return;
    const int last = int(ground->trackNode.size()) - 1;
    const int index =
        std::clamp(path ? path->trackInfo.wayPointIndex : lane->groundTrackInfo.id, 0, last - 1);
    const SceneObject* from = ground->trackNode[index].get();
    const SceneObject* to = ground->trackNode[index + 1].get();
    if (!from || !to) return;
    // The road can move on to the next piece before the runner's own query does: a query still
    // about the piece it is leaving names a node of that piece, and the cursor waits a step
    // rather than jump to that node's number on the new piece.
    if (!path && hasTrackInfo && glm::distance(from->position(), lane->groundTrackInfo.start) > kStaleQuery)
        return;
    playerTrackInfo.trackPoint.curIndex = index;
    playerTrackInfo.trackPoint.deltaDistance =
        path ? path->trackInfo.deltaDistance
             : Running::GetGroundDistance(*ground, index) * lane->groundTrackInfo.percent;
    playerTrackInfo.curGround = ground;
    playerTrackInfo.curGroundNodes = ground->trackNode;
    playerTrackInfo.start = from->position();
    playerTrackInfo.moveDir = glm::normalize(to->position() - from->position());
    playerTrackInfo.wayPointDis = glm::distance(from->position(), to->position());
    hasTrackInfo = true;
}

void PlayerControl::UpdateRunTime() {
    if (TutorialManager* tutorial = TutorialManager::instance.get(); tutorial && tutorial->isTutorial) return;
    // A fishing award phase holds the run's clock; a run without one never does.
    if (const FishAwardLevelManager* award = FishAwardLevelManager::instance.get();
        award && award->CheckAward())
        return;
    const float dt = Time::delta();
    if (!pauseRunTime) {
        DynamicData::setRunTime(DynamicData::RunTime() + dt);
        if (GroundManager* manager = GroundManager::Instance()) manager->sceneRunTime += dt;
    }
    const glm::vec3 position = object().position();
    const glm::vec3 moved = position - prePosition;
    runDis = 0;
    // Distance comes from the speed, in whole hundredths; the displacement only says whether the frame
    // counts.
    if (glm::dot(moved, moved) > kLeastMove) runDis = std::trunc(dt * speed * 100) / 100;
    DynamicData::setRunDistance(DynamicData::RunDistance() + runDis);
    int rate = GameDataManager::getVali(G_DataType::Score_Add_Rate);
    if (rate == 0) rate = 1;
    DynamicData::setRunScore(DynamicData::RunScore() + runDis * float(rate));
    prePosition = position;
}

void PlayerControl::UpdateCharacterData() { characterData.updateInfo(Time::delta()); }

float PlayerControl::runSpeedAt(float runTime) const {
    return std::min(newMaxSpeed, newStartSpeed + newAddSpeedPer10s * std::trunc(runTime / kSpeedStepSeconds));
}

bool PlayerControl::isSpeedHeld() const {
    if (Master::gameState == GameState::LevelComplete || isHeldByUFO) return true;
    // A tutorial waiting for its gesture slows the player to a stop itself.
    TutorialManager* tutorial = TutorialManager::instance.get();
    return tutorial && tutorial->isWaiting();
}

void PlayerControl::UpdateRunSpeed() {
    const float runSpeed = runSpeedAt(DynamicData::RunTime());
    if (Character* c = character.get()) c->GlobleRunSpeed = runSpeed;
    // Whatever holds the speed (the level end, a UFO, a tutorial) must not be undone by the ramp.
    if (isSpeedHeld()) return;
    SetMoveSpeed(runSpeed);
}

void PlayerControl::fixOutRoad() {
    Character* c = character.get();
    CharacterController* collider = charCtrl.get();
    if (!c || c->isVehicling() || IsSplineRun() || !collider) return;
    if (collider->isGrounded() || c->isFly || c->isRide) {
        outRoadTime = 0;
        return;
    }
    outRoadTime += Time::delta();
    if (outRoadTime < kOutRoadDeathTime) return;
    outRoadTime = 0;
    OnDead(DeathType::Fall);
    GameControl* control = GameControl::instance.get();
    if (control && control->isLevelMode) {
        if (LevelModelManager* level = LevelModelManager::Instance.get()) level->OnLevelFail();
        return;
    }
    Master::SetState(GameState::Pause);
    GameRunUI::Hide();
    KqUIInterface::ShowGameOver();
}

void PlayerControl::changeTargetTrackId(int trackId) {
    if (Character* c = character.get()) c->trackId = trackId;
}

void PlayerControl::MoveToTargetTrack(int targetTrackId, float turnSpeed) {
    Character* c = character.get();
    if (!c || c->trackId == targetTrackId) return;
    c->trackId = targetTrackId;
    start(doMoveToTargetTrack(turnSpeed), "doMoveToTargetTrack");
}

// Restores the state's own lane-change speed, not whatever a change before this one left.
Routine PlayerControl::doMoveToTargetTrack(float turnSpeed) {
    if (CharacterState* state = characterState.get()) state->SetTMPShiftSpeed(turnSpeed);
    co_await seconds(kTurnSpeedHold);
    if (CharacterState* state = characterState.get()) state->SetShiftSpeedBack();
}

void PlayerControl::ResetPosition(glm::vec3 pos) {
    object().setPosition(pos);
    prePosition = pos;
}

void PlayerControl::OnEnterNewGround(int sceneId) {
    if (RunEffects* effects = object().getComponent<RunEffects>()) effects->ShowEffect(sceneId);
    if (CameraFollow* rig = CameraFollow::Instance.get())
        if (auto* weather = rig->object().getComponent<CameraEnvironmentEffects>())
            weather->ShowEffect(sceneId);
}

void PlayerControl::animatorEvent(int type, int param) {
    AnimatorEvent event(static_cast<AnimatorEventType>(type), param);
    GameEventDispatcher::dispatcherEvent(this, event);
}

void PlayerControl::taskProgress(int type, int param) {
    if (GameControl* control = GameControl::instance.get()) control->onTaskProgress(type, param);
}

void PlayerControl::OnJump() {
    if (isPendra || character->isFall) return;
    // The pet that stands in for the player jumps with its own voice.
    if (MusicManager* music = MusicManager::instance.get()) {
        if (IsPetGoOn())
            music->PlayJumpPet();
        else
            music->PlayJump();
    }
    animatorEvent(Jump, 0);
    taskProgress(kTaskMoves, kMoveJump);
}

void PlayerControl::OnRoll() {
    if (isPendra || character->isFall) return;
    if (MusicManager* music = MusicManager::instance.get()) music->PlaySlide();
    animatorEvent(Roll, 0);
    taskProgress(kTaskMoves, kMoveRoll);
}

void PlayerControl::OnTurnLeft(bool isTurnBack) {
    if (isPendra || character->isFly || character->isFall) return;
    if (MusicManager* music = MusicManager::instance.get()) music->PlayShift();
    animatorEvent(Turn_Left, isTurnBack);
    taskProgress(kTaskMoves, kMoveLeft);
    if (character->isRide) sleighTurn("dog_left");
}

void PlayerControl::OnTurnRight(bool isTurnBack) {
    if (isPendra || character->isFly || character->isFall) return;
    if (MusicManager* music = MusicManager::instance.get()) music->PlayShift();
    animatorEvent(Turn_Right, isTurnBack);
    taskProgress(kTaskMoves, kMoveRight);
    if (character->isRide) sleighTurn("dog_right");
}

void PlayerControl::sleighTurn(std::string_view clip) {
    const ShipsControl* ships = object().getComponentInChildren<ShipsControl>(Inactive::Include);
    if (!ships || ships->driverId != kSleigh || !ships->Driver) return;
    if (Animation* clips = ships->Driver->getComponentInChildren<Animation>(Inactive::Include)) {
        clips->stop();
        clips->play(clip);
        clips->playQueued("dog_run");
    }
}

void PlayerControl::OnDoubleStunt() {
    animatorEvent(Stunt, -1);
    character->isStunt = true;
}

void PlayerControl::OnStunt(int param) {
    animatorEvent(Stunt, param);
    // A stunt during a stunt keeps the gravity saved by the first.
    if (!character->isStunt) tmpGravy = gravity;
    gravity = character->stunGravy;
    character->isStunt = true;
    if (CharacterState* state = characterState.get()) state->OnSkiStun();
}

void PlayerControl::OnBounceJump() { animatorEvent(HighJump, 0); }

void PlayerControl::OnGround() {
    animatorEvent(Fall_To_Ground, 0);
    character->isStunt = false;
    gravity = tmpGravy;
}

void PlayerControl::OnHurt() {
    if (isPendra) return;
    if (MusicManager* music = MusicManager::instance.get()) music->PlayHurt();
    animatorEvent(Hurt, 0);
}

void PlayerControl::OnFall() { animatorEvent(Fall, character->isFall ? 1 : 0); }

void PlayerControl::OnDestroyObstacle(bool isHurt, bool isEffect, int) {
    if (!isHurt) characterData.onGotComboObj(ComboType::Track);
    if (QualityManager::isLow || !isEffect || !DestyorObsEffectPrefab) return;
    SceneObject& effect = DestyorObsEffectPrefab.instantiate();
    effect.setParent(&object(), false);
    effect.setLocalPosition(kDestroyEffectAt);
    destroy(effect, kDestroyEffectLife);
}

void PlayerControl::DoRescue() {
    lastRescueTime = DynamicData::RunTime();
    ++rescueCount;
    if (GroundManager* ground = GroundManager::Instance()) ground->InsertTmpRoad();
}

bool PlayerControl::CheckCanRescue() {
    GroundManager* manager = GroundManager::Instance();
    const Ground* ground = manager ? manager->curGround.get() : nullptr;
    const Character* c = character.get();
    if (!ground || !c) return false;
    const std::string& name = ground->object().name();
    const bool rescuePiece =
        std::any_of(kRescuePieces.begin(), kRescuePieces.end(),
                    [&](std::string_view number) { return name.find(number) != std::string::npos; });
    if (!rescuePiece) return false;
    if (const PlayerModelController* body = characterModelCtrl.get();
        body && body->skateboardState == SkateboardState::Skateboard)
        return false;
    if (c->isSurf || c->isStunt) return false;
    if (c->minTrackIndex != -1 || c->maxTrackIndex != 1) return false;
    return manager->nextMapGround.get() == ground;
}

void PlayerControl::CheckRescue() {
    if (!CheckCanRescue()) return;
    const float runTime = DynamicData::RunTime();
    const bool due =
        rescueCount == 0 ? runTime > kFirstRescueAfter : runTime - lastRescueTime >= kRescueInterval;
    if (due) DoRescue();
}

void PlayerControl::onOriginShift(glm::vec3 offset) {
    prePosition -= offset;
    resurrectPosition -= offset;
    playerTrackInfo.shiftOrigin(offset);
}
