/*
 * Runs an obstacle from placement to removal. `Deserialize` lays a placement record over the
 * template, `Init` then resets the run state and prepares movement and clips from those values, so
 * it has to come second, and `onUpdate` steps the result each frame. `GetObstacle` answers a
 * runner's contact; several results only set `isTriggered` there and leave the flight, hand-back
 * or pickups to later frames. `Enabled` splits the frame: while it is false `activationStep` looks
 * for the starting condition, and once it is true the result and movement steps run.
 */
#include "run/obstacles/obstacle_component.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "road/editing/editing.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/core/camera/camera_parameter_recorder.h"
#include "run/core/camera/tap_ray.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/obstacle_run_link.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/track/ground/ground.h"
#include "run/track/obstacle_groups/obstacle_field_info.h"
#include "run/track/obstacle_groups/obstacle_group_transition.h"
#include "run/track/spawn/spawn_manager.h"

namespace {
/// How far a tap reaches into the road.
constexpr float kTapRayLength = 100;
/// `CheckPlayerHurt`: bits of the hurting results 0, 8 and 9.
constexpr unsigned kHurtingResults = 0x301;
/// Combo kinds (`ComboType`) and death types (`DeathType`) the results send.
constexpr int kComboMeshRoom = 0, kComboHit = 1;
constexpr int kDeathNormal = 0, kDeathFall = 11, kDeathPushed = 21, kDeathKnocked = 31;
/// Task of a collision knock-away by the player (踢小动物).
constexpr int kKickTask = 3;
/// `activeAnimDis` stored as 1 means this, units.
constexpr float kDefaultActiveAnimDis = 35;
// One past the four directions 0 to 3; `GetMoveDir` returns it when no swipe is allowed.
constexpr int kSwipeMiddle = 4;
}  // namespace

void ObstacleComponent::describe(Type<ObstacleComponent>& type) {
    type.field("obstacleID", &ObstacleComponent::obstacleID);
    type.field("obstacleTrans", &ObstacleComponent::obstacleTrans);
    type.field("type", &ObstacleComponent::type);
    type.field("triggerType", &ObstacleComponent::triggerType);
    type.field("triggerResult", &ObstacleComponent::triggerResult);
    type.field("audioType", &ObstacleComponent::audioType);
    type.field("animType", &ObstacleComponent::animType);
    type.field("random", &ObstacleComponent::random);
    type.field("randomRate", &ObstacleComponent::randomRate);
    type.field("isRender", &ObstacleComponent::isRender);
    type.field("up", &ObstacleComponent::up);
    type.field("down", &ObstacleComponent::down);
    type.field("left", &ObstacleComponent::left);
    type.field("right", &ObstacleComponent::right);
    type.field("resurrentType", &ObstacleComponent::resurrentType);
    type.field("resurrectionPoint", &ObstacleComponent::resurrectionPoint);
    type.field("triggerData", &ObstacleComponent::triggerData);
    type.field("splineAttribute", &ObstacleComponent::splineAttribute);
    type.field("aiType", &ObstacleComponent::aiType);
    type.field("particleType", &ObstacleComponent::particleType);
    type.field("particle", &ObstacleComponent::particle);
    type.field("cameraParamType", &ObstacleComponent::cameraParamType);
    type.field("skillProtected", &ObstacleComponent::skillProtected);
    type.field("changeSceneId", &ObstacleComponent::changeSceneId);
    type.field("moreDataActiveTime", &ObstacleComponent::moreDataActiveTime);
    // The registered names `moreDataList` and `multiAnimList` fill the plain step lists.
    // `onCreated` builds the shared entries that the run works on from them.
    type.field("moreDataList", &ObstacleComponent::moreDataSteps_);
    type.field("multiAnimList", &ObstacleComponent::multiAnimSteps_);
    type.field("anim", &ObstacleComponent::anim);
    type.field("animStop", &ObstacleComponent::animStop);
    type.field("audioClip", &ObstacleComponent::audioClip);
    type.field("audioAnimClip", &ObstacleComponent::audioAnimClip);
    type.field("playAudioTime", &ObstacleComponent::playAudioTime);
    type.field("brokenLineAttribute", &ObstacleComponent::brokenLineAttribute);
    type.field("waveObstacleAttribute", &ObstacleComponent::waveObstacleAttribute);
    type.field("multiAnimEditorPlayerSpeed", &ObstacleComponent::multiAnimEditorPlayerSpeed);
    type.field("multiAnimDrawCircle", &ObstacleComponent::multiAnimDrawCircle);
    type.field("multiAnimDrawColor", &ObstacleComponent::multiAnimDrawColor);
    type.field("isDrawGizoms", &ObstacleComponent::isDrawGizoms);
    type.field("drawGizomsColor", &ObstacleComponent::drawGizomsColor);
    type.field("drawGizomsSize", &ObstacleComponent::drawGizomsSize);
    type.field("drawDebuffVODistance", &ObstacleComponent::drawDebuffVODistance);
    type.method("hideTotemsAniModel", &ObstacleComponent::hideTotemsAniModel);
    type.method("showTotemsAniModel", &ObstacleComponent::showTotemsAniModel);
    type.method("RecycleObstacleAtTime", &ObstacleComponent::RecycleObstacleAtTime);
    type.method("onGetTargetPos", &ObstacleComponent::onGetTargetPos);
    type.method("OnDestroy", &ObstacleComponent::OnDestroy);
}
RIPPLE_TYPE(ObstacleComponent);

