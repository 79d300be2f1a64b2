// The music wave of the skill runner: it moves straight ahead from where it
// was made and lays a row of music notes across the lanes at each of its row
// points, removing the hurting obstacles it meets, then goes.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;

class SkillMusic : public Component {
public:
    static void describe(Type<SkillMusic>& type);
    /// Units above a note's spot from which its ground is looked for, and how far down.
    static constexpr float kRayHeight = 10, kRayLength = 50;

    float speed = 20;
    float firstDistance = 10;  ///< travel to the first row
    int row = 5;               ///< rows to lay
    float levelInterval = 10;  ///< travel between rows
    glm::vec3 moveDir{0}, initPos{0}, maxPos{0}, middlePoint{0};
    int curRow = 0;
    bool startGame = false;

    /// A note on the ground under `position`.
    void CreateMusicItem(glm::vec3 position);

protected:
    void onEnabled() override { startGame = false; }
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onOriginShift(glm::vec3 offset) override;
};
