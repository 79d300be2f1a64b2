// The card-flip table's draws (by weight, and several without repeats) and the level-over page it
// opens, which pays once.
#include <gtest/gtest.h>

#include <set>

#include "levels_fixture.h"
#include "ui/levels/card_manager.h"
#include "ui/levels/level_over_reward_ui.h"

namespace {

// cards() writes a table with weights chosen by the test, so the chances of each draw are known.
class CardTableTest : public LevelsTest {
protected:
    /// A "cardCfg" of `rates.size()` rows, ids from 1.
    void cards(const std::vector<float>& rates) {
        std::string xml = "<ArrayOfCardItem>";
        for (size_t i = 0; i < rates.size(); ++i)
            xml += "<CardItem><id>" + std::to_string(i + 1) + "</id><itemId>2</itemId><count>" +
                   std::to_string(10 * (i + 1)) + "</count><rate>" + std::to_string(rates[i]) +
                   "</rate></CardItem>";
        packTable("cardCfg", xml + "</ArrayOfCardItem>");
        start(1);
        // start() comes first, then any rows already held are dropped and the table is read again,
        // so that the draws use exactly the rows written above.
        CardManager::items.clear();
        CardManager::Initilize();
    }
    void TearDown() override { CardManager::items.clear(); }
};

TEST_F(CardTableTest, ADrawPastTheWeightsTakesTheLastRowAndAnEmptyTableDrawsNothing) {
    cards({5, 5});
    ASSERT_EQ(CardManager::items.size(), 2u);
    EXPECT_EQ(CardManager::items[1].item.Count(), 20);
    int last = 0;
    // The weights cover 10 of 100. Row 2 wins on its own 5 and on the 90 beyond both, about 95
    // draws in 100, or 190 of 200. The limit of 150 leaves ample room for chance.
    for (int i = 0; i < 200; ++i) {
        std::optional<CardItem> drawn = CardManager::GetRandomCard();
        ASSERT_TRUE(drawn);
        last += drawn->id == 2;
    }
    EXPECT_GT(last, 150) << "draws above 10 of 100 fall past both weights";
    CardManager::items.clear();
    EXPECT_FALSE(CardManager::GetRandomCard());
}

TEST_F(CardTableTest, DrawsWithoutRepeatsStopWhenTheTableRunsOut) {
    // The five weights add up to 100, so no draw falls past the last row here.
    cards({20, 20, 20, 20, 20});
    // The second argument lists the ids to leave out, so three different rows must come from 2, 3,
    // 4 and 5.
    const std::vector<CardItem> three = CardManager::GetRandomCard(3, {1});
    ASSERT_EQ(three.size(), 3u);
    std::set<int> ids;
    for (const CardItem& row : three) ids.insert(row.id);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_FALSE(ids.count(1));
    // More cards than rows that are not excepted: the draw ends with what there is.
    EXPECT_EQ(CardManager::GetRandomCard(9, {2, 3}).size(), 3u);
    // With every row left out the result is an empty list rather than an endless search.
    EXPECT_TRUE(CardManager::GetRandomCard(4, {1, 2, 3, 4, 5}).empty());
}

}  // namespace

namespace {

TEST_F(LevelsTest, TheLevelOverPageCentresItsRowAndPaysItsItemsOnce) {
    start(1);
    SceneObject& page = SceneObject::create("Page");
    SceneObject& row = SceneObject::create("Row", &page);
    SceneObject& cell = SceneObject::create("Cell", &row);
    cell.addComponent<LevelRewardItemUI>();
    // The cell is the model that the row's entries are made from, and is itself kept hidden.
    cell.setActive(false);
    LevelOverRewardUI& over = page.addComponent<LevelOverRewardUI>();
    over.objRewardModel = &cell;
    over.tranRwardContainer = &row;
    over.itemWidth = 160;
    int closed = 0;
    // The last two arguments change the payout: each item pays its count times 2 plus 5. So 10
    // gives 25, 4 gives 13 and 1 gives 7. The two coin entries are worked out separately, which
    // adds the 5 twice.
    over.ShowPage(
        {ItemManager::CloneItem(2, 10), ItemManager::CloneItem(1, 1), ItemManager::CloneItem(2, 4)},
        [&closed] { ++closed; }, false, 2, 5);
    ASSERT_EQ(over.scripts.size(), 3u);
    // Three cells of width 160 are centred on 0, so the middle one sits at 0 and the others one
    // width to each side.
    for (auto [i, x] : {std::pair{0, -160.0f}, {1, 0.0f}, {2, 160.0f}})
        EXPECT_FLOAT_EQ(over.scripts[size_t(i)]->object().localPosition().x, x);
    // Taken after ShowPage() and before OnCollect(), so the differences below are the payout
    // alone.
    const int coins = count(2), gems = count(1);
    over.OnCollect();
    EXPECT_EQ(count(2), coins + 25 + 13);
    EXPECT_EQ(count(1), gems + 7);
    EXPECT_EQ(closed, 1);
    // A second press on a page still shown pays nothing again.
    over.OnCollect();
    EXPECT_EQ(count(2), coins + 38);
    EXPECT_EQ(closed, 1);
}

}  // namespace
