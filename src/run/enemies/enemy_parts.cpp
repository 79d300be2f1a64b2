/*
 * Small components driven by their enable, start and update hooks. The health bar reacts to a
 * `curValue` lowered from outside, while `EnemyFollow` calls `EnemyAnimSc` every frame to play the
 * clip that `PlayID` selects. The explosion sound acts on enabling alone.
 */
#include "run/enemies/enemy_parts.h"

#include "engine/animation/animation.h"
#include "engine/data/type.h"
#include "engine/render/text/text_renderer.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"

void EnemyBlood::describe(Type<EnemyBlood>& type) {
    type.field("blood", &EnemyBlood::blood);
    type.field("MaxValue", &EnemyBlood::MaxValue);
    type.field("bloodReduceSpeed", &EnemyBlood::bloodReduceSpeed);
    type.field("enemy_level", &EnemyBlood::enemy_level);
}
RIPPLE_TYPE(EnemyBlood);

void EnemyBlood::onEnabled() {
    // The first enabling leaves the bar at the scale it was set up with; later ones restore full
    // scale, because the bar may have been shrunk in its previous use.
    if (startblood) {
        startblood = false;
    } else if (SceneObject* bar = blood.get()) {
        bar->setLocalScale(glm::vec3(1));
    }
    if (TextRenderer* level = enemy_level.get()) {
        if (SceneObject* holder = level->object().parent()) holder->setActive(true);
        level->text = "1";
    }
    // Both values start equal, so the first update sees no loss.
    curValue = preValue = MaxValue;
}

void EnemyBlood::onUpdate() {
    // Work is done only on a drop: from 3 to 2 just `preValue` follows, and at 0 or below the
    // level number's parent is hidden until the next enabling.
    if (curValue >= preValue) return;
    if (curValue <= 0)
        if (TextRenderer* level = enemy_level.get())
            if (SceneObject* holder = level->object().parent()) holder->setActive(false);
    preValue = curValue;
}

void EnemyAnimSc::enemyAnim::describe(Type<enemyAnim>& type) {
    type.field("Swim", &enemyAnim::Swim);
    type.field("Eat", &enemyAnim::Eat);
    type.field("SwimValue", &enemyAnim::SwimValue);
    type.field("EatValue", &enemyAnim::EatValue);
}
RIPPLE_TYPE(EnemyAnimSc::enemyAnim);

void EnemyAnimSc::describe(Type<EnemyAnimSc>& type) {
    type.field("EnemyAnim", &EnemyAnimSc::EnemyAnim);
    type.field("PlayID", &EnemyAnimSc::PlayID);
}
RIPPLE_TYPE(EnemyAnimSc);

void EnemyAnimSc::onStart() {
    Self = object().getComponent<Animation>();
    AnimSet();
}

// Runs once from `onStart`, after `Self` is found, so values changed later need another call.
// Unnamed clips and names the animation has no state for are skipped.
void EnemyAnimSc::AnimSet() {
    Animation* animation = Self.get();
    if (!animation) return;
    for (auto [name, value] :
         {std::pair{&EnemyAnim.Swim, &EnemyAnim.SwimValue}, {&EnemyAnim.Eat, &EnemyAnim.EatValue}})
        if (AnimationState* clip = name->empty() ? nullptr : animation->state(*name)) {
            clip->speed = value->speed;
            clip->wrapMode = WrapMode(value->wrapMode);
        }
}

// Does nothing until `onStart` has set `Self`. A `PlayID` other than the two constants, or an
// empty clip name, requests no fade and leaves the current animation as it is.
void EnemyAnimSc::PlayAnims() {
    Animation* animation = Self.get();
    if (!animation) return;
    if (PlayID == kSwim && !EnemyAnim.Swim.empty()) animation->crossFade(EnemyAnim.Swim, kSwimFade);
    if (PlayID == kEat && !EnemyAnim.Eat.empty()) animation->crossFade(EnemyAnim.Eat, kEatFade);
}

void EnemyFollow::describe(Type<EnemyFollow>& type) {
    type.field("enemyAnim", &EnemyFollow::enemyAnim);
    type.field("EnemyState", &EnemyFollow::EnemyState);
}
RIPPLE_TYPE(EnemyFollow);

void EnemyFollow::onStart() { Self = object(); }

void EnemyFollow::onUpdate() {
    if (EnemyAnimSc* animation = enemyAnim.get()) animation->PlayAnims();
}

void ExplosionSound::describe(Type<ExplosionSound>&) {}
RIPPLE_TYPE(ExplosionSound);

// Tied to enabling rather than starting, so an effect that is switched off and on again sounds
// each time.
void ExplosionSound::onEnabled() {
    MusicManager* music = MusicManager::instance.get();
    if (music && music->IsMusicOn()) music->PlayBomb();
}
