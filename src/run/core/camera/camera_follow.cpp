/*
 * Keeps the run camera's rig behind and above its target in each late update. Events,
 * replaceCameraParam and RestoreCameraParam set goals, and onLateUpdate eases the current values
 * towards them before it places, turns and rolls the rig. Init records the starting framing in
 * initParam, to which restores return, so camera and target have to be in their rest state when it
 * runs. An equipment cut-in suspends the follow, while the water, speed and fog effects run as
 * named routines beside it.
 */
#include "run/core/camera/camera_follow.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/core/camera/camera_dolly_zoom_fx.h"
#include "run/core/camera/camera_shake_effects.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/skills/control/equip_skill.h"
#include "run/track/finish/player_attack_boss_control.h"

namespace {

/// Rates (per second) of the multipliers, the rig's turn, the roll and the surf lift.
constexpr float kMultiplierRate = 3;
constexpr float kTurnRate = 10;
constexpr float kRollRate = 3;
// Share of the runner's surfHeight by which the camera is lifted: a height of 2 raises it by 1.4.
constexpr float kSurfRise = 0.7f;
/// In the vehicle the rig's height follows this share of the runner's rise above the floor.
constexpr float kDiveFollow = 0.65f;
// The flight framing: progress per second, its end, and the factors it drives.
constexpr float kFlyRate = 0.1f;
// Half a unit of progress brings the sine in UpdateMultiper to its peak; at kFlyRate that takes 5
// seconds.
constexpr float kFlyEnd = 0.5f;
// The fog tween: where the fog starts, where it ends up, how fast it moves and
// where the sky goes or comes back.
constexpr float kFogFar = 120, kFogNear = 50, kFogRate = 20, kSkyLine = 80;
constexpr float kWaterEffectTime = 1;
// The distance factor runs from 0.7 at the start of the flight to 0.7 + 0.4 = 1.1 at its end; the
// height factor stays at 0.7.
constexpr float kFlyDistanceBase = 0.7f, kFlyDistanceSwing = 0.4f, kFlyHeight = 0.7f;

}  // namespace

void CameraParam::describe(Type<CameraParam>& type) {
    type.field("distance", &CameraParam::distance);
    type.field("height", &CameraParam::height);
    type.field("shiftAngle", &CameraParam::shiftAngle);
    type.field("distanceDamping", &CameraParam::distanceDamping);
    type.field("shiftDamping", &CameraParam::shiftDamping);
    type.field("heightDamping", &CameraParam::heightDamping);
    type.field("isFollowTarget", &CameraParam::isFollowTarget);
    type.field("lerpDamping", &CameraParam::lerpDamping);
    type.field("isAutoRotate", &CameraParam::isAutoRotate);
    type.field("fileOfView", &CameraParam::fileOfView);
    type.field("farClipPlane", &CameraParam::farClipPlane);
    type.field("targetPos", &CameraParam::targetPos);
    type.field("targetRot", &CameraParam::targetRot);
    type.field("targetPosDamping", &CameraParam::targetPosDamping);
    type.field("targetRotDamping", &CameraParam::targetRotDamping);
    type.field("fieldOfViewDamping", &CameraParam::fieldOfViewDamping);
    type.field("farDamping", &CameraParam::farDamping);
}
RIPPLE_TYPE(CameraParam);

// Takes the seven damping rates that govern how fast a framing is reached and leaves the framing
// itself alone. lerpDamping is not among them.
void CameraParam::takeSpeeds(const CameraParam& other) {
    targetPosDamping = other.targetPosDamping;
    targetRotDamping = other.targetRotDamping;
    shiftDamping = other.shiftDamping;
    distanceDamping = other.distanceDamping;
    heightDamping = other.heightDamping;
    fieldOfViewDamping = other.fieldOfViewDamping;
    farDamping = other.farDamping;
}

