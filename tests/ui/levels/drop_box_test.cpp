// The drop box by direct call: the rates a remote text may set, the drop a
// number of map entries gives, and what the box's page grants.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "levels_fixture.h"
#include "ui/levels/drop_box_controller.h"
#include "ui/levels/drop_box_ui.h"

namespace {

// All five rates share one component, so each readRates builds on what the call before it left. An
// empty text therefore shows the starting values 35, 5, 30, 30 and 50, and a short text replaces
// only the rates it reaches.
TEST_F(LevelsTest, DropRatesReadOnlyTheIntegersTheTextGives) {
    SceneObject& object = SceneObject::create("Drop");
    DropBoxController& drop = object.addComponent<DropBoxController>();
    drop.readRates("");
    EXPECT_EQ(std::vector({drop.coinRate, drop.propRate, drop.payRate, drop.giftRate, drop.showRate}),
              std::vector({35, 5, 30, 30, 50}));
    drop.readRates("10_20");
    EXPECT_EQ(std::vector({drop.coinRate, drop.propRate, drop.payRate, drop.giftRate, drop.showRate}),
              std::vector({10, 20, 30, 30, 50}));
    // Pieces are matched to rates by position. "x" is no integer, so the coin rate stays 10; 7
    // becomes the prop rate; the empty piece leaves the pay rate at 30; 3 and 1 set the gift and
    // show rates; the sixth piece, 9, has no rate and is dropped.
    drop.readRates("x_7__3_1_9");
    EXPECT_EQ(std::vector({drop.coinRate, drop.propRate, drop.payRate, drop.giftRate, drop.showRate}),
              std::vector({10, 7, 30, 3, 1}));
}

TEST_F(LevelsTest, TheSecondAndThirdEntriesDropCoinsAndAPropAndAWinAfterwardsFollowsTheRates) {
    SceneObject& object = SceneObject::create("Drop");
    DropBoxController& drop = object.addComponent<DropBoxController>();
    EXPECT_EQ(drop.CalcDropType(2, false), DropType::Coin);
    EXPECT_EQ(drop.CalcDropType(3, true), DropType::Prop);
    // Putting 100 on one rate and 0 on the others makes a random draw certain, so a single call is
    // enough to check it.
    drop.readRates("100_0_0_0");
    EXPECT_EQ(drop.CalcDropType(-1, true), DropType::Coin);
    drop.readRates("0_0_0_100");
    EXPECT_EQ(drop.CalcDropType(-1, true), DropType::PetGift);
    drop.readRates("0_0_100_0");
    EXPECT_EQ(drop.CalcDropType(-1, true), DropType::Diamond_Pay) << "past the rates";
    // Otherwise a draw between the diamond gift and the pet gift.
    std::set<DropType> seen;
    // The text read last still gives the gift a rate of 0, yet the pet gift must turn up, so this
    // draw does not go by that rate. Fifty draws make missing one of two likely results next to
    // impossible.
    for (int i = 0; i < 50; ++i) seen.insert(drop.CalcDropType(5, false));
    EXPECT_EQ(seen, (std::set{DropType::Diamond_Pay, DropType::PetGift}));
}

TEST_F(LevelsTest, TheBoxPageGrantsOnePropOrItsCoinsAndGiftsNothingByThemselves) {
    packTable("items", R"(<ArrayOfItem>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>6</itemId><name>护盾</name></Item>
  <Item><itemId>7</itemId><name>双倍金币</name></Item>
  <Item><itemId>20</itemId><name>磁铁</name></Item>
  <Item><itemId>806</itemId><name>炸弹</name></Item>
  <Item><itemId>807</itemId><name>草</name></Item>
  <Item><itemId>1150</itemId><name>通关数</name></Item>
</ArrayOfItem>)");
    // The table above has to be packed first, because start creates the item manager that works
    // from it.
    start(1);
    SceneObject& object = SceneObject::create("Box");
    DropBoxUI& page = object.addComponent<DropBoxUI>();
    const std::set<int> props{6, 7, 20, 806, 807};  // shield, double coins, magnet, bomb, grass
    for (int i = 0; i < 20; ++i) {
        page.ShowPage(DropType::Prop, PayPos::None);
        ASSERT_TRUE(props.count(page.itemId)) << page.itemId;
        // The count is read after ShowPage, since that call chooses the prop that GetReward then
        // adds.
        const int before = items->GetItem(page.itemId).Count();
        page.GetReward();
        EXPECT_EQ(items->GetItem(page.itemId).Count(), before + 1);
    }
    page.ShowPage(DropType::Coin, PayPos::None);
    EXPECT_GE(page.rewardCount, 90);
    EXPECT_LE(page.rewardCount, 110);
    const int coins = count(2);
    page.GetReward();
    EXPECT_EQ(count(2), coins + page.rewardCount);
    page.ShowPage(DropType::Diamond_Pay, PayPos::None);
    page.GetReward();
    // The right side relies on the gift page leaving rewardCount at the coin page's amount; the
    // coin total itself must not move.
    EXPECT_EQ(count(2), coins + page.rewardCount);
}

}  // namespace
