/*
 * Runs one road runner from set-up to removal. Init wires the model, skills and road checker once;
 * the Set methods then load what a placement asks of it. Each frame onUpdate handles timed drops,
 * then either moves the runner through its flight or advances its movement state and lets the
 * checker look ahead. Snatched amounts go into pickList, the totals handed to the player, while
 * hitPickupList keeps a record of each snatch for the log. PlebManager calls in for snatches and
 * plunder, and is called back when a flight ends.
 */
#include "run/rivals/pleb_control.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "road/editing/editing.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pleb_data.h"
#include "run/core/game/master.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/player_flags.h"
#include "run/core/runner/running.h"
#include "run/obstacles/obstacle_debuff_info.h"
#include "run/rivals/pleb_road_checker.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/ground.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/splines/path_run.h"

// The empty result lets SetSelfSpawn log and skip an item whose kind has no game value, instead of
// carrying it under a wrong one.
std::optional<PickUpType> plebPickupKind(int kind) {
    switch (PlebDataPickupType(kind)) {
        case PlebDataPickupType::积分:
            return PickUpType::积分;
        case PlebDataPickupType::金币:
            return PickUpType::金币;
        default:
            return std::nullopt;
    }
}

// State such as plebId, pickList and the drop timers is not registered here; Init, the Set methods
// and the manager fill it while running.
void PlebControl::describe(Type<PlebControl>& type) {
    type.base<CharacterControl>();
    type.field("npcModel", &PlebControl::npcModel);
    type.field("faceEffect", &PlebControl::faceEffect);
    type.field("faceTime", &PlebControl::faceTime);
    type.field("hitFlyMulZ", &PlebControl::hitFlyMulZ);
    type.field("hitFlyMulY", &PlebControl::hitFlyMulY);
    type.field("hitFlyGravity", &PlebControl::hitFlyGravity);
    type.field("hitFlyTime", &PlebControl::hitFlyTime);
    type.field("runAnimList", &PlebControl::runAnimList);
    type.field("jumpAnimList", &PlebControl::jumpAnimList);
    type.field("rollAnimList", &PlebControl::rollAnimList);
    type.field("turnLeftAnimList", &PlebControl::turnLeftAnimList);
    type.field("turnRightAnimList", &PlebControl::turnRightAnimList);
    type.field("bounceJumpAnimList", &PlebControl::bounceJumpAnimList);
    type.field("toGroundAnimList", &PlebControl::toGroundAnimList);
    type.field("hitPlayerAnimList", &PlebControl::hitPlayerAnimList);
    type.field("isDrawDebuff", &PlebControl::isDrawDebuff);
}
RIPPLE_TYPE(PlebControl);

// Runs its body once. A later call returns at the guard, so a runner brought back by ShowPleb
// keeps its wiring and whatever it carries.
void PlebControl::Init() {
    if (isPlebInit) return;
    isPlebInit = true;
    if (!skillControl) skillControl = getComponent<SkillControl>();
    if (ShipsControl* ships = shipsContrl()) ships->setCharacterContrl(this);
    isCatch = false;
    CharacterControl::Init();
    InitPickList();
    characterData.init(*this);
    // The model is looked for in three places, and the first hit wins: under npcModel, then the
    // characterModelCtrl already held, then anywhere below the runner's own object. With none
    // found the runner still starts, without a model init.
    PlayerModelController* model = nullptr;
    if (SceneObject* holder = npcModel.get()) model = holder->getComponentInChildren<PlayerModelController>();
    if (!model) model = characterModelCtrl.get();
    if (!model) model = object().getComponentInChildren<PlayerModelController>();
    if (model) model->init(this, false);
    PlayAnim(runAnimList);
    playerCtl = PlayerControl::Instance();
    roadChecker = getComponent<PlebRoadChecker>();
    if (PlebRoadChecker* checker = roadChecker.get()) {
        checker->npcCtrl = this;
        checker->Init();
    }
    // onUpdate does nothing until this is set, and destroyThis clears it again.
    isStart = true;
}

// Clears what a finished flight leaves behind, so a runner hidden after a knock runs again once it
// is re-enabled. Carried items and drop timers are left alone.
void PlebControl::onEnabled() {
    isHitFly = false;
    isFaceEffect = false;
    if (SceneObject* face = faceEffect.get()) face->setActive(false);
}

