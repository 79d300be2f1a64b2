/*
 * Steps a small world through the menu's character shows: a walker that goes between two points
 * and back, a frog that comes up out of the water, and a monkey that appears after a wait. No
 * models or clips are loaded; plain scene objects stand in for them, and the tests read the shows'
 * state between steps.
 */
#include "run/core/shows/menu_character_shows.h"

#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "meta/collection/game_model_helper.h"

namespace {

class MenuShowsTest : public testing::Test {
protected:
    void seconds(float s) {
        // Rounds to the nearest whole step: a float quotient of 99.9999 gives 100 steps, where
        // plain truncation would give 99.
        for (int i = 0; i < int(s / Time::kStep + 0.5f); ++i) world.step();
    }
    World world;
};

TEST_F(MenuShowsTest, AWalkSpeedsUpAndEndsAfterAboutSevenSecondsThenTurnsBack) {
    SceneObject& stage = SceneObject::create("Stage");
    SceneObject& from = SceneObject::create("From", &stage);
    SceneObject& to = SceneObject::create("To", &stage);
    to.setLocalPosition({10, 0, 0});
    BearShowControl& show = stage.addComponent<BearShowControl>();
    show.startPoint = from;
    show.endPoint = to;
    show.resetBear();
    EXPECT_FALSE(show.isStartMove) << "no role models: no walk";
    show.roleModels = &SceneObject::create("Roles").addComponent<GameModelHelper>();
    show.resetBear();
    world.step();
    EXPECT_FALSE(show.isStartMove) << "a loader without the role's model: no walk either";
    EXPECT_FALSE(show.curBear);
    // Without a loader no new walker can take the place of the one set by hand below. The distance
    // was measured although no walk began.
    show.roleModels.reset();
    EXPECT_FLOAT_EQ(show.totalDistance, 10);

    // A walker put in place by hand (as a loaded model would be).
    SceneObject& walker = SceneObject::create("Walker", &stage);
    show.curBear = walker;
    // Normally follows from a loaded model; set by hand here because there is none.
    show.isStartMove = true;
    seconds(6.8f);
    EXPECT_TRUE(show.isStartMove);
    EXPECT_GT(walker.localPosition().x, 9);
    // Brings the walk to 7.0 s, so its end lies between 6.8 and 7.0 s.
    seconds(0.2f);
    EXPECT_FALSE(show.isStartMove) << "the time parameter grows faster as it goes";
    EXPECT_EQ(show.startPoint.get(), &to) << "the points swap for the walk back";
    world.step();
    EXPECT_FALSE(show.curBear) << "the walker is destroyed before the next one loads";
}

TEST_F(MenuShowsTest, TheFrogGoesBackUnderWaterWhenDisabledAndTheMonkeyWaitsEachTime) {
    SceneObject& pond = SceneObject::create("Pond");
    SceneObject& model = SceneObject::create("Frog", &pond);
    model.setLocalPosition(StartSceneFlog::kUnderWater);
    StartSceneFlog& frog = pond.addComponent<StartSceneFlog>();
    frog.child = model;
    world.step();
    EXPECT_EQ(model.localPosition(), glm::vec3(0)) << "no clip: at its resting place at once";
    EXPECT_TRUE(frog.isJump);
    // Takes effect within the call: the model is under water again without a world step. Enabling
    // clears isJump just as directly, which readies the next jump.
    frog.setEnabled(false);
    EXPECT_EQ(model.localPosition(), StartSceneFlog::kUnderWater);
    frog.setEnabled(true);
    EXPECT_FALSE(frog.isJump);

    SceneObject& tree = SceneObject::create("Tree");
    SceneObject& monkey = SceneObject::create("Monkey", &tree);
    monkey.setActive(false);
    // The show sits on the tree, which stays active, while the monkey it reveals starts out
    // inactive.
    StartSceneMonkey& show = tree.addComponent<StartSceneMonkey>();
    show.ani = &monkey.addComponent<Animation>();
    seconds(1.9f);
    EXPECT_FALSE(monkey.activeSelf());
    // 1.9 + 0.2 = 2.1 s, so the wait ends between 1.9 and 2.1 s.
    seconds(0.2f);
    EXPECT_TRUE(monkey.activeSelf());
}

}  // namespace
