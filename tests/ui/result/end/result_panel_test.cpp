// The run result: what it books, when it lets the player go, and the sea
// report that must never leave the panel blocked.
#include "engine/canvas/widgets/button.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "meta/collection/addition_manager.h"
#include "meta/pay/vip_manager.h"
#include "ui/framework/effects/num_ani_content.h"
#include "ui/front/data_controller.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/result/end/game_result_panel.h"
#include "ui/result/run_end_fixture.h"
#include "ui/shop/vip/vip_inf_imp.h"
#include "ui/teach/teach_panel.h"

namespace {

// Sets up what the run brought in before any Show, because Show books it at once. Tests that need
// other amounts overwrite them first.
class ResultPanelTest : public RunEndTest {
protected:
    ResultPanelTest() {
        GameDataManager::setVal(G_DataType::Coin_Collection, 236);
        GameDataManager::setVal(G_DataType::Diamond_Collectdion, 3);
        // The fraction tells cutting from rounding: 12480 is expected, not 12481.
        DynamicData::setRunScore(12480.6f);
    }
    GameResultPanel& result() { return *GameResultPanel::Instance; }
    /// Seconds until the report step has run, with the video offer.
    double settled() {
        // Reads the panel's own delays, so it needs a shown panel and follows changed timings. The
        // literals add a fixed 2.3 s and must keep in step with the panel's sequence.
        const GameResultPanel& r = result();
        return r.startAniTime + r.delayRoleAniTime + r.delayScoreAniTime + r.delayCoinAniTime + 0.4 +
               r.delayBottomAniTime + 0.3 + 1.5 + 0.1;
    }
};

TEST_F(ResultPanelTest, ItBooksTheRunAndWaitsForTheRevealBeforeLettingGo) {
    // With both steps over no teaching panel comes up, and the result stays on top until it is
    // left.
    taught({TeachType::建造开启, TeachType::宝箱开启剧情});
    GameResultPanel::Show(false);
    // No step has run yet: coins (item 2) and diamonds (item 1) are credited inside Show, not at
    // the end of the reveal.
    EXPECT_EQ(count(2), 236);
    EXPECT_EQ(count(1), 3);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Score_Game), 12480);
    EXPECT_FALSE(result().btnStart->interactable);
    EXPECT_FALSE(result().bottomContent->activeSelf());

    // Calling the handler directly goes past the button's interactable flag, so the panel itself
    // has to refuse the early click.
    result().OnClickToStart();
    EXPECT_EQ(top(), GameResultPanel::c_name) << "no way out before the reveal has run";
    seconds(settled());
    EXPECT_TRUE(result().btnVideo->activeSelf());
    EXPECT_EQ(result().scoreNumContent->targetNum, 12480);
    EXPECT_TRUE(result().canClick);
    EXPECT_TRUE(result().btnStart->interactable);
    result().OnClickToStart();
    EXPECT_EQ(top(), "");
}

TEST_F(ResultPanelTest, WithABonusTheScoreShownIsTheOneKeptAndTheCoinsRollFromTheRunsOwn) {
    SceneObject::create("Facade").addComponent<KqUIInterface>();  // answers with the bonus
    VIPManager::Init(std::make_shared<VIPInfImp>());
    items->AddItem(803, 1);  // the first VIP level: coins and score +10 %
    AdditionManager::instance().OnCfgUpgradeResult(
        "additionCfg");  // the shipped bonuses, not an earlier test's
    taught({TeachType::建造开启, TeachType::宝箱开启剧情});
    GameResultPanel::Show(false);
    // 236 * 1.1 = 259.6, kept as 259.
    EXPECT_EQ(count(2), 259) << "236 coins and a tenth, the fraction dropped";
    // 12480.6 * 1.1 = 13728.66, kept as 13728.
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Score_Game), 13728);
    // The coin roll aims at the run's own 236, although 259 were credited.
    EXPECT_EQ(result().coinNumContent->targetNum, 236);
    EXPECT_EQ(result().scoreNumContent->targetNum, 13728) << "the score shown is the one kept";

    seconds(settled());
    result().OnClickToWatchVideo();
    answerVideo(true);
    // The bonus is not applied a second time: 259 + 236 = 495, while the roll goes on to 472.
    EXPECT_EQ(count(2), 259 + 236) << "the double adds the run's own coins once more";
    EXPECT_EQ(result().coinNumContent->targetNum, 2 * 236);
}

TEST_F(ResultPanelTest, TheBestScoreIsKeptAcrossRunsAndOnlyRises) {
    // Far below the bests set here, so the first two shows test the stored best and not the run.
    DynamicData::setRunScore(1000);
    GameDataManager::setVal(G_DataType::Score_Highest, 5000);
    GameResultPanel::Show(false);
    EXPECT_EQ(DataController::ScoreHighestHistory(), 5000);
    GameResultPanel::Hide();
    // A lower value than the history already holds must not pull it down.
    GameDataManager::setVal(G_DataType::Score_Highest, 3000);
    GameResultPanel::Show(false);
    EXPECT_EQ(DataController::ScoreHighestHistory(), 5000);
    GameResultPanel::Hide();
    DynamicData::setRunScore(6000.4f);
    GameResultPanel::Show(false);
    // 6000.4 is cut to 6000 and beats the kept 5000 through the run's score alone, since
    // Score_Highest was last set to 3000.
    EXPECT_EQ(DataController::ScoreHighestHistory(), 6000) << "the run just shown is the best at once";
    EXPECT_EQ(result().scoreNumContent->targetNum, 6000);
}

