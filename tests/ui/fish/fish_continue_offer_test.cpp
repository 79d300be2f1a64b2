// The continue-fishing offer: its price ladder, a paid continue that spends the run's coins and not the
// wallet, and an offer that runs out or is declined answering false exactly once.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "foundation/events/game_event.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "ui/fish/game_fish_continue_ui.h"
#include "ui/front/store_manager.h"
#include "ui/hud/hud_fixture.h"

namespace {

// Opens the continue offer with GameFishContinueUI::Show, then accepts, declines or ignores it,
// and collects the answers sent as GameContinueFish events. The listener is a static function, so
// the answers go into a static list that the constructor clears. The step on the price ladder,
// s_time, is static too and is set to 0 before and after each test, so that no test starts partway
// up. The price is taken from the run's Coin_Collection value, while item 2 is the wallet.
class FishContinueOfferTest : public HudTest {
protected:
    FishContinueOfferTest() {
        GameFishContinueUI::s_time = 0;
        GameEventDispatcher::addListener(gameEventTag<GameContinueFish>(),
                                         OnGameEvent(&FishContinueOfferTest::heard));
        answers().clear();
    }
    ~FishContinueOfferTest() override {
        GameEventDispatcher::removeListener(gameEventTag<GameContinueFish>(),
                                            OnGameEvent(&FishContinueOfferTest::heard));
        GameFishContinueUI::s_time = 0;
    }
    static std::vector<bool>& answers() {
        static std::vector<bool> list;
        return list;
    }
    // The cast holds because this function is registered for the GameContinueFish tag alone.
    static void heard(const EventSender&, GameEvent& evt) {
        answers().push_back(static_cast<GameContinueFish&>(evt).isContinue);
    }
    GameFishContinueUI& offer() { return *GameFishContinueUI::instance; }
    std::string top() { return UIManager::GetPanelPrefabName(manager->GetTopPanel()); }
    int runCoins() { return GameDataManager::getVali(G_DataType::Coin_Collection); }
};

TEST_F(FishContinueOfferTest, EachContinueOfARunCostsTheNextPriceAndTheLastRepeats) {
    GameDataManager::setVal(G_DataType::Coin_Collection, 1000);
    items->AddItem(2, 50);
    // The four prices add up to 900, so the 1000 coins of the run cover each continue and 100
    // remain.
    const int expected[] = {100, 200, 300, 300};
    for (int price : expected) {
        GameFishContinueUI::Show(4);
        EXPECT_EQ(offer().m_textCoins->text, "X" + std::to_string(price));
        // Read anew in each round, so a wrong price shows up in the round that charged it.
        const int before = runCoins();
        offer().OnClickContinue();
        EXPECT_EQ(runCoins(), before - price);
    }
    EXPECT_EQ(items->GetItem(2).Count(), 50) << "the run's coins pay, not the wallet";
    EXPECT_EQ(answers(), std::vector<bool>(4, true));
    EXPECT_EQ(top(), "");
    GameFishContinueUI::s_time = 0;  // a new run
    GameFishContinueUI::Show(4);
    EXPECT_EQ(offer().costNumber(), 100);
}

TEST_F(FishContinueOfferTest, CoinsEqualToThePriceAreEnough) {
    // The first price is 100, exactly what the run holds. A comparison that asked for more than
    // the price would refuse here.
    GameDataManager::setVal(G_DataType::Coin_Collection, 100);
    GameFishContinueUI::Show(4);
    offer().OnClickContinue();
    EXPECT_EQ(runCoins(), 0);
    EXPECT_EQ(answers(), std::vector<bool>{true});
}

TEST_F(FishContinueOfferTest, TooFewCoinsOfferTheCoinPackAndTheOfferStillRunsOutOnce) {
    packTable("shopCfg", R"(<ArrayOfStoreItemModel>
  <StoreItemModel><iconName>coin</iconName><price>X90</price><count>10000</count><itemId>2</itemId><desc>一箱金币</desc><fish>true</fish></StoreItemModel>
</ArrayOfStoreItemModel>)");
    // Must follow packTable, so that the store has a coin pack to offer.
    StoreManager::instance().LoadConfig();
    // One coin short of the first price, so the click opens a confirmation on top of the offer and
    // sends no answer yet.
    GameDataManager::setVal(G_DataType::Coin_Collection, 99);
    GameFishContinueUI::Show(4);
    for (const auto* l : {&offer().m_list0, &offer().m_list1, &offer().m_list2})
        for (const Ref<SceneObject>& o : *l) EXPECT_FALSE(o->activeSelf()) << "kind 4 shows no extras";
    offer().OnClickContinue();
    EXPECT_EQ(top(), "UIUniversalView");
    EXPECT_TRUE(answers().empty());
    // The count down lasts 10 seconds and goes on beneath the confirmation. With 0.1 seconds left
    // the label still reads 1, as the rest is rounded up, and 0.2 seconds more bring the answer.
    seconds(9.9);
    EXPECT_TRUE(answers().empty());
    EXPECT_EQ(offer().m_textShow->text, "1");
    seconds(0.2);
    EXPECT_EQ(answers(), std::vector<bool>{false});
    EXPECT_EQ(top(), "UIUniversalView") << "the confirmation stays until answered";
    // Time runs on well past the end to catch a second answer.
    seconds(2);
    EXPECT_EQ(answers(), std::vector<bool>{false});
    EXPECT_EQ(runCoins(), 99);
}

TEST_F(FishContinueOfferTest, DecliningAnswersFalseOnceAndStopsTheCountDown) {
    GameFishContinueUI::Show(4);
    offer().OnClose();
    // Longer than the whole count down, which would add a second false if closing had not stopped
    // it.
    seconds(11);
    EXPECT_EQ(answers(), std::vector<bool>{false});
    EXPECT_EQ(top(), "");
}

}  // namespace
