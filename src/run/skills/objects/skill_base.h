// The base of the skill objects that ride the road like enemies do: the road
// sweeper, the coin layer and the pet's copy. Each starts a set road distance
// ahead of the player, travels along the road at its own speed for its
// duration, keeps to the ground of its lane, and knocks away what it meets.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "run/paths/movement_behaviour.h"

class Collider;
template <class T>
class Type;

class SkillBase : public MovementBehaviour {
public:
    static void describe(Type<SkillBase>& type);
    /// Units above the object from which the ground is looked for, and how far down.
    static constexpr float kRayHeight = 10, kRayLength = 100;

    float moveSpeed = 30;     ///< along the road, units a second
    float startDistance = 0;  ///< starts this far ahead of the player (behind when negative)
    float moveDistance = 0;   ///< travelled
    EnemyTrackInfo trackInfo;
    /// The ground under the three lanes at the last three-lane check: left, middle, right.
    std::vector<glm::vec3> hitpoints;
    bool hitLane[3] = {false, false, false};  ///< which lane's ray found ground then
    int trackId = 0;
    float duration = 0;  ///< seconds of life
    float curTime = 0;

    void SetDuration(float seconds) { duration = seconds; }
    /// Puts the object on the road ahead of the player.
    void Initalization();
    /// One step along the road; ends the object when its time is up or the road is.
    void UpdateSkill(bool isSingle);
    void CheckSlopeSingle();
    void CheckSlope(float roadWidth);
    virtual void OnSkillDestroy() {}
    virtual void Logic() {}

protected:
    void onTriggerEnter(Collider& other) override;
    void onOriginShift(glm::vec3 offset) override;
    bool ended_ = false;
};