// Rebuilds the totals from the runner's own items alone, so anything snatched is dropped from
// them. SetSelfSpawn changes only the source list; pickList follows when this is called. Two coin
// entries of 5 and 3 give 8.
void PlebControl::InitPickList() {
    pickList.clear();
    // A kind given twice in the road file counts all its amounts.
    for (const PickupData& item : selfSpawnDataList) pickList[item.type] += item.num;
}

// The old list is cleared before the null check, so a runner reused by a placement without items
// does not keep those of the previous one.
void PlebControl::SetSelfSpawn(const PlebData& plebData) {
    selfSpawnId = plebData.selfSpawnId;
    selfSpawnDataList.clear();
    if (!plebData.selfSpawnDataList) return;
    for (const auto& item : *plebData.selfSpawnDataList) {
        if (!item) continue;
        const std::optional<PickUpType> kind = plebPickupKind(int(item->type));
        if (!kind) {
            SorvikLog::Error("NPC 物品类型不是游戏数值: " + std::to_string(int(item->type)));
            continue;
        }
        selfSpawnDataList.push_back(PickupData{*kind, item->num});
    }
}

// An empty list means the runner snatches nothing, since CheckHitSpawn refuses at once.
void PlebControl::SetHitSpawn(const PlebData& plebData) {
    hitSpawnIdList.clear();
    if (plebData.hitSpawnIdList) hitSpawnIdList = *plebData.hitSpawnIdList;
}

void PlebControl::SetDropProp(const PlebData& plebData) {
    dropPropType = SpawnType::收集物;
    dropPropId.clear();
    if (plebData.dropPropId) dropPropId = *plebData.dropPropId;
    if (dropPropId.empty()) {
        // Drops of nothing: there is nothing to draw from.
        SorvikLog::Error("NPC 掉落物品列表为空");
        isDropProp = false;
        return;
    }
    isDropProp = true;
    dropPropGapTime = plebData.dropPropGapTime;
    dropPropCountTotal = plebData.dropPropCountTotal;
    // The first drop waits for the delay plus one full gap: a delay of 2 and a gap of 3 put it 5
    // seconds in, and later ones follow 3 seconds apart.
    dropPropTimeCurr = plebData.dropPropDelayTime + plebData.dropPropGapTime;
}

// The number is cast without a range check, so callers must pass a value of PlebRunState.
void PlebControl::SetPlebRunState(int runState) {
    if (Running* lane = running.get()) lane->SetRunState(PlebRunState(runState));
}

// Takes the player's speed at the moment of the call: at 10 with a multiplier of 1.2 the runner
// gets 12, and a later change in the player's speed does not reach it through here. Without a
// player the speed becomes 0.
void PlebControl::SetSpeed(float playerSpeedMul) {
    const PlayerControl* player = playerCtl ? playerCtl.get() : PlayerControl::Instance();
    const float value = (player ? player->currentSpeed() : 0) * playerSpeedMul;
    setCurrentSpeed(value);
    speed = value;
}

// Needs pathRun to hold a PathRun; otherwise it logs and leaves the current state as it was.
void PlebControl::ResetPathRun(PlebObstacle& point) {
    auto* path = dynamic_cast<PathRun*>(pathRun.get());
    if (!path) {
        Log::w("PlebControl: no path state on " + object().name());
        return;
    }
    pathPoint = &point;
    // The path is loaded before the state switch, so the new state starts on this placement's data
    // and not on the last one's.
    path->Reset(point.plebData);
    SetCharacterState(CharacterStateType::PathRun);
}

// More than a query: a yes also records the pickup in hitPickupList, so call it once per pickup
// and follow a yes with AddPickupData, as HitItem does. A pickup with no data is still taken, but
// leaves no record.
bool PlebControl::CheckHitSpawn(int idVal, const std::vector<PickupData>& pickupDataListVal) {
    if (hitSpawnIdList.empty() || isHitFly) return false;
    if (std::find(hitSpawnIdList.begin(), hitSpawnIdList.end(), idVal) == hitSpawnIdList.end()) return false;
    if (!pickupDataListVal.empty()) hitPickupList.emplace_back(idVal, pickupDataListVal);
    return true;
}

void PlebControl::AddPickupData(int, const std::vector<PickupData>& pickupDatas) {
    const PlayerFlags* shared = flags ? flags.get() : PlayerFlags::instance.get();
    // Double coins work for the runner too: 3 coins count as 6 in pickList, while points stay as
    // given. The record made by CheckHitSpawn keeps the plain 3.
    const bool doubled = shared && shared->isDoubleCoin;
    for (const PickupData& item : pickupDatas)
        pickList[item.type] += item.type == PickUpType::金币 && doubled ? item.num * 2 : item.num;
    OpenFace();
}