TEST_F(ResultPanelTest, NoCoinsNoDoubleAndTheBuildTeachingStarts) {
    GameDataManager::setVal(G_DataType::Coin_Collection, 0);
    // Nothing is marked taught here, so 建造开启 is still open and takes over once the reveal has run.
    GameResultPanel::Show(false);
    EXPECT_FALSE(result().btnBuild->activeSelf()) << "the build button waits for its teaching";
    seconds(settled());
    EXPECT_FALSE(result().btnVideo->activeSelf());
    EXPECT_EQ(top(), TeachPanel::PanelName);
    EXPECT_EQ(TeachPanel::Instance->teachType, TeachType::建造开启);
    // While the step runs the build button hangs under the teaching panel, so its parent is not
    // the result panel's bottom row.
    EXPECT_EQ(result().btnBuild->parent(), TeachPanel::Instance->teachContextParent.get());
}

TEST_F(ResultPanelTest, TheBottomButtonsShownStandAboutTheMiddle) {
    // Before the treasure story the treasure button is left out: the build and
    // continue buttons must not keep the gap it would leave on the right.
    taught({TeachType::建造开启});
    GameResultPanel::Show(false);
    EXPECT_FALSE(result().btnTreasureBox->activeSelf());
    // Positions are read after Show, which lays out the buttons that are active.
    const float build = result().btnBuild->localPosition().x,
                go = result().btnStart->object().localPosition().x;
    EXPECT_LT(build, go);
    // Two buttons stand mirrored about 0, the build button on the left.
    EXPECT_FLOAT_EQ(build, -go);
    GameResultPanel::Hide();

    taught({TeachType::建造开启, TeachType::宝箱开启剧情});
    GameResultPanel::Show(false);
    // With three buttons the continue button takes the middle and the outer two mirror each other.
    EXPECT_FLOAT_EQ(result().btnStart->object().localPosition().x, 0);
    EXPECT_FLOAT_EQ(result().btnBuild->localPosition().x, -result().btnTreasureBox->localPosition().x);
    EXPECT_LT(result().btnBuild->localPosition().x, 0);
}

TEST_F(ResultPanelTest, DoubleCoinsForAWatchedVideo) {
    taught({TeachType::建造开启, TeachType::宝箱开启剧情});
    GameResultPanel::Show(false);
    seconds(settled());
    result().OnClickToWatchVideo();
    answerVideo(true);
    // Without a bonus the credit and the roll agree: 236 booked on showing and 236 for the video
    // make 472.
    EXPECT_EQ(count(2), 2 * 236);
    EXPECT_EQ(result().coinNumContent->targetNum, 2 * 236);
    EXPECT_FALSE(result().btnVideo->activeSelf());
    EXPECT_EQ(top(), "GetRewardsPanel_new");
}

TEST_F(ResultPanelTest, CardsLeadIntoTheReportAndNeverBlockForGood) {
    // Cards caught in the run are what brings up the sea report.
    GameDataManager::setVal(G_DataType::Card, 2);
    taught({TeachType::建造开启, TeachType::宝箱开启剧情});

    // The first report is taught: buttons wait until its lines are read.
    teach->teachControlList[12 - 1].dialogStrList = {"卡片！"};
    // The list index is one below the step's number because the fixture leaves out step 6, so step
    // 12 sits at index 11.
    teach->teachControlList[12 - 1].hasDialog = true;
    GameResultPanel::Show(false);
    seconds(settled());
    EXPECT_TRUE(result().beShowSeaReport);
    // With the report pending, the click leads into its teaching instead of out of the panel.
    result().OnClickToStart();
    EXPECT_EQ(top(), TeachPanel::PanelName);
    seconds(6);  // the line has been shown long enough
    // The flag must fall once the lines are read, or the player could not leave.
    EXPECT_FALSE(result().beShowSeaReport);
    EXPECT_TRUE(teach->GetTeachOver(TeachType::报告开启));
    GameResultPanel::Hide();

    // Both report teachings over: straight to the report, not stuck.
    taught({TeachType::报告开启_首次, TeachType::报告开启_循环});
    GameResultPanel::Show(false);
    seconds(settled());
    // No teaching is left to clear the flag, so the panel has to drop it by itself within the
    // settled time.
    EXPECT_FALSE(result().beShowSeaReport);
    result().OnClickClose();
    EXPECT_EQ(top(), "");
}

TEST_F(ResultPanelTest, TheTreasureStoryEndsThePanelByItself) {
    // Two deaths with the build step done and 宝箱开启剧情 still open make the story start after the
    // reveal.
    teach->SetDieTime(2);
    taught({TeachType::建造开启});
    GameResultPanel::Show(false);
    seconds(settled());
    EXPECT_EQ(top(), TeachPanel::PanelName);
    TeachPanel::Instance->SetTeachOver(TeachType::宝箱开启剧情);
    // Ending the step is enough: the result panel closes too, with no click on it.
    EXPECT_EQ(top(), "");
    EXPECT_TRUE(teach->GetTeachOver(TeachType::宝箱开启剧情));
}

}  // namespace
