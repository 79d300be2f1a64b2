/*
 * Steps a World holding one object with a trail and its clearer, switches the object off and on,
 * and checks whether the trail's time is cut short and when it comes back. The fixture builds that
 * object in its constructor, and its destructor fails a test that left a fault behind. The last
 * test builds its own World because it needs an object without a trail.
 */
#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/render/renderers/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/sorvik/trail_renderer_clear.h"

namespace {

struct TrailRendererClearTest : testing::Test {
    TrailRendererClearTest() {
        Faults::reset();
        SceneObject& object = SceneObject::create("Spark");
        trail = object.addComponent<TrailRenderer>();
        trail->time = 1;
        clear = object.addComponent<TrailRendererClear>();
        spark = object;
    }
    ~TrailRendererClearTest() override { EXPECT_EQ(Faults::count(), 0); }

    // Members are built before the constructor body runs, so the world already exists when
    // SceneObject::create is called there.
    World world;
    Ref<SceneObject> spark;
    Ref<TrailRenderer> trail;
    Ref<TrailRendererClear> clear;
};

}  // namespace

TEST_F(TrailRendererClearTest, AnObjectBackWhileItsOldTrailCouldShowWipesItForTwoSteps) {
    world.run(10);
    spark->setActive(false);
    world.run(5);  // 0.1 s away, well within the trail's second
    spark->setActive(true);
    EXPECT_FLOAT_EQ(trail->time, 0.01f);
    EXPECT_TRUE(clear->isUpdate);
    // One step after the return the cut must still hold; two steps later, three in all, the full
    // second is back.
    world.run(1);
    EXPECT_FLOAT_EQ(trail->time, 0.01f) << "restored too early";
    world.run(2);
    EXPECT_FLOAT_EQ(trail->time, 1);
    EXPECT_FALSE(clear->isUpdate);
}

TEST_F(TrailRendererClearTest, AnObjectAwayLongerThanItsTrailKeepsItsDuration) {
    world.run(10);
    spark->setActive(false);
    world.run(60);  // 1.2 s: the old points have died on their own
    spark->setActive(true);
    EXPECT_FLOAT_EQ(trail->time, 1);
    EXPECT_FALSE(clear->isUpdate);
}

TEST(TrailRendererClear, WithoutATrailItSwitchesItselfOff) {
    World world;
    SceneObject& object = SceneObject::create("Plain");
    Ref<TrailRendererClear> clear = object.addComponent<TrailRendererClear>();
    world.run(2);
    EXPECT_FALSE(clear->enabled());
    EXPECT_EQ(Faults::count(), 0);
}