void PlebControl::OpenFace() {
    // The timer restarts even when the effect is already showing, so a second snatch extends it to
    // a full faceTime from now.
    curFaceTime = 0;
    if (isFaceEffect) return;
    isFaceEffect = true;
    if (SceneObject* face = faceEffect.get()) face->setActive(true);
}

void PlebControl::CloseFace() {
    isFaceEffect = false;
    if (SceneObject* face = faceEffect.get()) face->setActive(false);
}

// Only logs and empties the records, adding the runner's own items as a last one. The amounts the
// player receives come from pickList, in UpdateHitPlayer.
void PlebControl::HitPlayer() {
    if (!selfSpawnDataList.empty()) hitPickupList.emplace_back(selfSpawnId, selfSpawnDataList);
    std::string ids;
    for (const PlebHitPickupVO& record : hitPickupList)
        ids += (ids.empty() ? "" : ",") + std::to_string(record.pickId);
    Log::d("掠夺NPC");
    Log::d("已经收集：" + std::to_string(hitPickupList.size()) + " [" + ids + "]");
    hitPickupList.clear();
}

void PlebControl::HitFly() {
    const PlayerControl* player = playerCtl ? playerCtl.get() : PlayerControl::Instance();
    const float playerSpeed = player ? player->currentSpeed() : 0;
    glm::vec3 forward = player ? player->object().forward() : glm::vec3(0, 0, 1);
    forward.y = 0;
    hitFlySpeed = forward * playerSpeed * hitFlyMulZ;
    hitFlySpeed.y = playerSpeed * hitFlyMulY;
    hitFlyTimeCurr = 0;
    isHitFly = true;
    // onUpdate skips the face timer during a flight, so the effect has to be closed here or it
    // would stay on.
    CloseFace();
}

void PlebControl::MoveHitFly(float dt) {
    hitFlyTimeCurr += dt;
    if (hitFlyGravity != 0) hitFlySpeed.y += hitFlyGravity * dt;
    object().setPosition(object().position() + hitFlySpeed * dt);
    // In play HidePleb only deactivates the object, and the slot keeps the runner for the next
    // ShowPleb.
    if (hitFlyTimeCurr >= hitFlyTime)
        if (PlebManager* manager = PlebManager::Instance()) manager->HidePleb(plebId);
}

// Counts down to the next drop and stops once the total is spent. Being knocked flying ends
// dropping until SetDropProp turns it on again.
void PlebControl::dropStep(float dt) {
    if (!isDropProp) return;
    if (isHitFly) {
        isDropProp = false;
        return;
    }
    dropPropTimeCurr -= dt;
    if (dropPropTimeCurr > 0) return;
    const Running* lane = running.get();
    if (!IsRuning() || !lane || !lane->selfGround) {
        // A drop that falls due while the runner is not running, or has no ground piece, is held
        // and not lost: the timer stays at zero, so it goes out on the first frame that allows it.
        dropPropTimeCurr = 0;
        return;
    }
    dropPropTimeCurr = dropPropGapTime;
    // The drop is counted before it is made, so one that finds no object still uses up a turn. A
    // total of 3 gives three turns.
    dropPropCountTotal -= 1;
    DropProp();
    if (dropPropCountTotal <= 0) isDropProp = false;
}

void PlebControl::DropProp() {
    if (dropPropId.empty()) return;
    const int number = dropPropId[size_t(Random::range(0, int(dropPropId.size())))];
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* drop = pool ? pool->GetSpawnObject(dropPropType, number) : nullptr;
    // A missing pool also ends here, so the calls on pool below can rely on it.
    if (!drop) {
        Log::d("NPC 找不到物品" + std::string(enumInfoOf<SpawnType>().nameOf(int(dropPropType))) + " " +
               std::to_string(number));
        return;
    }
    drop->setParent(nullptr);
    drop->setActive(true);
    pool->SetDropPropSite(number, *drop, object().position());
    if (dropPropType != SpawnType::收集物) return;
    PickupSpawn* pickup = drop->getComponent<PickupSpawn>();
    if (!pickup) return;
    // Marked before it is handed to the Obstacles of the ground piece under the runner, so the
    // pickup arrives there already known as a runner's drop.
    pickup->isNpcDrop = true;
    const Running* lane = running.get();
    Ground* ground = lane ? lane->selfGround.get() : nullptr;
    if (Obstacles* holder = ground ? ground->getComponent<Obstacles>() : nullptr)
        holder->AddDropItem(*pickup);
}

