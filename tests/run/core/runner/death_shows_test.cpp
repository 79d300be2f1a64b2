/*
 * Follows the player through death and resurrection on the shared test road, and checks the rules
 * for a pet standing in. The fixture adds a body whose container the death shows move, starting
 * from a known rest position. Tests call PlayerControl directly and then look at the container,
 * the nearby obstacles or the log.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "run/core/game/master.h"
#include "run/core/run_fixture.h"
#include "run/core/runner/character.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/run_types.h"
#include "run/obstacles/obstacle_component.h"
#include "run/skills/bodies/ships_control.h"

namespace {

/// The player's body: a container the death shows move.
class DeathShowTest : public RunTest {
public:
    DeathShowTest() {
        SceneObject& body = SceneObject::create("Body", player);
        ships = &body.addComponent<ShipsControl>();
        container = &SceneObject::create("PlayerContainer", &body);
        // The rest position is not zero, so a resurrection that reset the container to the origin
        // instead of its earlier place would fail.
        container->setLocalPosition(rest);
        ships->PlayerContainer = container;
    }

    const glm::vec3 rest{0, 0.2f, 0};
    ShipsControl* ships = nullptr;
    SceneObject* container = nullptr;
};

}  // namespace

TEST_F(DeathShowTest, APushAgainstTheScreenAndAKnockAwayAreUndoneByTheResurrection) {
    control->playerDead(int(DeathType::PushedToScreen));
    EXPECT_TRUE(control->isPushCam);
    // The push is in place as soon as playerDead returns, while the knock away below needs time:
    // after 1.1 s the container is at (0, 6.2, -6).
    EXPECT_NEAR(container->localPosition().z, 0.77f, 1e-5f);
    control->OnResurrect();
    EXPECT_FALSE(control->isPushCam);
    EXPECT_NEAR(glm::distance(container->localPosition(), rest), 0, 1e-5f);

    control->playerDead(int(DeathType::KnockedAway));
    EXPECT_TRUE(control->isKickoff);
    play(1.1f);
    EXPECT_NEAR(glm::distance(container->localPosition(), rest + glm::vec3(0, 6, -6)), 0, 1e-3f);
    control->OnResurrect();
    EXPECT_FALSE(control->isKickoff);
    EXPECT_NEAR(glm::distance(container->localPosition(), rest), 0, 1e-5f);
}

TEST_F(DeathShowTest, WithoutAPetNothingStandsInAndARelayIsOnlyAskedAbout) {
    EXPECT_FALSE(control->IsPetGoOnPossible());
    // The flag alone is not enough: with no pet object set, IsPetGoOn stays false.
    control->isPetGoOn = true;
    EXPECT_FALSE(control->IsPetGoOn());
    EXPECT_FALSE(control->IsPetFollowPlayer());  // no level goal either
    EXPECT_TRUE(control->PlayerRelay(false));    // running on the ground: possible
    EXPECT_EQ(Master::gameState, GameState::Running);
}

TEST_F(DeathShowTest, AResurrectionClearsTheNearObstaclesButNotTheSkillProtectedOrFarOnes) {
    const glm::vec3 at = player->position();
    const auto obstacle = [&](float ahead, bool guarded) -> SceneObject& {
        SceneObject& o = SceneObject::create("Obstacle");
        o.setPosition(at + glm::vec3(0, 0, ahead));
        o.addComponent<ObstacleComponent>().skillProtected = guarded;
        return o;
    };
    // The reach is about 50 units in both directions: 20 ahead and 49 behind are cleared, 51 ahead
    // is not. The protected one stays although it is the nearest, at 10.
    SceneObject& near = obstacle(20, false);
    SceneObject& behind = obstacle(-49, false);
    SceneObject& guarded = obstacle(10, true);
    SceneObject& far = obstacle(51, false);
    control->OnResurrect();
    EXPECT_FALSE(near.activeSelf());
    EXPECT_FALSE(behind.activeSelf());
    EXPECT_TRUE(guarded.activeSelf());
    EXPECT_TRUE(far.activeSelf());
    EXPECT_NEAR(glm::distance(player->position(), at), 0, 1e-5f);  // outside scene 2 nothing lifts
}

TEST_F(DeathShowTest, AJumpSoundsThePetWhileItStandsInAndTheRoleOtherwise) {
    SceneObject& holder = SceneObject::create("Music");
    holder.addComponent<AudioSource>();
    MusicManager& music = holder.addComponent<MusicManager>();
    // Clips that are not there: the sound asked for names itself in the log.
    music.petJump = {"sounds/none/pet_jump.wav"};
    music.jumpSound = {{"sounds/none/role_jump.wav"}};
    // The pet's sound needs both the pet object and the flag; below, clearing the flag is enough
    // to bring back the role's sound.
    ships->Pet = &SceneObject::create("Pet", &ships->object());
    control->isPetGoOn = true;
    {
        // The block ends this capture before the second jump, so the two sounds are looked for in
        // separate logs.
        LogCapture log;
        control->OnJump();
        EXPECT_TRUE(log.contains("sounds/none/pet_jump.wav"));
        EXPECT_FALSE(log.contains("role_jump"));
    }
    control->isPetGoOn = false;
    LogCapture log;
    control->OnJump();
    EXPECT_TRUE(log.contains("sounds/none/role_jump.wav"));
}
