// The fishing run's prop bar on the run display's template: a tap uses one
// prop and starts the shared cool-down, refusals alert and change nothing, a
// tap with none left pauses for the purchase panel, which sells five at the
// prop's price, and the countdown label.
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "meta/pay/pay_config_table.h"
#include "ui/framework/tips/ui_alert_item.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/bars/game_run_prop_button.h"
#include "ui/hud/bars/game_run_prop_tips_ui.h"
#include "ui/hud/bars/game_run_prop_ui.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/hud_fixture.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/offers/ui_game_prop_buy.h"
#include "ui/shop/prices/tip_pay_panel.h"

namespace {

/// The run as the bar sees it: running or not, and whether it takes a prop.
struct FakeRun : TestUIInterface {
    bool running = true;
    bool takes = true;
    // Holds the props the run accepted, as plain numbers; a refused prop is not recorded. The
    // numbers equal the item ids, which is why the tests compare them with kProp.
    std::vector<int> used;
    int pauses = 0, resumes = 0;
    bool IsGameRunState() override { return running; }
    // Fails when the run is not running, as a second pause would, so pauses counts real changes of
    // state.
    bool PauseGame() override {
        if (!running) return false;
        ++pauses;
        running = false;
        return true;
    }
    // Counts without looking at the state, so a resume sent twice would show up as 2.
    void ResumeGame() override {
        ++resumes;
        running = true;
    }
    bool UseProp(FishRewardType type, float&) override {
        if (takes) used.push_back(int(type));
        return takes;
    }
};

class PropBarTest : public HudTest {
protected:
    static constexpr int kProp = 150;  // a prop of the test catalogue

    PropBarTest() {
        KqUIInterface& facade = SceneObject::create("Facade").addComponent<KqUIInterface>();
        // The run and the fishing mode are in place before GameRunUI::Show(), which decides by the
        // mode whether the prop bar appears.
        facade.SetUIInterface(run);
        GameDataManager::setVal(G_DataType::Game_Mode, static_cast<int>(GameModel::捕鱼模式));
        GameRunUI::Show();
        bar = GameRunUI::instance->m_propUI->getComponent<GameRunPropUI>();
        bar->Show();
        button = bar->m_listButton.front().get();
        // The tests tap the first button, set here to the prop whose count they follow.
        button->m_itemID = kProp;
    }
    // The cool-down length is static and one test sets it to 0, so it is put back for the tests
    // that follow.
    ~PropBarTest() override {
        GameRunPropUI::s_cdTime = GameRunPropUI::kBaseCDTime;
        TreasureBoxManager::DestorySingleton();
    }
    int count() { return items->GetItem(kProp).Count(); }
    /// The texts of the alert tips shown so far.
    std::vector<std::string> alerts() {
        // Tips gather during a test and are not cleared between calls, so a later check sees the
        // earlier alerts too.
        std::vector<std::string> texts;
        for (UIAlertItem* tip : manager->AlertTipPanel->getComponentsInChildren<UIAlertItem>())
            if (Text* label = tip->object().getComponentInChildren<Text>()) texts.push_back(label->text);
        return texts;
    }