void CameraFollow::describe(Type<CameraFollow>& type) {
    type.field("target", &CameraFollow::target);
    type.field("animTrans", &CameraFollow::animTrans);
    type.field("distance", &CameraFollow::distance);
    type.field("height", &CameraFollow::height);
    type.field("heightDamping", &CameraFollow::heightDamping);
    type.field("shiftDamping", &CameraFollow::shiftDamping);
    type.field("distanceDamping", &CameraFollow::distanceDamping);
    type.field("isFollowTarget", &CameraFollow::isFollowTarget);
    type.field("isAutoRotate", &CameraFollow::isAutoRotate);
    type.field("followJump", &CameraFollow::followJump);
    type.field("jumpFollow", &CameraFollow::jumpFollow);
    type.field("closeTarget", &CameraFollow::closeTarget);
    type.field("MaxFOV", &CameraFollow::MaxFOV);
    type.field("waterEffect", &CameraFollow::waterEffect);
    type.field("AccParticle", &CameraFollow::AccParticle);
    type.field("skyBox", &CameraFollow::skyBox);
    type.field("fogColor", &CameraFollow::fogColor);
    type.field("collidePoints", &CameraFollow::collidePoints);
    type.field("targetFollowDelta", &CameraFollow::targetFollowDelta);
    type.field("WarpAcceleratorDollyZoomDistanceMultiplier",
               &CameraFollow::WarpAcceleratorDollyZoomDistanceMultiplier);
    type.field("WarpAcceleratorDollyZoomSmoothTime", &CameraFollow::WarpAcceleratorDollyZoomSmoothTime);
    type.field("dollyZoomFx", &CameraFollow::dollyZoomFx);
    type.method("ShakeCamera", &CameraFollow::ShakeCamera);
    type.method("ShowSpeedEffect", &CameraFollow::ShowSpeedEffect);
    type.method("HideSpeedEffect", &CameraFollow::HideSpeedEffect);
    type.method("StartSpeedEffect", &CameraFollow::StartSpeedEffect);
}
RIPPLE_TYPE(CameraFollow);

void CameraFollow::onCreated() {
    // FOVForHeightAndDistance in the dolly zoom reads MaxFOV through this instance.
    Instance = this;
    cam = Camera::main();
    // The rig is made before its own camera has come on: the main camera is then the one it holds.
    if (!cam) cam = object().getComponentInChildren<Camera>(Inactive::Include);
    if (SceneObject* water = waterEffect.get()) water->setActive(false);
    // Comes after the search for the camera, since Init takes the field of view and the far plane
    // from it.
    Init();
}

void CameraFollow::onDestroyed() {
    // A later run scene must not call a rig that is gone.
    GameEventDispatcher::removeListener<ChangeCameraAttriEvent>(
        OnGameEvent(this, &CameraFollow::OnCameraAttriChange));
}

// Takes the scene's present state as the rest framing: current values jump to their goals,
// multipliers return to 1 and the look height to 0. Calling it again after a change to the rig
// makes the new framing the one that restores return to.
void CameraFollow::Init() {
    self = this;
    if (!target) target = SceneObject::find("Player/cameraTarget");
    shiftAngle = lookHeight = 0;
    currentDistance = distance;
    currentHeight = height;
    currentRotationAngle = 0;
    disMulti = heightMulti = targetDisMulti = targetHeightMulti = 1;
    targetLookHeight = 0;
    if (Camera* camera = cam.get()) {
        fieldOfView = camera->fieldOfView;
        farClipPlane = camera->farClip;
    }
    if (SceneObject* t = target.get()) {
        targetPos = t->localPosition();
        targetRot = t->localRotation();
        // The rig starts behind the target along the world's z axis, not along the target's own
        // forward. With distance 10 and height 5, a target at (0, 1, 20) puts it at (0, 6, 10).
        glm::vec3 at = t->position() - glm::vec3(0, 0, 1) * currentDistance;
        at.y = t->position().y + currentHeight;
        object().setPosition(at);
        pos = t->position();
    }
    // The rates for the target's pose, the field of view and the far plane are not copied here;
    // they keep CameraParam's defaults until replaceCameraParam stores others.
    initParam = CameraParam{};
    initParam.distance = distance;
    initParam.height = height;
    initParam.shiftAngle = shiftAngle;
    initParam.distanceDamping = distanceDamping;
    initParam.shiftDamping = shiftDamping;
    initParam.heightDamping = heightDamping;
    initParam.isFollowTarget = isFollowTarget;
    initParam.lerpDamping = lerpDamping;
    initParam.isAutoRotate = isAutoRotate;
    initParam.fileOfView = fieldOfView;
    initParam.farClipPlane = farClipPlane;
    initParam.targetPos = targetPos;
    // CameraParam keeps the rotation as Euler angles; replaceCameraParam turns it back into a
    // quaternion.
    initParam.targetRot = math::eulerAngles(targetRot);
    GameEventDispatcher::addListener<ChangeCameraAttriEvent>(
        OnGameEvent(this, &CameraFollow::OnCameraAttriChange));
}

