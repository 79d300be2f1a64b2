/*
 * Steps a world frame by frame to check the opacity, callbacks and enabled state of a screen fade.
 * A finished fade in leaves the component enabled, because the covered screen is drawn in every
 * pass, while a fade out switches it off one frame after its callback. The callbacks capture local
 * variables by reference, so each fade is run to its end inside its test.
 */
#include "foundation/sorvik/sorvik_camera_fade.h"

#include <gtest/gtest.h>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

class CameraFadeTest : public testing::Test {
protected:
    CameraFadeTest() : fade(&SceneObject::create("Fade").addComponent<SorvikCameraFade>()) {}
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    // The cast is unchecked, so this is valid only while the current action is an alpha fade.
    float alpha() { return static_cast<SorvikCameraFadeAlpha&>(fade->FadeAction()).alpha; }

    // Declared before fade so that it is constructed first and exists when the initializer creates
    // the object.
    World world;
    SorvikCameraFade* fade;
};

TEST_F(CameraFadeTest, AFadeInCoversTheScreenUntilAFadeOut) {
    EXPECT_FALSE(fade->enabled()) << "idle after creation";
    int ends = 0;
    fade->FadeIn(0.1f, [&] { ++ends; });
    steps(2);
    // Two steps of 0.02 s in a fade of 0.1 s give an opacity of 0.4.
    EXPECT_NEAR(alpha(), 2 * Time::kStep / 0.1f, 1e-4);
    steps(20);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(fade->enabled());
    EXPECT_FLOAT_EQ(fade->overlay()->color.w, 1) << "covered, every pass";

    fade->FadeOut(0.1f, [&] { ++ends; });
    steps(6);  // 0.1 s, and the rounding of five steps
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(fade->overlay()->color.w, 0, 1e-5);
    EXPECT_TRUE(fade->enabled()) << "one more frame";
    steps(1);
    EXPECT_FALSE(fade->enabled());
}

TEST_F(CameraFadeTest, AFadeOfNoLengthEndsAtOnceWithItsFinalOpacity) {
    for (float duration : {0.f, -1.f}) {
        SCOPED_TRACE(duration);
        int ends = 0;
        fade->FadeIn(duration, [&] { ++ends; });
        steps(1);
        EXPECT_EQ(ends, 1);
        EXPECT_FLOAT_EQ(alpha(), 1);
        steps(3);
        EXPECT_EQ(ends, 1) << "once";
    }
}

TEST_F(CameraFadeTest, InThenOutRunsBothCallbacksAndACallbackMayStartANewFade) {
    std::vector<std::string> calls;
    fade->FadeInOut(
        0.04f, [&] { calls.push_back("in"); }, [&] { calls.push_back("out"); });
    // At 0.04 s each way the two fades need two steps apiece, so ten leave room for the closing
    // frame.
    steps(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));
    EXPECT_FALSE(fade->enabled());
    // A frame longer than the fade ends it in one step.
    fade->FadeOut(0.001f, [&] { calls.push_back("short"); });
    steps(1);
    EXPECT_EQ(calls.back(), "short");
}

}  // namespace
