/*
 * Steps the level-end show through its states: enabling sets State_Start, and onUpdate moves on to
 * Middle, End and None as the markers are reached. beginShow records startMidPos, which later
 * frames use to place the win camera, so it has to come before them. beginShow and endShow use the
 * player without a check and rely on reached, which is false when there is none. The win camera is
 * looked up anew at each use and may be null.
 */
#include "run/track/finish/game_over.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "meta/music_manager.h"
#include "run/core/camera/win_camera.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/splines/spline_run.h"

namespace {

WinCamera* winCamera() {
    GroundManager* manager = GroundManager::Instance();
    return manager ? manager->winCamera.get() : nullptr;
}

}  // namespace

void GameOver::describe(Type<GameOver>& type) {
    type.field("start", &GameOver::start).required();
    type.field("middle", &GameOver::middle).required();
    type.field("end", &GameOver::end).required();
    type.field("speed", &GameOver::speed);
    type.field("npcAni", &GameOver::npcAni);
    type.field("idleName", &GameOver::idleName);
    type.field("handUpName", &GameOver::handUpName);
    type.field("audio", &GameOver::audio);
    type.method("HideNpc", &GameOver::HideNpc);
}
RIPPLE_TYPE(GameOver);

// Projects the way to the marker onto the player's heading. With the player at z 98 heading along
// +z, a marker at z 100 gives 2; from z 101 it gives -1. Without a player the answer is 1, which
// reads as not yet reached.
float GameOver::GetTriggerPointOffset(const SceneObject& tr) {
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return 1;
    const SceneObject& body = player->object();
    return glm::dot(body.forward(), tr.position() - body.position());
}

// Drops the player's sideways offset by projecting its position onto the track line. With a start
// at the origin, a direction of +z and the player at (2, 0, 50), the result is (0, 0, 50). The
// direction has to be of unit length for this. A spline piece without a SplineRun falls through to
// the straight line, and without a lane the player's own position is used.
glm::vec3 GameOver::InitPosition() {
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return glm::vec3(0);
    const glm::vec3 at = player->object().position();
    GroundManager* manager = GroundManager::Instance();
    if (manager && manager->IsSpline)
        if (auto* spline = dynamic_cast<SplineRun*>(player->splineRun.get())) return spline->splinePosition;
    const Running* lane = player->running.get();
    if (!lane) return at;
    const glm::vec3 from = lane->groundTrackInfo.start, along = lane->groundMoveDirection;
    return from + along * glm::dot(at - from, along);
}

void GameOver::HideNpc() {
    if (Animation* npc = npcAni.get()) npc->object().setActive(false);
}

// Runs at each enabling, so a show used again starts over. The character is switched on here
// because HideNpc may have switched it off last time.
void GameOver::onEnabled() {
    curState = State_Start;
    if (Animation* npc = npcAni.get()) {
        npc->object().setActive(true);
        if (npc->state(idleName)) npc->play(idleName);  // a new show's clips come with its start
    }
}

bool GameOver::reached(const Ref<SceneObject>& marker) {
    PlayerControl* player = PlayerControl::Instance();
    const SceneObject* point = marker.get();
    if (!player || !point) return false;
    const float offset = GetTriggerPointOffset(*point);
    // A marker far off is not reached: the show may stand in the pool, or on a piece laid ahead.
    if (offset > 0 || glm::distance(point->position(), player->object().position()) > kReachRange)
        return false;
    SceneObject& body = player->object();
    // The offset is 0 or less here, so this moves the player back by its overshoot: 1 unit past
    // the marker becomes 0. The sideways place is kept, and the stopping point does not depend on
    // the frame time.
    body.setPosition(body.position() + body.forward() * offset);
    return true;
}

void GameOver::beginShow() {
    PlayerControl& player = *PlayerControl::Instance();
    if (WinCamera* cam = winCamera()) {
        cam->object().setActive(true);
        // The camera keeps this callback and may call it after the show is gone, so it holds a Ref
        // instead of a bare pointer.
        cam->hideNpcEvt = [self = Ref<GameOver>(this)] {
            if (GameOver* show = self.get()) show->HideNpc();
        };
    }
    startMidPos = InitPosition();
    if (WinCamera* cam = winCamera()) {
        cam->object().setPosition(player.object().position());
        cam->object().setRotation(player.object().rotation());
        // The flight is held from the first marker until the middle one, where onUpdate starts it.
        cam->PauseAnimation();
    }
    player.speed = speed;
    player.setCurrentSpeed(speed);
    curState = State_Middle;
    if (LevelModelManager* level = LevelModelManager::Instance.get()) level->Completed();
    if (Character* c = player.character.get()) c->trackId = 0;
}

void GameOver::endShow() {
    PlayerControl& player = *PlayerControl::Instance();
    player.speed = 0;
    player.setCurrentSpeed(0);
    if (Animation* npc = npcAni.get()) {
        npc->play(handUpName);
        npc->playQueued(idleName);
    }
    LevelModelManager* level = LevelModelManager::Instance.get();
    // The win pose and sound depend on the level counting as complete, which beginShow asked for
    // through Completed at the first marker.
    if (level && level->IsLevelComplete()) {
        AnimatorEvent win(AnimatorEventType::Role_Win_Idle, 1);
        GameEventDispatcher::dispatcherEvent(&player, win);
        if (AnimatorControl* role = player.object().getComponentInChildren<AnimatorControl>())
            role->Play("Stand");
        MusicManager* music = MusicManager::instance.get();
        if (music && music->IsMusicOn())
            if (AudioSource* sound = audio.get()) sound->play();
    }
    curState = State_None;
}

void GameOver::onUpdate() {
    if (!PlayerControl::Instance()) return;
    // Taken before the switch, so the camera is left alone on the frame that begins the show and
    // still placed on the frame that ends it.
    const int was = curState;
    switch (curState) {
        case State_Start:
            if (reached(start)) beginShow();
            break;
        case State_Middle:
            if (reached(middle)) {
                if (WinCamera* cam = winCamera()) cam->PlayAnimation();
                curState = State_End;
            }
            break;
        case State_End:
            if (reached(end)) endShow();
            break;
        default:
            break;
    }
    if (was != State_Middle && was != State_End) return;
    WinCamera* cam = winCamera();
    if (!cam) return;
    const SceneObject& body = PlayerControl::Instance()->object();
    const glm::vec3 r = body.right();
    // Only the part of the player's movement along its right axis is added. From a startMidPos of
    // (0, 0, 100), a player at (2, 0, 130) with right along +x puts the camera object at (2, 0,
    // 100).
    cam->object().setPosition(startMidPos + r * glm::dot(r, body.position() - startMidPos));
}

// A stored world position has to move with the origin, or the camera would jump by the offset.
void GameOver::onOriginShift(glm::vec3 offset) { startMidPos -= offset; }
