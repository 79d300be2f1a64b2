// The card-flip page by direct call: the first card is paid once, on the
// level-over page that follows (the VIP card at once), the others turn by
// themselves, collecting them all costs its price, and a short table hides
// the cards it cannot fill.
#include <filesystem>

#include "../hud/hud_fixture.h"
#include "engine/canvas/graphics/text.h"
#include "foundation/values/game_data_manager.h"
#include "ui/levels/card_item_ui.h"
#include "ui/levels/card_manager.h"
#include "ui/levels/card_ui.h"
#include "ui/levels/level_over_reward_ui.h"

namespace {

// Item 1 is what collecting all costs. Items 2, 3 and 20 are the prizes that table() deals out,
// and total() adds up exactly these three.
constexpr const char* kItems = R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>3</itemId><name>护盾</name></Item>
  <Item><itemId>20</itemId><name>磁铁</name></Item>
  <Item><itemId>803</itemId><name>VIP</name></Item>
</ArrayOfItem>)";

// The tests call the page's methods directly instead of sending clicks. Cards 0 to 2 are ordinary
// and card 3 is the VIP card.
class CardPageTest : public HudTest {
protected:
    CardPageTest() {
        packTable("items", kItems);
        // The item table is packed before a new ItemManager is created to use it. The old manager
        // is destroyed at once, not at the end of a frame, so the two do not exist side by side.
        destroyImmediate(items->object());
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        // Any level but the first: collecting is free on level 1, which the last test sets for
        // itself.
        GameDataManager::setVal(G_DataType::Game_Level, 3);
    }
    // The rows are static and would otherwise carry over into the next test.
    ~CardPageTest() override { CardManager::items.clear(); }

    /// A "cardCfg" of `rows` rows: item 2, 3, 20, 2 … with counts 10, 20, 30 …, equal weights.
    void table(int rows) {
        const int ids[] = {2, 3, 20};
        std::string xml = "<ArrayOfCardItem>";
        // Row 4 wraps around to item 2 again, with a count of 40. For 0 rows the loop body does
        // not run, so the division by the row count is not reached.
        for (int i = 0; i < rows; ++i)
            xml += "<CardItem><id>" + std::to_string(i + 1) + "</id><itemId>" + std::to_string(ids[i % 3]) +
                   "</itemId><count>" + std::to_string(10 * (i + 1)) + "</count><rate>" +
                   std::to_string(100.0f / float(rows)) + "</rate></CardItem>";
        packTable("cardCfg", xml + "</ArrayOfCardItem>");
        // Dropping the loaded rows makes the page start from the table just packed.
        CardManager::items.clear();
    }
    CardUI& page() { return *CardUI::instance; }
    CardItemUI& card(size_t i) { return *page().cards[i]; }
    int total() const { return count(2) + count(3) + count(20); }
    int count(int id) const { return items->GetItem(id).Count(); }
    bool shown(const char* panel) {
        SceneObject* top = manager->GetTopPanel();
        return top && UIManager::GetPanelPrefabName(top) == panel;
    }
    void flipFirst(size_t i) {
        page().OnClickItem(card(i));
        // Time for the card to turn and for the level-over page to open, if one follows.
        seconds(0.6);
    }
};

TEST_F(CardPageTest, TheFirstCardIsPaidOnceOnTheLevelOverPageAndTheOthersTurn) {
    table(6);
    CardUI::Show(-1);
    ASSERT_TRUE(shown("CardUI"));
    flipFirst(0);
    EXPECT_TRUE(card(0).isShowContent);
    EXPECT_EQ(total(), 0) << "the flip itself pays nothing";
    ASSERT_TRUE(shown("LevelOverRewardUI"));
    page().OnClickItem(card(1));  // a second card is not the player's to choose
    EXPECT_FALSE(card(1).isShowContent);
    // Read from the card itself because the draw is random; the test knows the prize only after
    // the flip.
    const int won = card(0).bindCard.count;
    LevelOverRewardUI::instnce->OnCollect();
    EXPECT_EQ(total(), won);
    seconds(0.6);
    // The others have turned, the VIP card stays face down for a player without VIP.
    EXPECT_TRUE(card(1).isShowContent);
    EXPECT_TRUE(card(2).isShowContent);
    EXPECT_FALSE(card(3).isShowContent);
    EXPECT_TRUE(page().rlButton->activeSelf());
    EXPECT_TRUE(page().m_buttonClose->activeSelf());
    EXPECT_EQ(total(), won) << "turning shows, it does not pay";
    page().OnClose();
    EXPECT_FALSE(shown("CardUI"));
}

