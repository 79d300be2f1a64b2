// The level result's coin payout, its red-packet block and the second result page: what
// each opening pays, what the money a run collected buys, which rows show, the lucky bar's two
// ends, the VIP reward's claims and the closing tip.
#include "../hud/hud_fixture.h"
#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "foundation/values/game_data_manager.h"
#include "meta/fishing/ship_manager.h"
#include "meta/levels/model_level_message.h"
#include "meta/pay/calls_manager.h"
#include "meta/pay/vip_manager.h"
#include "ui/framework/tips/ui_alert_item.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/ui_progress.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/levels/model_level_result_helper.h"
#include "ui/levels/ui_game_result.h"
#include "ui/levels/ui_game_result_reward.h"
#include "ui/tasks/privilege_manage.h"

namespace {

// The lucky bar test reads two of these names back: 金币 and 磁铁 make up its closing tip, so renaming
// an item here breaks that expectation. Ids 1 and 2 are the ones whose counts the reward tests
// measure.
constexpr const char* kItems = R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>3</itemId><name>护盾</name></Item>
  <Item><itemId>20</itemId><name>磁铁</name></Item>
  <Item><itemId>803</itemId><name>VIP</name></Item>
</ArrayOfItem>)";

// Row 1 gives item 2 and later rows item 3, with the number and the goal growing by id: packets(2)
// holds 100 of item 2 for a goal of 10, then 200 of item 3 for a goal of 20. Coin checks can
// therefore tell the first row from the others.
std::string packets(int rows) {
    std::string xml = "<ArrayOfRedPaperItem>";
    for (int id = 1; id <= rows; ++id)
        xml += "<RedPaperItem><ID>" + std::to_string(id) + "</ID><rewardID>" +
               std::to_string(id == 1 ? 2 : 3) + "</rewardID><rewardNumber>" + std::to_string(100 * id) +
               "</rewardNumber><goal>" + std::to_string(10 * id) + "</goal></RedPaperItem>";
    return xml + "</ArrayOfRedPaperItem>";
}

class ResultRewardsTest : public HudTest {
protected:
    ResultRewardsTest() {
        packTable("items", kItems);
        // The inherited item manager is replaced after the table is packed, so the new one is
        // created with these five items in place. The fixture's pointer has to be reassigned too,
        // because the old component dies at once with its object.
        destroyImmediate(items->object());
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        packTable("VipCfg", R"(<ArrayOfVipMessage>
  <VipMessage><level>1</level><vipName>白银VIP</vipName><unlock>80301</unlock></VipMessage>
  <VipMessage><level>2</level><vipName>黄金VIP</vipName><unlock>80302</unlock></VipMessage>
</ArrayOfVipMessage>)");
        VIPManager::LoadCfg();
        // '#' parts the VIP levels, ',' the items of one level and '_' the item id from its
        // amount. Level 1 thus gives 10 of item 2, and level 2 gives 20 of item 2 and 1 of item 1.
        // Both strings are set before analyzeData runs.
        level->VIP_Reward_Str = "2_10#2_20,1_1";
        level->Star_Reward_Str = "2_1#2_2#2_3";
        level->analyzeData();
        // The message refers to this same level object, so a test that later sets level->levelType
        // changes what the next result shows.
        message.Full_Message = level;
        message.starNumber = 2;
    }
    // Both managers are reached through instance() and outlive a single test. Their tables are
    // emptied and loaded again here, or the packets and lucky rewards of one test would show up in
    // the next.
    ~ResultRewardsTest() override {
        packTable("redpaperAttrs", "<ArrayOfRedPaperItem/>");
        CallsManager::instance().OnCfgUpdateResult("redpaperAttrs");
        packTable("LuckyAtts", "<ArrayOfLuckyReward/>");
        LuckyMananger::instance().LoadConfig();
    }
    // Collects the texts of the tips that stand under the alert panel at this moment, skipping a
    // tip without a Text. Callers take back() for the newest one.
    std::vector<std::string> alerts() {
        std::vector<std::string> texts;
        for (UIAlertItem* tip : manager->AlertTipPanel->getComponentsInChildren<UIAlertItem>())
            if (Text* label = tip->object().getComponentInChildren<Text>()) texts.push_back(label->text);
        return texts;
    }
    /// The red-packet block as the result template holds it, on a shown result.
    ModelLevelResultHelper& block(int rows) {
        packTable("redpaperAttrs", packets(rows));
        CallsManager::instance().OnCfgUpdateResult("redpaperAttrs");
        // The packets are loaded before the panel opens. Being shown last, the result is the top
        // panel, which is how the next line finds it.
        manager->ShowPanel("UIGameResult", 0);
        SceneObject* result = manager->GetTopPanel();
        return *result->getComponentInChildren<ModelLevelResultHelper>();
    }
    // Looks the instance up anew on every call, so it follows a later Show. Call it only after
    // UIGameResultReward::Show.
    UIGameResultReward& page() { return *UIGameResultReward::instance; }
    int count(int id) const { return items->GetItem(id).Count(); }
    // Counts active cells instead of taking the list's size, so a cell that is in the list but
    // hidden does not count as part of the row.
    int vipRow() const {
        int shown = 0;
        for (const Ref<RewardItemUI>& cell : UIGameResultReward::instance->m_listRewardVIP)
            shown += cell->object().activeSelf() ? 1 : 0;
        return shown;
    }

