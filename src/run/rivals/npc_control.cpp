/*
 * Runs one rival through a level, with a taunt first if it was given one. Init binds the model,
 * the player and the road checker and then sets isStart, without which onUpdate does nothing. Each
 * update retunes the speed, moves the runner through its current state, advances the taunt and
 * last lets the road checker swipe. scoffPlayer puts the rival's own speed aside in tempSpeed;
 * scoffState then climbs from 0 to 3, where scoffOver gives that speed back. The movement
 * callbacks are passed on as animator events.
 */
#include "run/rivals/npc_control.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/player_control.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/npc_level_info.h"
#include "run/rivals/npc_road_checker.h"
#include "run/rivals/reward_item.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "ui/front/kq_ui_interface.h"

namespace {

// Null both for a rival with no model bound and for a model without an animator control, so
// callers test the result before using it.
AnimatorControl* animatorOf(const CharacterControl& runner) {
    PlayerModelController* model = runner.characterModelCtrl.get();
    return model ? model->aniControl.get() : nullptr;
}

// Also false while there is no level manager, in which case Init goes on to play the opening
// animation.
bool levelIs(LevelType type) {
    LevelModelManager* level = LevelModelManager::Instance.get();
    return level && level->type == type;
}

}  // namespace

void NPCControl::describe(Type<NPCControl>& type) {
    type.base<CharacterControl>();
    type.field("npcModelId", &NPCControl::npcModelId);
    type.field("npcModel", &NPCControl::npcModel);
    type.field("startSpeed", &NPCControl::startSpeed);
    type.field("tempSpeed", &NPCControl::tempSpeed);
    type.field("word", &NPCControl::word);
    type.method("PlayRandomRun", &NPCControl::PlayRandomRun);
    type.method("StartPlayAnim", &NPCControl::StartPlayAnim);
    type.method("createNpcModel", &NPCControl::createNpcModel);
}
RIPPLE_TYPE(NPCControl);

// The bounds are ints, so the draw is a whole number of units.
float NPCControl::RandomMaxDis() { return float(Random::range(kMaxDisMin, kMaxDisMax)); }

void NPCControl::Init() {
    if (!skillControl) skillControl = getComponent<SkillControl>();
    if (ShipsControl* ships = shipsContrl()) ships->setCharacterContrl(this);
    isCatch = false;
    // Lane running takes over from whatever state it was in; the lane index stays.
    CharacterControl::Init();
    characterData.init(*this);
    // scoffPlayer holds a waiting taunter at speed 0; the isScoffNpc test keeps startSpeed from
    // setting it running when Init comes after that.
    if (currentSpeed() <= 0 && !isScoffNpc) setCurrentSpeed(startSpeed);
    // The body in the npcModel holder comes first, then a controller bound earlier, and last a
    // search through everything below the rival.
    PlayerModelController* model = nullptr;
    if (SceneObject* holder = npcModel.get()) model = holder->getComponentInChildren<PlayerModelController>();
    if (!model) model = characterModelCtrl.get();
    if (!model) model = object().getComponentInChildren<PlayerModelController>();
    if (model) model->init(this, true);
    if (!levelIs(LevelType::BuffPropMatch)) StartPlayAnim();
    playerCtl = PlayerControl::Instance();
    roadChecker = getComponent<NPCRoadChecker>();
    // The checker needs its runner: checkRoadObstacle returns at once while npcCtrl is empty. A
    // rival without a checker still runs, but neither dodges nor seeks props.
    if (NPCRoadChecker* checker = roadChecker.get()) {
        checker->npcCtrl = this;
        checker->Init();
    }
    isStart = true;
    Log::d("NpcControl is Init.");
    maxDis = RandomMaxDis();
}

