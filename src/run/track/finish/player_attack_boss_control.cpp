/*
 * Runs the finale in which the player glides to an attack point, taps hurt the boss for a set
 * time, and the player glides back. PlayerAttackBoss saves the game state, player position and
 * camera values, UpdatePlayerAttack counts the time down, and PlayerAttackMoveEnd2 restores the
 * state. isAttack spans the whole finale, while isAttackMove holds back taps and the clock during
 * a glide.
 */
#include "run/track/finish/player_attack_boss_control.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/boss_control.h"

void PlayerAttackBossCameraVO::describe(Type<PlayerAttackBossCameraVO>& type) {
    type.field("distance", &PlayerAttackBossCameraVO::distance);
    type.field("height", &PlayerAttackBossCameraVO::height);
    type.field("shiftAngle", &PlayerAttackBossCameraVO::shiftAngle);
}
RIPPLE_TYPE(PlayerAttackBossCameraVO);

void PlayerAttackBossControl::describe(Type<PlayerAttackBossControl>& type) {
    type.field("playerAttackTime", &PlayerAttackBossControl::playerAttackTime);
    type.field("playerAttackTarget", &PlayerAttackBossControl::playerAttackTarget);
    type.field("playerAttackMoveTime", &PlayerAttackBossControl::playerAttackMoveTime);
    type.field("attackMoveEase", &PlayerAttackBossControl::attackMoveEase);
    type.field("attackCameraVO", &PlayerAttackBossControl::attackCameraVO);
    type.method("PlayerAttackBoss", &PlayerAttackBossControl::PlayerAttackBoss);
    type.method("TestHurt", &PlayerAttackBossControl::TestHurt);
}
RIPPLE_TYPE(PlayerAttackBossControl);

void PlayerAttackBossControl::onCreated() {
    instance = this;
    bossControl = getComponent<BossControl>();
    if (PlayerControl* player = PlayerControl::Instance()) playerTrans = player->object();
}

void PlayerAttackBossControl::onDestroyed() {
    // Cleared only if it still points here, so destroying an older control does not drop a newer
    // one.
    if (instance.get() == this) instance.reset();
}

void PlayerAttackBossControl::PlayerAttackBoss() {
    // A second call during the finale would save the paused state and the attack position as the
    // ones to return to.
    if (isAttack) return;
    Master::setPreGameState(Master::gameState);
    Master::SetState(GameState::Pause);
    if (BossControl* boss = bossControl.get()) boss->SetPlayerAttack(true);
    playerAttackTimeCurr = playerAttackTime;
    SceneObject* player = playerTrans.get();
    if (player) playerOldVec = player->position();
    // Both flags are set before the glide, because without a player or target PlayerAttackMoveEnd1
    // is called at once, inside this method.
    isAttackMove = isAttack = true;
    if (player && playerAttackTarget) {
        tween::move(playerTrans, playerAttackTarget->position(), playerAttackMoveTime)
            .ease(attackMoveEase)
            .onComplete([this] { PlayerAttackMoveEnd1(); })
            .link(object());
    } else {
        PlayerAttackMoveEnd1();
    }
    // The old camera values have to be read before the next call overwrites them.
    if (CameraFollow* camera = CameraFollow::Instance.get())
        camerOldVO = {camera->distance, camera->height, camera->shiftAngle};
    SetCameraFollowVO(attackCameraVO);
}

bool PlayerAttackBossControl::bossTakesTaps() const {
    // The boss was put in its player-attack mode when the finale began and
    // leaves it when the player is back.
    // Without a boss beside it the finale still runs its time and ends.
    const BossControl* boss = bossControl.get();
    return boss ? boss->GetPlayerAttack() : isAttack;
}

void PlayerAttackBossControl::onUpdate() {
    // The finale holds the game in Pause, so its clock and taps are handled only outside the
    // Running state.
    if (Master::gameState != GameState::Running) UpdatePlayerAttack();
}

void PlayerAttackBossControl::UpdatePlayerAttack() {
    if (!bossTakesTaps() || isAttackMove) return;
    // The tap is handled before the clock, so one made on the frame the time runs out still
    // counts.
    if (Input::pointerPressed())
        if (BossControl* boss = bossControl.get()) boss->SetHurt(kTapHurt);
    playerAttackTimeCurr -= Time::delta();
    if (playerAttackTimeCurr > 0) return;
    // Closes taps and the clock for the way back, and keeps the return from being started again on
    // the next frame.
    isAttackMove = true;
    if (playerTrans) {
        tween::move(playerTrans, playerOldVec, playerAttackMoveTime)
            .ease(attackMoveEase)
            .onComplete([this] { PlayerAttackMoveEnd2(); })
            .link(object());
    }
    SetCameraFollowVO(camerOldVO);
    // With no player there is no glide to call the end, so it is called directly, after the camera
    // is restored.
    if (!playerTrans) PlayerAttackMoveEnd2();
}

void PlayerAttackBossControl::PlayerAttackMoveEnd2() {
    isAttackMove = isAttack = false;
    if (BossControl* boss = bossControl.get()) {
        boss->SetPlayerAttack(false);
        boss->SetHurtEnd();
    }
    // The saved state comes back last, once the flags are down and the boss has left its
    // player-attack mode.
    Master::SetState(Master::PreGameState());
}

void PlayerAttackBossControl::SetCameraFollowVO(const PlayerAttackBossCameraVO& cameraVO) {
    CameraFollow* camera = CameraFollow::Instance.get();
    if (!camera) return;
    camera->distance = cameraVO.distance;
    camera->height = cameraVO.height;
    camera->shiftAngle = cameraVO.shiftAngle;
}
