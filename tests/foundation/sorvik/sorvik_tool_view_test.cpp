/*
 * Drives the on-screen tool view and its frame counter without real input: buttons are pressed by
 * their label, and taps are passed in with a position and a time. The fixture sets the screen size
 * before showing the view, because the layout is computed from it. Pages change between steps, so
 * the test that walks through them runs the world before it presses a button on the next page. The
 * counter is mostly tested on its own, outside the scene.
 */
#include "foundation/sorvik/sorvik_tool_view.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/sorvik/sorvik_log.h"

namespace {

class ToolViewTest : public testing::Test {
protected:
    ToolViewTest() {
        Canvas::setScreenPixels({1080, 1920});
        SorvikToolView::Show();
        view = SorvikToolView::instance.get();
        world.step();
    }
    // The pages change the time scale and can close the log. Both are global and would carry over
    // into later tests.
    ~ToolViewTest() override {
        Time::setScale(1);
        SorvikLog::Open();
    }

    World world;
    SorvikToolView* view = nullptr;
};

TEST_F(ToolViewTest, TheLayoutOfAnUprightScreen) {
    EXPECT_EQ(view->btnW, 135);
    EXPECT_EQ(view->btnH, 120);
    // With the screen on its side the two sizes swap, so a button keeps its extent along the long
    // and the short edge.
    EXPECT_EQ(SorvikToolView::buttonSize({1920, 1080}), glm::ivec2(120, 135));
    SorvikFPS fps;
    fps.layout({1080, 1920});
    EXPECT_NEAR(fps.labRec.z, 226.8f, 1e-3);
    EXPECT_NEAR(fps.labRec.w, 56.7f, 1e-3);
    EXPECT_NEAR(fps.labRec.x, 14.175f, 1e-3);
    // Under the tool row, which holds the corner: the label and the speeds clear its buttons.
    EXPECT_NEAR(fps.labRec.y, 120 + 14.175f, 1e-3);
    EXPECT_EQ(fps.fontSizeLabel, 54);
    EXPECT_EQ(fps.speedRect, glm::vec4(135, 120 + 32, 135, 96));
    EXPECT_FLOAT_EQ(fps.speedButtonX(0), 270);
    EXPECT_FLOAT_EQ(fps.speedButtonX(1) - fps.speedButtonX(0), 148.5f);
}

TEST_F(ToolViewTest, TheLogPageFiltersAndHalvesItsText) {
    SorvikToolView::Log("first");
    EXPECT_EQ(view->logStr, "\n[0]first");
    view->logFindStr = "keep";
    SorvikToolView::Log("dropped");
    // Gets number 1, so an entry dropped by the filter does not use up a number.
    SorvikToolView::Log("keep this");
    EXPECT_EQ(view->logStr, "\n[0]first\n[1]keep this");
    view->logFindStr.clear();
    view->logStr = std::string(8193, 'x');
    view->LogSelf("next");
    // Half of 8193, rounded down to 4096, is cut before the new entry is added. Cutting afterwards
    // would take 4100 of 8201.
    EXPECT_EQ(view->logStr.size(), 8193u - 4096u + std::string("\n[2]next").size());
    SorvikLog::Log("from the library");
    EXPECT_NE(view->logStr.find("from the library"), std::string::npos);
}

TEST_F(ToolViewTest, PagesOpenByTheirButtonsAndTheFpsPageAddsTheCounter) {
    EXPECT_TRUE(view->press("LOG"));
    world.step();
    EXPECT_TRUE(view->press("关"));
    EXPECT_FALSE(SorvikLog::IsOpen());
    EXPECT_TRUE(view->logStr.empty());
    world.step();
    EXPECT_TRUE(view->press("开"));
    EXPECT_TRUE(SorvikLog::IsOpen());
    view->press("返回");
    world.step();
    view->press("Time");
    world.step();
    EXPECT_TRUE(view->press("暂停 1"));
    EXPECT_FLOAT_EQ(Time::scale(), 0);
    world.step();
    // The step before this ran at a scale of 0, so the tool's buttons keep working while the game
    // is paused.
    EXPECT_TRUE(view->press("1.5X"));
    EXPECT_FLOAT_EQ(Time::scale(), 1.5f);
    view->press("返回");
    world.step();
    view->press("FPS");
    world.step();
    EXPECT_TRUE(view->press("ADD"));
    ASSERT_TRUE(view->fpsObj);
    world.step();
    EXPECT_TRUE(view->press("Remove"));
    EXPECT_FALSE(view->fpsObj);
    view->press("返回");
    world.step();
    view->press("收起");
    world.step();
    EXPECT_TRUE(view->press("+"));
}

TEST_F(ToolViewTest, TheCounterShowsTheRateAndFiveQuickCornerTapsToggleTheSpeeds) {
    SorvikFPS fps;
    // Fifteen frames of 1/30 s add up to half a second, by which time the rate has been worked
    // out.
    for (int i = 0; i < 15; ++i) fps.countFrame(1 / 30.f);
    EXPECT_FLOAT_EQ(fps.fpsNum, 30);

    fps.layout({1080, 1920});
    const glm::vec2 corner{20, 1900};
    float now = 10;
    fps.tap(corner, now, {1080, 1920});
    fps.tap(corner, now += 0.1f, {1080, 1920});
    now += 1;  // a pause: the next tap only sets the time, and the count stays
    // The second tap above counted 1. Of these four the first only sets the time and three count,
    // which makes 4, one short of the toggle.
    for (int i = 0; i < 4; ++i) fps.tap(corner, now += 0.1f, {1080, 1920});
    EXPECT_FALSE(fps.speedBln);
    fps.tap(corner, now += 0.1f, {1080, 1920});
    EXPECT_TRUE(fps.speedBln) << "the fifth counted tap";
    EXPECT_EQ(fps.GetSpeedLab().substr(0, 4), "\nTS:");
    fps.tap({900, 100}, now += 0.1f, {1080, 1920});
    EXPECT_EQ(fps.touchNum, 0) << "a quick tap elsewhere starts the count again";
}

}  // namespace
