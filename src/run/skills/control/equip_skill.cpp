/*
 * Runs the camera cut-in as a small state machine around one clock, `curTime`. `RotateIn` saves
 * the camera's look, pauses the run and lets the clock climb; `RotateOut` restarts it from
 * `timeOut` and lets it fall; `OnClose` puts the look back and resumes the run. `onUpdate` only
 * moves the clock and fires the particles, while the camera position is computed on demand from
 * it. The calls must come in that order, because `OnClose` restores what `RotateIn` saved.
 */
#include "run/skills/control/equip_skill.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/master.h"

void EquipInfo::describe(Type<EquipInfo>& type) {
    type.field("equip", &EquipInfo::equip);
    type.field("equipId", &EquipInfo::equipId);
}

void EquipModeInfo::describe(Type<EquipModeInfo>& type) {
    type.field("equip_UI", &EquipModeInfo::equip_UI);
    type.field("equip_Game", &EquipModeInfo::equip_Game);
}
RIPPLE_TYPE(EquipModeInfo);

void CameraAttribute::describe(Type<CameraAttribute>& type) {
    type.field("backgroundColor", &CameraAttribute::backgroundColor);
    type.field("cullingMask", &CameraAttribute::cullingMask);
    type.field("fieldOfView", &CameraAttribute::fieldOfView);
}

void EquipSkill::describe(Type<EquipSkill>& type) {
    type.field("target", &EquipSkill::target);
    type.field("particle", &EquipSkill::particle);
    type.field("bg", &EquipSkill::bg);
    type.field("lightEffect", &EquipSkill::lightEffect);
    type.field("height", &EquipSkill::height);
    type.field("radius", &EquipSkill::radius);
    type.field("timeIn", &EquipSkill::timeIn);
    type.field("timeOut", &EquipSkill::timeOut);
    type.field("cameraAttribute", &EquipSkill::cameraAttribute);
    type.method("RotateIn", &EquipSkill::RotateIn);
    type.method("RotateOut", &EquipSkill::RotateOut);
    type.method("OnClose", &EquipSkill::OnClose);
}
RIPPLE_TYPE(EquipSkill);

void EquipSkill::onCreated() { instance = this; }

void EquipSkill::onDestroyed() {
    // A newer component may already have taken `instance`, so it is cleared only while it still
    // points here.
    if (instance == this) instance.reset();
}

void EquipSkill::RotateIn() {
    // The backdrop, the light and the sparks stand where the runner is.
    if (const SceneObject* circled = target.get()) {
        object().setPosition(circled->position());
        object().setRotation(circled->rotation());
    }
    startGame = true;
    ChangeCameraAttribute();
    curTime = 0;
    isRotateIn = true;
    // Re-arms the burst, which `onUpdate` plays once per swing in.
    played_ = false;
    if (SceneObject* back = bg.get()) back->setActive(true);
    if (SceneObject* light = lightEffect.get()) light->setActive(true);
    Master::SetState(GameState::Pause);
}

// Starts the swing back at full percentage, whatever the swing in had reached. `startGame` stays
// true so that the clock keeps running; the run stays paused until `OnClose`.
void EquipSkill::RotateOut() {
    isRotateIn = false;
    curTime = timeOut;
    StopParticles();
}

void EquipSkill::OnClose() {
    // Without this guard, a call before any `RotateIn` would put the default `tmpAttribute`
    // (black, field of view 60) on the camera.
    if (!startGame) return;
    startGame = false;
    ResetCameraAttribute();
    if (SceneObject* back = bg.get()) back->setActive(false);
    if (SceneObject* light = lightEffect.get()) light->setActive(false);
    // Resumes only from Pause, so a state set by other code during the cut-in is kept.
    if (Master::gameState == GameState::Pause) Master::SetState(GameState::Running);
}

void EquipSkill::onUpdate() {
    if (!startGame) return;
    const float dt = Time::delta();
    if (isRotateIn) {
        if (curTime < timeIn) curTime += dt;
        // The clock is held at `timeIn`, so the percentage stays at 1 until `RotateOut`. A
        // `timeIn` of 0 gets here on the first update.
        if (curTime >= timeIn) {
            curTime = timeIn;
            if (!played_) {
                played_ = true;
                PlayParticles();
            }
        }
    } else if (curTime > 0) {
        curTime = std::max(0.0f, curTime - dt);
    }
}

// Rises from 0 to 1 on the way in and falls from 1 to 0 on the way back: with `timeIn` 0.5, a
// clock of 0.25 gives 0.5, which is 90 degrees of the swing.
float EquipSkill::GetPercent() const {
    const float whole = isRotateIn ? timeIn : timeOut;
    // A swing of no length has already arrived.
    return whole > 0 ? curTime / whole : 1;
}

// At 0 percent the camera stands `radius` along the target's +Z, raised by `height`; at 1 it has
// turned 180 degrees to the other side. The target is read on every call, so the path follows it
// if it moves. Without a target the result is the world origin.
glm::vec3 EquipSkill::GetCameraPosition() const {
    const SceneObject* circled = target.get();
    if (!circled) return glm::vec3(0);
    const glm::quat turned =
        math::combine(circled->rotation(), math::angleAxis(GetPercent() * 180, glm::vec3(0, 1, 0)));
    return circled->position() + circled->up() * height + math::rotate(turned, glm::vec3(0, 0, 1)) * radius;
}

CameraAttribute EquipSkill::GetCameraAttribute() {
    CameraAttribute look;
    if (const Camera* camera = Camera::main()) {
        look.backgroundColor = camera->background;
        look.cullingMask = camera->cullingMask;
        look.fieldOfView = camera->fieldOfView;
    }
    return look;
}

void EquipSkill::SetCameraAttribute(const CameraAttribute& look) {
    Camera* camera = Camera::main();
    if (!camera) return;
    camera->background = look.backgroundColor;
    camera->cullingMask = look.cullingMask;
    camera->fieldOfView = look.fieldOfView;
}

// Must be paired with `ResetCameraAttribute`: a second call before the reset would save the
// cut-in's own look as the one to restore.
void EquipSkill::ChangeCameraAttribute() {
    tmpAttribute = GetCameraAttribute();
    SetCameraAttribute(cameraAttribute);
}

void EquipSkill::ResetCameraAttribute() { SetCameraAttribute(tmpAttribute); }

void EquipSkill::PlayParticles() {
    SceneObject* burst = particle.get();
    if (!burst) return;
    burst->setActive(true);
    // Inactive children are included so that emitters switched off below `particle` are started
    // too. One still playing is stopped and cleared first, so the burst begins from nothing.
    for (ParticleSystem* p : burst->getComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        if (p->isPlaying()) {
            p->stop();
            p->clear();
        }
        p->play();
    }
}

void EquipSkill::StopParticles() {
    SceneObject* burst = particle.get();
    if (!burst) return;
    for (ParticleSystem* p : burst->getComponentsInChildren<ParticleSystem>(Inactive::Include))
        if (p->isPlaying()) {
            p->stop();
            p->clear();
        }
    burst->setActive(false);
}
