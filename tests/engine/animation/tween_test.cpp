/*
 * Starts tweens on scene objects, runs the world in fixed steps of 0.02 s and checks values,
 * callbacks and handle states at known moments, so a 0.1 s tween takes 5 steps. A tween is made by
 * a function in the tween namespace, shaped by chained calls, and then advanced by the world's
 * step. The tests go from easing curves and single tweens through routines, sequences and shakes
 * to TweenPlayer, a component that plays a tween described by its fields. Tweens and the random
 * generator are shared state, which is why some tests clear or reseed them before comparing
 * results.
 */
#include "engine/animation/tween.h"

#include <cmath>

#include "animation_fixture.h"
#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/canvas_group.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"

namespace {

/// The sinking log of the design notes: awaits a tween, then a wait, then tweens back.
class Sinker : public Component {
public:
    Ref<SceneObject> model;
    float downTime = 0.1f;
    // Step numbers at which the log reached the bottom and began to rise; 0 means not yet.
    uint64_t sunkAt = 0, roseAt = 0;
    Routine sink() {
        // The routine is suspended here until the tween has completed.
        co_await tween::moveLocalY(model, -2, 0.3f).ease(Ease::InCubic);
        sunkAt = Time::steps();
        co_await seconds(downTime);
        roseAt = Time::steps();
        // Not awaited: the routine ends here and the tween plays on by itself.
        tween::moveLocalY(model, 0, 0.5f);
    }
};

struct TweenTest : AnimationTest {
    void SetUp() override {
        AnimationTest::SetUp();
        box = &SceneObject::create("Box");
    }
    float y() const { return box->localPosition().y; }
    SceneObject* box = nullptr;
};

TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
    // Walks the enum by number, so it relies on the values from Linear to InOutBounce having no
    // gaps; an ease added after InOutBounce would not be covered.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(ease(Ease(e), 0), 0, 1e-5);
        EXPECT_NEAR(ease(Ease(e), 1), 1, 1e-5);
    }
    // 0.5 squared is 0.25, and the Out form mirrors it to 0.75. An InOut curve passes through its
    // middle.
    EXPECT_FLOAT_EQ(ease(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(ease(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ease(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_LT(ease(Ease::InBack, 0.2f), 0);      // pulls back first
    EXPECT_GT(ease(Ease::OutElastic, 0.2f), 1);  // overshoots
    Ease parsed{};
    // Eases can be read from text by their enumerator name.
    EXPECT_TRUE(parseValue("OutBounce", parsed));
    EXPECT_EQ(parsed, Ease::OutBounce);
}

TEST_F(TweenTest, MovesFromWhereTheTargetIsWhenItStartsAndEndsOnTime) {
    box->setLocalPosition({1, 4, 0});
    bool done = false;
    int starts = 0;
    // Only a target value is given. The start, 4, is taken from the box, so after 5 of the 10
    // steps y is 2 while x keeps its 1.
    Tween t = tween::moveLocalY(box, 0, 0.2f).ease(Ease::Linear).onComplete([&] { done = true; });
    t.onStart([&] { ++starts; });
    EXPECT_EQ(starts, 0);  // it starts in the step's tween pass
    world.run(5);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(y(), 2, 1e-5);
    EXPECT_FLOAT_EQ(box->localPosition().x, 1);
    // Nine steps in all, one short of the end; the single step after this completes the tween.
    world.run(4);
    EXPECT_FALSE(done);
    world.step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FALSE(t.active());  // killed once complete
    t.restart();               // a dead handle is safe
    EXPECT_EQ(tween::count(), 0);
}

TEST_F(TweenTest, DelayLoopsFromAndRelative) {
    struct Case {
        const char* name;
        // A function instead of a ready tween, so that each row's tween is made only after the
        // loop has cleared the old ones and put the box back to 0.
        std::function<Tween()> make;
        int steps;
        float y;
    };
    // Expected values follow from 5 steps per 0.1 s. Seven steps are 0.4 into the second loop:
    // Restart gives 0.4, Yoyo is on the way back at 0.6. Incremental adds 1 in each of its three
    // loops. The from row runs from 5 towards the box's 0, so one step, a fifth of the way, gives
    // 4.
    const Case cases[] = {
        {"delay", [&] { return tween::moveLocalY(box, 1, 0.1f).ease(Ease::Linear).delay(0.1f); }, 5, 0},
        {"delayed end", [&] { return tween::moveLocalY(box, 1, 0.1f).ease(Ease::Linear).delay(0.1f); }, 10,
         1},
        {"restart", [&] { return tween::moveLocalY(box, 1, 0.1f).ease(Ease::Linear).loops(3); }, 7, 0.4f},
        {"yoyo", [&] { return tween::moveLocalY(box, 1, 0.1f).ease(Ease::Linear).loops(2, LoopType::Yoyo); },
         7, 0.6f},
        {"yoyo end",
         [&] { return tween::moveLocalY(box, 1, 0.1f).ease(Ease::Linear).loops(2, LoopType::Yoyo); }, 10, 0},
        {"incremental",
         [&] { return tween::moveLocalY(box, 1, 0.1f).ease(Ease::Linear).loops(3, LoopType::Incremental); },
         15, 3},
        {"relative", [&] { return tween::moveLocalY(box, 2, 0.1f).relative(); }, 5, 2},
        {"from", [&] { return tween::moveLocalY(box, 5, 0.1f).ease(Ease::Linear).from(); }, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some rows stop partway, such as seven steps of a 15-step loop; their tweens would go on
        // writing y during the next row.
        tween::killAll();
        box->setLocalPosition({0, 0, 0});
        c.make();
        world.run(c.steps);
        EXPECT_NEAR(y(), c.y, 1e-4);
    }
}

TEST_F(TweenTest, FromModeShowsTheGivenValueAtOnce) {
    box->setLocalScale({2, 2, 2});
    // With from, the given 0.5 is the start and the current scale, 2, becomes the end. The start
    // value is written by the call itself, before the world takes a step.
    tween::scale(box, 0.5f, 0.1f).from();
    EXPECT_FLOAT_EQ(box->localScale().x, 0.5f);
    world.run(5);
    EXPECT_FLOAT_EQ(box->localScale().x, 2);
}

TEST_F(TweenTest, DiesWithItsTargetAndRunsWhileItIsInactive) {
    bool completed = false;
    Tween t = tween::moveLocalY(box, 1, 0.2f).onComplete([&] { completed = true; });
    box->setActive(false);
    world.run(5);
    EXPECT_GT(y(), 0);  // inactive targets still move
    box->setActive(true);
    // Destroying the target kills the tween without completing it, so onComplete must not run.
    destroy(*box);
    world.run(10);
    EXPECT_FALSE(t.active());
    EXPECT_FALSE(completed);
    EXPECT_EQ(tween::count(), 0);
}

TEST_F(TweenTest, ARoutineAwaitsATween) {
    SceneObject& log = SceneObject::create("Log");
    SceneObject& model = SceneObject::create("Model", &log);
    auto& sinker = log.addComponent<Sinker>();
    sinker.model = model;
    sinker.start(sinker.sink());
    const uint64_t begun = Time::steps();
    // 0.3 s is 15 steps, so after 14 the routine is still waiting.
    world.run(14);
    EXPECT_EQ(sinker.sunkAt, 0u);
    world.run(2);
    // The tween completes in its 15th step; the routine resumes in the next routine pass.
    EXPECT_EQ(sinker.sunkAt, begun + 16);
    EXPECT_FLOAT_EQ(model.localPosition().y, -2);
    world.run(10);
    EXPECT_NEAR(double(sinker.roseAt - sinker.sunkAt), 5, 1);  // 0.1 s
    // Enough for the 25 steps of the 0.5 s rise, which no one awaits.
    world.run(30);
    EXPECT_FLOAT_EQ(model.localPosition().y, 0);
}

TEST_F(TweenTest, SequencesPlaceTweensAndCallbacksOnOneTimeLine) {
    SceneObject& other = SceneObject::create("Other");
    std::vector<uint64_t> calls;
    Sequence s = tween::sequence();
    // append places a tween at the end of the line, join starts it together with the one appended
    // before it, and insert puts it at an absolute time. Only the two appended tweens and the
    // interval lengthen this line: 0.2 + 0.2 + 0.1 = 0.5 s.
    s.append(tween::moveLocalX(box, 1, 0.2f).ease(Ease::Linear))              // 0.0 .. 0.2
        .append(tween::moveLocalY(box, 1, 0.2f).ease(Ease::Linear))           // 0.2 .. 0.4
        .join(tween::moveLocalX(&other, 2, 0.1f).ease(Ease::Linear))          // 0.2 .. 0.3
        .insert(0.1f, tween::moveLocalZ(&other, 1, 0.1f).ease(Ease::Linear))  // 0.1 .. 0.2
        .appendInterval(0.1f)                                                 // .. 0.5
        .appendCallback([&] { calls.push_back(Time::steps()); });
    const uint64_t begun = Time::steps();
    EXPECT_FLOAT_EQ(s.duration(), 0.5f);
    EXPECT_EQ(tween::count(), 1);  // the parts play inside the sequence
    world.run(5);                  // 0.1 s
    EXPECT_NEAR(box->localPosition().x, 0.5f, 1e-4);
    // The inserted tween begins at exactly 0.1 s, so z has not moved yet.
    EXPECT_NEAR(other.localPosition().z, 0, 1e-4);
    world.run(10);  // 0.3 s
    EXPECT_NEAR(box->localPosition().x, 1, 1e-4);
    EXPECT_NEAR(y(), 0.5f, 1e-4);
    EXPECT_NEAR(other.localPosition().x, 2, 1e-4);
    EXPECT_NEAR(other.localPosition().z, 1, 1e-4);
    EXPECT_TRUE(calls.empty());
    world.run(10);  // 0.5 s
    EXPECT_NEAR(y(), 1, 1e-4);
    ASSERT_EQ(calls.size(), 1u);
    // The callback sits at the very end of the line: 0.5 s is 25 steps.
    EXPECT_EQ(calls[0], begun + 25);
    EXPECT_FALSE(s.active());
}

TEST_F(TweenTest, ControlByHandleTargetAndId) {
    Tween t = tween::moveLocalY(box, 1, 0.2f).ease(Ease::Linear).id("bob");
    world.run(5);
    t.pause();
    // Paused time does not count: y stays at the 0.5 reached after 5 of 10 steps, and the two
    // steps after play bring it to 0.7.
    world.run(5);
    EXPECT_NEAR(y(), 0.5f, 1e-4);
    t.play();
    world.run(2);
    EXPECT_NEAR(y(), 0.7f, 1e-4);
    // rewind puts the start value back and leaves the tween paused; restart is what sets it
    // running again.
    t.rewind();
    EXPECT_NEAR(y(), 0, 1e-4);
    EXPECT_FALSE(t.isPlaying());
    t.restart();
    world.run(5);
    EXPECT_NEAR(y(), 0.5f, 1e-4);
    // complete jumps to the end value and also kills the tween, so the handle goes dead.
    t.complete();
    EXPECT_FLOAT_EQ(y(), 1);
    EXPECT_FALSE(t.active());

    // Tags: a component tags its tweens with itself and pauses them all at once.
    auto& owner = box->addComponent<EventProbe>();
    SceneObject& a = SceneObject::create("A");
    tween::moveLocalX(&a, 1, 1).id(owner);
    tween::scale(&a, 2, 1).id(owner);
    tween::rotateLocal(&a, {0, 90, 0}, 1).id("spin");
    // The count returned covers the two tweens tagged with the owner, not the spin. The spin keeps
    // isTweening true; once it is killed, the two paused tweens left do not count as tweening.
    EXPECT_EQ(tween::pause(owner), 2);
    EXPECT_TRUE(tween::isTweening(a));
    EXPECT_EQ(tween::kill("spin"), 1);
    EXPECT_FALSE(tween::isTweening(a));
    // Completing writes the end values even though these tweens are paused and have not taken a
    // step, so x jumps to 1.
    EXPECT_EQ(tween::kill(a, true), 2);  // by target, completing
    EXPECT_FLOAT_EQ(a.localPosition().x, 1);
    EXPECT_EQ(tween::count(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    SceneObject& menu = SceneObject::create("Menu");
    tween::moveLocalY(box, 1, 0.2f).ease(Ease::Linear);
    tween::moveLocalY(&menu, 1, 0.2f).ease(Ease::Linear).unscaled();
    Time::setScale(0);
    // With time scale 0 the normal tween gets no time at all, while the unscaled one takes the
    // full 0.1 s, half its length.
    world.run(5);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_NEAR(menu.localPosition().y, 0.5f, 1e-4);
}

TEST_F(TweenTest, AThrowingCallbackIsOneFaultAndTheTweenGoesOn) {
    SceneObject& other = SceneObject::create("Other");
    // The exception is caught and counted as a fault. It must stop neither this tween nor the one
    // beside it, so both reach 1.
    tween::moveLocalY(box, 1, 0.1f).onUpdate([] { throw std::runtime_error("bad update"); });
    tween::moveLocalY(&other, 1, 0.1f);
    world.run(5);
    EXPECT_FLOAT_EQ(y(), 1);
    EXPECT_FLOAT_EQ(other.localPosition().y, 1);
    EXPECT_GE(Faults::count(), 1);
    // The fault was expected; clearing it keeps it from being counted after this test.
    Faults::reset();
}

TEST_F(TweenTest, ShakesComeBackAndStayWithinTheirStrength) {
    box->setLocalPosition({1, 1, 1});
    tween::shakePosition(box, 0.5f, {0.3f, 0.3f, 0}, 20);
    float widest = 0;
    // 25 steps cover the whole 0.5 s shake, so the bound is checked at each step and the return to
    // the starting point right after the loop.
    for (int i = 0; i < 25; ++i) {
        world.step();
        glm::vec3 off = box->localPosition() - glm::vec3(1);
        widest = std::max(widest, std::fabs(off.x));
        EXPECT_LE(std::fabs(off.x), 0.3f + 1e-4f);
        // A strength of 0 on an axis keeps that axis still.
        EXPECT_FLOAT_EQ(off.z, 0);
    }
    // Shows that the box really moved; a shake that did nothing would pass the other checks.
    EXPECT_GT(widest, 0.05f);
    EXPECT_TRUE(math::approx(box->localPosition(), glm::vec3(1)));
    tween::shakeRotation(box, 0.2f, {0, 0, 45});
    world.run(10);
    EXPECT_TRUE(math::approx(box->localRotation(), glm::quat(1, 0, 0, 0)));
}

// A shake that is only seen draws from the side stream: the game's own numbers
// come out the same as with no shake at all, and it still shakes.
TEST_F(TweenTest, ASideStreamShakeLeavesTheGamesNumbersAlone) {
    // Seeds the game's generator, optionally starts a shake, takes one step and returns the next
    // number drawn. If the shake took numbers from the same generator, that result differs.
    auto nextAfter = [&](bool shake, bool sideStream) {
        Random::seed(7);
        box->setLocalPosition({0, 0, 0});
        if (shake) tween::shakePosition(box, 0.3f, {0.2f, 0.2f, 0}, 20, 90, true, sideStream);
        world.step();
        return Random::next();
    };
    const uint32_t plain = nextAfter(false, false);
    EXPECT_EQ(nextAfter(true, true), plain);
    // This has to come before the next call of nextAfter, which moves the box back to 0 first.
    EXPECT_GT(glm::length(box->localPosition()), 0.0f);
    EXPECT_NE(nextAfter(true, false), plain);
    // Lets the 0.3 s shakes run out.
    world.run(20);
}

TEST_F(TweenTest, FadesAndValues) {
    auto& tint = box->addComponent<TintProbe>();
    tween::fade(box, 0, 0.1f).ease(Ease::Linear);
    // The start value comes from the getter, and 3 is the end. The two functions hold tint by
    // reference and name no scene object, so link ties the tween to the component.
    tween::value([&] { return tint.glow; }, [&](float v) { tint.glow = v; }, 3, 0.1f)
        .link(tint)
        .ease(Ease::Linear);
    float seen = 0;
    // This form is given both ends and only needs a setter. The setter writes to a local variable,
    // so the tween has to finish before the test returns; five steps do that.
    tween::value(10, 20, 0.1f, [&](float v) { seen = v; }).ease(Ease::Linear);
    world.run(5);
    EXPECT_TRUE(math::approx(tint.rgba, glm::vec4(1, 1, 1, 0)));
    EXPECT_FLOAT_EQ(tint.glow, 3);
    EXPECT_FLOAT_EQ(seen, 20);
}

TEST_F(TweenTest, FadesReachCanvasGroupsThroughTheirDescribedAlpha) {
    auto& group = box->addComponent<CanvasGroup>();
    // The same call that faded a colour's alpha in the test above finds the group's alpha field
    // here.
    tween::fade(box, 0.25f, 0.1f);
    world.run(5);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
}

TEST_F(TweenTest, ATemplateTweenPlaysOnEnableAndStopsOnDisable) {
    SceneObject& panel = SceneObject::create("Panel");
    // The panel is inactive while the component is added and filled in, so the tween first plays
    // on the later setActive with its fields already set.
    panel.setActive(false);
    auto& player = panel.addComponent<TweenPlayer>();
    player.kind = TweenKind::Scale;
    player.to = {0.5f, 0.5f, 1};
    player.duration = 0.1f;
    player.from = true;
    player.ease = Ease::Linear;
    panel.setActive(true);
    // The from scale shows as soon as the panel is enabled, with no step in between, so the panel
    // is not seen at full size first.
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.5f);
    world.run(5);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
    panel.setActive(false);
    panel.setActive(true);  // plays again from the given scale
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.5f);
    // Disabling the component alone stops the tween where it is: the scale stays at 0.5 and does
    // not go back to 1.
    player.setEnabled(false);
    world.run(5);
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.5f);
}

TEST_F(TweenTest, ATweenThatWaitsToBeAskedStaysStillWhenEnabled) {
    SceneObject& hint = SceneObject::create("Hint");
    hint.setActive(false);
    auto& player = hint.addComponent<TweenPlayer>();
    player.kind = TweenKind::Scale;
    player.to = {2, 2, 1};
    player.duration = 0.1f;
    // With this off, enabling does nothing; the tween runs only when restart is called.
    player.playOnEnable = false;
    hint.setActive(true);
    world.run(10);
    EXPECT_FLOAT_EQ(hint.localScale().x, 1);
    player.restart();
    world.run(10);
    EXPECT_FLOAT_EQ(hint.localScale().x, 2);
}

TEST_F(TweenTest, APopShownAgainHalfwayStillEndsAtItsRestingScale) {
    // A screen hides and shows its title again while the title's pop is under way.
    SceneObject& title = SceneObject::create("Title");
    // The resting scale is 2, so an end at 1 would not pass by accident.
    title.setLocalScale({2, 2, 1});
    title.setActive(false);
    auto& player = title.addComponent<TweenPlayer>();
    player.kind = TweenKind::Scale;
    player.to = {0.5f, 0.5f, 1};
    player.duration = 0.5f;
    player.from = true;
    title.setActive(true);
    // 3 of 25 steps: the pop is under way and the scale is between 0.5 and 2.
    world.run(3);
    for (int again = 0; again < 2; ++again) {
        // Makes sure the title is still below its resting scale when it is hidden, since that is
        // the case under test.
        ASSERT_LT(title.localScale().x, 2);
        title.setActive(false);
        // The replay must aim for the original 2. If it took the scale of the moment as its end,
        // as a from tween does with its target, the title would stay too small and shrink further
        // with each showing.
        title.setActive(true);
        world.run(2);
    }
    // 1.2 s, well past the 0.5 s of the last replay.
    world.run(60);
    EXPECT_FLOAT_EQ(title.localScale().x, 2);
    EXPECT_FLOAT_EQ(title.localScale().y, 2);
}

}  // namespace