void PlebControl::onUpdate() {
    if (!isStart || !(Master::IsGameRun() || Master::gameState == GameState::LevelComplete)) return;
    const float dt = Time::delta();
    // Comes ahead of the flight check, so a runner in flight still gets its dropping switched off.
    dropStep(dt);
    // Flight replaces everything below: no debuff update, no movement state and no look at the
    // road.
    if (isHitFly) {
        MoveHitFly(dt);
        return;
    }
    if (isFaceEffect) {
        curFaceTime += dt;
        if (curFaceTime >= faceTime) CloseFace();
    }
    characterData.updateInfo(dt);
    if (CharacterState* state = characterState.get()) state->Move();
    // On a path the placement directs the runner, so the checker must not steer it. Otherwise it
    // looks after the move, from this frame's position.
    if (!IsPathRun())
        if (PlebRoadChecker* checker = roadChecker.get()) checker->checkRoadObstacle();
}

void PlebControl::UpdateLate() {
    if (!Master::IsGameRun()) return;
    if (CharacterState* state = characterState.get()) state->UpdateLate();
}

// Picks one clip of the list at random. A list of one is played without drawing a random number,
// and an empty list or name leaves the current animation running.
void PlebControl::PlayAnim(const std::vector<std::string>& animName) {
    if (animName.empty()) return;
    const std::string& name =
        animName.size() == 1 ? animName.front() : animName[size_t(Random::range(0, int(animName.size())))];
    if (!name.empty()) PlayAnim(name);
}

// The names are updated even when there is no model or animator to play them.
void PlebControl::PlayAnim(const std::string& animName) {
    preAnimName = currAnimName;
    currAnimName = animName;
    PlayerModelController* model = characterModelCtrl.get();
    if (AnimatorControl* anim = model ? model->aniControl.get() : nullptr) anim->Play(animName);
}

void PlebControl::OnJump() {
    SorvikLog::Warning("OnJump," + object().name());
    PlayAnim(jumpAnimList);
}
void PlebControl::OnRoll() {
    SorvikLog::Warning("OnRoll," + object().name());
    PlayAnim(rollAnimList);
}
// The turn-back flag is only logged; both kinds of turn draw from the same list.
void PlebControl::OnTurnLeft(bool isTurnBack) {
    SorvikLog::Warning(std::string("OnTurnLeft:") + (isTurnBack ? "True" : "False"));
    PlayAnim(turnLeftAnimList);
}
void PlebControl::OnTurnRight(bool isTurnBack) {
    SorvikLog::Warning(std::string("OnTurnRight:") + (isTurnBack ? "True" : "False"));
    PlayAnim(turnRightAnimList);
}
void PlebControl::OnBounceJump() {
    SorvikLog::Warning("OnBounceJump," + object().name());
    PlayAnim(bounceJumpAnimList);
}
void PlebControl::OnGround() {
    SorvikLog::Warning("OnGround," + object().name());
    PlayAnim(toGroundAnimList);
}
void PlebControl::OnHurt() { SorvikLog::Warning("OnHurt," + object().name()); }
// Only stores the cause; the runner is neither hidden nor stopped here.
void PlebControl::OnDead(DeathType type) {
    SorvikLog::Warning("OnDead," + object().name());
    deathType = type;
}

void PlebControl::destroyThis() {
    if (PlebRoadChecker* checker = roadChecker.get()) checker->destroyThis();
    roadChecker.reset();
    playerCtl.reset();
    characterModelCtrl.reset();
    npcModel.reset();
    // Turned off before the object is destroyed, so an update that still arrives does nothing.
    isStart = false;
    StopSpeedParticle();
    destroy(object());
}

void PlebControl::DrawGizmos() const {
    const ObstacleDebuffInfo* poison = characterData.debuffInfo.get();
    if (!isDrawDebuff || !poison || !poison->isDebuff || !poison->debuffVO) return;
    // The identity matrix keeps a transform left by an earlier gizmo from shifting the sphere.
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::red;
    editing::Gizmos::DrawSphere(object().position(), float(poison->debuffVO->debuffOtherRemoveDistance));
}