void ObstacleRecycle::describe(Type<ObstacleRecycle>& type) {
    type.field("distance", &ObstacleRecycle::distance);
}
RIPPLE_TYPE(ObstacleRecycle);

// Each shared record starts as an instance of its own, so the code can dereference these pointers
// without a test. `Deserialize` swaps the clip pointers only for ones that exist, which keeps that
// true.
ObstacleComponent::ObstacleComponent()
    : animClip(std::make_shared<ObstacleAnimClip>()),
      activeAnimClip(std::make_shared<ObstacleAnimClip>()),
      idleAnimNames(std::make_shared<std::vector<std::string>>()),
      obstacleCurved(std::make_shared<ObstacleComponentCurvedVO>()),
      obstacleDebuff(std::make_shared<ObstacleComponentDebuffVO>()),
      multiAnimDef(std::make_shared<ObstacleMultiAnimData>()),
      multiAnimTriggerData(std::make_shared<ObstacleMultiAnimTriggerData>()) {}

ObstacleComponent::~ObstacleComponent() = default;

// The part that moves, or the obstacle itself when none is set. Movement goes through this object,
// while most distance tests use the root, which stays where it was placed.
SceneObject& ObstacleComponent::ObstacleTrans() const {
    SceneObject* moving = obstacleTrans.get();
    return moving ? *moving : object();
}

// ---------------------------------------------------------------- placement

void ObstacleComponent::Deserialize(const ObstacleComponentFieldInfo& info, bool isRunning) {
    SceneObject& self = object();
    self.setLocalPosition(info.localPosition);
    // An all-zero quaternion is no rotation and counts as not set, giving the identity; glm takes
    // w first. In the same way a scale of zero keeps the template's scale.
    self.setLocalRotation(info.localRotation == glm::quat(0, 0, 0, 0) ? glm::quat(1, 0, 0, 0)
                                                                      : info.localRotation);
    if (info.localScale != glm::vec3(0)) self.setLocalScale(info.localScale);
    switch (type) {
        case ObstacleType::两点移动:
            moveObstacleAttribute.Deserialize(info, self);
            break;
        case ObstacleType::曲线移动:
            splineAttribute.Deserialize(info, self);
            break;
        case ObstacleType::折线移动:
            // A broken-line mover keeps everything else as the template has it.
            brokenLineAttribute.Deserialize(info, self, isRunning);
            return;
        default:
            break;
    }
    readTriggerSettings(info);
    readBehaviour(info);
    readAnimationRecords(info);
}

/// What the contact does, as this placement sets it.
void ObstacleComponent::readTriggerSettings(const ObstacleComponentFieldInfo& info) {
    // Only these results have settings that differ by placement; the others keep the template's
    // trigger data.
    switch (triggerResult) {
        case TriggerResult::加速:
        case TriggerResult::减速:
            triggerData.accTime = info.accTime;
            break;
        case TriggerResult::弹跳:
            placeBounce(info);
            break;
        case TriggerResult::生成收集物组:
            // Assigned even when the record has no list, so a reused obstacle does not release the
            // groups of its last placement.
            triggerData.pickupTrigger =
                info.pickupTrigger ? *info.pickupTrigger : std::vector<Ref<SceneObject>>{};
            break;
        default:
            break;
    }
}

/// A bounce's landing and take-off points and its mechanisms: bit k of
/// `mechanismCount` shows mechanism k; none shows the plain take-off.
void ObstacleComponent::placeBounce(const ObstacleComponentFieldInfo& info) {
    if (SceneObject* target = triggerData.bounceTarget.get()) target->setLocalPosition(info.bounceTarget);
    if (SceneObject* start = triggerData.bounceStart.get()) start->setLocalPosition(info.bounceStart);
    triggerData.mechanismCount = info.mechanismCount;
    triggerData.isCanShift = info.isCanShift;
    const Ref<SceneObject>* mechanisms[] = {&triggerData.openMechanism1, &triggerData.openMechanism2,
                                            &triggerData.openMechanism3, &triggerData.openMechanism4};
    const glm::vec3 places[] = {info.openMechanism1, info.openMechanism2, info.openMechanism3,
                                info.openMechanism4};
    for (int k = 0; k < 4; ++k) {
        SceneObject* mechanism = mechanisms[k]->get();
        if (!mechanism) continue;
        mechanism->setLocalPosition(places[k]);
        // Despite its name `mechanismCount` is a bit mask: 5 (binary 101) shows the first and
        // third mechanism and hides the second and fourth, while 3 shows the first two.
        mechanism->setActive((info.mechanismCount & (1 << k)) != 0);
    }
    // The plain take-off is switched through the parent of the start point, so whatever else hangs
    // under that parent appears and vanishes with it.
    if (SceneObject* start = triggerData.bounceStart.get(); start && start->parent())
        start->parent()->setActive(info.mechanismCount == 0);
    triggerData.flySpeed = info.flySpeed;
    triggerData.gravity = info.gravity;
}

/// Swipe answers, randomness, rendering, totems and the resurrection point.
void ObstacleComponent::readBehaviour(const ObstacleComponentFieldInfo& info) {
    up = info.up;
    down = info.down;
    left = info.left;
    right = info.right;
    aiType = static_cast<AIType>(info.aiType);
    random = info.random;
    randomRate = info.randomRate;
    isRender = info.isRender;
    totemsAniID = info.totemsAniID;
    activeAnimDis = info.activeAnimDis;
    if (activeAnimDis == 1) activeAnimDis = kDefaultActiveAnimDis;
    isFowardPlay = info.isFowardPlay;
    resurrentType = static_cast<ResurrectionType>(info.resurrentType);
    if (SceneObject* point = resurrectionPoint.get()) point->setLocalPosition(info.resurrectPos);
}