// The order matters: the goals are eased first, then the followed point is found, the rig is
// placed, and only then is it turned, because the gaze starts from the new position.
void CameraFollow::onLateUpdate() {
    SceneObject* t = target.get();
    // A disabled rig, a dead runner or a missing target leaves the camera exactly where it is;
    // OnCameraAttriChange enables the rig again.
    if (!Enable || Master::gameState == GameState::Die || !t) return;
    if (!player) player = PlayerControl::Instance();
    PlayerControl* runner = player.get();
    if (!runner || !runner->characterState) return;
    Character* c = runner->character.get();
    if (followCutIn(c)) return;
    const float dt = Time::delta();
    // Each ease covers a share of the remaining gap, so it slows down as it nears its goal: a rate
    // of 3 at 60 frames per second closes about 5 percent of it per frame.
    heightMulti = math::lerp(heightMulti, targetHeightMulti, kMultiplierRate * dt);
    disMulti = math::lerp(disMulti, targetDisMulti, kMultiplierRate * dt);
    lookHeight = math::lerp(lookHeight, targetLookHeight, heightDamping * dt);
    // With closeTarget set, the target's local pose is left to whoever else moves it.
    if (!closeTarget) {
        t->setLocalPosition(math::lerp(t->localPosition(), targetPos, targetPosDamping * dt));
        // glm's quaternion lerp accepts only factors from 0 to 1, so a long frame has to be
        // clamped; the linear blend also shortens the quaternion, hence the normalize. The rig's
        // turn and roll below do the same.
        t->setLocalRotation(
            glm::normalize(glm::lerp(t->localRotation(), targetRot, math::clamp01(targetRotDamping * dt))));
    }
    currentRotationAngle = math::lerpAngle(currentRotationAngle, shiftAngle, shiftDamping * dt);
    currentHeight = math::lerp(currentHeight, height * heightMulti, heightDamping * dt);
    currentDistance = math::lerp(currentDistance, distance * disMulti, distanceDamping * dt);
    if (Camera* camera = cam.get()) {
        // The lens is drawn to the rig's goals every frame, so a lasting change has to be made to
        // fieldOfView and farClipPlane, not to the camera alone.
        camera->fieldOfView = math::lerp(camera->fieldOfView, fieldOfView, fieldOfViewDamping * dt);
        camera->farClip = math::lerp(camera->farClip, farClipPlane, farDamping * dt);
    }
    const glm::vec3 at = t->position();
    float followed = at.y;
    // With the runner 4 units above diveFloor, the followed height is lowered by 0.35 * 4 = 1.4,
    // which leaves 2.6 of a rise that the target shares in full.
    if (const Running* lane = runner->running.get(); c && c->isVehicling() && lane) {
        // Diving, the rig frames the floor as the road and goes only part of the way up with the
        // runner: the rows at every depth stay in sight, and the runner's depth shows on screen.
        followed -= (1 - kDiveFollow) * (runner->object().position().y - lane->diveFloor);
    }
    // Only the height is eased; x and z are taken over at once, so the followed point does not lag
    // along the road. pos.y carries the eased height from frame to frame.
    pos = {at.x, math::lerp(pos.y, followed, heightDamping * dt), at.z};
    // In an ordinary jump the height follows only the share jumpFollow of the rise above jump_y:
    // with jump_y 0, a share of 0.5 and the target at 3, it is 1.5. Bounces, boss attacks, spline
    // runs and a runner below cur_y keep the eased height. The result is stored in pos.y, so the
    // easing goes on from it after the jump.
    if (!followJump && c && !c->isBounce && !HasBoss() && c->isJump && !runner->IsSplineRun() &&
        runner->object().position().y >= c->cur_y)
        pos.y = c->jump_y + jumpFollow * (at.y - c->jump_y);
    SceneObject& rig = object();
    const glm::vec3 up = t->up();
    const glm::vec3 direction = math::rotate(math::angleAxis(currentRotationAngle, up), t->forward());
    // Behind the target against its turned forward and up along its own up axis. For a target at
    // the origin facing +z, angle 0, distance 10 and height 5 give (0, 5, -10).
    const glm::vec3 candidate = pos - direction * currentDistance + up * currentHeight;
    // The shake is added only to the position set, never to pos or the current values, so it
    // leaves no drift once it ends.
    if (isFollowTarget) rig.setPosition(candidate + shakeOffset);
    if (isAutoRotate) {
        const glm::vec3 look = pos - rig.position() + up * lookHeight;
        rig.setRotation(glm::normalize(
            glm::lerp(rig.rotation(), math::lookRotation(look, up), math::clamp01(kTurnRate * dt))));
    } else {
        // A fixed gaze: the rig slides along its own side axis to stay abreast of the followed point.
        const glm::vec3 side = rig.transformPoint(pos), own = rig.transformPoint(rig.position());
        rig.setPosition(rig.inverseTransformPoint({side.x, own.y, own.z}));
    }
    // Runs after the distance and height have been used, so the factors it sets take effect from
    // the next frame, whose easing starts from them.
    UpdateMultiper();
    if (SceneObject* roll = animTrans.get()) {
        const glm::vec3 e = roll->localEulerAngles();
        // Only the roll comes from the target; pitch and yaw stay as animTrans has them.
        const glm::quat wanted = math::euler(e.x, e.y, t->localEulerAngles().z);
        roll->setLocalRotation(
            glm::normalize(glm::lerp(roll->localRotation(), wanted, math::clamp01(kRollRate * dt))));
    }
    if (Camera* camera = cam.get()) {
        const glm::vec3 lift = c && c->isSurf ? glm::vec3(0, 1, 0) * c->surfHeight * kSurfRise : glm::vec3(0);
        SceneObject& carrier = camera->object();
        // Skipped when the camera sits on the rig object itself, because a local position written
        // there would overwrite the place just computed.
        if (&carrier != &rig) carrier.setLocalPosition(math::lerp(carrier.localPosition(), lift, dt));
    }
}

