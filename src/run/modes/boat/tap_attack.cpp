/*
 * Runs the tappable creatures from appearance to knock-away. Visibility switches each component on
 * and off, so onEnabled and onDisabled frame one appearance: the first resets the state, the
 * second puts the model back. In between, onUpdate looks for a tap whose ray returns this very
 * object, sets `fly`, and lets flyStep carry the model along until the time is up. Only the model
 * moves; the object that owns the component and is compared with the ray stays put.
 */
#include "run/modes/boat/tap_attack.h"

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/camera/tap_ray.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/modes/boat/camera_follow_sc.h"
#include "run/modes/boat/pendra_boat_control.h"
#include "ui/teach/gesture.h"

namespace {
// Local position the TapAttack model returns to when its object leaves the screen, undoing
// whatever the flight added.
const glm::vec3 kRestPosition{1.831609f, -1.529627f, -1.661295f};
constexpr const char* kAwait = "AwaitLocal";
constexpr const char* kAwaitJump = "AwaitJump";
constexpr const char* kDeadFly = "DeadFly";
}  // namespace

void TapTarget::describe(Type<TapTarget>& type) {
    type.field("Cam", &TapTarget::Cam);
    type.field("ani", &TapTarget::ani);
    type.field("child", &TapTarget::child);
    type.field("upSpeed", &TapTarget::upSpeed);
    type.field("gravity", &TapTarget::gravity);
    type.field("flySpeed", &TapTarget::flySpeed);
}
RIPPLE_TYPE(TapTarget);

void TapTarget::flyStep(float dt) {
    SceneObject* model = child.get();
    if (!fly || !model) return;
    flyTime += dt;
    const glm::vec3 back = math::normalize(model->inverseTransformDirection(-object().forward()));
    // The vertical part is `upSpeed` minus `flyTime * gravity`: with 0.4 and 1 the model climbs
    // for 0.4 s, then sinks faster and faster. The backward part stays at length 1, so the path
    // bends into an arc.
    const glm::vec3 local =
        (back + glm::vec3(0, upSpeed, 0) - glm::vec3(0, flyTime * gravity, 0)) * dt * flySpeed;
    model->setPosition(model->position() + model->transformDirection(local));
    if (flyTime > kFlySeconds) fly = false;
}

void TapAttack::describe(Type<TapAttack>& type) {
    type.base<TapTarget>();
    type.field("gap", &TapAttack::gap);
    type.field("JumpFromWater", &TapAttack::JumpFromWater);
}
RIPPLE_TYPE(TapAttack);

void TapAttack::onStart() {
    if (!Cam)
        if (CameraFollowSc* follow = CameraFollowSc::self.get())
            Cam = follow->getComponentInChildren<Camera>();
    // Unlike the camera and the clips, the boat is taken from the running control even when one
    // was set before.
    if (PendraBoatControl* control = PendraBoatControl::instance.get()) boat = control->object();
    if (!ani) ani = getComponentInChildren<Animation>();
}

void TapAttack::onEnabled() {
    isJump = false;
    fly = false;
    flyTime = 0;
    showCross = false;
    scored = false;
    Animation* clips = ani.get();
    if (!clips) return;
    // Plays the clip just long enough to sample its first frame, then stops it, so the creature
    // holds the opening pose until jump() plays it for real.
    if (AnimationState* state = clips->state(JumpFromWater)) {
        state->time = 0;
        clips->play(JumpFromWater);
        clips->sample();
        clips->stop();
    }
}

void TapAttack::onDisabled() {
    if (SceneObject* model = child.get()) model->setLocalPosition(kRestPosition);
}

void TapAttack::onUpdate() {
    if (!isJump) {
        if (SceneObject* b = boat.get()) {
            const glm::vec3 d = b->position() - object().position();
            dis = glm::dot(d, d);
            // Both sides are squared, which spares a root: a gap of 30 compares `dis` with 900.
            // `isJump` latches, so the routine starts once per appearance.
            if (dis < gap * gap) {
                isJump = true;
                start(jump(), "jump");
            }
        }
    }
    // A tap counts from the moment the jump begins, not only once the creature waits. While `fly`
    // is set further taps are ignored.
    if (isJump && !fly && Input::pointerPressed() && tapRayHit(Cam.get(), kRayLength) == &object())
        knockAway();
    flyStep(Time::delta());
}

void TapAttack::knockAway() {
    if (Animation* clips = ani.get()) clips->play(kDeadFly);
    fly = true;
    // The collider stays where the creature stood: a later tap there replays the knock-away
    // but scores nothing until the creature appears again.
    if (scored) return;
    scored = true;
    DynamicData::setRunScore(DynamicData::RunScore() + kScore);
}

Routine TapAttack::jump() {
    Animation* clips = ani.get();
    // Without clips the length is 0 and the routine moves on after a wait of 0 s.
    const float length = clips ? clips->length(JumpFromWater) : 0;
    if (clips) clips->play(JumpFromWater);
    co_await seconds(length);
    showCross = true;
    // The reference is read again because the component may have gone during the wait.
    if (Animation* again = ani.get()) {
        again->play(kAwait);
        if (AnimationState* state = again->state(kAwait)) state->wrapMode = WrapMode::Loop;
    }
}

void TapAttackLocal::describe(Type<TapAttackLocal>& type) { type.base<TapTarget>(); }
RIPPLE_TYPE(TapAttackLocal);

void TapAttackLocal::onStart() {
    if (!Cam) Cam = Camera::main();
    if (!ani) ani = getComponentInChildren<Animation>();
    if (Animation* clips = ani.get()) {
        clips->play(kAwaitJump);
        if (AnimationState* state = clips->state(kAwaitJump)) state->wrapMode = WrapMode::Loop;
    }
}

void TapAttackLocal::onEnabled() {
    fly = false;
    flyTime = 0;
}

void TapAttackLocal::onDisabled() {
    if (SceneObject* model = child.get()) model->setLocalPosition(glm::vec3(0));
}

void TapAttackLocal::onUpdate() {
    if (!fly && Input::pointerPressed()) {
        SceneObject* hit = tapRayHit(Cam.get(), kRayLength);
        // A ray that hits nothing is logged as a miss; one that hits some other object is passed
        // over silently.
        if (!hit) {
            SorvikLog::Warning("Miss!!!");
        } else if (hit == &object()) {
            if (Animation* clips = ani.get()) clips->play(kDeadFly);
            fly = true;
            SorvikLog::Warning("Be Attack!!!");
            if (TutorialManager* tutorial = TutorialManager::instance.get(); tutorial && tutorial->isTutorial)
                tutorial->inputGesture = Gesture::Click;
        }
    }
    flyStep(Time::delta());
}
