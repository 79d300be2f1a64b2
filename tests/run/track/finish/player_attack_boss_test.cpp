#include "run/track/finish/player_attack_boss_control.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "run/core/camera/camera_follow.h"
#include "run/core/game/master.h"
#include "run/core/run_fixture.h"

namespace {

// A boss finale in a running run: the boss stands 10 ahead, each flight takes
// half a second, and the run camera has its own framing to come back to.
struct FinaleTest : RunTest {
    FinaleTest() {
        SceneObject& rig = SceneObject::create("CameraRig");
        SceneObject::create("Eye", &rig).addComponent<Camera>();
        camera = &rig.addComponent<CameraFollow>();
        camera->distance = 10;
        camera->height = 5;
        SceneObject& boss = SceneObject::create("Boss");
        target = &SceneObject::create("AttackPoint", &boss);
        target->setPosition(player->position() + glm::vec3(0, 2, 10));
        finale = &boss.addComponent<PlayerAttackBossControl>();
        finale->playerAttackTarget = target;
        finale->playerAttackMoveTime = 0.5f;
        finale->attackCameraVO = {3, 1, 20};
    }
    void tap() { queue.push({.kind = InputEventKind::PointerDown}); }
    CameraFollow* camera = nullptr;
    SceneObject* target = nullptr;
    PlayerAttackBossControl* finale = nullptr;
};

}  // namespace

TEST_F(FinaleTest, TheRunPausesWhileThePlayerFliesInTapsAndFliesBack) {
    const glm::vec3 start = player->position();
    finale->PlayerAttackBoss();
    EXPECT_EQ(Master::gameState, GameState::Pause);
    EXPECT_TRUE(CameraFollow::HasBoss());
    EXPECT_EQ(camera->distance, 3);
    EXPECT_EQ(camera->shiftAngle, 20);
    tap();  // during the flight in: no tap counts, the time does not run
    play(0.6f);
    EXPECT_NEAR(glm::distance(player->position(), target->position()), 0, 1e-3f);
    EXPECT_FALSE(finale->isAttackMove);
    EXPECT_NEAR(finale->playerAttackTimeCurr, 1.9f, 0.05f) << "tapping time runs from the landing";
    play(1.5f);
    EXPECT_TRUE(finale->isAttack);
    EXPECT_EQ(Master::gameState, GameState::Pause);
    play(0.6f);  // the tapping time is over: the way back
    EXPECT_TRUE(finale->isAttackMove);
    EXPECT_EQ(camera->distance, 10);
    play(0.6f);
    EXPECT_FALSE(finale->isAttack);
    EXPECT_FALSE(CameraFollow::HasBoss());
    EXPECT_EQ(Master::gameState, GameState::Running) << "the state the finale began in";
    // Back where it left the road, and running on from there.
    EXPECT_NEAR(player->position().x, start.x, 1e-3f);
    EXPECT_NEAR(player->position().y, start.y, 0.1f);
    EXPECT_GT(player->position().z, start.z);
    EXPECT_LT(player->position().z, start.z + 5);
}

TEST_F(FinaleTest, TheFogComesInAndTheSkyGoesThenBothReturn) {
    SceneObject& sky = SceneObject::create("Sky");
    camera->skyBox = sky;
    Environment& environment = World::current().service<RenderScene>().environment;
    camera->ShowFog(0);
    play(0.1f);
    EXPECT_NEAR(environment.fogStart, 118.5f, 1.5f);
    EXPECT_TRUE(sky.activeSelf());
    play(2.0f);  // below 80: the sky is gone
    EXPECT_FALSE(sky.activeSelf());
    play(2.0f);
    EXPECT_LE(environment.fogStart, 50);
    EXPECT_GT(environment.fogStart, 48);
    camera->ShowSkyBox();
    play(4.0f);
    EXPECT_GE(environment.fogStart, 120);
    EXPECT_TRUE(sky.activeSelf());
}