/// Clips, chains, curving, debuff, camera and skill protection.
void ObstacleComponent::readAnimationRecords(const ObstacleComponentFieldInfo& info) {
    animType = static_cast<ObstacleAnimType>(info.animType);
    // Shared with the record: the random idle writes its draw into the record's clip.
    if (info.animClip) animClip = info.animClip;
    // A missing clip or name list keeps the pointer already held, which therefore stays non-null.
    if (info.activeAnimClip) activeAnimClip = info.activeAnimClip;
    if (info.idleAnimNames) idleAnimNames = info.idleAnimNames;
    isActiveTargetEffect = info.isActiveTargetEffect;
    minRandomTime = info.minRandomTime;
    maxRandomTime = info.maxRandomTime;
    activeParticleDis = info.activeParticleDis;
    // Entries pair up by index as far as the shorter list goes. Nothing is added here: `onCreated`
    // must have built the list first, and surplus entries keep what they had.
    for (size_t i = 0; i < moreDataList.size() && i < info.moreDataList.size(); ++i) {
        if (moreDataList[i] && info.moreDataList[i]) moreDataList[i]->SetData(*info.moreDataList[i]);
    }
    // Unlike the clips above, these records keep their own instance and take the values through
    // `SetData`.
    if (info.obstacleCurved) obstacleCurved->SetData(*info.obstacleCurved);
    if (info.obstacleDebuff) obstacleDebuff->SetData(*info.obstacleDebuff);
    if (info.multiAnimDef) multiAnimDef->SetData(*info.multiAnimDef);
    if (info.multiAnimTriggerData) multiAnimTriggerData->SetData(*info.multiAnimTriggerData);
    // Runs over the obstacle's own list rather than the record's, because an entry without a
    // record still has its target put at `animTargetPos`.
    for (size_t i = 0; i < multiAnimList.size(); ++i) {
        if (!multiAnimList[i]) continue;
        if (i < info.multiAnimList.size() && info.multiAnimList[i])
            multiAnimList[i]->SetData(*info.multiAnimList[i]);
        if (SceneObject* target = multiAnimList[i]->animTarget.get())
            target->setLocalPosition(multiAnimList[i]->animTargetPos);
    }
    cameraParamType = static_cast<CameraParamType>(info.cameraParamType);
    if (cameraParamType == CameraParamType::替换相机参数加自动恢复) {
        CameraParameterRecorder* recorder = object().getComponent<CameraParameterRecorder>();
        // Added only when missing, so an obstacle placed repeatedly does not gather recorders.
        if (!recorder) recorder = &object().addComponent<CameraParameterRecorder>();
        if (info.cameraParameterRecorderData)
            ObstacleGroupTransition::TransCameraParamRecord(*recorder, *info.cameraParameterRecorderData);
    }
    skillProtected = info.skillProtected;
}