// Returns true when the cut-in owns the frame, and onLateUpdate then leaves the rig alone. The
// camera's local pose is saved on entry and put back on the first frame after the cut-in.
bool CameraFollow::followCutIn(const Character* c) {
    // The camera in the rig is found late: it is made after the rig.
    Camera* eye = cam ? cam.get() : Camera::main();
    if (!eye) return c && c->isSkillEquip;
    SceneObject& view = eye->object();
    if (!c || !c->isSkillEquip) {
        if (cutInPose_) {  // back to its place in the rig
            cutInPose_ = false;
            view.setLocalPosition(cutInLocalPos_);
            view.setLocalRotation(cutInLocalRot_);
        }
        return false;
    }
    // The equipment cut-in: the camera rides its half circle, looking at the player.
    const EquipSkill* cutIn = EquipSkill::instance.get();
    // The skill is on but its motion has not begun: the rig already holds still, and the camera
    // keeps its pose.
    if (!cutIn || !cutIn->startGame) return true;
    // Saved once, before the first move; saving on a later frame would store a cut-in pose as the
    // one to return to.
    if (!cutInPose_) {
        cutInPose_ = true;
        cutInLocalPos_ = view.localPosition();
        cutInLocalRot_ = view.localRotation();
    }
    // The position is set first because the gaze below is measured from it.
    view.setPosition(cutIn->GetCameraPosition());
    if (const SceneObject* circled = cutIn->target.get())
        view.setRotation(math::lookRotation(circled->position() - view.position()));
    return true;
}

// Sets the current factors, not their goals. In flight, progress grows to kFlyEnd and stays there,
// which holds the distance factor at its peak; in Acc mode both factors return to 1 without
// easing.
void CameraFollow::UpdateMultiper() {
    if (Master::gameMode == GameMode::Fly) {
        uptime = std::min(uptime + kFlyRate * Time::delta(), kFlyEnd);
        disMulti = kFlyDistanceBase + kFlyDistanceSwing * std::sin(std::numbers::pi_v<float> * uptime);
        heightMulti = kFlyHeight;
    } else if (Master::gameMode == GameMode::Acc) {
        disMulti = heightMulti = 1;
    }
}

// Passes the rest follow depth as the zoom's start distance. Nothing happens until both the zoom
// component and the runner's character exist.
void CameraFollow::UpdateDollyZoom() {
    if (!player) player = PlayerControl::Instance();
    const PlayerControl* runner = player.get();
    const Character* c = runner ? runner->character.get() : nullptr;
    if (CameraDollyZoomFx* zoom = dollyZoomFx.get(); zoom && c)
        zoom->followWarp(*c, targetFollowDelta.z, WarpAcceleratorDollyZoomDistanceMultiplier,
                         WarpAcceleratorDollyZoomSmoothTime);
}

