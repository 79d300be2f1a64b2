/*
 * Runs a sling shot in two steps, driven by input, a timer and calls bound to its animation.
 * Seating the player opens onUpdate to input; a key, a drag, a release or the timeout then calls
 * shot(), which draws the sling back the first time and fires it the second. isInSlingShotReady
 * picks the step, and isEnable closes the whole sequence once the player is let go.
 */
#include "run/track/volumes/sling_shot_control.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/platform/input.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/skills/bodies/player_model_controller.h"
#include "ui/teach/gesture.h"

namespace {

TutorialManager* tutorial() { return TutorialManager::instance.get(); }

}  // namespace

void SlingShotControl::describe(Type<SlingShotControl>& type) {
    type.field("waitTime", &SlingShotControl::waitTime);
    type.field("playerBones", &SlingShotControl::playerBones);
    type.method("letPlayerInto", &SlingShotControl::letPlayerInto);
    type.method("shot", &SlingShotControl::shot);
    type.method("slideBehind", &SlingShotControl::slideBehind);
    type.method("onShotAniOver", &SlingShotControl::onShotAniOver);
}
RIPPLE_TYPE(SlingShotControl);

void SlingShotControl::onStart() { ani = getComponent<Animator>(); }

void SlingShotControl::onEnabled() {
    curTime = 0;
    isInSlingShotReady = false;
    isEnable = true;
    canShot = false;
}

void SlingShotControl::letPlayerInto() {
    PlayerControl* player = PlayerControl::Instance();
    if (player && PlayerModelController::player) playerTrans = player->object();
    if (SceneObject* body = playerTrans.get(); body && ani && player) {
        PlayerModelController::player->playSlingShot(true);
        // Control stays off until onShotAniOver turns it on again.
        player->setEnabled(false);
        orignalPos = body->localPosition();
        orignalQua = math::eulerAngles(body->localRotation());
        body->setParent(playerBones.get(), false);
        // Set after the parenting, because the seat is measured from the bone.
        body->setLocalPosition(kSeat);
        isPlayerInSlingShot = true;
    }
    if (TutorialManager* t = tutorial()) t->ShowTutorial(Gesture::Slingshot_1, nullptr);
}

void SlingShotControl::onUpdate() {
    if (!isEnable || !isPlayerInSlingShot) return;
    if (Input::keyPressed(Key::Up)) shot();
    if (Input::pointerPressed()) tPos = Input::pointerPosition();
    // Once a drag has set canShot, lifting the finger takes the next step, so one gesture can both
    // draw and fire.
    if (Input::pointerReleased() && canShot) shot();
    // On a screen 1920 high the pointer must move more than 384 from where it was pressed. canShot
    // then keeps the same drag from stepping again.
    if (Input::pointerHeld() && !canShot &&
        glm::distance(Input::pointerPosition(), tPos) > kDragShare * RenderScene::screenSize().y) {
        canShot = true;
        shot();
    }
    curTime += Time::delta();
    if (curTime >= waitTime) shot();
}

void SlingShotControl::shot() {
    if (!isEnable) return;
    // Each step gets the full wait: with waitTime 3 and no input, the sling draws about 3 seconds
    // after seating and fires about 3 seconds later.
    curTime = 0;
    TutorialManager* t = tutorial();
    if (isInSlingShotReady) {
        if (Animator* a = ani.get()) a->setTrigger("StartShot");
        // Stops input and the timer while the shot plays. isEnable stays set, as onShotAniOver
        // does nothing without it.
        isPlayerInSlingShot = false;
        if (t) t->inputGesture = Gesture::SlingShot_2;
        return;
    }
    if (t) t->inputGesture = Gesture::Slingshot_1;
    slideBehind();
    if (t) t->ShowTutorial(Gesture::SlingShot_2, nullptr);
}

void SlingShotControl::slideBehind() {
    if (Animator* a = ani.get()) a->setTrigger("StartPlay");
    isInSlingShotReady = true;
}

void SlingShotControl::onShotAniOver() {
    Console::info("onShotAniOver");
    if (!isEnable) return;
    PlayerControl* player = PlayerControl::Instance();
    if (PlayerModelController* model = PlayerModelController::player.get()) model->playSlingShot(false);
    // Detached before control returns, so the player is steered only once it no longer hangs from
    // the bone.
    if (SceneObject* body = playerTrans.get()) body->setParent(nullptr, true);
    if (player) player->setEnabled(true);
    isEnable = false;
    if (TutorialManager* t = tutorial()) t->hideCurTutorialTip();
}
