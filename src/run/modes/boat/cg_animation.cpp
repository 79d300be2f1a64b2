/*
 * Sets up and ends the boat scene's opening. StartCG places the prop and the shark and then goes
 * straight to OverCG, the ending that key E also reaches. OverCG restores normal time, starts the
 * run through BejinGame, leaves camera 2 on and switches this component off. cameraOpen is the
 * timed path: it turns one camera on and, for camera 1, starts the run itself. SkyBoxSet hangs the
 * sky on an enabled camera, so it has to come after the camera switch.
 */
#include "run/modes/boat/cg_animation.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "run/core/game/game_control.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/enemies/enemy_parts.h"
#include "run/modes/boat/camera_follow_sc.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "run/skills/bodies/ships_control.h"
#include "run/skills/humans/humans_anims.h"

void allScriptState::describe(Type<allScriptState>& type) {
    type.field("healthy", &allScriptState::healthy);
    type.field("humansAnims", &allScriptState::humansAnims);
    type.field("enemyFollow", &allScriptState::enemyFollow);
    type.field("cameraFollow", &allScriptState::cameraFollow);
}
RIPPLE_TYPE(allScriptState);

void CGAnimation::describe(Type<CGAnimation>& type) {
    type.field("shipsControl", &CGAnimation::shipsControl);
    type.field("boat", &CGAnimation::boat);
    type.field("Player", &CGAnimation::Player);
    type.field("PlayerProp", &CGAnimation::PlayerProp);
    type.field("EnemyTemp", &CGAnimation::EnemyTemp);
    type.field("EnemyTempPos", &CGAnimation::EnemyTempPos);
    type.field("Cameras", &CGAnimation::Cameras);
    type.field("MianCameraPos", &CGAnimation::MianCameraPos);
    type.field("SkyBoxCamera", &CGAnimation::SkyBoxCamera);
    type.field("AllScriptState", &CGAnimation::AllScriptState);
    type.method("StartCG", &CGAnimation::StartCG);
    type.method("OverCG", &CGAnimation::OverCG);
}
RIPPLE_TYPE(CGAnimation);

namespace {
constexpr Key kKeyE = Key::E;
constexpr const char* kSharkClip = "Start";
}  // namespace

void CGAnimation::StartCG() {
    checkShark = true;
    // The ship's object, when there is one, replaces the player set in the scene, so the prop is
    // attached to the ship.
    if (ShipsControl* ships = shipsControl.get()) Player = ships->object();
    if (SceneObject* p = Player.get(); p && PlayerProp) {
        SceneObject& prop = PlayerProp.instantiate(p->position(), p->rotation());
        prop.setParent(p);
        playerProp = prop;
    }
    if (SceneObject* at = EnemyTempPos.get(); at && EnemyTemp)
        enemy = EnemyTemp.instantiate(at->position(), at->rotation());
    if (PendraBoatControl* b = boat.get()) speed_Move = b->Speed_Move;
    OverCG();
}

// An id outside the list turns every listed camera off.
void CGAnimation::camerasOnly(int id) {
    for (size_t i = 0; i < Cameras.size(); ++i)
        if (Camera* c = Cameras[i].get()) c->setEnabled(static_cast<int>(i) == id);
}

void CGAnimation::OverCG() {
    time = kEndTime;
    // cameraOpen may be cut off while time runs at 0.2, and once stopped it would not restore the
    // speed itself.
    Time::setScale(1);
    BejinGame();
    stopAllRoutines();
    camerasOnly(2);
    if (SceneObject* prop = playerProp.get()) destroy(*prop);
    playerProp = nullptr;
    if (SkyBoxCamera) SkyBoxSet();
    setEnabled(false);
    Console::info("跳过CG");
}

void CGAnimation::BejinGame() {
    for (const Ref<HumansAnims>& h : AllScriptState.humansAnims)
        if (HumansAnims* humans = h.get()) humans->HumansState = humansState::Game;
    if (EnemyFollow* follower = AllScriptState.enemyFollow.get()) follower->EnemyState = 1;
    if (SceneObject* shark = enemy.get()) destroy(*shark, 1);
    if (GameControl* game = GameControl::instance.get()) game->StartGame();
}

void CGAnimation::SkyBoxSet() {
    SceneObject* sky = SkyBoxCamera.get();
    if (!sky) return;
    // Enabled cameras take the sky in turn, so with several on, the last in the list keeps it. The
    // zero position and the identity quaternion (w first) centre it on that camera without a turn
    // of its own.
    for (const Ref<Camera>& c : Cameras) {
        Camera* camera = c.get();
        if (!camera || !camera->enabled()) continue;
        sky->setParent(&camera->object(), false);
        sky->setLocalPosition(glm::vec3(0));
        sky->setLocalRotation({1, 0, 0, 0});
    }
}

// `checkShark` lets the sound play once for each StartCG. It waits for 80% of the clip, which is
// 1.6 s into a clip of 2 s at normal speed. A state that was found implies that `clips` is not
// null, so isPlaying can be called on it.
void CGAnimation::CheckSharkAnim() {
    if (!checkShark || !enemy) return;
    Animation* clips = enemy->getComponentInChildren<Animation>();
    const AnimationState* leap = clips ? clips->state(kSharkClip) : nullptr;
    if (!leap || !clips->isPlaying(kSharkClip) || leap->normalizedTime() < 0.8f) return;
    checkShark = false;
    if (MusicManager* music = MusicManager::instance.get()) music->PlaySharkOutoffWater();
}

void CGAnimation::CameraAnim() {
    if (CGover || Cameras.size() < 3) return;
    Camera* third = Cameras[2].get();
    SceneObject* goal = MianCameraPos.get();
    if (!third || !goal || !third->enabled() || time < kApproachAfter) return;
    SceneObject& eye = third->object();
    // The share covered in a frame grows with the time past the 10 s mark, so the approach starts
    // softly. At 10.5 s with a frame of 0.02 s it is 0.02 × 0.5 × 4 = 0.04 of the remaining way.
    eye.setPosition(
        math::lerp(eye.position(), goal->position(), Time::delta() * (time - kApproachAfter) * 4));
}

void CGAnimation::onUpdate() {
    time += Time::delta();
    CheckSharkAnim();
    CameraAnim();
    if (Input::keyPressed(kKeyE)) OverCG();
}

Routine CGAnimation::cameraOpen(float t, int id) {
    co_await seconds(t);
    camerasOnly(id);
    // Camera 1 is the slow-motion shot. Normal speed comes back before BejinGame, so the run does
    // not begin slowed down.
    if (id == 1) {
        co_await seconds(0.2f);
        Time::setScale(0.2f);
        co_await seconds(0.4f);
        Time::setScale(1);
        if (SceneObject* prop = playerProp.get()) destroy(*prop);
        playerProp = nullptr;
        BejinGame();
        SkyBoxSet();
    } else if (id == 2) {
        // The close-up runs as a routine on the follow camera, so this one does not wait for its
        // end: the sky is moved after 3 s, inside the 6 s that the close-up lasts.
        if (CameraFollowSc* follow = AllScriptState.cameraFollow.get()) follow->StartEnemyClose();
        co_await seconds(3);
        SkyBoxSet();
    } else {
        SkyBoxSet();
    }
}
