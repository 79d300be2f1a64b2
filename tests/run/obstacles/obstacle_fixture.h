// A small run scene for the obstacle and pickup tests: the object pool, the
// run state Running, the player and other runners built in code, and a
// recorder of the contact events the obstacles raise.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "../track/track_fixture.h"

class CharacterControl;
class SpawnManager;

/// One contact event as an obstacle raised it.
struct RaisedEvent {
    std::string tag;
    const void* sender = nullptr;
    CharacterControl* runner = nullptr;
    int kind = -1;       ///< hurt kind of "CHARACTER_GET_OBSTACLE_EVT"
    int deathType = -1;  ///< its death type
    bool isAcc = false;  ///< "CHARACTER_ACC_EVT"
    bool speedUp = false;
    float accTime = 0;
    glm::vec3 target{0};  ///< "CHARACTER_BOUNCE_EVT"
};

class ObstacleTest : public TrackTest {
protected:
    ObstacleTest();
    ~ObstacleTest() override;

    /// The player ("Player", with `Character` and `Healthy` of 3 lives) at `at`.
    CharacterControl& player(glm::vec3 at = glm::vec3(0));
    /// A rival runner.
    CharacterControl& rival(glm::vec3 at = glm::vec3(3, 0, 0));

    SpawnManager* pool = nullptr;
    std::vector<RaisedEvent> events;

private:
    int previousState_ = 0;  ///< the run state before the test, restored after it
    CharacterControl& runner(CharacterControl& control, glm::vec3 at);
};