// Reaches the animator through characterModelCtrl, so it has no effect until a model is bound. A
// rival without taunt settings falls back to the plain run.
void NPCControl::StartPlayAnim() {
    AnimatorControl* anim = animatorOf(*this);
    const NpcLevelInfo* info = catachNPCLevelInfo.get();
    if (!anim || !info) {
        if (anim) anim->Play("Run_Ani_Normal");
        return;
    }
    switch (info->openType) {
        case NpcOpenType::前方待机触发跑:
            anim->SetBool("isStand", true);
            break;
        case NpcOpenType::迎面受惊吓掉头跑:
            anim->SetTrigger("isRunning");
            // The half turn is multiplied onto the model's current rotation, and startLeave
            // multiplies in another, so one of each makes 360 degrees and the first heading again.
            if (PlayerModelController* model = characterModelCtrl.get())
                model->object().setLocalRotation(model->object().localRotation() *
                                                 glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
            break;
        case NpcOpenType::从后方跑出:
            anim->Play("Run_Ani_Normal");
            break;
    }
}

void NPCControl::createNpcModel() {
    const std::string path = std::string(kNpcModels) + std::to_string(npcModelId + 1);
    if (!content::templateExists(path)) {
        Log::w("NPCControl: no rival body " + path);
        return;
    }
    SceneObject& body = content::instantiate(path, &object());
    body.setLocalPosition(glm::vec3(0));
    // glm's quaternion constructor takes w first, so this is the identity: the body faces as the
    // rival does, whatever pose its template was saved in.
    body.setLocalRotation(glm::quat(1, 0, 0, 0));
    npcModel = body;
    // Inactive::Include finds the controller even when the body's objects are switched off.
    if (PlayerModelController* model = body.getComponentInChildren<PlayerModelController>(Inactive::Include))
        model->init(this, false);
}

// Turns the rival into a taunter. The order matters: tempSpeed has to be taken before the speed is
// overwritten below, since scoffOver restores from it. Clearing canChangeSpeed keeps the rubber
// band in updateSpeed from undoing the speeds the taunt sets.
void NPCControl::scoffPlayer(NpcLevelInfo* info) {
    catachNPCLevelInfo = info;
    isScoffNpc = true;
    canChangeSpeed = false;
    // A rival taunting straight from its creation has no speed of its own yet: it runs on at its template's.
    tempSpeed = currentSpeed() > 0 ? currentSpeed() : startSpeed;
    // Asks for the player afresh because playerCtl is filled by Init, which may not have run yet.
    // With the player at 20 and a factor of 1.3, a rival from behind starts at 26; the other two
    // kinds stand at 0.
    if (PlayerControl* player = PlayerControl::Instance(); player && info) {
        if (info->openType == NpcOpenType::从后方跑出)
            setCurrentSpeed(player->currentSpeed() * info->scoffAccMulti);
        else
            setCurrentSpeed(0);
    }
    scoffState = 0;
    curStateTime = 0;
    StartPlayAnim();
}

// Acts about once a second: the time is gathered over frames and then dropped to 0, not carried
// over. maxDis is redrawn before the canChangeSpeed test, so the limit varies even for a rival
// whose speed is fixed.
void NPCControl::updateSpeed() {
    changeSpeedTime += Time::delta();
    if (changeSpeedTime < 1) return;
    changeSpeedTime = 0;
    maxDis = RandomMaxDis();
    if (!canChangeSpeed) return;
    PlayerControl* player = playerCtl.get();
    if (!player) return;
    const float myZ = object().position().z, playerZ = player->object().position().z;
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (level && level->levelID == kRubberBandLevel && level->isNearEndLine()) {
        // Both ranges lie below 1, so the player outruns every rival here, and one ahead loses
        // more. With the player at 30, a rival ahead gets 15 to 22.5 and one behind 21 to 27.
        const float factor = myZ > playerZ ? Random::range(0.5f, 0.75f) : Random::range(0.7f, 0.9f);
        setCurrentSpeed(player->currentSpeed() * factor);
        return;
    }
    const int p = player->curRank, r = curRank;
    // The gap is a full 3D distance without a sign, so the slowing branches below also compare z
    // to know that the rival is the one ahead.
    const float gap = glm::distance(object().position(), player->object().position());
    if (const RewardItem* prize = RewardItem::current()) {
        // While a reward item is current its own bands replace the usual rule. With the player
        // ranked 2, behindPlayerRank 3 and frontPlayerRank 1, a rival ranked 5 or later speeds up,
        // rank 4 keeps its speed, and rank 3 or better slows down if it leads by more than
        // maxDistance.
        const RewardNpcRunInfo& band = prize->npcRunInfo;
        if (r >= p + band.behindPlayerRank)
            setCurrentSpeed(std::min(band.maxSpeed, currentSpeed() + Random::range(0.0f, 1.0f)));
        else if (r > p + band.frontPlayerRank)
            return;
        else if (myZ > playerZ && gap > band.maxDistance)
            setCurrentSpeed(std::max(band.minSpeed, currentSpeed() - Random::range(0.0f, 1.0f)));
        return;
    }
    // The change is at most 1 unit a second per step, and the limits also act as clamps: 34.6 +
    // 0.7 ends at 35, and a leader too far ahead at 20 is lifted to 25. A leader within
    // kHoldBackLead keeps its speed.
    if (r > p)
        setCurrentSpeed(std::min(kCatchUpSpeed, currentSpeed() + Random::range(0.0f, 1.0f)));
    else if (myZ > playerZ && gap > kHoldBackLead)
        setCurrentSpeed(std::max(kHoldBackSpeed, currentSpeed() - Random::range(0.0f, 1.0f)));
}

void NPCControl::onUpdate() {
    // Rivals go on running after the level is complete, while any other state but the running game
    // freezes them.
    if (!isStart || !(Master::IsGameRun() || Master::gameState == GameState::LevelComplete)) return;
    updateSpeed();
    PlayerControl* player = playerCtl.get();
    if (CharacterState* state = characterState.get(); state && player) {
        SceneObject& self = object();
        const glm::vec3 playerAt = player->object().position();
        const float playerZ = playerAt.z;
        // A rival that fell off the road runs on no road: it would race on under the world, ahead
        // of a player who never sees it again. It is out of the race where it fell, and comes
        // back as one left behind.
        // The player's height says where the road is only while the player stands on it.
        const CharacterController* feet = player->charCtrl.get();
        const bool fallen = feet && feet->isGrounded() && self.position().y < playerAt.y - kFallenDepth;
        // A rival too far ahead stands until the player closes in: with maxDis 60 and the player
        // at z 100, it waits from z 160 on. A taunter is exempt, because its default lead of 100
        // for ending the run-off lies beyond the largest maxDis; held back here, it would never
        // get there.
        if (self.position().z < playerZ + maxDis || isScoffNpc || fallen) {
            glm::vec3 at = self.position();
            // With the player at z 100, a rival at 75 is set down at 80. A fallen one is moved
            // there even if it was ahead.
            if (at.z < playerZ - kMostBehind || fallen) {
                at.z = playerZ - kMostBehind;
                // Must come before the ground probe, which looks downward: from the depth it fell
                // to, the road would be above it. This height also stands if no ground is found.
                if (fallen) at.y = playerAt.y;
                // Brought up along the road, it stands on the road there.
                if (std::optional<glm::vec3> ground = CharacterManager::groundBelow(at))
                    at.y = ground->y + kLift;
                self.setPosition(at);
            }
            state->Move();
        }
    }
    if (isScoffNpc) updateScoff();
    if (NPCRoadChecker* checker = roadChecker.get()) checker->checkRoadObstacle();
}

// Steps the taunt by at most one check a frame. The start functions set scoffState themselves, so
// each case only decides when to go on.
void NPCControl::updateScoff() {
    PlayerControl* player = playerCtl.get();
    switch (scoffState) {
        case 0:
            if (CheckStartScoff()) startScoff();
            break;
        case 1: {
            curStateTime += Time::delta();
            AnimatorControl* anim = animatorOf(*this);
            Animator* animator = anim ? anim->animator.get() : nullptr;
            // The taunt lasts as long as the state the animator is in at that moment. Without an
            // animator the length is 0 and the rival leaves at once.
            const float length = animator ? animator->currentState().length : 0;
            if (curStateTime >= length) startLeave();
            break;
        }
        case 2: {
            const NpcLevelInfo* info = catachNPCLevelInfo.get();
            const float lead = info ? info->npcEndScoffDistance : 100;
            if (player && object().position().z > player->object().position().z + lead) scoffOver();
            break;
        }
        default:
            break;
    }
}

// Clearing isScoffNpc stops further updateScoff calls and puts the rival back under the maxDis
// limit in onUpdate.
void NPCControl::scoffOver() {
    scoffState = 3;
    curStateTime = 0;
    setCurrentSpeed(tempSpeed);
    isScoffNpc = false;
}

bool NPCControl::CheckStartScoff() const {
    const NpcLevelInfo* info = catachNPCLevelInfo.get();
    const PlayerControl* player = playerCtl.get();
    if (!info || !player) return false;
    const float z = object().position().z, playerZ = player->object().position().z;
    // The side the rival starts on decides the test. Placed 100 ahead with a taunt distance of 50
    // and the player at z 200, it waits for the gap to shrink and taunts below z 250; placed
    // nearer than 50, it waits for the gap to grow and taunts above 250.
    if (info->npcActiveDistance >= info->npcScoffDistance) return z < playerZ + info->npcScoffDistance;
    return z > playerZ + info->npcScoffDistance;
}

void NPCControl::startScoff() {
    // Set before the switch because the waiting kind calls startLeave there, which moves on to 2;
    // set afterwards, it would throw the rival back into the taunt.
    scoffState = 1;
    const NpcLevelInfo* info = catachNPCLevelInfo.get();
    PlayerControl* player = playerCtl.get();
    const float playerSpeed = player ? player->currentSpeed() : currentSpeed();
    AnimatorControl* anim = animatorOf(*this);
    switch (info ? info->openType : NpcOpenType::从后方跑出) {
        case NpcOpenType::迎面受惊吓掉头跑:
            if (anim) anim->SetTrigger("isFrighten");
            setCurrentSpeed(0);
            if (SceneObject* words = word.get()) words->setActive(true);
            break;
        case NpcOpenType::从后方跑出:
            PlayRandomRun(1);
            setCurrentSpeed(playerSpeed);
            break;
        case NpcOpenType::前方待机触发跑:
            if (anim) anim->SetBool("isStand", false);
            setCurrentSpeed(playerSpeed);
            startLeave();
            break;
    }
    curStateTime = 0;
}

// The speed is fixed from the player's at this moment. At 20 and 1.3 the rival runs 26 and gains 6
// units a second, so a lead of 50 grows to 100 in a little over 8 seconds if the player holds
// speed.
void NPCControl::startLeave() {
    scoffState = 2;
    if (CharacterManager* manager = CharacterManager::Instance()) manager->endNpcScoff(true);
    const NpcLevelInfo* info = catachNPCLevelInfo.get();
    if (PlayerControl* player = playerCtl.get())
        setCurrentSpeed(player->currentSpeed() * (info ? info->scoffAccMulti : 1.3f));
    curStateTime = 0;
    if (info && info->openType == NpcOpenType::迎面受惊吓掉头跑) {
        if (PlayerModelController* model = characterModelCtrl.get())
            model->object().setLocalRotation(model->object().localRotation() *
                                             glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        if (SceneObject* words = word.get()) words->setActive(false);
    }
}

// Stops the earlier routine first; left running, its reset to 0 could wipe out the new id.
void NPCControl::PlayRandomRun(int id) {
    stop("PlayRandomEvent");
    start(PlayRandomEvent(id), "PlayRandomEvent");
}

// The id stands for one frame and then returns to 0, so it acts as a pulse. The animator is looked
// up again after the wait, since the model may have gone in between.
Routine NPCControl::PlayRandomEvent(int id) {
    if (AnimatorControl* anim = animatorOf(*this)) anim->SetInteger("Run_Ani_Id", id);
    co_await nextFrame();
    if (AnimatorControl* anim = animatorOf(*this)) anim->SetInteger("Run_Ani_Id", 0);
}

void NPCControl::UpdateLate() {
    if (!Master::IsGameRun()) return;
    if (CharacterState* state = characterState.get()) state->UpdateLate();
    LevelModelManager* level = LevelModelManager::Instance.get();
    PlayerControl* player = playerCtl.get();
    if (!level || level->type != LevelType::CatchNPC || !level->isLevelStart || !player) return;
    const float z = object().position().z, playerZ = player->object().position().z;
    // isCatch latches, so each rival counts once for Kill_NPC however often it and the player pass
    // each other afterwards.
    if (!isCatch && z < playerZ) {
        isCatch = true;
        GameDataManager::setVal(G_DataType::Kill_NPC, 1);
    }
    // The distance is signed and cut toward zero: 12.9 ahead shows as 12, and half a unit behind
    // as 0.
    if (KqUIInterface* facade = KqUIInterface::instance.get())
        facade->SetEnemyPosition(object().position(), int(std::trunc(z - playerZ)));
}

// The movement callbacks all go through here. Only the two turns use the parameter, 1 for a turn
// back and 0 otherwise; the rest pass 0.
void NPCControl::animatorEvent(int type, int parameter) {
    AnimatorEvent event(AnimatorEventType(type), parameter);
    GameEventDispatcher::dispatcherEvent(this, event);
}

void NPCControl::OnJump() {
    SorvikLog::Warning("OnJump," + object().name());
    animatorEvent(int(AnimatorEventType::Jump), 0);
}
void NPCControl::OnRoll() {
    SorvikLog::Warning("OnRoll," + object().name());
    animatorEvent(int(AnimatorEventType::Roll), 0);
}
void NPCControl::OnTurnLeft(bool isTurnBack) {
    SorvikLog::Warning(std::string("OnTurnLeft:") + (isTurnBack ? "True" : "False"));
    animatorEvent(int(AnimatorEventType::Turn_Left), isTurnBack ? 1 : 0);
}
void NPCControl::OnTurnRight(bool isTurnBack) {
    SorvikLog::Warning(std::string("OnTurnRight:") + (isTurnBack ? "True" : "False"));
    animatorEvent(int(AnimatorEventType::Turn_Right), isTurnBack ? 1 : 0);
}
void NPCControl::OnBounceJump() {
    SorvikLog::Warning("OnBounceJump," + object().name());
    animatorEvent(int(AnimatorEventType::HighJump), 0);
}
void NPCControl::OnGround() {
    SorvikLog::Warning("OnGround," + object().name());
    animatorEvent(int(AnimatorEventType::Fall_To_Ground), 0);
}
void NPCControl::OnHurt() {
    SorvikLog::Warning("OnHurt," + object().name());
    animatorEvent(int(AnimatorEventType::Hurt), 0);
}
void NPCControl::OnDead(DeathType type) {
    // Stored before the event goes out, so a listener that reads deathType from the rival finds
    // the current cause.
    deathType = type;
    SorvikLog::Warning("OnDead," + object().name());
    animatorEvent(int(AnimatorEventType::Dead), 0);
}

// The checker is shut down while its reference still holds, and the object is destroyed last
// because the steps before it still use this rival.
void NPCControl::destroyThis() {
    if (NPCRoadChecker* checker = roadChecker.get()) checker->destroyThis();
    roadChecker.reset();
    playerCtl.reset();
    characterModelCtrl.reset();
    npcModel.reset();
    isStart = false;
    StopSpeedParticle();
    destroy(object());
}