    std::shared_ptr<ModelLevelMessage> level = std::make_shared<ModelLevelMessage>();
    GameOverMessage message;
};

TEST_F(ResultRewardsTest, OnlyTheMoneyCollectedBuysARowAndBuyingGivesItsReward) {
    ModelLevelResultHelper& helper = block(1);
    ASSERT_EQ(helper.m_listRedPer.size(), 1u);  // 100 coins for 10 of money
    // Packets scheduled and the rivals' money sit in other sub-values of the same game value.
    GameDataManager::setVal(G_DataType::红包, 0, 6);
    // Either 40 alone would cover the goal of 10, and so would the sum 6 + 40 + 40. The first
    // click can fail only if sub-value 0 is read by itself.
    GameDataManager::setVal(G_DataType::红包, 1, 40);
    GameDataManager::setVal(G_DataType::红包, 2, 40);
    helper.onClickWheels0();  // short of the goal: a wheel spin, nothing paid
    EXPECT_EQ(count(2), 0);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::红包, 0), 6);
    // 6 + 7 makes 13, which covers the goal of 10; the purchase takes the goal and not the whole
    // sum, so 3 remain.
    GameDataManager::addVal(G_DataType::红包, 0, 7);
    helper.onClickWheels0();
    EXPECT_EQ(count(2), 100);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::红包, 0), 3);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::红包, 1), 40);
    helper.onClickWheels1();  // no such row: nothing
    EXPECT_EQ(count(2), 100);
}

TEST_F(ResultRewardsTest, ARaceResultShowsThePlaceAndThePacketBlockTheMoneyLeft) {
    block(1);
    // The result opened by block() knows nothing of the money or the rank set below, so it is
    // hidden and Show opens it again with the message.
    manager->HidePanel("UIGameResult", false);
    GameDataManager::setVal(G_DataType::红包, 0, 13);
    GameDataManager::setVal(G_DataType::红包, 2, 40);  // a rival's money
    message.rank = 2;
    UIGameResult::Show(message, true);
    UIGameResult& result = *UIGameResult::instance;
    ASSERT_TRUE(result.m_textRank);
    EXPECT_TRUE(result.m_textRank->object().activeSelf());
    EXPECT_EQ(result.m_textRank->text, "第2名");
    // This reference is used again after the panel has been hidden and shown a second time, so the
    // test depends on HidePanel with false keeping the panel's objects.
    ModelLevelResultHelper& helper = *result.object().getComponentInChildren<ModelLevelResultHelper>();
    EXPECT_EQ(helper.m_labelMoney->text, "13");
    EXPECT_EQ(helper.m_listItem[0].m_labelGoal->text, "满10") << "a reward shows what it costs";
    // A copy, because the label's text changes with the second Show. The reference named empty
    // further down is read after that change.
    const std::string withMoney = helper.m_labelNote->text;
    helper.onClickWheels0();  // 10 of it buys the row
    EXPECT_EQ(helper.m_labelMoney->text, "3");
    manager->HidePanel("UIGameResult", false);
    GameDataManager::setVal(G_DataType::红包, 0, 0);
    message.rank = 0;
    UIGameResult::Show(message, true);
    EXPECT_FALSE(UIGameResult::instance->m_textRank->object().activeSelf()) << "no place after other levels";
    const std::string& empty = helper.m_labelNote->text;
    EXPECT_NE(empty.find("没有抢到红包"), std::string::npos) << "an empty block says why: " << empty;
    EXPECT_EQ(withMoney.find("没有抢到红包"), std::string::npos) << withMoney;
}