// Only goals change here, so the view glides to them in the following late updates. They stay in
// force until another event or Init replaces them, except shiftAngle, which replaceCameraParam
// also sets.
void CameraFollow::OnCameraAttriChange(const EventSender&, ChangeCameraAttriEvent& change) {
    shiftAngle = change.shiftAngle;
    targetDisMulti = change.distanceMulti;
    targetHeightMulti = change.heightMulti;
    targetLookHeight = change.lookHeight;
    Enable = true;
}

// Always stores param and hands its speeds to initParam, so that a later restore moves at them.
// Only with isReplace does the framing itself change, and then as goals that onLateUpdate
// approaches.
void CameraFollow::replaceCameraParam(const CameraParam& param, bool isReplace, float) {
    targetparam = param;
    initParam.takeSpeeds(param);
    if (!isReplace) return;
    // Has to stand before the assignments below: it compares the old isFollowTarget with the new
    // one, and distance and height are still the outgoing values here.
    if (!isFollowTarget && param.isFollowTarget)
        if (SceneObject* t = target.get()) {
            const glm::vec3 d = t->position() - object().position();
            currentDistance = std::max(d.x, d.z) - distance;
            currentHeight = d.y + height;
        }
    distance = param.distance;
    height = param.height;
    shiftAngle = param.shiftAngle;
    isFollowTarget = param.isFollowTarget;
    lerpDamping = param.lerpDamping;
    isAutoRotate = param.isAutoRotate;
    fieldOfView = param.fileOfView;
    farClipPlane = param.farClipPlane;
    targetPos = param.targetPos;
    targetRot = math::euler(param.targetRot);
    targetPosDamping = param.targetPosDamping;
    targetRotDamping = param.targetRotDamping;
    shiftDamping = param.shiftDamping;
    distanceDamping = param.distanceDamping;
    heightDamping = param.heightDamping;
    fieldOfViewDamping = param.fieldOfViewDamping;
    farDamping = param.farDamping;
}

// Returns to the framing Init recorded. Its speeds are those last stored by replaceCameraParam, or
// those of param when restoreDemping is set. The distance and height multipliers and the look
// height are not restored.
void CameraFollow::RestoreCameraParam(const CameraParam* param, bool restoreDemping) {
    CameraParam set = initParam;
    if (restoreDemping && param) set.takeSpeeds(*param);
    replaceCameraParam(set, true, 0);
}

void CameraFollow::ShakeCamera() {
    if (CameraShakeEffects* shake = object().getComponent<CameraShakeEffects>())
        shake->ShakeCamera(0.2f, 0.8f, false);
}

void CameraFollow::ShowSpeedEffect() {
    if (SceneObject* effect = AccParticle.get()) effect->setActive(true);
}

void CameraFollow::HideSpeedEffect() {
    if (SceneObject* effect = AccParticle.get()) effect->setActive(false);
}

void CameraFollow::StartSpeedEffect(float duration) {
    // Ends a countdown still running, which would otherwise hide the effect too early: a second
    // call of 3 seconds made 2 seconds after the first hides it at 5, not at 3.
    stop("SpeedEffect");
    // The rig and the duration are passed as parameters because a coroutine copies those into its
    // frame; captures would stay in the temporary lambda and be gone after the first wait.
    start(
        [](CameraFollow* rig, float seconds_) -> Routine {
            rig->ShowSpeedEffect();
            co_await seconds(seconds_);
            rig->HideSpeedEffect();
        }(this, duration),
        "SpeedEffect");
}

// Every change of world on the road asks this; the camera keeps its state, so it is a trace in the
// utility log, which shows warnings only with the debug output.
void CameraFollow::SetCameraState(int, float delay) {
    SorvikLog::Warning(fmt::format("SetCameraState:{}", delay));
}

void ChangeCameraAttri::describe(Type<ChangeCameraAttri>& type) {
    type.field("disMulti", &ChangeCameraAttri::disMulti);
    type.field("heightMulti", &ChangeCameraAttri::heightMulti);
    type.field("lookHeight", &ChangeCameraAttri::lookHeight);
    type.field("shiftAngle", &ChangeCameraAttri::shiftAngle);
}
RIPPLE_TYPE(ChangeCameraAttri);

