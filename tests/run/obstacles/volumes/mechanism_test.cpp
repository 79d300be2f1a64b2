#include "run/obstacles/volumes/mechanism.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "run/core/run_fixture.h"

// A switch ahead on the road: running into it shows its model, once.
TEST_F(RunTest, AMechanismShowsItsModelWhenTheRunnerTouchesIt) {
    SceneObject& box = trigger("Mechanism", player->position() + glm::vec3(0, 1, 12));
    SceneObject& model = SceneObject::create("Gate", &box);
    model.setActive(false);
    Mechanism& mechanism = box.addComponent<Mechanism>();
    mechanism.model = model;
    play(1);
    EXPECT_TRUE(model.activeSelf());
    EXPECT_FALSE(mechanism.Trigger()) << "shown already";
}
