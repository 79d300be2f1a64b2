// The activity page and its introductions: the day's free fishing starts, the paid start past them
// at the price of its pay point, the shooting lock, and the launches' game values.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "foundation/values/game_data_manager.h"
#include "meta/pay/pay_config_table.h"
#include "ui/framework/tips/game_tip_label.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/front/button_pay_config.h"
#include "ui/hud/hud_fixture.h"
#include "ui/pages/activity/ui_activity.h"
#include "ui/pages/activity/ui_activity_introduction.h"

namespace {

constexpr int64_t kDay = 1'780'000'000;  ///< an evening, local time

// Opens introductions on a small UI with two known items, a toast manager and pay point 100 priced
// at 10 diamonds, so that a test can follow each start through its callback, the diamond count and
// the top panel.
class ActivityTest : public HudTest {
protected:
    ActivityTest() {
        packTable("items", R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>1150</itemId><name>关卡</name></Item>
</ArrayOfItem>)");
        // The item manager already in place is replaced by one created after the smaller item
        // table was packed.
        destroyImmediate(items->object());
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        packPrice(10);
        SceneObject& holder = SceneObject::create("Toasts", manager->UIRoot->parent());
        // The holder stays inactive until the toast manager has its label template, so the
        // component is not switched on half set up.
        holder.setActive(false);
        tips = &holder.addComponent<GameTipManager>();
        tips->tipLabel = TemplateRef("UI/GameTipLabel");
        holder.setActive(true);
    }
    // PayConfigTable is reached through static calls and does not belong to the fixture, so it is
    // reloaded when a test ends.
    ~ActivityTest() override { PayConfigTable::reload(); }
    // Writes pay point 100 at the given price. A negative price writes a table without rows, which
    // makes the pay point itself absent rather than free.
    void packPrice(int diamonds) {
        const std::string row =
            diamonds < 0 ? ""
                         : "<PayConfigItem><id>100</id><priceInDiamond>" + std::to_string(diamonds) +
                               "</priceInDiamond><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>";
        packTable("payCfg", "<ArrayOfPayConfigItem>" + row + "</ArrayOfPayConfigItem>");
        PayConfigTable::reload();
    }
    /// Opens the introduction of `type` and presses its start; true when the launch ran.
    bool start(TypeActivity type) {
        // True means the callback ran inside the click. Each call shows the introduction anew,
        // because a successful start closes it.
        bool launched = false;
        UIActivityIntroduction::Show(type, [&] { launched = true; });
        intro().OnClickStartGame();
        return launched;
    }
    UIActivityIntroduction& intro() { return *UIActivityIntroduction::instance; }
    std::string top() { return UIManager::GetPanelPrefabName(manager->GetTopPanel()); }
    GameTipManager* tips = nullptr;
};

TEST_F(ActivityTest, FiveFreeFishingStartsADayThenEachCostsThePayPointsDiamonds) {
    UIActivityIntroduction::Show(TypeActivity::Fish, nullptr);
    EXPECT_EQ(intro().m_textFishCount->text, "今日免费次数：5/5");
    EXPECT_FALSE(intro().m_objectFishVIP->activeSelf());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(start(TypeActivity::Fish)) << "free start " << i + 1;
    EXPECT_EQ(top(), "") << "a start closes the introduction";

    UIActivityIntroduction::Show(TypeActivity::Fish, nullptr);
    EXPECT_EQ(intro().m_textFishCount->text, "");
    EXPECT_TRUE(intro().m_objectFishVIP->activeSelf());
    EXPECT_EQ(intro().m_objectFishGame->localPosition(), intro().m_vec3Two);
    ASSERT_TRUE(intro().m_buttonFish->m_payConfig);
    EXPECT_EQ(intro().m_buttonFish->m_payConfig->id, 100);

    // 19 diamonds pay for one start at 10 and leave 9, one short of the next. The refused start
    // must take nothing.
    items->AddItem(1, 19);
    EXPECT_TRUE(start(TypeActivity::Fish));
    EXPECT_EQ(items->GetItem(1).Count(), 9);
    EXPECT_FALSE(start(TypeActivity::Fish)) << "9 diamonds for a price of 10";
    EXPECT_EQ(items->GetItem(1).Count(), 9);
    EXPECT_EQ(UIActivityIntroduction::m_IFishCount(), 5) << "paid starts leave the free counter";

    packPrice(-1);
    // 109 diamonds would cover the former price, so the refusal can only come from the absent pay
    // point.
    items->AddItem(1, 100);
    EXPECT_FALSE(start(TypeActivity::Fish)) << "without the pay point there is no paid start";
    EXPECT_EQ(items->GetItem(1).Count(), 109);
}

TEST_F(ActivityTest, ANewDayGivesTheFreeStartsBack) {
    Time::setCalendar(kDay);
    for (int i = 0; i < 5; ++i) start(TypeActivity::Fish);
    // No diamonds were given, so the sixth start cannot be paid and shows that the free ones are
    // used up.
    EXPECT_FALSE(start(TypeActivity::Fish));
    Time::setCalendar(kDay + 86400);
    UIActivityIntroduction::Show(TypeActivity::Fish, nullptr);
    EXPECT_EQ(intro().m_textFishCount->text, "今日免费次数：5/5");
    EXPECT_EQ(intro().m_objectFishGame->localPosition(), intro().m_vec3One);
}

TEST_F(ActivityTest, ShootingOpensAfterTheThirdLevelAndTheOthersAtOnce) {
    // The count of item 1150 decides the lock: 2 is refused with a toast, and one more makes 3 and
    // opens it. Running has no such condition.
    items->AddItem(1150, 2);
    EXPECT_FALSE(start(TypeActivity::Shoot));
    ASSERT_FALSE(tips->tipLabelList.empty());
    EXPECT_EQ(tips->tipLabelList.back()->tipText->text, "通过关卡第三关后开启!");
    EXPECT_EQ(top(), "UIActivityIntroduction") << "a refused start stays open";
    items->AddItem(1150, 1);
    EXPECT_TRUE(start(TypeActivity::Shoot));
    EXPECT_TRUE(start(TypeActivity::Run));
    EXPECT_EQ(intro().m_textName->text, "竞速跑酷");
}

TEST_F(ActivityTest, APlayerWhoIsNotVipGetsTheVipScreenInsteadOfAStart) {
    bool launched = false;
    UIActivityIntroduction::Show(TypeActivity::Fish, [&] { launched = true; });
    // This button has its own condition: all five free starts are still left, yet without VIP the
    // callback does not run.
    intro().OnClickStartGameVIPFish();
    EXPECT_FALSE(launched);
    EXPECT_EQ(top(), "UIVIP");
}

TEST_F(ActivityTest, TheLevelLaunchesSetTheirLevelAndMode) {
    // A level other than -1 goes in first, so the check below proves that the launch wrote it.
    GameDataManager::setVal(G_DataType::Game_Level, 7);
    UIActivity::Show();
    EXPECT_EQ(top(), "UIActivity");
    UIActivity::callback_startNormal(UIActivity::kRunLevel, 3);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Level), -1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Mode), 3);
    EXPECT_NE(top(), "UIActivity");
}

}  // namespace