// A race that fell before its line has no place: its result shows the metres it still had to run.
TEST_F(ResultRewardsTest, ARaceLostByAFallShowsTheDistanceLeftAsDistance) {
    block(1);
    manager->HidePanel("UIGameResult", false);
    level->levelType = 9;
    // For level type 9 with rank -1 the place text is built from this value, the 743 metres left.
    GameDataManager::setVal(G_DataType::Tmp_Data1, 743);
    message.rank = -1;
    message.starNumber = 0;
    UIGameResult::Show(message, true);
    Text& rank = *UIGameResult::instance->m_textRank;
    EXPECT_TRUE(rank.object().activeSelf());
    EXPECT_EQ(rank.text, "还剩743米");
    manager->HidePanel("UIGameResult", false);
    // Tmp_Data1 still holds 743 here, so the check also shows that a real place takes precedence
    // over a distance left behind.
    message.rank = 4;  // finished fourth
    UIGameResult::Show(message, true);
    EXPECT_EQ(UIGameResult::instance->m_textRank->text, "第4名");
}

// A lost try pays the stars it reached: its result marks those rows received, and a try that
// reached none marks nothing.
TEST_F(ResultRewardsTest, ALostTryMarksTheStarRowsItPaid) {
    struct Case {
        bool won;
        int stars, best, marked;
    } cases[] = {{false, 2, 0, 2}, {false, 0, 1, 0}, {true, 1, 2, 2}};
    // A win marks up to the better of this try and the earlier best: 1 star with a best of 2 marks
    // two rows. A loss counts its own stars alone, so 0 stars with a best of 1 mark none.
    for (const Case& c : cases) {
        manager->HidePanel("UIGameResult", false);
        message.starNumber = c.stars;
        message.bestStarNum = c.best;
        UIGameResult::Show(message, c.won);
        // Time for the opened result to play before its marks are counted.
        seconds(6);
        int marked = 0;
        for (const Ref<SceneObject>& mark : UIGameResult::instance->m_listObjectReceived)
            marked += mark && mark->activeSelf() ? 1 : 0;
        EXPECT_EQ(marked, c.marked) << (c.won ? "won, " : "lost, ") << c.stars << " stars";
    }
}

// Each opening pays the run's coins once, won or lost, and its two coin texts count up to what it
// paid; a refresh pays nothing; coins the run held back from the wallet come back with the rest.
TEST_F(ResultRewardsTest, EachOpeningPaysTheRunsCoinsOnceAndCountsUpWhatItPaid) {
    SceneObject::create("Facade").addComponent<KqUIInterface>();
    struct Case {
        bool won;
        int collected, escrowed;
    };
    for (Case c : {Case{true, 100, 0}, Case{false, 50, 0}, Case{true, 130, 30}}) {
        SCOPED_TRACE(testing::Message() << c.collected << " collected, " << c.escrowed << " held back");
        GameDataManager::setVal(G_DataType::Coin_Collection, c.collected);
        // In the third case 30 of the 130 coins were held back. The wallet must still rise by 130
        // plus the extra, neither 30 less nor 30 more.
        ShipManager::instance().setLastCoins(c.escrowed);
        const int before = count(2);
        UIGameResult::Show(message, c.won);
        UIGameResult& result = *UIGameResult::instance;
        steps(400);
        // Measured as a difference, since the wallet keeps growing from one case to the next.
        const int paid = count(2) - before;
        EXPECT_EQ(result.m_textCoins->text, std::to_string(c.collected));
        // substr(1) drops the sign in front of the number: with 100 collected and an extra text of
        // "+20", the wallet must have gained 120.
        EXPECT_EQ(paid, c.collected + std::stoi(result.m_textCoinsAdd->text.substr(1)));
        // Once paid, the held-back amount is zero, so the next opening cannot pay it again.
        EXPECT_EQ(ShipManager::lastCoins(), 0);
        result.Refresh();
        steps(400);
        EXPECT_EQ(count(2) - before, paid) << "a refresh pays nothing";
        manager->HidePanel("UIGameResult", false);
    }
}