// Sends this trigger's framing to the listener that CameraFollow::Init registered. In level mode a
// completed level ignores it, so the closing view is not changed.
void ChangeCameraAttri::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Player")) return;
    GameControl* control = GameControl::instance.get();
    LevelModelManager* level = LevelModelManager::Instance.get();
    if (control && control->isLevelMode && level && level->isComplete) return;
    ChangeCameraAttriEvent change(shiftAngle, heightMulti, disMulti, lookHeight);
    GameEventDispatcher::dispatcherEvent(this, change);
}

void CameraFollow::ShowWaterEffect() {
    SceneObject* water = waterEffect.get();
    if (!water) return;
    water->setActive(true);
    std::vector<ParticleSystem*> systems = water->getComponentsInChildren<ParticleSystem>(Inactive::Include);
    // Systems still playing from an earlier splash are stopped and emptied first, so that the new
    // one starts from nothing.
    for (ParticleSystem* system : systems)
        if (system->isPlaying()) {
            system->stop();
            system->clear();
        }
    for (ParticleSystem* system : systems) system->play();
    // An earlier countdown would otherwise hide the new splash before its full second is over.
    stop("HideWaterEffect");
    start(
        [](CameraFollow* self) -> Routine {
            co_await seconds(kWaterEffectTime);
            self->HideWaterEffect();
        }(this),
        "HideWaterEffect");
}

void CameraFollow::HideWaterEffect() {
    if (SceneObject* water = waterEffect.get()) water->setActive(false);
}

void CameraFollow::ShowFog(float delay) { start(TweenFog(delay), "TweenFog"); }

void CameraFollow::ShowSkyBox() { start(TweenSkyBox(), "TweenSkyBox"); }

// After the delay the fog closes in from 120 to 50 at 20 per second, which takes 3.5 seconds; the
// sky goes once the start drops below 80, after about 2. The far start keeps the fog from
// appearing all at once.
Routine CameraFollow::TweenFog(float delay) {
    co_await seconds(delay);
    Environment& environment = World::current().service<RenderScene>().environment;
    if (Camera* c = cam.get()) {
        c->background = fogColor;
        c->fog = true;
    }
    environment.horizon = glm::vec3(fogColor);
    environment.fogStart = kFogFar;
    while (environment.fogStart > kFogNear) {
        // Waiting before the step makes each step use the time of the frame it runs in.
        co_await nextFrame();
        environment.fogStart -= kFogRate * Time::delta();
        if (environment.fogStart < kSkyLine)
            if (SceneObject* sky = skyBox.get(); sky && sky->activeSelf()) sky->setActive(false);
    }
}

// Moves the fog out from wherever it starts now: from 50, the sky returns after about 1.5 seconds
// and the fog goes off after 3.5. The background and horizon colours stay as TweenFog set them.
Routine CameraFollow::TweenSkyBox() {
    Environment& environment = World::current().service<RenderScene>().environment;
    while (environment.fogStart < kFogFar) {
        co_await nextFrame();
        environment.fogStart += kFogRate * Time::delta();
        if (environment.fogStart > kSkyLine)
            if (SceneObject* sky = skyBox.get(); sky && !sky->activeSelf()) sky->setActive(true);
    }
    if (Camera* c = cam.get()) c->fog = false;
}

// Gives another camera this one's lens, clearing and layers but not its pose; without an own
// camera the other is left unchanged.
void CameraFollow::SetCameraParam(Camera& other) const {
    const Camera* own = cam.get();
    if (!own) return;
    other.clear = own->clear;
    other.cullingMask = own->cullingMask;
    other.farClip = own->farClip;
    other.fieldOfView = own->fieldOfView;
}

bool CameraFollow::HasBoss() {
    const PlayerAttackBossControl* finale = PlayerAttackBossControl::instance.get();
    return finale && finale->IsAttack();
}

Routine CameraFollow::resetParamAfterTime(float keepTime) {
    co_await seconds(keepTime);
    RestoreCameraParam(nullptr, false);
}

// Ends by the clock, whether or not rot has been reached. While isAutoRotate is on, onLateUpdate
// turns the rig as well, and both turns act on the same rotation.
Routine CameraFollow::SmoothToPosition(glm::quat rot) {
    const double until = Time::now() + kSmoothTurnTime;
    while (Time::now() < until) {
        object().setRotation(math::rotateTowards(object().rotation(), rot, kSmoothTurnStep));
        co_await nextFrame();
    }
}
