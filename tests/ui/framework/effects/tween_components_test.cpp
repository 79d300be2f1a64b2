// The curve player and the entrance and shake components.
#include "engine/core/time.h"
#include "ui/framework/effects/curve_tween.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/effects/tween_position.h"
#include "ui/framework/effects/tween_shake_position.h"
#include "ui/framework/ui_fixture.h"

namespace {

class TweenTest : public UiTest {
protected:
    // Adding 0.5 before the cast rounds to the nearest whole step. Plain truncation would turn a
    // quotient of 59.9999 into 59 steps and end the wait one step early.
    void seconds(double s) { steps(static_cast<int>(s / Time::kStep + 0.5)); }
};

TEST_F(TweenTest, CurvePlayerRepeatsReportsTheEndAndCompletesOnce) {
    SceneObject& o = SceneObject::create("Player", root);
    auto& player = o.addComponent<CurveTween>();
    player.Duration = 1;
    player.RepeatTimes = 3;
    int ends = 0, completes = 0;
    // Counts only updates that deliver exactly 1.0f, so each pass has to report its end value
    // itself and not just a value close to it.
    player.OnUpdate.push_back([&ends](float v) { ends += v == 1.0f; });
    player.OnComplete.push_back([&completes] { return ++completes, false; });
    player.Play();
    // Four seconds outlast the three passes of one second, so a fourth pass or a second completion
    // would show in the counts.
    seconds(4);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(player.m_bPlaying);

    player.RepeatTimes = 0;  // for ever, never complete
    player.Play();
    seconds(5);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(player.m_bPlaying);

    player.RepeatTimes = 1;
    // With this flag the component removes itself once it has completed. `player` dangles from
    // then on, so the check looks the component up through `o`.
    player.m_bAutoManager = true;
    player.Play();
    seconds(1.1);
    steps(1);
    EXPECT_EQ(o.getComponent<CurveTween>(), nullptr);  // destroyed itself
}

TEST_F(TweenTest, CurvesAreNormalisedToTheDuration) {
    SceneObject& o = SceneObject::create("Player", root);
    auto& player = o.addComponent<CurveTween>();
    player.Duration = 4;
    // The key times 0 to 2 are stretched by 4 / 2, which puts the last key at 4. The values 2 to 6
    // become (v - 2) / 4, that is 0 and 1.
    player.SetCurve(Curve({{0, 2, 1, 1}, {2, 6, 2, 2}}), 0);
    const auto& keys = player.m_pCurve->keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FLOAT_EQ(keys[1].time, 4);
    EXPECT_FLOAT_EQ(keys[1].value, 1);
    EXPECT_FLOAT_EQ(keys[0].value, 0);
    EXPECT_FLOAT_EQ(keys[1].outTangent, 1);  // 2 × (4 / 2) / 4
    EXPECT_FLOAT_EQ(keys[0].inTangent, 0.5f);
}

TEST_F(TweenTest, PopAndFlyInReplayFromTheirRestOnEveryEnable) {
    SceneObject& o = SceneObject::create("Panel", root);
    // Inactive while the position is set and both components are added, so that the first enable
    // finds the rest place (0, 200, 0) and starts both together.
    o.setActive(false);
    o.setLocalPosition({0, 200, 0});
    auto& pop = o.addComponent<TweenPop>();
    o.addComponent<TweenPosition>();
    o.setActive(true);
    steps(1);
    EXPECT_NE(o.localScale(), glm::vec3(1));  // popping from (0.8, 0.8, 1)
    EXPECT_LT(o.localPosition().y, 0);        // flying in from below the screen
    seconds(0.4);
    o.setActive(false);  // shown again halfway: snaps to rest, then starts over
    o.setActive(true);
    // Read before any step runs, so this sees the snap itself. The checks at the end show that the
    // halfway state was not taken for the new rest.
    EXPECT_EQ(o.localScale(), glm::vec3(1));
    steps(1);
    EXPECT_NE(o.localScale(), glm::vec3(1));
    seconds(0.9);
    EXPECT_EQ(o.localScale(), glm::vec3(1));
    EXPECT_EQ(o.localPosition(), glm::vec3(0, 200, 0));
    EXPECT_EQ(pop.m_vec3Scale, glm::vec3(1));
}

TEST_F(TweenTest, ShakesComeBackToRestAndRepeatEachCycle) {
    SceneObject& o = SceneObject::create("Coin", root);
    o.setLocalPosition({10, 20, 0});
    o.setActive(false);
    o.addComponent<TweenShakePosition>().cycleTime = 1;
    o.setActive(true);
    seconds(0.35);
    EXPECT_NE(o.localPosition(), glm::vec3(10, 20, 0));
    // 0.35 s lies within the first shake, 0.65 s in the pause after it, and 1.25 s just inside the
    // second one.
    seconds(0.3);
    EXPECT_EQ(o.localPosition(), glm::vec3(10, 20, 0));
    seconds(0.6);  // the second shake starts at 1.2 s
    EXPECT_NE(o.localPosition(), glm::vec3(10, 20, 0));
}

}  // namespace