TEST_F(ResultRewardsTest, AtMostThreeRowsShowAndTheRefreshButtonOnlyWhenThereAreMore) {
    // The two counts lie on either side of the limit of three: 2 rows show 2 and no button, 5 rows
    // show 3 and the button.
    for (int rows : {2, 5}) {
        ModelLevelResultHelper& helper = block(rows);
        helper.refresh();
        int shown = 0;
        for (const RedPaperItemData& view : helper.m_listItem)
            shown += view.m_objectItem->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, std::min(rows, 3)) << rows;
        EXPECT_EQ(helper.btnRefresh->activeSelf(), rows > 3) << rows;
        manager->HidePanel("UIGameResult", false);
    }
}

TEST_F(ResultRewardsTest, AVipClaimsItsLevelsRewardThenTheNextAndAtTheTopNothing) {
    // One VIP item makes the player VIP 1, and the second one added below makes VIP 2.
    items->AddItem(VIPManager::kVipItem, 1);
    UIGameResultReward::Show(message, {}, {}, 0, 0);
    EXPECT_EQ(page().m_textVIP->text, "白银VIP");
    EXPECT_EQ(vipRow(), 1);
    page().OnClickVIP();  // VIP 1 already: claimed at once
    EXPECT_EQ(count(2), 10);
    EXPECT_EQ(page().m_VIPLevelGet, 2);
    EXPECT_EQ(page().m_textVIP->text, "黄金VIP");
    EXPECT_EQ(vipRow(), 2);  // the longer list grows the row
    page().OnClickVIP();     // the top level, not bought: the deal completes nothing
    EXPECT_EQ(count(2), 10);
    // Now VIP 2, so the waiting claim goes through: 10 + 20 coins make 30, along with 1 of item 1.
    items->AddItem(VIPManager::kVipItem, 1);
    page().OnClickVIP();
    EXPECT_EQ(count(2), 30);
    EXPECT_EQ(count(1), 1);
    page().OnClickVIP();  // past the top: nothing more
    EXPECT_EQ(count(2), 30);
}

TEST_F(ResultRewardsTest, TheLuckyBarEndsInTheMarksOrInTheTreasureAndItsReward) {
    // Without a current lucky reward the bar stays hidden and the marks start at once.
    UIGameResultReward::Show(message, {}, {}, 30, 80);
    EXPECT_FALSE(page().m_progressLucky->object().parent()->activeSelf());
    seconds(1);
    // The message carries 2 stars, so marks 0 and 1 appear and mark 2 stays hidden.
    EXPECT_TRUE(page().m_listAnimatorReceived[1]->object().activeSelf());
    EXPECT_FALSE(page().m_listAnimatorReceived[2]->object().activeSelf());

    packTable("LuckyAtts",
              "<ArrayOfLuckyReward><LuckyReward><ID>0</ID><reward>2,500#20,1</reward></LuckyReward>"
              "</ArrayOfLuckyReward>");
    LuckyMananger::instance().LoadConfig();
    UIGameResultReward::Show(message, {}, {}, 30, 80);
    EXPECT_TRUE(page().m_progressLucky->object().parent()->activeSelf());
    EXPECT_FALSE(page().m_listAnimatorReceived[0]->object().activeSelf());
    // The marks wait for the bar to finish, so the test runs a little past its running time. The
    // bar stops at 80, short of full, and so ends in the marks without the treasure.
    seconds(page().m_FTimeProgress + 0.2);
    EXPECT_EQ(page().m_progressLucky->value(), 80);
    EXPECT_TRUE(page().m_listAnimatorReceived[0]->object().activeSelf());
    EXPECT_FALSE(page().m_objectLuckyReward->activeSelf());

    const std::vector<Item> lucky{ItemManager::CloneItem(2, 500), ItemManager::CloneItem(20, 1)};
    // Here the bar runs from 60 to 100 and is full, which swaps it for the treasure. Two lucky
    // items fill cells 0 and 1 and leave cell 2 hidden.
    UIGameResultReward::Show(message, {}, lucky, 60, 100);
    seconds(page().m_FTimeProgress + 0.2);
    EXPECT_FALSE(page().m_progressLucky->object().parent()->activeSelf());
    EXPECT_TRUE(page().m_objectLuckyReward->activeSelf());
    EXPECT_TRUE(page().m_listRewardLucky[1]->object().activeSelf());
    EXPECT_FALSE(page().m_listRewardLucky[2]->object().activeSelf());
    page().OnClose();
    EXPECT_EQ(count(2), 0) << "the page only reports";
    ASSERT_FALSE(alerts().empty());
    EXPECT_EQ(alerts().back(), "恭喜您获得: 金币X500\n磁铁X1\n");
}

}  // namespace
