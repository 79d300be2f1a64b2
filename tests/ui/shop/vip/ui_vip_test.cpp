// The VIP screen, without the panel manager: which level it shows, what its
// button offers, and that today's reward is paid once however often the
// button is pressed.
#include "ui/shop/vip/ui_vip.h"

#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "meta/pay/vip_manager.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/ui_timer.h"
#include "ui/front/button_pay_config.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/vip/vip_inf_imp.h"

namespace {

// The other times used below fall on the same day, so a reward marked as collected stays so
// throughout a test.
constexpr CalendarTime kNoon{2026, 5, 3, 12, 0, 0};

// The two levels pay different amounts of coins, 500 and 800, so a count shows which one was paid.
constexpr const char* kLevels = R"(<ArrayOfVipMessage>
  <VipMessage><level>1</level><rewards>1_2,2_500</rewards><vipName>白银VIP</vipName></VipMessage>
  <VipMessage><level>2</level><rewards>2_800</rewards><vipName>黄金VIP</vipName></VipMessage>
</ArrayOfVipMessage>)";

// Connects the screen's parts by hand, as no template is loaded. There are three reward cells, one
// more than the longest reward list, so hiding a spare cell can be seen. The timer is left to the
// test that needs it.
class UIVipTest : public MetaTest {
protected:
    UIVipTest() {
        Time::setCalendar(kNoon);
        packTable("VipCfg", kLevels);
        VIPManager::Init(std::make_shared<VIPInfImp>());
        SceneObject& root = SceneObject::create("UIVIP");
        screen = &root.addComponent<UIVIP>();
        screen->m_labelVIPName = &SceneObject::create("Name", &root).addComponent<Text>();
        for (int i = 0; i < 3; ++i)
            screen->m_listDailyRewards.emplace_back(
                &SceneObject::create("Cell", &root).addComponent<RewardItemUI>());
        SceneObject& button = SceneObject::create("Button", &root);
        screen->m_buttonOne = &button.addComponent<ButtonPayConfig>();
        caption = &SceneObject::create("Caption", &button).addComponent<Text>();
        screen->m_buttonOne->m_labelButton = caption;
    }
    void open() { UIVIP::Show(PayPosCustom{}, 0, 0); }
    UIVIP* screen = nullptr;
    Text* caption = nullptr;
};

// Without VIP the screen offers level 1. A player whose reward is still waiting sees their own
// level; once it is collected the screen moves to the next one, if there is one.
TEST_F(UIVipTest, TheLevelShownFollowsThePlayersLevelAndTodaysCollection) {
    open();
    EXPECT_EQ(screen->m_level, 1) << "no VIP: level 1 is offered";
    EXPECT_EQ(screen->m_labelVIPName->text, "白银VIP");
    EXPECT_EQ(caption->text, screen->m_stringUnlock);
    EXPECT_TRUE(screen->m_listDailyRewards[1]->object().activeSelf());
    EXPECT_FALSE(screen->m_listDailyRewards[2]->object().activeSelf()) << "two rewards, three cells";

    // The number held of item 803 is the VIP level, so adding one raises the player from 0 to 1.
    items().AddItem(803, 1);
    open();
    EXPECT_EQ(screen->m_level, 1);
    EXPECT_EQ(caption->text, screen->m_stringGet);
    screen->OnClickButtonOne();  // collects level 1, then moves on to level 2
    EXPECT_EQ(screen->m_level, 2);
    EXPECT_EQ(caption->text, screen->m_stringUpgrade);

    // Collecting is remembered for each level separately. Level 1 was collected above, yet level 2
    // still has its reward for today.
    items().AddItem(803, 1);  // now at the top level
    open();
    EXPECT_EQ(screen->m_level, 2);
    EXPECT_EQ(caption->text, screen->m_stringGet);
}

// Two presses and a payment result all lead towards the reward, and paying it each time would give
// 2400 coins instead of 800. With level 2 the highest, there is no next level to move to.
TEST_F(UIVipTest, TodaysRewardIsPaidOnceHoweverOftenTheButtonIsPressed) {
    items().AddItem(803, 2);
    open();
    ASSERT_EQ(screen->m_level, 2);
    screen->OnClickButtonOne();
    screen->OnClickButtonOne();
    screen->OnPayResult();
    EXPECT_EQ(count(2), 800);
    EXPECT_EQ(screen->m_level, 2) << "no higher level: it stays";
    EXPECT_EQ(caption->text, screen->m_stringGetNot);
}

// The screen's count-down runs five to seven whole hours; reopened while it runs it keeps its end, and
// once that end has passed it draws a new one.
TEST_F(UIVipTest, TheCountDownKeepsItsEndUntilItHasPassed) {
    SceneObject& clock = SceneObject::create("Countdown", &screen->object());
    UITimer& timer = clock.addComponent<UITimer>();
    timer.m_textTime = &SceneObject::create("Time", &clock).addComponent<Text>();
    screen->m_timer = &timer;
    // Reads the two digits before the first colon, so 06:00:00 gives 6.
    auto hoursShown = [&] { return std::stoi(timer.m_textTime->text.substr(0, 2)); };
    open();
    // The length is drawn within a range, so the value is kept to compare with. An hour later
    // exactly one less must show; a new draw would show whole hours from 5 to 7 again.
    const int first = hoursShown();
    EXPECT_TRUE(first >= 5 && first <= 7) << timer.m_textTime->text;
    EXPECT_EQ(timer.m_textTime->text.substr(2), ":00:00");
    Time::setCalendar({2026, 5, 3, 13, 0, 0});
    open();
    EXPECT_EQ(hoursShown(), first - 1) << "a count-down that runs keeps its end";
    // Eight hours after the first opening, which is past the longest count-down of seven, so the
    // end has gone by whatever was drawn.
    Time::setCalendar({2026, 5, 3, 20, 0, 0});
    open();
    const int again = hoursShown();
    EXPECT_TRUE(again >= 5 && again <= 7) << timer.m_textTime->text;
}

}  // namespace
