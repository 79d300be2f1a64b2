// Small parts of the road's enemies: the flying enemy's health bar, the
// swim-and-eat animation of the chasing creatures and what plays it each
// frame, and the bang of an explosion effect.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "run/obstacles/obstacle_anim_clip.h"

class Animation;
class TextRenderer;
template <class T>
class Type;

/// The hit counter of the flying enemy; the owner lowers `curValue` itself.
class EnemyBlood : public Component {
public:
    static void describe(Type<EnemyBlood>& type);

    Ref<SceneObject> blood;  ///< the bar
    float MaxValue = 1, curValue = 0, preValue = 0;
    bool startblood = true;  ///< not enabled before
    float bloodReduceSpeed = 0.5f;
    Ref<TextRenderer> enemy_level;  ///< the level number over the bar; may be empty

    void setReduceSpeed(float speed) { bloodReduceSpeed = speed; }

private:
    void onEnabled() override;
    void onUpdate() override;
};

/// Swimming and eating clips of a chasing creature, played by `PlayID`.
class EnemyAnimSc : public Component {
public:
    static void describe(Type<EnemyAnimSc>& type);
    static constexpr int kSwim = 1, kEat = 2;
    static constexpr float kSwimFade = 0.4f, kEatFade = 0.2f;  ///< seconds

    struct enemyAnim {
        static void describe(Type<enemyAnim>& type);
        std::string Swim, Eat;  ///< clip names; empty for none
        animValue SwimValue, EatValue;
    };

    enemyAnim EnemyAnim;
    int PlayID = kSwim;
    Ref<Animation> Self;

    /// Applies each set clip's speed and wrap mode (the values of `WrapMode`).
    void AnimSet();
    /// Cross-fades to the clip `PlayID` names.
    void PlayAnims();

private:
    void onStart() override;
};

/// Plays its creature's animation every frame.
class EnemyFollow : public Component {
public:
    static void describe(Type<EnemyFollow>& type);
    Ref<SceneObject> Self;
    Ref<EnemyAnimSc> enemyAnim;
    int EnemyState = 0;  ///< 1 once a special run has started after its opening

private:
    void onStart() override;
    void onUpdate() override;
};

/// An explosion effect bangs when it appears, if the music is on.
class ExplosionSound : public Component {
public:
    static void describe(Type<ExplosionSound>& type);

private:
    void onEnabled() override;
};
