// The resurrect offer: who gets one, its price, its two buttons, and the
// countdown that ends the run only while the offer is in front.
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/time.h"
#include "ui/result/end/game_relive_panel.h"
#include "ui/result/end/game_result_panel.h"
#include "ui/result/run_end_fixture.h"
#include "ui/shop/prices/show_cost_label.h"

namespace {

// Every test here starts with 建造开启 already taught. While the first teaching step is open, Show
// skips the offer and brings up the result, as the last test shows by reopening it.
class RelivePanelTest : public RunEndTest {
protected:
    RelivePanelTest() { taught({TeachType::建造开启}); }
    // Dereferences the static instance, so call it after a Show has built the panel.
    GameRelivePanel& offer() { return *GameRelivePanel::instance; }
    bool shown(const Ref<SceneObject>& o) { return o->activeSelf(); }
};

TEST(RelivePrice, RisesFiveAResurrectionUpToFifty) {
    // The price is the base plus 5 for each earlier resurrection, held at 50: 10 + 5 * 5 = 35 and
    // 40 + 2 * 5 = 50, while 40 + 3 * 5 = 55 is cut back to 50.
    struct Case {
        int base, earlier, price;
    } cases[] = {{20, 0, 20}, {10, 5, 35}, {40, 1, 45}, {40, 2, 50}, {40, 3, 50}, {50, 0, 50}};
    for (const Case& c : cases) EXPECT_EQ(GameRelivePanel::priceFor(c.base, c.earlier), c.price) << c.base;
}

TEST_F(RelivePanelTest, TheOfferShowsThePackagedPriceAndOneOfItsTwoButtons) {
    GameRelivePanel::Show();
    ASSERT_EQ(top(), GameRelivePanel::c_name);
    EXPECT_EQ(offer().costNum, 20);  // the first buy entry of pay item 800
    EXPECT_EQ(offer().reliveCost->costOnterCount->text, "20");
    EXPECT_TRUE(shown(offer().btnVideo));
    EXPECT_FALSE(shown(offer().btnRelive));
    EXPECT_FALSE(shown(offer().btnUpdate)) << "the role attributes are taught later";

    manager->HidePanel(GameRelivePanel::c_name, false);
    // Set directly in place of three watched videos. The panel must be shown again, since the
    // button is chosen on showing.
    ads->HasReliveTimeByGame = 3;
    GameRelivePanel::Show();
    EXPECT_FALSE(shown(offer().btnVideo)) << "three video resurrections are all a launch gets";
    EXPECT_TRUE(shown(offer().btnRelive));
}

TEST_F(RelivePanelTest, TheCountdownWaitsForTheOfferToBeInFrontThenDeclines) {
    GameRelivePanel::Show();
    const float whole = static_cast<float>(offer().MaxReliveDownTime_Android);
    seconds(0.5);
    EXPECT_FLOAT_EQ(offer().reliveDownTime, whole) << "no countdown in the first 0.6 s";
    seconds(1.0);
    // Of the 1.5 s gone by, the first 0.6 s do not count, which leaves 0.9 s. The tolerance covers
    // the length of a step.
    EXPECT_NEAR(offer().reliveDownTime, whole - 0.9f, 0.05f);
    EXPECT_EQ(offer().reliveDownTimeNum->text, std::to_string(static_cast<int>(whole) - 1))
        << "whole seconds, down";

    manager->ShowPanel("NoticeUI", 200);  // a prompt above the offer
    const float held = offer().reliveDownTime;
    seconds(2);
    EXPECT_FLOAT_EQ(offer().reliveDownTime, held);
    manager->HidePanel("NoticeUI", false);
    // The offer is on top again here, so this flag alone must hold the countdown. It is static and
    // has to be cleared before the run-out below.
    ADManager::BeVideoShowing = true;
    seconds(1);
    EXPECT_FLOAT_EQ(offer().reliveDownTime, held);
    ADManager::BeVideoShowing = false;

    // About 0.9 s were already used up, so a whole span more surely passes zero.
    seconds(whole);
    EXPECT_EQ(top(), GameResultPanel::c_name) << "running out is declining";
    EXPECT_FLOAT_EQ(offer().reliveProgressBar->fillAmount, 0);
}

TEST_F(RelivePanelTest, DiamondsBuyTheResurrectionOnlyWhenThereAreEnough) {
    ads->HasReliveTimeByGame = 3;
    GameRelivePanel::Show();
    // One diamond short of the price of 20.
    items->AddItem(1, 19);
    offer().OnClickToRelive();
    EXPECT_EQ(top(), "TipsPayPanel_new") << "too few: the shortage prompt over the offer";
    EXPECT_TRUE(offer().object().activeInHierarchy());
    EXPECT_EQ(count(1), 19);
    // Back closes the shortage prompt alone and the offer is in front again.
    queue.push({.kind = InputEventKind::Back});
    steps(1);
    EXPECT_EQ(top(), GameRelivePanel::c_name);
    items->AddItem(1, 5);
    offer().OnClickToRelive();
    // 19 + 5 = 24 diamonds, less the price of 20. The refused try before took nothing.
    EXPECT_EQ(count(1), 4);
    EXPECT_NE(top(), GameRelivePanel::c_name);
    EXPECT_NE(top(), GameResultPanel::c_name);
}

TEST_F(RelivePanelTest, AWatchedVideoResurrectsAndAFailedOneLeavesTheOffer) {
    GameRelivePanel::Show();
    offer().OnClickToVideoWatch();
    answerVideo(false);
    EXPECT_EQ(top(), GameRelivePanel::c_name);
    // A failed video must not use up one of the three.
    EXPECT_EQ(ads->HasReliveTimeByGame, 0);
    offer().OnClickToVideoWatch();
    answerVideo(true);
    EXPECT_EQ(ads->HasReliveTimeByGame, 1);
    EXPECT_NE(top(), GameRelivePanel::c_name);
}

TEST_F(RelivePanelTest, WhoIsOfferedAResurrection) {
    // Before the first teaching step nobody is: the run ends in its result.
    teach->teachControlList[0].hasTeach = false;
    GameRelivePanel::Show();
    EXPECT_EQ(top(), GameResultPanel::c_name);
    GameResultPanel::Hide();
    // A death is counted even when no offer is made, so the next Show is the second.
    EXPECT_EQ(teach->GetDieTime(), 1);

    // The third death after the treasure story goes to the hub with the cards, once.
    taught({TeachType::建造开启, TeachType::宝箱开启剧情});
    GameRelivePanel::Show();
    EXPECT_EQ(top(), GameRelivePanel::c_name) << "the second death";
    manager->HidePanel(GameRelivePanel::c_name, false);
    GameRelivePanel::Show();
    EXPECT_EQ(top(), "") << "the third: no offer";
    EXPECT_TRUE(teach->GetTeachOver(TeachType::角色属性开启));
    // The third death ended 角色属性开启, so the detour is not taken again and the fourth gets its
    // offer.
    GameRelivePanel::Show();
    EXPECT_EQ(top(), GameRelivePanel::c_name);
    EXPECT_EQ(teach->GetDieTime(), 4);
}

}  // namespace
