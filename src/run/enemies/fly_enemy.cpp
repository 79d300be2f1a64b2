/*
 * Runs the enemy as a small state machine held in the isAction, isFly, isDead and isRecycle flags.
 * Enabling the object resets them and works out the glide's motion from the length of its clip;
 * each update then advances the current stage. Hits arrive outside the update, spend the health
 * bar and start the dying stage. The enemy joins the BulletManager's list when the glide ends and
 * leaves it when the bar runs out.
 */
#include "run/enemies/fly_enemy.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bullet_manager.h"
#include "run/enemies/enemy_parts.h"
#include "run/track/spawn/spawn_manager.h"

namespace {
SceneObject* look(const Ref<Animation>& clips) {
    Animation* a = clips.get();
    return a ? &a->object() : nullptr;
}
void show(const Ref<Animation>& clips, bool shown) {
    if (SceneObject* o = look(clips)) o->setActive(shown);
}
}  // namespace

void FlyEnemy::describe(Type<FlyEnemy>& type) {
    type.field("animation", &FlyEnemy::animation);
    type.field("deadAnimation", &FlyEnemy::deadAnimation);
    type.field("actionName", &FlyEnemy::actionName);
    type.field("flyName", &FlyEnemy::flyName);
    type.field("deadName", &FlyEnemy::deadName);
    type.field("maxHeight", &FlyEnemy::maxHeight);
    type.field("fallHeight", &FlyEnemy::fallHeight);
    type.method("OnColliderResult", &FlyEnemy::OnColliderResult);
}
RIPPLE_TYPE(FlyEnemy);

void FlyEnemy::setColliders(bool on) {
    for (Collider* c : object().getComponents<Collider>()) c->setEnabled(on);
}

// Taps and shots look for their targets on the enemy layer.
void FlyEnemy::onCreated() {
    const int layer = layers::index("Enemy");
    for (Collider* c : object().getComponentsInChildren<Collider>(Inactive::Include))
        c->object().setLayer(layer);
}

void FlyEnemy::onEnabled() {
    show(animation, true);
    show(deadAnimation, false);
    curTime = 0;
    isFly = isDead = isRecycle = false;
    setColliders(true);
    isAction = true;
    // The current position is taken as the spawn point, so the object must be placed before it is
    // enabled; placing it afterwards would undo this rise.
    object().setPosition(object().position() + object().up() * maxHeight);
    Animation* clips = animation.get();
    if (clips) clips->play(actionName);
    actionTime = clips ? clips->length(actionName) : 0;
    // Uniform deceleration that ends at rest after falling maxHeight - fallHeight.
    gravity = actionTime > 0 ? 2 * (maxHeight - fallHeight) / (actionTime * actionTime) : 0;
    // With heights 10 and 2 and a 2 second clip, gravity is 4 and this is -8, so the glide covers
    // -8 * 2 + 0.5 * 4 * 4 = -8 units and ends at speed 0.
    startSpeed = -gravity * actionTime;
}

void FlyEnemy::onStart() {
    if (PlayerControl* player = PlayerControl::Instance()) playerTrans = player->object();
    enemyBlood = object().getComponent<EnemyBlood>();
}

void FlyEnemy::glide(float dt) {
    const float left = std::max(0.0f, actionTime - curTime);
    // The last step is cut to the time left, so a long frame can't carry the enemy past its rest
    // point and back up.
    const float step = std::min(dt, left);
    const float v = startSpeed;
    startSpeed += step * gravity;
    object().setPosition(object().position() + object().up() * (v * step + 0.5f * gravity * step * step));
    curTime += dt;
    if (dt < left) return;
    isAction = false;
    isFly = true;
    if (Animation* clips = animation.get()) clips->play(flyName);
    if (BulletManager* shots = BulletManager::instance.get()) shots->AddEnemy(object());
}

// Called on each moving frame while dead: waits for the dying clip, swaps the looks, waits for the
// second clip, then puts the object back. A missing look skips its wait.
void FlyEnemy::dieStep() {
    SceneObject* alive = look(animation);
    if (alive && alive->activeSelf()) {
        if (animation->isPlaying(deadName)) return;
        alive->setActive(false);
        show(deadAnimation, true);
        if (Animation* dead = deadAnimation.get()) dead->play();
        return;
    }
    SceneObject* dead = look(deadAnimation);
    if (dead && dead->activeSelf() && deadAnimation->isPlaying()) return;
    // Set before the put-back, so later updates return early until onEnabled clears it.
    isRecycle = true;
    SpawnManager::PutbackSpawnObject(&object());
}

void FlyEnemy::onUpdate() {
    if (!Master::IsMoving() || isRecycle) return;
    const float dt = Time::delta();
    if (isAction) {
        glide(dt);
    } else if (isFly) {
        const PlayerControl* player = PlayerControl::Instance();
        const float speed = player ? player->GetCurrentSpeed() : 0;
        object().setPosition(object().position() + object().forward() * speed * dt);
    } else if (isDead) {
        dieStep();
    }
}

void FlyEnemy::OnColliderResult() {
    EnemyBlood* bar = enemyBlood.get();
    if (!bar || isDead) return;
    // A bar at 3 dies on the third hit; one already at 0 isn't lowered further and dies on the
    // next hit.
    if (bar->curValue > 0) bar->curValue -= 1;
    if (bar->curValue > 0) return;
    isFly = false;
    isDead = true;
    if (Animation* clips = animation.get()) clips->play(deadName);
    if (BulletManager* shots = BulletManager::instance.get()) shots->RemoveEnemy(object());
    setColliders(false);
}
