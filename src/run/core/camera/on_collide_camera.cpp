/*
 * Drives a knocked obstacle through a small state machine held in `showEffect` and `isFall`.
 * StartCollide picks the aim and fixes the start position and travel time, onUpdate moves the
 * object until CheckCollideScreen reports arrival, and the end of the fall clip flags the parent
 * obstacle for recycling. The running direction of the player is the axis for both the travel time
 * and the arrival test. Enabling undoes what the last knock left behind, since the same object is
 * used again.
 */
#include "run/core/camera/on_collide_camera.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/game_control.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/obstacle_component.h"

namespace {

PlayerControl* runningPlayer() {
    GameControl* control = GameControl::instance.get();
    return control ? control->playerControl.get() : nullptr;
}

// Without a player the road is taken to run along +z, so the distance tests still have an axis.
glm::vec3 playerForward() {
    PlayerControl* player = runningPlayer();
    return player ? player->object().forward() : glm::vec3(0, 0, 1);
}

}  // namespace

void OnCollideCamera::describe(Type<OnCollideCamera>& type) {
    type.field("rollClip", &OnCollideCamera::rollClip);
    type.field("fallClip", &OnCollideCamera::fallClip);
    type.field("speed", &OnCollideCamera::speed);
    type.method("StartCollide", &OnCollideCamera::StartCollide);
}
RIPPLE_TYPE(OnCollideCamera);

void OnCollideCamera::onEnabled() {
    // StartCollide switches the collider off, so a reused object has to get it back here.
    if (Collider* own = object().getComponent<Collider>(); own && !own->enabled()) own->setEnabled(true);
    // Its children come active after it, so the clip player is looked for among inactive ones too.
    anim = object().getComponentInChildren<Animation>(Inactive::Include);
    standUp = true;
    showEffect = isFall = false;
    // The roll and the fall move this object away from its parent; zero puts it back on the
    // parent's origin.
    object().setLocalPosition(glm::vec3(0));
    SceneObject* parent = object().parent();
    obstacle = parent ? parent->getComponent<ObstacleComponent>() : nullptr;
}

void OnCollideCamera::StartCollide() {
    CameraFollow* rig = CameraFollow::Instance.get();
    // Leaves before any state changes, so without a camera or screen points the obstacle stays as
    // it was.
    if (!rig || rig->collidePoints.empty()) return;
    if (Animation* clips = anim.get()) clips->play(rollClip);
    showEffect = true;
    target = rig->collidePoints[std::size_t(Random::range(0, int(rig->collidePoints.size())))];
    // With the collider off, the rolling object can't be hit a second time on its way.
    if (Collider* own = object().getComponent<Collider>()) own->setEnabled(false);
    if (ObstacleComponent* o = obstacle.get()) o->isPause = true;
    totalTime = GetMoveTotalTime();
    // The roll is computed from this fixed start; onOriginShift moves it along when the world
    // origin is shifted.
    initPos = object().position();
    curTime = 0;
    // Turns the parent to face the oncoming player, so that this object's forward, used by the
    // roll, leads back towards the camera.
    if (SceneObject* parent = object().parent()) parent->setRotation(math::lookRotation(-playerForward()));
}

float OnCollideCamera::GetMoveTotalTime() const {
    const SceneObject* aim = target.get();
    if (!aim) return 0;
    PlayerControl* player = runningPlayer();
    // Player and object approach each other, so their speeds add up: a gap of 60 units at 10 for
    // the player and 20 for the object takes 2 s.
    const float closing = (player ? player->currentSpeed() : 0) + speed;
    return glm::dot(playerForward(), object().position() - aim->position()) / closing;
}

float OnCollideCamera::GetRightDistance() const {
    const SceneObject* aim = target.get();
    return aim ? glm::dot(object().right(), object().position() - aim->position()) : 0;
}

float OnCollideCamera::GetUpDistance() const {
    const SceneObject* aim = target.get();
    return aim ? glm::dot(object().up(), object().position() - aim->position()) : 0;
}

// Compares along the running direction alone: 3 units ahead of the point is not there yet, while
// 0.5 units past it counts as reached, so a long frame can't miss the crossing.
bool OnCollideCamera::CheckCollideScreen(glm::vec3 position) const {
    return glm::dot(playerForward(), object().position() - position) <= 0;
}

void OnCollideCamera::onUpdate() {
    if (standUp) {
        // A copy back from the pool still wears the last frame of its fall: stand it up again as
        // the fall's first frame has it. Not while being enabled: the model's parts may not be
        // made yet, and a clip sampled then would stay bound to nothing.
        standUp = false;
        // A knock that came before this first update keeps its roll clip, because `showEffect` is
        // already set by then.
        if (Animation* clips = anim.get();
            clips && !showEffect && !clips->isPlaying() && clips->play(fallClip)) {
            // Sampling writes the first frame's pose into the model, and stopping afterwards keeps
            // the clip from running on.
            clips->rewind(fallClip);
            clips->sample();
            clips->stop();
        }
    }
    SceneObject* aim = target.get();
    if (!showEffect || !aim) return;
    SceneObject& self = object();
    Animation* clips = anim.get();
    if (isFall) {
        // The screen point can move from frame to frame, so the falling object is put on it anew
        // in each update.
        self.setPosition(aim->position());
        // Without a clip player the fall ends at once, so the obstacle still gets recycled.
        if (!clips || !clips->isPlaying(fallClip)) {
            showEffect = false;
            if (ObstacleComponent* o = obstacle.get()) o->isRecycle = true;
        }
        return;
    }
    curTime = std::min(curTime + Time::delta(), totalTime);
    // A travel time of zero counts as a finished path and avoids the division.
    const float share = totalTime > 0 ? curTime / totalTime : 1;
    self.setPosition(initPos + self.forward() * curTime * speed - self.right() * GetRightDistance() * share -
                     self.up() * GetUpDistance() * share);
    if (CheckCollideScreen(aim->position())) {
        isFall = true;
        if (clips) clips->play(fallClip);
        // Sets the object exactly on the point, whatever gap the last roll step left.
        self.setPosition(aim->position());
    }
}
