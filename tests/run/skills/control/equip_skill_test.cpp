/*
 * Checks the EquipSkill cut-in, which pauses the run while it is open and swings the camera around
 * its target. RotateIn opens it, RotateOut swings back and OnClose resumes the run, but only from
 * the pause. Master's state is static, so the fixture sets it to Running first and clears it at
 * the end.
 */
#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "run/core/game/master.h"
#include "run/skills/control/equip_skill.h"

namespace {

class EquipSkillTest : public testing::Test {
protected:
    EquipSkillTest() {
        SceneObject& obj = SceneObject::create("EquipSkill");
        cutIn = &obj.addComponent<EquipSkill>();
        SceneObject& player = SceneObject::create("Player");
        cutIn->target = player;
        // 20 world steps of 0.02 s make 0.4 s, twice this time, so a swing is over when the camera
        // is read.
        cutIn->timeIn = 0.2f;
        cutIn->timeOut = 0.2f;
        cutIn->radius = 5;
        cutIn->height = 0;
        Master::SetState(GameState::Running);
    }
    ~EquipSkillTest() override { Master::SetState(GameState::None); }
    // As a member, the world exists before the constructor's body creates objects in it.
    World world;
    EquipSkill* cutIn = nullptr;
};

}  // namespace

TEST_F(EquipSkillTest, ACutInPausesTheRunSwingsBehindThePlayerAndBackAndResumesIt) {
    cutIn->OnClose();
    EXPECT_EQ(Master::gameState, GameState::Running) << "nothing open, nothing changes";
    cutIn->RotateIn();
    EXPECT_EQ(Master::gameState, GameState::Pause);
    EXPECT_TRUE(math::approx(cutIn->GetCameraPosition(), glm::vec3(0, 0, 5), 1e-3f)) << "in front at first";
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_TRUE(math::approx(cutIn->GetCameraPosition(), glm::vec3(0, 0, -5), 1e-3f))
        << "behind once swung in";
    cutIn->RotateOut();
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_TRUE(math::approx(cutIn->GetCameraPosition(), glm::vec3(0, 0, 5), 1e-3f));
    cutIn->OnClose();
    EXPECT_EQ(Master::gameState, GameState::Running);
}

TEST_F(EquipSkillTest, ACutInClosedAfterADeathLeavesTheDeathAlone) {
    cutIn->RotateIn();
    // The death replaces the pause, so closing must not put Running over it.
    Master::SetState(GameState::Die);
    cutIn->OnClose();
    EXPECT_EQ(Master::gameState, GameState::Die);
    EXPECT_FALSE(cutIn->startGame);
}