// Brings the obstacle back to its starting state. It has to undo whatever an earlier use left
// behind, such as flags, a displaced moving part or a visible effect, because the same object can
// be placed again.
void ObstacleComponent::Init() {
    if (SceneObject* player = obstacle_run::player()) playerTrans = player;
    prepareAttributes();
    if (!anim && (animType != ObstacleAnimType::无 || type == ObstacleType::折线移动))
        anim = object().getComponentInChildren<Animation>(Inactive::Include);
    // The walk over all renderers below the obstacle is done only when the flag differs from the
    // one last applied.
    if (isRender != lastIsRender_) {
        for (MeshRenderer* mesh : object().getComponentsInChildren<MeshRenderer>(Inactive::Include))
            mesh->setEnabled(isRender);
        for (SkinnedMeshRenderer* mesh :
             object().getComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
            mesh->setEnabled(isRender);
        lastIsRender_ = isRender;
    }
    targetEffect();
    SceneObject& moving = ObstacleTrans();
    moving.setActive(true);
    // Puts the moving part back on the root after an earlier ride or flight. For a static obstacle
    // that part may be the root itself, and zeroing it would throw away the position `Deserialize`
    // set.
    if (type != ObstacleType::静态障碍) {
        moving.setLocalPosition(glm::vec3(0));
        moving.setLocalRotation(glm::quat(1, 0, 0, 0));
    }
    // Cleared before `InitAnim`, which may raise `isCanbeTap` again.
    isCanbeTap = isTriggered = isPlayActiveAnim = isHitFly = false;
    triggerEndTime = 0;
    if (type == ObstacleType::两点移动) moveObstacleAttribute.Reset();
    if (type == ObstacleType::折线移动) {
        if (Animation* clips = anim.get()) clips->object().setActive(false);
    }
    if (type == ObstacleType::曲线移动) {
        // The spline is bound to its objects the first time only, but rewound on every `Init`.
        // `prepareAttributes` therefore has no case for it.
        if (!splineAttribute.Self) splineAttribute.Init(object(), moving);
        splineAttribute.Reset();
    }
    // The three movers along a path start disabled and wait for `activationStep` or
    // `ActiveTriggerResult`; the other types start enabled.
    Enabled =
        type != ObstacleType::两点移动 && type != ObstacleType::曲线移动 && type != ObstacleType::折线移动;
    InitAnim();
    // Hidden again because the distance trigger reads the effect's active flag as "not yet
    // played".
    if (SceneObject* effect = particle.get(); effect && effect->activeSelf()) effect->setActive(false);
    if (audioType == ObstacleAudioType::无限循环 && enableAudio) {
        if (AudioSource* source = audioSource.get()) {
            source->loop = true;
            source->play();
        }
    }
    // Comes after `InitAnim`, so a totem begins with its model hidden whatever pose was set there.
    hideTotemsAniModel();
    isPause = isRecycle = isPlayAudio = isSkillShoot = false;
    if (type == ObstacleType::两点移动 && moveObstacleAttribute.activeType == ActiveType::关键帧激活) {
        if (!anim) anim = object().getComponentInChildren<Animation>(Inactive::Include);
        // The target is worked out against the road piece above the obstacle, so the obstacle must
        // already hang under its Ground when `Init` runs; without one this setup is skipped.
        if (Ground* piece = object().getComponentInParent<Ground>(Inactive::Include))
            moveObstacleAttribute.keyframeAttribute->InitTargetPos(*piece, anim.get());
    }
    if (type == ObstacleType::曲线移动 && splineAttribute.activeType == ActiveType::关键帧激活 &&
        splineAttribute.keyframeAttribute) {
        // Searched for here too, since the lookup further up is skipped when the obstacle has no
        // animation mode of its own.
        if (!anim) anim = object().getComponentInChildren<Animation>(Inactive::Include);
        if (Ground* piece = object().getComponentInParent<Ground>(Inactive::Include))
            splineAttribute.keyframeAttribute->InitTargetPos(*piece, anim.get());
    }
    if (triggerResult == TriggerResult::切换场景) {
        // Found by child name for `fadeSplash`. If either child is missing its reference is empty
        // and the splash is not faded.
        SceneObject* splash = object().findChild("Splash");
        splashRender = splash ? splash->getComponent<MeshRenderer>() : nullptr;
        obstacleStart = object().findChild("ObstacleStart");
    }
}

// One-time setup of the movement data, reached from `onStart` or `Init`, whichever comes first.
// `Init` needs it done before it calls `Reset`.
void ObstacleComponent::prepareAttributes() {
    if (attributesReady_) return;
    attributesReady_ = true;
    switch (type) {
        case ObstacleType::两点移动:
            moveObstacleAttribute.Init(*this, obstacleTrans.get());
            break;
        case ObstacleType::原地漂浮:
            waveObstacleAttribute.Init(object());
            break;
        case ObstacleType::折线移动:
            brokenLineAttribute.Init(*this);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- contacts

void ObstacleComponent::GetObstacle(CharacterControl& runner) {
    const bool player = obstacle_run::isPlayer(runner);
    // Remembered because the flight ends many frames later, when `knockAwayStep` uses it to decide
    // whether the kick counts for the task.
    hitByPlayer_ = player;
    characterCtrl = runner;
    // While `isTriggered` stands, further contacts do nothing, so one touch is not answered twice.
    if (!obstacle_run::meetsObstacles(runner) || isTriggered) return;
    switch (triggerResult) {
        case TriggerResult::角色受伤:
            sendHurt(runner, 0, hurtDeathType());
            break;
        case TriggerResult::生成物体:
            if (triggerData.newPrefab) {
                // The new object takes the place of the moving part, unrotated, and the obstacle
                // switches itself off. Without a prefab the contact changes nothing.
                triggerData.newPrefab.instantiate(ObstacleTrans().position(), glm::quat(1, 0, 0, 0));
                object().setActive(false);
            }
            break;
        // A contact means nothing to this result; `tapStep` launches the obstacle on a tap.
        case TriggerResult::点击击飞:
            break;
        case TriggerResult::碰撞击飞:
            startHitFly(runner, player);
            break;
        case TriggerResult::加速:
        case TriggerResult::减速:
            // Returns past `contactTail` as well, so a refused speed zone gives neither sound nor
            // particles.
            if (obstacle_run::refusesSpeedZone(runner)) return;
            if (cameraParamType == CameraParamType::替换相机参数加自动恢复)
                obstacle_run::applyCameraParameters(*this);
            obstacle_run::raiseAcc(*this, runner, true, triggerData.accTime,
                                   triggerResult == TriggerResult::加速);
            break;
        case TriggerResult::弹跳:
            bounceRunner(runner, player);
            break;
        case TriggerResult::收集:
        case TriggerResult::生成收集物组:
            // Only noted here. The next enabled `onUpdate` hands the obstacle back or releases the
            // pickups, so it is not removed in the middle of the contact.
            isTriggered = true;
            break;
        case TriggerResult::不销毁加角色受伤:
            isTriggered = true;
            sendHurt(runner, 1, kDeathNormal);
            break;
        case TriggerResult::复活销毁加角色受伤:
            isTriggered = true;
            sendHurt(runner, 2, kDeathNormal);
            // The clearing of the surroundings is for the player alone; another runner is hurt
            // without it.
            if (player) obstacle_run::clearAtResurrection(*this);
            break;
        case TriggerResult::中毒:
            // The obstacle is used up only when `hitDebuff` reports success; otherwise it stays on
            // the road.
            if (obstacle_run::hitDebuff(runner, *this)) SpawnManager::PutbackSpawnObject(&object());
            break;
        case TriggerResult::道路弯曲:
            if (player) {
                obstacle_run::bendRoad(*this);
                SpawnManager::PutbackSpawnObject(&object());
            }
            break;
        case TriggerResult::打击BOSS:
            break;
        case TriggerResult::播放屏幕特效:
            obstacle_run::showWaterEffect();
            break;
        case TriggerResult::立即死亡:
            // One life left makes the hit take it.
            obstacle_run::setLife(runner, 1);
            sendHurt(runner, 0, kDeathFall);
            break;
        case TriggerResult::滑雪板特技:
            // Right is asked first: with both `right` and `left` set the value is 2, with `left`
            // alone 1, with neither 0.
            if (player) obstacle_run::startStunt(right ? 2 : left ? 1 : 0);
            break;
        case TriggerResult::切换场景:
            if (player) obstacle_run::changeSceneAfterThisGround(changeSceneId);
            break;
    }
    contactTail();
}

/// A plain hurt knocks inside a container, pushes from a mover, and is a
/// normal death otherwise.
int ObstacleComponent::hurtDeathType() const {
    // The container is tested first, so a moving obstacle inside a container knocks rather than
    // pushes.
    if (obstacle_run::inContainer(*this)) return kDeathKnocked;
    return type != ObstacleType::静态障碍 ? kDeathPushed : kDeathNormal;
}

/// The obstacle flies off the runner that hit it, with its hit clip.
void ObstacleComponent::startHitFly(CharacterControl& runner, bool player) {
    isTriggered = true;
    triggerEndTime = 0;
    // Working copies for the flight. `knockAwayStep` eats up the upward speed, and `triggerData`
    // has to keep the original for the next launch.
    triggerDataUpspeed = triggerData.upSpeed;
    triggerDataFlyspeed = triggerData.flySpeed;
    triggerDataGravity = triggerData.gravity;
    if (Animation* clips = anim.get(); clips && !triggerData.triggerAnimClip.name.empty()) {
        // Stops `activeToIdle`, which would otherwise start the idle over the hit clip when its
        // wait ends.
        stopAllRoutines();
        clips->play(triggerData.triggerAnimClip.name);
    }
    if (player) obstacle_run::countCombo(runner, kComboHit);
}

/// Throws the runner from the take-off point to the landing point, unless it
/// rides without a driver.
void ObstacleComponent::bounceRunner(CharacterControl& runner, bool player) {
    // Only the player uses the bounce up; other runners can be thrown again and again. The flag is
    // set before the next test, so a player who rides without a driver spends it too.
    if (player) isTriggered = true;
    if (obstacle_run::ridesWithoutDriver(runner)) return;
    obstacle_run::setCanShift(runner, triggerData.isCanShift);
    if (player) obstacle_run::countCombo(runner, kComboMeshRoom);
    if (cameraParamType == CameraParamType::替换相机参数加自动恢复)
        obstacle_run::applyCameraParameters(*this);
    SceneObject* target = triggerData.bounceTarget.get();
    SceneObject* start = triggerData.bounceStart.get();
    // A missing landing or take-off point falls back to the obstacle's own position.
    obstacle_run::raiseBounce(*this, runner, target ? target->position() : object().position(),
                              start ? start->position() : object().position(), triggerData.flySpeed,
                              triggerData.gravity);
}

void ObstacleComponent::sendHurt(CharacterControl& runner, int kind, int deathType) {
    obstacle_run::raiseHurt(*this, runner, kind, deathType);
}

void ObstacleComponent::contactTail() {
    if (audioType == ObstacleAudioType::碰撞触发 && enableAudio) PlaySound();
    if (particleType == ParticleType::碰撞触发) {
        // Blocks further contacts, which would restart the effect while it is still showing.
        isTriggered = true;
        if (SceneObject* effect = particle.get()) PlayEffect(*effect);
    }
}

// Ends a speed zone by sending the same event with false and no duration. The other results have
// nothing to undo when the runner leaves.
void ObstacleComponent::ExitObstacle(CharacterControl& runner) {
    if (triggerResult != TriggerResult::加速 && triggerResult != TriggerResult::减速) return;
    obstacle_run::raiseAcc(*this, runner, false, 0, triggerResult == TriggerResult::加速);
}

void ObstacleComponent::PlaySound() {
    if (AudioSource* source = audioSource.get(); source && enableAudio) source->play();
}

// Fixes one straight velocity for the whole flight. From here `isHitFly` takes over `onUpdate`, so
// triggers, movement and clip logic rest, and `RecurrentClearObstacleEvent` passes the obstacle
// by.
void ObstacleComponent::OnHitFly(glm::vec3 forward, glm::vec3 upAxis) {
    isHitFly = true;
    flyDir = forward * kHitFlyForward + upAxis * kHitFlyUp;
}

bool ObstacleComponent::CheckPlayerHurt() const {
    const int result = static_cast<int>(triggerResult);
    // The result's number picks a bit of the mask: for 8, 0x301 >> 8 is 3 and its lowest bit is
    // set, so it hurts; for 1 the shift gives 0x180, whose lowest bit is clear. Renumbering
    // `TriggerResult` means changing the mask. The range test keeps the shift within the mask's
    // width.
    return result >= 0 && result <= 9 && (kHurtingResults >> result & 1u) != 0;
}

// Switches the obstacle on without any test of distance. A broken-line mover is also rewound, just
// as when `activationStep` starts it.
void ObstacleComponent::ActiveTriggerResult() {
    Enabled = true;
    if (type == ObstacleType::折线移动) brokenLineAttribute.Reset();
}

// Picks one of the allowed swipes at random, numbered 0 up, 1 down, 2 left, 3 right. With `up` and
// `right` set, `allowed` holds 0 and 3, `count` is 2, and the draw chooses between those two
// entries.
int ObstacleComponent::GetMoveDir() const {
    int allowed[4];
    int count = 0;
    const bool flags[] = {up, down, left, right};
    for (int dir = 0; dir < 4; ++dir) {
        if (flags[dir]) allowed[count++] = dir;
    }
    return count == 0 ? kSwipeMiddle : allowed[Random::range(0, count)];
}

// ---------------------------------------------------------------- per frame

void ObstacleComponent::onUpdate() {
    if (!editing::playing()) {  // in the editor only the keyframe is placed
        PlaceKeyframe();
        return;
    }
    if (isPause) return;
    // Obstacles with this tag go on working after the level is complete; the others stop with the
    // run.
    const bool works =
        obstacle_run::running() || (hasTag("Obstacle_Interective") && obstacle_run::levelComplete());
    if (!works) return;
    const float dt = Time::delta();
    if (isHitFly) {
        hitFlyStep(dt);
        return;
    }
    if (Enabled) {
        if (type == ObstacleType::多功能) MoreDataLogic(dt);
        switch (triggerResult) {
            case TriggerResult::点击击飞:
                tapStep(dt);
                break;
            case TriggerResult::碰撞击飞:
                if (isTriggered) knockAwayStep(dt);
                break;
            case TriggerResult::收集:
                if (isTriggered) {
                    // Cleared before the hand-back, so the object does not enter the pool still
                    // marked as touched. The return matters too: nothing may move or animate the
                    // obstacle after it has been given up.
                    isTriggered = false;
                    SpawnManager::PutbackSpawnObject(&object());
                    return;
                }
                break;
            case TriggerResult::生成收集物组:
                if (isTriggered) releasePickups();
                break;
            default:
                break;
        }
        if (animType == ObstacleAnimType::时间触发连环动画) MultiAnimLogic(dt);
    } else {
        activationStep();
    }
    // The steps above may have switched the obstacle off at the end of a flight or on releasing
    // its pickups; then there is nothing left to move or animate.
    if (!object().activeInHierarchy()) return;
    // A flight owns the moving part. Running the path movement as well would pull it back every
    // frame.
    const bool flying =
        isTriggered && (triggerResult == TriggerResult::点击击飞 || triggerResult == TriggerResult::碰撞击飞);
    if (Enabled) {
        bool moves = !flying;
        if (animType == ObstacleAnimType::距离触发加随机动画) {
            RandomIdleStep(dt);
            Animation* clips = anim.get();
            // In this mode the movement follows the active clip: the obstacle rests before the
            // trigger and again during each random idle.
            moves = clips && !activeAnimClip->name.empty() && clips->isPlaying(activeAnimClip->name);
        }
        if (moves) moveStep(dt);
    }
    AnimLogic(dt);
}

void ObstacleComponent::moveStep(float dt) {
    switch (type) {
        case ObstacleType::两点移动:
            moveObstacleAttribute.Update(dt);
            break;
        case ObstacleType::原地漂浮:
            waveObstacleAttribute.Update();
            break;
        case ObstacleType::曲线移动:
            splineAttribute.Update();
            break;
        case ObstacleType::折线移动:
            brokenLineAttribute.Logic(dt);
            break;
        default:
            break;
    }
}

// Moves the root itself in world space, unlike the other two flights, which move the moving part.
// At the end the object is switched off; `isHitFly` stays set until `Init` clears it.
void ObstacleComponent::hitFlyStep(float dt) {
    triggerEndTime += dt;
    object().setPosition(object().position() + flyDir * dt);
    if (triggerEndTime > kFlyTime) {
        isTriggered = false;
        object().setActive(false);
    }
}

// The ray has to hit this very object; a hit on one of its children does not count.
bool ObstacleComponent::tappedHere() const { return tapRayHit(Camera::main(), kTapRayLength) == &object(); }

void ObstacleComponent::tapStep(float dt) {
    if (!isTriggered) {
        // The ray is cast last, only for a fresh press on an obstacle that accepts taps. The
        // flight begins on the next frame, as this one returns below.
        if (isCanbeTap && Input::pointerPressed() && tappedHere()) {
            isTriggered = true;
            if (Animation* clips = anim.get(); clips && !triggerData.triggerAnimClip.name.empty()) {
                stopAllRoutines();
                clips->play(triggerData.triggerAnimClip.name);
            }
        }
        return;
    }
    triggerEndTime += dt;
    SceneObject& moving = ObstacleTrans();
    // The backward direction expressed in the moving part's own axes.
    const glm::vec3 back = math::normalize(moving.inverseTransformDirection(-moving.forward()));
    // Gravity is applied from the total flight time, so `triggerData` stays unchanged. With an
    // upward speed of 10 and gravity 20 the part rises for half a second, then falls.
    const glm::vec3 velocity = back * triggerData.flySpeed + glm::vec3(0, 1, 0) * triggerData.upSpeed +
                               glm::vec3(0, -1, 0) * triggerEndTime * triggerData.gravity;
    moving.translate(velocity * dt);
    if (triggerEndTime > kFlyTime) {
        isTriggered = false;
        object().setActive(false);
    }
}

void ObstacleComponent::knockAwayStep(float dt) {
    triggerEndTime += dt;
    // Lowered before it is used: from 10 with gravity 20 and a frame of 0.1 seconds, the first
    // step already moves at 8.
    triggerDataUpspeed -= dt * triggerDataGravity;
    SceneObject& moving = ObstacleTrans();
    // The flight follows the player's present forward and up, so it bends when the player turns.
    // With no player the obstacle hangs still, but the time still runs out.
    if (SceneObject* player = playerTrans.get()) {
        moving.setPosition(moving.position() +
                           (player->forward() * triggerDataFlyspeed + player->up() * triggerDataUpspeed) *
                               dt);
    }
    if (triggerEndTime > kFlyTime) {
        isTriggered = false;
        // Puts the moving part back on its root, so it does not stay displaced after the flight.
        moving.setLocalPosition(glm::vec3(0));
        moving.setLocalRotation(glm::quat(1, 0, 0, 0));
        object().setActive(false);
        if (hitByPlayer_) obstacle_run::taskProgress(kKickTask);
    }
}

void ObstacleComponent::releasePickups() {
    isTriggered = false;
    // The obstacle goes dark first; the pickups belong to the listed holders. Holders that are
    // gone, that have no group, or whose group is not meant for a trigger are passed over.
    object().setActive(false);
    for (const Ref<SceneObject>& ref : triggerData.pickupTrigger) {
        SceneObject* holder = ref.get();
        PickupSpawnGroup* group = holder ? holder->getComponent<PickupSpawnGroup>() : nullptr;
        if (group && group->isTriggerCreate) group->ShowPickup();
    }
}

void ObstacleComponent::splineActivation() {
    switch (splineAttribute.activeType) {
        case ActiveType::距离激活:
            if (SceneObject* player = playerTrans.get()) {
                const glm::vec3 offset = ObstacleTrans().position() - player->position();
                // The open mode measures the straight distance, the other only how far ahead along
                // the player's forward. An obstacle 30 ahead and 40 to the side is 50 away in the
                // first and 30 in the second, so an `ActiveDistance` of 35 starts only the second.
                // Anything behind gives a negative value there and starts as well.
                const float d = splineAttribute.openDistanceMode ? glm::length(offset)
                                                                 : glm::dot(player->forward(), offset);
                Enabled = d < splineAttribute.ActiveDistance;
            }
            break;
        case ActiveType::关键帧激活:
            // Without keyframe data the obstacle stays off.
            Enabled = splineAttribute.keyframeAttribute && splineAttribute.keyframeAttribute->Update();
            break;
        case ActiveType::触发器激活:
            break;  // its box calls ActiveTriggerResult
    }
}

// Runs each frame while `Enabled` is false and tests the condition that belongs to the obstacle's
// type. Types without a case here are not switched on by it.
void ObstacleComponent::activationStep() {
    switch (type) {
        case ObstacleType::静态障碍: {
            if (animType != ObstacleAnimType::时间触发连环动画) break;
            const std::optional<float> speed = obstacle_run::playerSpeed();
            SceneObject* player = playerTrans.get();
            if (!speed || !player) break;
            // Measures lead time rather than a fixed distance: at speed 10 with an `activeTime` of
            // 2 the chain starts once the player is within 20 units, about two seconds before
            // reaching it.
            if (*speed * multiAnimTriggerData->activeTime >
                glm::distance(player->position(), object().position())) {
                Enabled = true;
                // Clock and index go back to the start before the first step of the chain is run
                // at once.
                multiAnimTimeCurr = 0;
                multiAnimInd = 0;
                multiChainStep();
            }
            break;
        }
        case ObstacleType::两点移动:
            Enabled = moveObstacleAttribute.Activates();
            break;
        case ObstacleType::曲线移动:
            splineActivation();
            break;
        case ObstacleType::折线移动:
            if (SceneObject* player = playerTrans.get();
                player && brokenLineAttribute.Activates(player->position(), player->forward())) {
                Enabled = true;
                // Rewinds the path at the moment of activation, so the ride begins from its start.
                brokenLineAttribute.Reset();
            }
            break;
        case ObstacleType::多功能: {
            const std::optional<float> speed = obstacle_run::playerSpeed();
            SceneObject* player = playerTrans.get();
            const bool near =
                speed && player &&
                glm::distance(player->position(), object().position()) < *speed * moreDataActiveTime;
            // A time of zero or less starts the steps at once, even with no player. Otherwise the
            // same lead-time rule applies: speed 12 and time 1.5 start them within 18 units.
            if (moreDataActiveTime <= 0 || near) {
                Enabled = true;
                moreDataInd = 0;
                moreGapTime = 0;
                moreChainStep();
            }
            break;
        }
        default:
            break;
    }
}

// Out of sight the obstacle falls back to `activationStep`, whose condition must hold again before
// the movement goes on.
void ObstacleComponent::onBecameInvisible() { Enabled = false; }

void ObstacleComponent::onBecameVisible() {
    if (type == ObstacleType::两点移动) moveObstacleAttribute.OnBecameVisible();
}

void ObstacleComponent::onStart() { prepareAttributes(); }

void ObstacleComponent::onTriggerEnter(Collider& other) {
    if (type == ObstacleType::折线移动) brokenLineAttribute.OnCatchItemTrigger(other);
}

void ObstacleComponent::onDisabled() {
    // Also drops a pending `recycleAfter`: an obstacle switched off before its time is up is not
    // handed back by it.
    stopAllRoutines();
    if (type == ObstacleType::折线移动) brokenLineAttribute.RecycleItem();
    if (clearFare_) {
        // Called through a copy, so the callback may replace or clear `clearFare_` while it runs.
        ClearDropObsCom call = clearFare_;
        call(*this);
    }
}

// Builds the run's entries from the registered steps, one new shared object for each, so later
// changes through `SetData` leave the step lists alone. It must come before `Deserialize`, which
// fills existing entries but adds none.
void ObstacleComponent::onCreated() {
    for (const ObstacleMoreStep& step : moreDataSteps_) {
        auto entry = std::make_shared<ObstacleMoreData>();
        entry->target = step.target;
        entry->state = step.state;
        entry->gapTime = step.gapTime;
        entry->type = step.type;
        entry->Vec = step.Vec;
        entry->time = step.time;
        // An empty string is not passed on; the entry keeps its default `str`.
        if (!step.str.empty()) entry->str = step.str;
        moreDataList.push_back(entry);
    }
    for (const ObstacleMultiAnimStep& step : multiAnimSteps_) {
        auto entry = std::make_shared<ObstacleMultiAnimData>();
        entry->animTarget = step.animTarget;
        entry->animTargetPos = step.animTargetPos;
        entry->isActive = step.isActive;
        entry->nextTime = step.nextTime;
        entry->defShow = step.defShow;
        entry->activeShow = step.activeShow;
        entry->animName = step.animName;
        entry->speed = step.speed;
        entry->wrapMode = step.wrapMode;
        entry->isMove = step.isMove;
        entry->moveVec = step.moveVec;
        entry->moveTime = step.moveTime;
        entry->isRot = step.isRot;
        entry->rotVec = step.rotVec;
        entry->rotTime = step.rotTime;
        multiAnimList.push_back(entry);
    }
    if (!anim && (animType != ObstacleAnimType::无 || type == ObstacleType::折线移动))
        anim = object().getComponentInChildren<Animation>(Inactive::Include);
    if (audioType != ObstacleAudioType::无 && obstacleTrans) {
        AudioSource* source = object().getComponent<AudioSource>();
        if (!source) source = &object().addComponent<AudioSource>();
        // The source must wait for its trigger instead of sounding as soon as the obstacle is
        // switched on.
        source->playOnEnable = false;
        if (!audioClip.path.empty()) source->clip = audioClip;
        audioSource = *source;
        // The music setting is read once, at creation; without a manager `enableAudio` keeps its
        // value.
        if (MusicManager* music = MusicManager::instance.get()) enableAudio = music->IsMusicOn();
    }
}

// ---------------------------------------------------------------- clearing

void ObstacleComponent::RecycleObstalce(ObstacleComponent& obstacle) {
    SceneObject* parent = obstacle.object().parent();
    // Outside a container only this obstacle goes back.
    if (!parent || !obstacle_run::inContainer(obstacle)) {
        SpawnManager::PutbackSpawnObject(&obstacle.object());
        return;
    }
    // A container goes as a whole: everything under it returns, the container stays.
    for (PickupSpawn* pickup : parent->getComponentsInChildren<PickupSpawn>(Inactive::Include))
        SpawnManager::PutbackSpawnObject(&pickup->object());
    // The search covers the obstacle that was passed in as well, so it needs no hand-back of its
    // own.
    for (ObstacleComponent* other : parent->getComponentsInChildren<ObstacleComponent>(Inactive::Include))
        SpawnManager::PutbackSpawnObject(&other->object());
}

// Clears the hurting obstacles around a resurrection. They are gathered first and handed back
// afterwards, because recycling one can take a whole container with it and would disturb the
// search.
void ObstacleComponent::RecurrentClearObstacleEvent(float distance) {
    SceneObject* player = obstacle_run::player();
    std::vector<Ref<ObstacleComponent>> clear;
    for (SceneObject* obj : SceneObject::findAllWithTag("Obstacle")) {
        for (ObstacleComponent* other : obj->getComponents<ObstacleComponent>()) {
            if (other == this || other->skillProtected || !other->CheckPlayerHurt() || other->isHitFly)
                continue;
            // Measured along the player's forward: with a distance of 20 an obstacle 15 ahead
            // goes, one 25 ahead stays, and everything behind goes too. Without a player nothing
            // is left out for its distance.
            if (player && glm::dot(player->forward(), obj->position() - player->position()) > distance)
                continue;
            clear.push_back(*other);
        }
    }
    RecycleObstalce(*this);
    for (const Ref<ObstacleComponent>& other : clear) {
        // An earlier hand-back may already have taken this one with its container, so it must
        // still exist and be active.
        if (ObstacleComponent* live = other.get(); live && live->object().activeInHierarchy())
            RecycleObstalce(*live);
    }
}

void ObstacleComponent::RecycleObstacleAtTime(float time) { start(recycleAfter(time)); }

Routine ObstacleComponent::recycleAfter(float time) {
    co_await seconds(time);
    SpawnManager::PutbackSpawnObject(&object());
}

// Both attributes get the offset, whatever the obstacle's type.
void ObstacleComponent::onOriginShift(glm::vec3 offset) {
    moveObstacleAttribute.shiftOrigin(offset);
    brokenLineAttribute.shiftOrigin(offset);
}
