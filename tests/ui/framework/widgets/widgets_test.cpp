// The value widgets: confirmation layout, countdown, sprite number, segmented
// bar, health bar, stars and page dots.
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/widgets/button.h"
#include "engine/core/time.h"
#include "ui/framework/dialogs/ui_universal_view.h"
#include "ui/framework/ui_fixture.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/framework/widgets/ui_number.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/framework/widgets/ui_progress.h"
#include "ui/framework/widgets/ui_timer.h"
#include "ui/hud/fights/ui_slider_blood.h"

namespace {

class WidgetTest : public UiTest {
protected:
    /// An image under `parent` with a rectangle of `size`.
    UiImage& image(SceneObject& parent, glm::vec2 size = {40, 60}) {
        // The rectangle is added first with its size, because the number widget's width and height
        // are checked against it.
        SceneObject& o = SceneObject::create("Pic", &parent);
        o.addComponent<RectTransform>().size = size;
        return o.addComponent<UiImage>();
    }
    // Counts by each picture's own switch, so the state of its parents does not matter.
    int active(const std::vector<Ref<UiImage>>& list) {
        int n = 0;
        for (const Ref<UiImage>& i : list) n += i->object().activeSelf();
        return n;
    }
    // Adding 0.5 rounds to the nearest whole step; a quotient that lands just under a whole number
    // would otherwise lose one.
    void seconds(double s) { steps(static_cast<int>(s / Time::kStep + 0.5)); }
};

TEST_F(WidgetTest, ConfirmationShowsOneButtonCentredOrBothAtHome) {
    // Must come before the first Show, so that the view is built from the game's content and not
    // from the test fixtures.
    useGameContent();
    std::vector<bool> answers;
    UIUniversalView::Show(
        "购买", "花费钻石x20", "", "确定", "", [&](bool ok) { answers.push_back(ok); }, false, false, -1);
    UIUniversalView& view = *UIUniversalView::instance;
    SceneObject& ok = view.m_buttonOK->object();
    SceneObject& cancel = view.m_buttonCancel->object();
    // With a single button, OK stands halfway between the two home positions.
    EXPECT_EQ(ok.localPosition(), (view.m_vec3OK + view.m_vec3Cancel) * 0.5f);
    EXPECT_FALSE(cancel.activeSelf());
    EXPECT_TRUE(view.m_labelInfo->object().activeInHierarchy());
    EXPECT_FALSE(view.m_labelInfoItem->object().activeInHierarchy());
    EXPECT_EQ(view.m_labelTitle->text, "购买");

    // The view, ok and cancel references from the first call are used again below, so this call
    // has to refill the same view rather than build another.
    UIUniversalView::Show(
        "", "换一个", "coin", "好", "不", [&](bool ok) { answers.push_back(ok); }, false, false, -1);
    // The first call moved the button to the middle, so its home must come from the stored
    // position and not from where it stood last.
    EXPECT_EQ(ok.localPosition(), view.m_vec3OK);
    // If both homes were equal, the midpoint check above would pass without any centring.
    EXPECT_NE(view.m_vec3OK, view.m_vec3Cancel);
    EXPECT_TRUE(cancel.activeSelf());
    EXPECT_FALSE(view.m_labelTitle->object().parent()->activeSelf());
    EXPECT_TRUE(view.m_labelInfoItem->object().activeInHierarchy());
    EXPECT_EQ(view.m_labelInfoItem->text, "换一个");

    // Answers true and leaves the view open, which is why the back key can still reach it and
    // answer false.
    view.OnClickOK();
    queue.push({.kind = InputEventKind::Back});
    steps(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(UIManager::GetPanelPrefabName(manager->GetTopPanel()),
              "UIUniversalView");  // the callback closes it
}

TEST_F(WidgetTest, CountdownFormatsTicksAndKeepsAnEarlierFinish) {
    // A fixed calendar start; every finish time below is given relative to it.
    Time::setCalendar(1'000'000);
    SceneObject& o = SceneObject::create("Timer", root);
    Text& label = o.addComponent<Text>();
    auto& timer = o.addComponent<UITimer>();
    timer.m_textTime = label;
    int finished = 0, lastLeft = -1;
    auto finish = [&finished] { ++finished; };
    auto update = [&lastLeft](int s) { lastLeft = s; };

    struct Case {
        TypeTimer type;
        int64_t ahead;
        const char* shown;
    };
    // 90 seconds read 01:30 or plain 90 depending on the type. 25 hours read 01:00:00, because
    // whole days are dropped: 90000 - 86400 = 3600 seconds.
    for (const Case& c : {Case{TypeTimer::Minuts_Seconds, 90, "01:30"}, Case{TypeTimer::Seconds, 90, "90"},
                          Case{TypeTimer::Hours_Minuts_Seconds, 25 * 3600, "01:00:00"}}) {
        // The last argument, true, makes the new finish replace the one held from the round
        // before, even when it is later.
        timer.init(finish, update, Time::calendarSeconds() + c.ahead, c.type, true);
        EXPECT_EQ(label.text, c.shown);
    }
    timer.init(finish, update, Time::calendarSeconds() + 90, TypeTimer::Minuts_Seconds, true);
    // With false, a finish 500 seconds ahead does not push back the one already held at 90.
    timer.init(finish, update, Time::calendarSeconds() + 500, TypeTimer::Minuts_Seconds, false);
    EXPECT_EQ(label.text, "01:30");  // the earlier finish stays
    seconds(1);                      // the calendar runs with the steps
    EXPECT_EQ(label.text, "01:29");
    EXPECT_EQ(lastLeft, 89);

    // Jumps past the 89 seconds that were left. The label must stop at zero instead of showing a
    // negative time.
    Time::setCalendar(Time::calendarSeconds() + 100);
    seconds(1);
    EXPECT_EQ(label.text, "00:00");
    seconds(1);
    // Finish is called again on the second tick after the end, so a callback given to the timer
    // has to cope with repeated calls.
    EXPECT_EQ(finished, 2);  // every tick after the end
}

TEST_F(WidgetTest, SpriteNumberGrowsByCopiesAndLaysOutFromItsAnchor) {
    SceneObject& holder = SceneObject::create("Number", root);
    auto& number = holder.addComponent<UINumber>();
    // One picture is enough to start with; init copies it until there is one for each character.
    number.m_listSprite.emplace_back(image(holder));
    number.m_stringName = "num_{0}";
    number.init("123", false);
    ASSERT_EQ(number.m_listSprite.size(), 3u);
    // Three pictures of 40 side by side make 120, while the height stays that of one picture.
    EXPECT_EQ(number.width(), 120);
    EXPECT_EQ(number.height(), 60);
    // A shorter text uses two of the three pictures, and the width follows those in use: 2 * 40 =
    // 80.
    number.init("45", true);
    EXPECT_EQ(active(number.m_listSprite), 2);
    EXPECT_EQ(number.width(), 80);
}

TEST_F(WidgetTest, SegmentedBarFillsWholeSegments) {
    SceneObject& holder = SceneObject::create("Bar", root);
    auto& bar = holder.addComponent<UIProgress>();
    bar.m_listImageBackground.emplace_back(image(holder));
    bar.m_listImageForeground.emplace_back(image(holder));
    bar.m_IImageCount = 10;
    bar.m_vec3Interval = {20, 0, 0};
    int changes = 0;
    bar.onValueChange = [&changes] { ++changes; };
    // 55 out of 100 over ten segments is 5.5, and the half segment is not shown, so five are
    // filled.
    bar.init(55);
    EXPECT_EQ(active(bar.m_listImageBackground), 10);
    EXPECT_EQ(active(bar.m_listImageForeground), 5);
    // The row is centred on the holder: ten segments 20 apart span 180, so the first stands at
    // -90.
    EXPECT_FLOAT_EQ(bar.m_listImageBackground[0]->object().localPosition().x, -90);
    // The last filled segment is also the holder's last child, so the filled row comes after the
    // backgrounds in child order.
    EXPECT_EQ(holder.child(holder.childCount() - 1), &bar.m_listImageForeground[4]->object());
    bar.init(0);
    EXPECT_EQ(active(bar.m_listImageForeground), 0);
    // One call for each init, the drop to zero included.
    EXPECT_EQ(changes, 2);
}

TEST_F(WidgetTest, HealthBarShrinksAndReportsWhatIsLeft) {
    SceneObject& holder = SceneObject::create("Blood", root);
    SceneObject& fill = SceneObject::create("Fill", &holder);
    auto& blood = holder.addComponent<UISliderBlood>();
    blood.m_transformScale = fill;
    // Shorter than the 0.3 seconds waited after each hit, so the shrinking has ended when the
    // scale is read.
    blood.m_time = 0.2f;
    // Init sets the scale at once, 30 of 100 giving 0.3; only a hit is animated.
    blood.init(3, 30, 100, 0);
    EXPECT_FLOAT_EQ(fill.localScale().x, 0.3f);
    // False means nothing is left. A hit of 50 on 30 must also end at scale 0, not at -0.2.
    EXPECT_FALSE(blood.hurtBlood(50));
    seconds(0.3);
    EXPECT_NEAR(fill.localScale().x, 0, 1e-5);
    EXPECT_FALSE(blood.hurtBlood(1));
    blood.init(3, 100, 100, 0);
    // 100 - 40 leaves 60, so the hit reports true and the bar settles at 0.6.
    EXPECT_TRUE(blood.hurtBlood(40));
    seconds(0.3);
    EXPECT_NEAR(fill.localScale().x, 0.6f, 1e-5);
}

TEST_F(WidgetTest, StarsAndDotsClampAndPlace) {
    SceneObject& stars = SceneObject::create("Stars", root);
    auto& star = stars.addComponent<UILevelStar>();
    for (int i = 0; i < 3; ++i) star.m_listBlood.emplace_back(image(stars));
    star.m_stringBlood = "full";
    star.m_stringEmpty = "empty";
    // Three pictures are listed, so 7 is held to 3, and -2 below is held to 0.
    star.init(7);
    EXPECT_EQ(star.GetBloodNumber(), 3);
    star.init(-2);
    EXPECT_EQ(star.GetBloodNumber(), 0);

    SceneObject& dots = SceneObject::create("Dots", root);
    auto& point = dots.addComponent<UIPositionPoint>();
    point.m_listNode.emplace_back(image(dots));
    point.m_spriteNodesFill = "on";
    point.m_spriteNodesEmpty = "off";
    // Copies the single dot until there are three, then centres them 50 apart: -50, 0 and 50.
    point.init(0, 3);
    ASSERT_EQ(point.m_listNode.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(point.m_listNode[i]->object().localPosition().x, -50 + 50 * i);
    // Going from three dots to two leaves the surplus one hidden.
    point.init(1, 2);
    EXPECT_EQ(active(point.m_listNode), 2);
}

}  // namespace