TEST_F(CardPageTest, CollectingAllCostsItsPriceAndLeavesTheVipCardToVipPlayers) {
    table(6);
    CardUI::Show(-1);
    EXPECT_EQ(page().labButton->text, "全部领取");
    flipFirst(1);
    LevelOverRewardUI::instnce->OnCollect();
    seconds(0.6);
    const int before = total();
    // One diamond short of the price of 50. The refused attempt must take nothing, and with one
    // more the same call leaves exactly 0.
    items->AddItem(1, 49);
    page().CollectionAll();  // too few diamonds: nothing
    EXPECT_EQ(total(), before);
    EXPECT_EQ(count(1), 49);
    items->AddItem(1, 1);
    page().CollectionAll();
    EXPECT_EQ(count(1), 0);
    // Card 1 was flipped first and is already in `before`; card 3 is the VIP card and stays
    // unpaid. That leaves cards 0 and 2.
    EXPECT_EQ(total(), before + card(0).bindCard.count + card(2).bindCard.count);
    EXPECT_FALSE(page().rlButton->activeSelf());
    EXPECT_TRUE(page().m_buttonClose->activeSelf());
}

TEST_F(CardPageTest, TheVipCardFlippedFirstPaysAtOnceBindsNoOtherAndCanBeLeft) {
    table(6);
    CardUI::Show(-1);
    flipFirst(3);
    // Paid by the flip itself, unlike an ordinary first card, which waits for OnCollect().
    EXPECT_EQ(total(), card(3).bindCard.count);
    EXPECT_TRUE(shown("CardUI")) << "no level-over page follows";
    EXPECT_FALSE(card(0).bound);
    EXPECT_TRUE(page().m_buttonClose->activeSelf());
    page().OnClose();
    EXPECT_FALSE(shown("CardUI"));
}

TEST_F(CardPageTest, AShortTableHidesTheCardsItCannotFillAndAnEmptyOneOpensNothing) {
    // Two rows fill cards 0 and 1. Cards 2 and 3, the VIP card among them, are hidden, and the
    // page must still reach the point where it can be closed.
    table(2);
    CardUI::Show(-1);
    flipFirst(0);
    EXPECT_TRUE(card(1).object().activeSelf());
    EXPECT_FALSE(card(2).object().activeSelf());
    EXPECT_FALSE(card(3).object().activeSelf());
    LevelOverRewardUI::instnce->OnCollect();
    seconds(0.6);
    EXPECT_TRUE(card(1).isShowContent);
    EXPECT_TRUE(page().m_buttonClose->activeSelf());
    page().OnClose();

    table(0);
    CardUI::Show(-1);
    EXPECT_FALSE(shown("CardUI"));
}

TEST_F(CardPageTest, TheFirstLevelCollectsForFree) {
    table(6);
    // Level and mode are set before Show(), since the button's text and the choice between price
    // and finger are checked right after opening.
    GameDataManager::setVal(G_DataType::Game_Level, 1);
    GameDataManager::setVal(G_DataType::Game_Mode, 1);
    CardUI::Show(-1);
    EXPECT_EQ(page().labButton->text, "免费领取");
    EXPECT_TRUE(page().rlFinger->activeSelf());
    EXPECT_FALSE(page().rlPay->activeSelf());
}

}  // namespace
