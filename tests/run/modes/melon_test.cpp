// Melon cutting: a melon slows time as it comes at the runner and always gives time and control back,
// when it reaches the runner and when its road piece is put away before the game ended.
#include <gtest/gtest.h>

#include "../core/run_fixture.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/modes/melon/cut_melon_control.h"
#include "run/modes/melon/cuter_item.h"

namespace {

class MelonTest : public RunTest {
protected:
    MelonTest() {
        SceneObject& stationObject = SceneObject::create("Station");
        stationObject.setActive(false);
        station = &stationObject.addComponent<CutMelonControl>();
        play(0.5f);
    }
    ~MelonTest() override { Time::setScale(1); }
    /// A melon thrown from `ahead` units in front of the runner.
    CuterItem& melon(float ahead) {
        SceneObject& m = SceneObject::create("Melon");
        m.setPosition(player->position() + glm::vec3(0, 0, ahead));
        CuterItem& item = m.addComponent<CuterItem>();
        station->curWeapon = item;
        item.init(*station, CuterProperty{});
        return item;
    }
    CutMelonControl* station = nullptr;
};

TEST_F(MelonTest, AMelonPutAwayDuringItsSlowWindowGivesTimeAndControlBack) {
    CuterItem& item = melon(30);
    for (int i = 0; i < 500 && Time::scale() > 0.5f; ++i) world.step();
    ASSERT_LT(Time::scale(), 0.5f) << "within reach: time slows";
    EXPECT_FALSE(character->isCanControl);
    item.object().setActive(false);  // its road piece goes back to the pool
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_TRUE(character->isCanControl);
}

TEST_F(MelonTest, AnUncutMelonEndsAtTheRunnerWithTimeBackToNormal) {
    Ref<CuterItem> item = melon(40);
    for (int i = 0; i < 2000 && item; ++i) world.step();
    EXPECT_FALSE(item) << "it reached the runner";
    EXPECT_FLOAT_EQ(Time::scale(), 1);
    EXPECT_TRUE(character->isCanControl);
}

}  // namespace
