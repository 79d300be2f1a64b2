// A flying road enemy: it glides down from above to its flying height,
// arriving at rest, then flies along with the player, shootable, and dies in
// two stages (its dying clip, then its dead look's clip) when its health bar
// runs out. An enemy placement lays it like any road enemy; the player's
// shots (a tap on it, a pellet, a blast) reach it through `OnColliderResult`,
// one hit each.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Animation;
class EnemyBlood;
template <class T>
class Type;

class FlyEnemy : public Component {
public:
    static void describe(Type<FlyEnemy>& type);

    Ref<Animation> animation, deadAnimation;
    std::string actionName, flyName, deadName;  ///< the glide, flight and dying clips
    float maxHeight = 10;                       ///< where the glide starts, above the spawn point
    float fallHeight = 2;                       ///< the flying height above the spawn point
    Ref<SceneObject> playerTrans;
    float actionTime = 0, curTime = 0;  ///< seconds
    float startSpeed = 0, gravity = 0;  ///< along the own up axis, units a second (a second²)
    bool isAction = false, isFly = false, isDead = false, isRecycle = false;
    Ref<EnemyBlood> enemyBlood;

    /// Flying and not dead.
    bool CanShoot() const { return isFly && !isDead; }
    /// One hit: the bar loses one; at 0 the enemy dies.
    void OnColliderResult();

private:
    void onCreated() override;
    void onEnabled() override;
    void onStart() override;
    void onUpdate() override;
    void glide(float dt);
    void dieStep();
    void setColliders(bool on);
};
