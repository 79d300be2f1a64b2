// A run on a test road: one long straight piece under a ground manager, the
// player with its character collider, record, lane running, control and
// life, the contact receiver, and swipes fed through the platform input.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "../track/track_fixture.h"
#include "engine/platform/input_queue.h"
#include "run/core/runner/run_types.h"

class Character;
class CharacterController;
class GroundManager;
class Healthy;
class PlayerControl;
class Running;
class SceneObject;

class RunTest : public TrackTest {
protected:
    RunTest();
    ~RunTest() override;

    /// Queues a swipe for the next step.
    void swipe(SwipeDirection direction);
    void back();
    /// Runs `seconds` of steps.
    void play(float seconds);
    /// A trigger box tagged `tag` at `at`, of `size`.
    SceneObject& trigger(const std::string& tag, glm::vec3 at, glm::vec3 size = {3, 3, 1});

    float x() const;
    float height() const;

    InputQueue queue;
    GroundManager* manager = nullptr;
    SceneObject* player = nullptr;
    PlayerControl* control = nullptr;
    Character* character = nullptr;
    Running* lane = nullptr;
    CharacterController* mover = nullptr;
    Healthy* life = nullptr;
};