    std::shared_ptr<FakeRun> run = std::make_shared<FakeRun>();
    GameRunPropUI* bar = nullptr;
    GameRunPropButton* button = nullptr;
};

TEST_F(PropBarTest, TheFishingRunShowsThreePropsThatOtherModesHide) {
    ASSERT_EQ(bar->m_listButton.size(), 3u);
    EXPECT_TRUE(bar->object().activeInHierarchy());
    EXPECT_FALSE(bar->m_propTips->object().activeSelf());
    GameDataManager::setVal(G_DataType::Game_Mode, static_cast<int>(GameModel::冒险模式));
    // The new mode takes effect with the next Show, not when the value is set.
    GameRunUI::Show();
    EXPECT_FALSE(GameRunUI::instance->m_propUI->activeInHierarchy());
}

TEST_F(PropBarTest, ATapUsesOnePropAndTheCoolDownFreezesWhilePaused) {
    items->AddItem(kProp, 2);
    button->OnClickProp();
    EXPECT_EQ(run->used, std::vector<int>{kProp});
    EXPECT_EQ(count(), 1);
    // Used props are also tallied in the run's cost items, apart from the stock that went from 2
    // to 1.
    EXPECT_EQ(GameDataManager::getCostItems()[kProp].Count(), 1);
    EXPECT_FLOAT_EQ(button->m_time, GameRunPropUI::s_cdTime);

    button->OnClickProp();
    EXPECT_EQ(count(), 1) << "a tap while cooling down uses nothing";
    EXPECT_EQ(alerts(), std::vector<std::string>{GameRunPropButton::kRecovering});

    // The tolerance below allows for time moving in whole steps, so the time left need not be
    // exact.
    seconds(3.6);
    const float left = button->m_time;
    EXPECT_NEAR(left, GameRunPropUI::s_cdTime - 3.6f, 0.05f);
    // The button's label rounds to the nearest second, so 6.4 left would read 6 and 6.6 would read
    // 7.
    EXPECT_EQ(button->m_textCD->text, std::to_string(int(left + 0.5f)));
    EXPECT_NEAR(button->m_imageCD->fillAmount, left / GameRunPropUI::s_cdTime, 1e-4);
    run->running = false;
    seconds(1);
    EXPECT_FLOAT_EQ(button->m_time, left) << "a paused run freezes the cool-down";
    run->running = true;
    // A full cool-down is longer than what is left, so the timer must stop at exactly 0 and not
    // run below it.
    seconds(GameRunPropUI::s_cdTime);
    EXPECT_EQ(button->m_time, 0);
    EXPECT_EQ(button->m_textCD->text, "");
    button->OnClickProp();
    EXPECT_EQ(count(), 0);
}

TEST_F(PropBarTest, RefusalsAlertAndChangeNothing) {
    items->AddItem(kProp, 1);
    // The prop is in stock and the run would take it, so the tutorial alone causes this refusal.
    GameDataManager::setVal(G_DataType::Tutorial, 1);
    button->OnClickProp();
    GameDataManager::setVal(G_DataType::Tutorial, 0);
    // The stock is still 1, but now the run itself turns the prop down. A refused prop must be
    // kept and must start no cool-down.
    run->takes = false;
    button->OnClickProp();
    EXPECT_EQ(alerts(),
              (std::vector<std::string>{GameRunPropButton::kTutorial, GameRunPropButton::kRefused}));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(button->m_time, 0);
    EXPECT_TRUE(GameDataManager::getCostItems().empty());
    run->running = false;
    button->OnClickProp();
    // Still the two alerts from before, so this tap was ignored without a message.
    EXPECT_EQ(alerts().size(), 2u) << "outside the running state a tap does nothing";
}

TEST_F(PropBarTest, WithNoneLeftATapPausesForThePurchasePanelAndClosingResumes) {
    // No prop was added in this test, so the stock is 0 and the tap leads to the purchase panel.
    button->OnClickProp();
    EXPECT_EQ(run->pauses, 1);
    ASSERT_TRUE(UIGamePropBuy::instance);
    EXPECT_TRUE(UIGamePropBuy::instance->object().activeInHierarchy());
    EXPECT_FALSE(GameRunUI::instance->m_objectPause->activeSelf());
    UIGamePropBuy::instance->OnClose();
    EXPECT_EQ(run->resumes, 1);
    EXPECT_TRUE(run->used.empty()) << "closing buys and uses nothing";
    EXPECT_TRUE(GameRunUI::instance->m_objectPause->activeSelf());
}

TEST_F(PropBarTest, ThePurchasePanelSellsFiveAtThePropsPriceAndOffersDiamondsWhenShort) {
    packTable("payCfg", R"(<ArrayOfPayConfigItem>
  <PayConfigItem><id>70150</id><priceInDiamond>30</priceInDiamond><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
</ArrayOfPayConfigItem>)");
    // The prices must be read again after the table is packed and before the tap opens the panel.
    PayConfigTable::reload();
    // One diamond short of the price of 30.
    items->AddItem(1, 29);
    button->OnClickProp();
    ASSERT_TRUE(UIGamePropBuy::instance);
    UIGamePropBuy& popup = *UIGamePropBuy::instance;
    ASSERT_TRUE(popup.m_button->m_labelPay);
    EXPECT_EQ(popup.m_button->m_labelPay->text, "X30");

    popup.OnClickBuy();
    EXPECT_EQ(items->GetItem(1).Count(), 29) << "29 diamonds buy nothing";
    EXPECT_EQ(count(), 0);
    ASSERT_TRUE(TipPayPanel::Instance);
    EXPECT_TRUE(TipPayPanel::Instance->object().activeInHierarchy())
        << "the shortfall prompt offers diamonds";
    EXPECT_TRUE(popup.object().activeInHierarchy());
    TipPayPanel::Instance->OnClose();

    // Makes exactly 30, which pays for the whole set of five and leaves 0.
    items->AddItem(1, 1);
    popup.OnClickBuy();
    EXPECT_EQ(items->GetItem(1).Count(), 0);
    // The purchase also finishes the tap that opened the panel: five arrive, one is used at once
    // and four remain.
    EXPECT_EQ(count(), UIGamePropBuy::kBought - 1) << "five bought, and the tap that asked uses one";
    EXPECT_EQ(run->used, std::vector<int>{kProp});
    EXPECT_EQ(run->resumes, 1);
    EXPECT_FALSE(popup.object().activeInHierarchy());
    PayConfigTable::reload();
}

TEST_F(PropBarTest, APropWithoutAPriceIsNotSold) {
    PayConfigTable::reload();
    button->OnClickProp();
    ASSERT_TRUE(UIGamePropBuy::instance);
    // Plenty of diamonds, so the refusal can only come from the missing price. The panel stays
    // open and nothing is taken.
    items->AddItem(1, 1000);
    UIGamePropBuy::instance->OnClickBuy();
    EXPECT_EQ(items->GetItem(1).Count(), 1000);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(alerts(), std::vector<std::string>{std::string(UIGamePropBuy::kNoPrice)});
    EXPECT_TRUE(UIGamePropBuy::instance->object().activeInHierarchy());
}

TEST_F(PropBarTest, TheCoolDownFillIsZeroWhenTheCoolDownIsZero) {
    GameRunPropUI::s_cdTime = 0;
    // Time left over a cool-down of 0 would divide by zero. The fill has to be 0 instead, while
    // the label still shows the 2 seconds.
    button->m_time = 2;
    button->Refresh();
    EXPECT_EQ(button->m_imageCD->fillAmount, 0);
    EXPECT_EQ(button->m_textCD->text, "2");
}

TEST_F(PropBarTest, TheCountdownLabelShowsWholeSecondsAndHidesAtZero) {
    GameRunPropTipsUI& tips = *bar->m_propTips;
    // A local copy whose address goes to Show; it lives to the end of the test, beyond the last
    // refresh.
    Item fish = items->GetItem(kProp);
    tips.Show(&fish);
    EXPECT_EQ(tips.m_textName->text, fish.name + "倒计时:");
    // This label cuts the fraction off, so 7.9 reads 7, unlike the button's label, which rounds.
    // At 0.5 it reads 0 and is still shown; it hides when the time reaches 0.
    for (auto [time, shown, text] : {std::tuple{7.9f, true, "7"}, {0.5f, true, "0"}, {0.0f, false, "0"}}) {
        tips.RefreshTime(time);
        EXPECT_EQ(tips.object().activeSelf(), shown) << time;
        EXPECT_EQ(tips.m_textTime->text, text) << time;
    }
}

}  // namespace
