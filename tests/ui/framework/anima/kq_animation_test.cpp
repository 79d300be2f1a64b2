// The self-running interface animations: the phase machine (delays, timers,
// follow-ups, time scale), the kinds' arrival (also of steps larger than
// their window), and the per-frame bar, slide-in and dial.
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "ui/framework/anima/kq_alpha_anima.h"
#include "ui/framework/anima/kq_frame_animas.h"
#include "ui/framework/anima/kq_scale_animas.h"
#include "ui/framework/anima/kq_slide_animas.h"
#include "ui/framework/anima/kq_turn_animas.h"
#include "ui/framework/ui_fixture.h"

namespace {

// Drives each animation by hand through its phases INTRO, SHOW, OUTRO and HIDE and checks where it
// stands after a known count of steps. Tests build a kind with `make`, or on an object of their
// own, start it with `startIntro(false)` or through its enable hook, then advance the world with
// `steps` or `stepsUntil`. A step is 0.02 s, so 50 steps are one second. Reaching SHOW or HIDE and
// acting on it are separate: tests step once more before they check that a kind disabled or hid
// itself. The time scale is global, so the destructor puts it back even when a test stops early.
class AnimaTest : public UiTest {
protected:
    ~AnimaTest() override { Time::setScale(1); }
    /// A kind on a fresh object under the root, set up by `setup` before its hooks run.
    template <class K, class F>
    K& make(F setup) {
        // The object is born under an inactive parent, so adding the component runs no enable hook
        // yet. Moving it under the active root runs the hooks, by which time `setup` has filled
        // the fields they read, such as `startOnEnable`.
        SceneObject& holder = SceneObject::create("Holder", root);
        holder.setActive(false);
        SceneObject& obj = SceneObject::create("Animated", &holder);
        K& kind = obj.addComponent<K>();
        setup(kind);
        obj.setParent(root, false);
        // The object has already moved to the root, so only the empty holder goes.
        destroyImmediate(holder);
        return kind;
    }
    /// Steps until `done` or `limit` steps; the count.
    template <class F>
    int stepsUntil(F done, int limit = 2000) {
        // `done` is asked before the first step, so a condition already met gives 0. A result
        // equal to `limit` means it was never met. Some callers also sample values inside `done`,
        // and so see the pose before the first step too.
        int n = 0;
        while (!done() && n < limit) {
            world.step();
            ++n;
        }
        return n;
    }
};

// ---------------------------------------------------------------- the phase machine

TEST_F(AnimaTest, ANeverStartedAnimationDoesItsHideFollowUp) {
    // No `startIntro` here: a kind that has never run still acts on `hideAfterFinish` in its first
    // step, so setting that flag hides an object nobody animates.
    auto& a = make<KqScaleAnima>([](KqScaleAnima& k) { k.hideAfterFinish = true; });
    steps(1);
    EXPECT_FALSE(a.object().activeSelf());
    EXPECT_FALSE(a.enabled());
}

TEST_F(AnimaTest, WithDefaultsTheIntroDoesNotReplayButWithStartOnEnableItDoes) {
    auto& once = make<KqStarAnima>([](KqStarAnima& k) {
        k.startScale = glm::vec3(0);
        k.startSpeed = 10;
    });
    once.startIntro(false);
    stepsUntil([&] { return once.mStatus == AnimaStatus::SHOW; });
    // One more step lets the finished intro's follow-up run, which by default disables the
    // component.
    steps(1);
    EXPECT_FALSE(once.enabled());
    once.object().setActive(false);
    once.object().setActive(true);
    EXPECT_EQ(once.mStatus, AnimaStatus::SHOW) << "stays disabled, so nothing replays";

    auto& replay = make<KqStarAnima>([](KqStarAnima& k) {
        k.startScale = glm::vec3(0);
        k.startSpeed = 10;
        k.startOnEnable = true;
        // The component must stay enabled after the intro, as a disabled one would not replay when
        // its object is switched on again.
        k.disableAfterOutro = false;
        k.timeToShow = 0.5f;
    });
    EXPECT_EQ(replay.mStatus, AnimaStatus::INTRO);
    EXPECT_EQ(replay.object().localScale(), glm::vec3(0)) << "at the start pose at once";
    // The delay of 0.5 s is 25 steps: after 24 the scale has not moved, after 28 it has. The
    // margin keeps rounding of the summed time out of the test.
    steps(24);
    EXPECT_EQ(replay.object().localScale(), glm::vec3(0)) << "still waiting out the delay";
    steps(4);
    EXPECT_GT(replay.object().localScale().x, 0);
    stepsUntil([&] { return replay.mStatus == AnimaStatus::SHOW; });
    steps(1);
    replay.object().setActive(false);
    replay.object().setActive(true);
    EXPECT_EQ(replay.mStatus, AnimaStatus::INTRO);
    EXPECT_EQ(replay.object().localScale(), glm::vec3(0));
}

TEST_F(AnimaTest, TheEndTimerStartsTheOutroAndTimeScaleZeroHaltsEverything) {
    auto& a = make<KqStarAnima>([](KqStarAnima& k) {
        k.startScale = glm::vec3(0);
        // Fast enough to finish the intro in a single step, so the end timer can be measured from
        // a known point.
        k.startSpeed = 100;
        k.timerToEnd = 2;
        k.hideAfterFinish = true;
    });
    a.startIntro(false);
    steps(1);
    ASSERT_EQ(a.mStatus, AnimaStatus::SHOW);
    Time::setScale(0);
    steps(200);
    // `mEndTime` counts down from `timerToEnd`, so the full 2 shows that 200 steps took nothing
    // off it.
    EXPECT_EQ(a.mEndTime, 2) << "no timer runs at time scale 0";
    Time::setScale(1);
    int held = stepsUntil([&] { return a.mStatus != AnimaStatus::SHOW; });
    EXPECT_NEAR(held, 101, 1);  // 2 s of timer, then the step that starts the outro
    stepsUntil([&] { return a.mStatus == AnimaStatus::HIDE; });
    steps(1);
    EXPECT_FALSE(a.object().activeSelf());
}

TEST_F(AnimaTest, StartOnDisableWaitsForTheFollowUp) {
    auto& a = make<KqStarAnima>([](KqStarAnima& k) {
        k.startScale = glm::vec3(0);
        k.startSpeed = 2;
        k.startOnDisable = true;
        // Keeps the component enabled once shown, so that the later `setEnabled(false)` has
        // something to switch off.
        k.disableAfterOutro = false;
    });
    a.startIntro(false);
    a.setEnabled(false);  // mid-intro: autoEnabled is clear
    EXPECT_EQ(a.mStatus, AnimaStatus::INTRO);
    // Disabled in mid-intro it just stops, so it has to be enabled by hand to finish.
    a.setEnabled(true);
    stepsUntil([&] { return a.mStatus == AnimaStatus::SHOW; });
    // The follow-up step counts here: only after it does disabling start the outro.
    steps(1);
    a.setEnabled(false);
    EXPECT_EQ(a.mStatus, AnimaStatus::OUTRO);
    // Enabled although it was just disabled: it has to keep stepping to play its outro.
    EXPECT_TRUE(a.enabled());
}

TEST_F(AnimaTest, AnEmptyGroupReportsHide) {
    auto& group = make<KqAnimaGroup>([](KqAnimaGroup&) {});
    group.onGroupEvent.add(+[](KqAnimation*, bool, int, int, int, int) {});
    // Called by hand with no member behind it. With nothing in the group to hold another phase it
    // falls to HIDE, although both flags passed are true.
    group.onAnima(nullptr, true, true);
    EXPECT_EQ(group.mStatus, AnimaStatus::HIDE);
}

TEST_F(AnimaTest, AGroupStartsItsMembersAndHearsTheirPhases) {
    auto& member = make<KqStarAnima>([](KqStarAnima& k) {
        k.startScale = glm::vec3(0);
        k.startSpeed = 10;
    });
    auto& group =
        make<KqAnimaGroup>([&](KqAnimaGroup& g) { g.animations.push_back(Ref<KqAnimation>(&member)); });
    // The unary plus below makes the lambda a plain function pointer, which cannot capture, so
    // what it records has to be static.
    static AnimaStatus seen;
    group.onGroupEvent.add(+[](KqAnimation* g, bool, int, int, int, int) { seen = g->mStatus; });
    group.startIntro(false);
    // No step lies between the start and this check: the group starts its member and raises its
    // event before `startIntro` returns.
    EXPECT_EQ(seen, AnimaStatus::INTRO);
    stepsUntil([&] { return member.mStatus == AnimaStatus::SHOW; });
    // The wait was on the member, not the group, so the group must have passed the phase on within
    // the same step.
    EXPECT_EQ(seen, AnimaStatus::SHOW);
}

// ---------------------------------------------------------------- position and scale

TEST_F(AnimaTest, AScaleStepLargerThanItsWindowStillArrives) {
    auto& a = make<KqScaleAnima>([](KqScaleAnima& k) { k.init(glm::vec3(0), glm::vec3(1), 0.3f, 0); });
    a.startIntro(false);
    // The diagonal is about 1.732 long: five steps cover 1.5, six cover 1.8. The overshoot is then
    // set back to exactly the end scale. The low limit makes a scale that misses its end fail
    // quickly.
    int n = stepsUntil([&] { return a.mStatus == AnimaStatus::SHOW; }, 50);
    EXPECT_EQ(n, 6);  // 0.3 a step along the diagonal: the sixth passes (1, 1, 1)
    EXPECT_EQ(a.object().localScale(), glm::vec3(1));
}

TEST_F(AnimaTest, TheBounceKindsDefaultsBounceAroundTheEndScaleAndSettle) {
    auto& a = make<KqScaleBoundAnima>([](KqScaleBoundAnima& k) {
        k.startScale = glm::vec3(0);
        k.endScale = glm::vec3(1);
        k.boundLimitRate = 1000;  // a few bounces before they count as settled
    });
    a.startIntro(false);
    std::vector<float> destinations;
    int n = stepsUntil([&] {
        // Records a destination only when it changes. The first entry is the one `startIntro` set,
        // as this runs before any step.
        if (destinations.empty() || destinations.back() != a.destScale.x)
            destinations.push_back(a.destScale.x);
        return a.mStatus == AnimaStatus::SHOW;
    });
    ASSERT_LT(n, 2000) << "the scale ran away";
    ASSERT_GE(destinations.size(), 5u);
    EXPECT_FLOAT_EQ(destinations[0], 1);
    // After the end scale itself the targets lie in turn above and below 1, by 0.1, 0.05, 0.05 and
    // 0.0333, so the swing dies down.
    EXPECT_FLOAT_EQ(destinations[1], 1.1f);
    EXPECT_FLOAT_EQ(destinations[2], 0.95f);
    EXPECT_FLOAT_EQ(destinations[3], 1.05f);
    EXPECT_NEAR(destinations[4], 0.9667f, 1e-4);
    EXPECT_NEAR(a.object().localScale().x, 1, 0.05f);
}

TEST_F(AnimaTest, ThePopUpScalesAndRisesTogether) {
    auto& a = make<KqPopUpAnimation>([](KqPopUpAnimation&) {});
    a.startIntro(false);
    EXPECT_EQ(a.object().localPosition(), glm::vec3(0, -350, 0));
    steps(5);
    const float share = a.object().localScale().x;
    // The height follows the same progress as the scale: at a scale of 0.4 the object must be 210
    // below its place.
    EXPECT_NEAR(a.object().localPosition().y, -350 * (1 - share), 1e-3);
    stepsUntil([&] { return a.mStatus == AnimaStatus::SHOW; });
    EXPECT_EQ(a.object().localScale(), glm::vec3(1));
    EXPECT_EQ(a.object().localPosition(), glm::vec3(0));
}

TEST_F(AnimaTest, ASlideThatScalesBackEndsAtItsFirstScale) {
    auto& a = make<KqSlideScaleAnima>([](KqSlideScaleAnima& k) {
        k.init({0, 0, 0}, {100, 0, 0}, 100, 0);
        k.startScale = glm::vec3(1);
        k.endScale = glm::vec3(2);
        // The scale grows from 1 to 2 over the first half of the way and shrinks back over the
        // second.
        k.revertProgress = 0.5f;
    });
    a.startIntro(false);
    float largest = 0;
    stepsUntil([&] {
        largest = std::max(largest, a.object().localScale().x);
        return a.mStatus == AnimaStatus::SHOW;
    });
    // The scale is sampled once a step and the peak of 2 may fall between two samples, hence the
    // lower bound.
    EXPECT_GT(largest, 1.8f);
    EXPECT_EQ(a.object().localScale(), glm::vec3(1));
    EXPECT_EQ(a.object().localPosition(), glm::vec3(100, 0, 0));
}

TEST_F(AnimaTest, ASlideOnAnotherCurveNeverArrives) {
    auto& a = make<KqSlideAnima2>([](KqSlideAnima2& k) {
        k.init({0, 0, 0}, {10, 0, 0}, 100, 0);
        k.mCurve = CURVE::COS;
    });
    a.startIntro(false);
    // At speed 100 a distance of 10 would long be covered. On this curve the object stays at its
    // start and the phase at INTRO, so a caller waiting for SHOW would wait for ever.
    steps(100);
    EXPECT_EQ(a.mStatus, AnimaStatus::INTRO);
    EXPECT_EQ(a.object().localPosition(), glm::vec3(0));
}

TEST_F(AnimaTest, ABouncingSlideBouncesUntilTooSlow) {
    auto& a = make<KqSlideBoundAnima>([](KqSlideBoundAnima& k) {
        k.startPos = {0, 0, 0};
        k.endPos = {0, 100, 0};
        k.startSpeed = 400;
        k.accelerate = 2000;  // brings it back after each bounce
        k.boundIntro = true;
        k.boundFactory = -0.1f;
    });
    a.startIntro(false);
    int bounces = 0;
    glm::vec3 last = a.speed;
    stepsUntil([&] {
        // A negative dot product means the speed turned round since the last step, whatever the
        // slide's axis. The first call compares the speed with itself and counts nothing.
        if (glm::dot(last, a.speed) < 0) ++bounces;
        last = a.speed;
        return a.mStatus == AnimaStatus::SHOW;
    });
    EXPECT_GE(bounces, 1);
    EXPECT_EQ(a.object().localPosition(), glm::vec3(0, 100, 0));
}

// ---------------------------------------------------------------- turns and fades

TEST_F(AnimaTest, ACardReportsItsHalfAndFullTurn) {
    std::vector<std::pair<int, float>> reports;
    auto& card = make<CardAnima>([](CardAnima& k) {
        k.rotateAngle = 180;
        k.startSpeed = 1100;  // 22 degrees a step: the half at 90 lands between steps
    });
    card.SetHalfEvent([&](int times) { reports.push_back({times, card.mCurAngle}); });
    card.startIntro(false);
    stepsUntil([&] { return card.mStatus == AnimaStatus::SHOW; });
    ASSERT_EQ(reports.size(), 2u);
    // Four steps reach 88 degrees and the fifth would reach 110, yet the callback reads exactly
    // 90: the card is set on the half before it reports.
    EXPECT_EQ(reports[0], std::make_pair(1, 90.0f));
    EXPECT_EQ(reports[1].first, 2);
    EXPECT_NEAR(card.object().localEulerAngles().z, 180, 1e-3);
}

TEST_F(AnimaTest, TheSwingAndTheShakeNeverEndByThemselves) {
    auto& swing = make<KqRotateRevertAnima>([](KqRotateRevertAnima&) {});
    auto& shake = make<KqShakeAnima>([](KqShakeAnima& k) {
        k.timeBetween = 1;
        k.angleAfterOutro = 5;
        k.startSpeed = 100;
        k.hideAfterIntro = true;
    });
    swing.startIntro(false);
    shake.startIntro(false);
    // Ten seconds, far beyond one swing or one pause of the shake.
    steps(500);
    EXPECT_NE(swing.mStatus, AnimaStatus::SHOW);
    EXPECT_EQ(shake.mStatus, AnimaStatus::INTRO);
    shake.startOutro();
    EXPECT_EQ(shake.mStatus, AnimaStatus::SHOW) << "the outro ends at once, shown";
    // The dot product with `direction` picks out the angle about the shake's own axis, which is
    // `angleAfterOutro`.
    EXPECT_NEAR(glm::dot(shake.object().localEulerAngles(), shake.direction), 5, 1e-3);
    steps(1);
    EXPECT_FALSE(shake.object().activeSelf()) << "so the intro's follow-up applies";
}

TEST_F(AnimaTest, AnOrbitStoppingOnItsRadiusEndsAtOnceFromTheDefaultRadius) {
    auto& a = make<KqRoundAnima>([](KqRoundAnima& k) { k.stopBaseOnRadio = true; });
    a.startIntro(false);
    // No step was made: the radius already meets the stop condition, so the start itself ends the
    // intro, with the object placed on the circle.
    EXPECT_EQ(a.mStatus, AnimaStatus::SHOW);
    EXPECT_NEAR(glm::length(glm::vec2(a.object().localPosition())), 100, 1e-3);
}

TEST_F(AnimaTest, FadesReadTheColourAndWriteOnlyTheShownAlpha) {
    // Colour alpha 1: the first step already reaches the end.
    SceneObject& opaque = SceneObject::create("Opaque", root);
    // The image goes on before the fade, which finds its `widget` by itself.
    opaque.addComponent<UiImage>();
    auto& quick = opaque.addComponent<KqAlphaAnima>();
    quick.endAlpha = 1;
    // Speed 1 adds just 0.02 a step. The end is reached at once because the step counts from the
    // colour's alpha of 1, not from the 0 on show.
    quick.startSpeed = 1;
    quick.startIntro(false);
    EXPECT_EQ(quick.widget->displayAlpha, 0);
    steps(1);
    EXPECT_EQ(quick.mStatus, AnimaStatus::SHOW);
    EXPECT_EQ(quick.widget->displayAlpha, 1);
    EXPECT_EQ(quick.widget->color.w, 1) << "the colour is never touched";

    // Colour alpha 0, accelerating at 50: 0.02 more each step, over one second.
    SceneObject& clear = SceneObject::create("Clear", root);
    clear.addComponent<UiImage>().color.w = 0;
    auto& slow = clear.addComponent<KqAlphaAnima>();
    slow.endAlpha = 1;
    slow.accelerate = 50;
    slow.startIntro(false);
    steps(10);
    // Each step starts again from the colour's alpha of 0, so only the growing speed raises the
    // result: after 10 steps it is 50 * 0.2 = 10, and 10 * 0.02 = 0.2. Summing the steps would
    // give 1.1.
    EXPECT_NEAR(slow.widget->displayAlpha, 0.2f, 1e-4);
    int rest = stepsUntil([&] { return slow.mStatus == AnimaStatus::SHOW; });
    EXPECT_NEAR(rest, 40, 1);
}

TEST_F(AnimaTest, AFlickerPlaysThreeIntrosAndEndsShown) {
    SceneObject& obj = SceneObject::create("Flicker", root);
    obj.addComponent<UiImage>().color.w = 0;
    auto& f = obj.addComponent<KqFlickerAnima>();
    f.endAlpha = 1;
    f.accelerate = 500;
    f.disableAfterOutro = false;
    std::vector<bool> phases;
    // The callback is a plain function pointer and cannot capture, so it reaches this test's list
    // through a static pointer.
    static std::vector<bool>* record = nullptr;
    record = &phases;
    f.callback.add(+[](KqAnimation*, bool intro, bool finish) {
        // Only the start of a phase is recorded: true for an intro, false for an outro.
        if (!finish) record->push_back(intro);
    });
    f.startIntro(false);
    // SHOW alone would stop the wait after the first intro, so the fifth phase is required as
    // well. The steps after it show that no sixth follows.
    stepsUntil([&] { return f.mStatus == AnimaStatus::SHOW && phases.size() >= 5; }, 500);
    steps(5);
    EXPECT_EQ(phases, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(f.mStatus, AnimaStatus::SHOW);
}

// ---------------------------------------------------------------- per frame

TEST_F(AnimaTest, ABarFillsOverItsTimeAndReportsInTheNextFrame) {
    SceneObject& obj = SceneObject::create("Bar", root);
    UiImage& image = obj.addComponent<UiImage>();
    auto& bar = obj.addComponent<KqPbBarSprite>();
    bar.progress = &image;
    static int ends = 0;
    // Reset apart from the definition, since a static keeps its value when the test is repeated in
    // one process.
    ends = 0;
    // A finished show counts 1 and a finished hide 100, so the sum tells how many of each came.
    bar.onEnd.add(+[](bool shown) { ends += shown ? 1 : 100; });
    bar.showByTime(1, 0, 1);
    steps(25);
    EXPECT_NEAR(image.fillAmount, 0.5f, 1e-4);
    steps(24);
    EXPECT_EQ(ends, 0);
    steps(3);  // a frame after the amount has reached the target
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(bar.enabled());

    // A start of -1 means the amount on show. From 1 it goes 0.7, 0.4, 0.1, -0.2 in four steps,
    // and the fifth reports the end.
    bar.hideByDelta(0.3f, -1, 0);  // from what it shows
    steps(5);
    EXPECT_EQ(ends, 101);
    EXPECT_NEAR(image.fillAmount, -0.2f, 1e-4) << "the last step may pass the target";
}

TEST_F(AnimaTest, ATextSlidesItsDistanceInItsTime) {
    SceneObject& obj = SceneObject::create("Label", root);
    // Inactive until every field is set, since `startOnEnable` starts the slide as soon as the
    // object is switched on.
    obj.setActive(false);
    obj.addComponent<UiImage>();
    auto& slide = obj.addComponent<KqTextSlideIn>();
    slide.mSlideMode = SLIDEMODE::DISTANCE;
    slide.startPos = {0, 0, 0};
    slide.endPos = {100, 0, 0};
    slide.timeCount = 2;
    slide.startOnEnable = true;
    obj.setActive(true);
    // From rest, 100 units in 2 s need 2 * 100 / 2² = 50.
    EXPECT_FLOAT_EQ(slide.slideAcceleration, 50);
    int n = stepsUntil([&] { return slide.mStatus == STATUS::Show; });
    EXPECT_NEAR(n, 100, 1);
    EXPECT_EQ(obj.localPosition(), glm::vec3(100, 0, 0));
    EXPECT_EQ(slide.widget->displayAlpha, 1);
}

TEST_F(AnimaTest, ADialTurnsAtLeastHalfARoundBeforeItStops) {
    SceneObject& obj = SceneObject::create("Dial", root);
    auto& dial = obj.addComponent<KqRotateGUI>();
    // 90 degrees is less than half a round, so a full turn is added: 90 + 360 = 450. At 100 a
    // second that takes the 4.5 s below.
    EXPECT_EQ(dial.RotateToAtLeastRound(90, 100), 450);
    EXPECT_EQ(dial.maxAngle, 720);
    int n = stepsUntil([&] { return dial.Speed == 0; });
    EXPECT_NEAR(n, 226, 2);  // 4.5 s
    EXPECT_EQ(dial.angle, 450);
}

}  // namespace
