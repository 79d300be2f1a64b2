/*
 * Tests the fish rows and their prices, the record of catches, the timing of shoals, and two scene
 * components: fish swimming in a room and the marker of a miss. The data tests go through
 * FishManager, which the fixture reloads from a small table and empties of catches. The scene
 * tests build their own objects and advance time with world.step(). The shoal counter is static,
 * so its checks depend on the order of the calls before them.
 */
#include "meta/fishing/fish_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/values/player_utils.h"
#include "meta/fishing/fish_count_manager.h"
#include "ui/fish/fish_miss.h"
#include "ui/fish/fish_model_control.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/meta/meta_fixture.h"

namespace {

// The x in coinNumber is deliberate, a bad entry at level 3. Fish 1201 has no lists at all and
// equal price limits, which covers the empty and the fixed case.
constexpr const char* kFish = R"(<ArrayOfFishConfig>
  <FishConfig><itemID>1200</itemID><fishID>1</fishID><coinNumber>2,3,x</coinNumber><priceMin>10</priceMin><priceMax>12</priceMax>
    <probabilityWithShipLevel>0.1,0.2,0.3</probabilityWithShipLevel></FishConfig>
  <FishConfig><itemID>1201</itemID><fishID>2</fishID><priceMin>7</priceMin><priceMax>7</priceMax></FishConfig>
</ArrayOfFishConfig>)";

class FishTest : public MetaTest {
protected:
    FishTest() {
        packTable("FishAttr", kFish);
        fish().OnCfgUpdateResult("FishAttr");
        fish().clearFishData();
    }
    FishManager& fish() { return FishManager::instance(); }
};

// Levels count from 1, so level 2 reads the second entry, 0.2. Of "2,3,x", level 0 lies before the
// list, level 3 hits the x and level 4 lies past the end; all give 0 rather than an error.
TEST_F(FishTest, PerLevelValuesReadTheirEntryOrZero) {
    const FishConfig* small = fish().getFishConfigByItemID(1200);
    ASSERT_NE(small, nullptr);
    EXPECT_FLOAT_EQ(small->getProbalityByShipLevel(2), 0.2f);
    EXPECT_EQ(small->getCoinNumberByLevel(1), 2);
    for (int level : {0, 3, 4})
        EXPECT_EQ(small->getCoinNumberByLevel(level), 0) << "bad or missing entry " << level;
    EXPECT_FLOAT_EQ(fish().getFishConfigByItemID(1201)->getProbalityByShipLevel(1), 0) << "an empty list";
    EXPECT_EQ(fish().getItemIDByFishID(2), 1201);
    EXPECT_EQ(fish().getItemIDByFishID(9), -1);
}

// The upper limit is left out of the draw: 10 to 12 yields 10 or 11. Equal limits such as 7 and 7
// must still give 7, although that range is empty when read the same way.
TEST_F(FishTest, PriceDrawsStayInTheirRangeAndKeepThePreviousPrice) {
    const FishConfig* small = fish().getFishConfigByItemID(1200);
    const FishConfig* fixed = fish().getFishConfigByItemID(1201);
    EXPECT_EQ(small->getCurrentPrice(), 10) << "never drawn: the lowest price";
    fish().randomFishPrice();
    EXPECT_EQ(small->getPreviousPrice(), 10);
    // Thirty draws make it likely that a price outside the range would turn up; a single one could
    // pass by luck.
    for (int i = 0; i < 30; ++i) {
        const int before = small->getCurrentPrice();
        fish().randomFishPrice();
        EXPECT_EQ(small->getPreviousPrice(), before);
        EXPECT_TRUE(small->getCurrentPrice() == 10 || small->getCurrentPrice() == 11);
        EXPECT_EQ(fixed->getCurrentPrice(), 7);
    }
    int heard = 0;
    // The id returned is needed to unsubscribe. The first weight change is heard and the second,
    // after removal, is not, which leaves the count at 1.
    const int id = fish().addListener([&] { ++heard; });
    fixed->setWeight(2.5f);
    fish().removeListener(id);
    fixed->setWeight(3);
    EXPECT_EQ(heard, 1);
    relaunch();
    EXPECT_FLOAT_EQ(fixed->weight(), 3) << "kept through a restart";
}

// Limits at the ends of an int are refused because arithmetic on them overflows: the span from
// -2147483648 to 2147483647 is 4294967295, and one more than the largest fish number has no int
// value. Each bad row is dropped alone, so 1202 still loads and draws 5 to 8.
TEST_F(FishTest, RowsOutsideWhatTheGameCountsAreLeftOut) {
    packTable("FishAttr", R"(<ArrayOfFishConfig>
  <FishConfig><itemID>1200</itemID><fishID>1</fishID><priceMin>-2147483648</priceMin><priceMax>2147483647</priceMax></FishConfig>
  <FishConfig><itemID>1201</itemID><fishID>2147483647</fishID><priceMin>5</priceMin><priceMax>9</priceMax></FishConfig>
  <FishConfig><itemID>1202</itemID><fishID>3</fishID><priceMin>5</priceMin><priceMax>9</priceMax></FishConfig>
</ArrayOfFishConfig>)");
    fish().OnCfgUpdateResult("FishAttr");
    EXPECT_EQ(fish().getFishConfigByItemID(1200), nullptr) << "prices at the ends of an int";
    EXPECT_EQ(fish().getFishConfigByItemID(1201), nullptr) << "a fish number at the end of an int";
    ASSERT_NE(fish().getFishConfigByItemID(1202), nullptr);
    fish().randomFishPrice();
    const int price = fish().getFishConfigByItemID(1202)->getCurrentPrice();
    EXPECT_TRUE(price >= 5 && price < 9) << price;
}

// addFishData takes the fish number while the record is looked up by item id, so fish 1 appears
// under 1200. Two catches of one kind make one entry with a list of two, and a new catch starts
// with weight 0.
TEST_F(FishTest, CatchesAreRecordedByKindAndCleared) {
    fish().addFishData(1);
    fish().addFishData(1);
    ASSERT_EQ(fish().getFishDataData().size(), 1u);
    const auto* catches = fish().getFishDataListByItemID(1200);
    ASSERT_NE(catches, nullptr);
    ASSERT_EQ(catches->size(), 2u);
    EXPECT_EQ((*catches)[0].FfishConfig(), fish().getFishConfigByItemID(1200));
    EXPECT_EQ((*catches)[1].weight, 0);
    fish().clearFishData();
    EXPECT_TRUE(fish().getFishDataData().empty());
}

TEST_F(FishTest, TheShoalComesAtItsCounts) {
    std::vector<bool> answers;
    // Shoals come on calls 1, 3, 6, 7 and 10. The pattern is fixed, not random, so the whole
    // sequence can be compared.
    for (int i = 0; i < 12; ++i) answers.push_back(FishManager::game_isShoalOfFish());
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false, false, true, true, false, false, true,
                                          false, false}));

    EXPECT_TRUE(FishCountManager::game_isShoalOfFish()) << "a run scene on its own";
    EXPECT_EQ(FishCountManager::s_fishCount(), 13) << "and the counter is left alone";

    SceneObject& ui = SceneObject::create("UI");
    ui.addComponent<UIManager>();
    SceneObject& run = SceneObject::create("Run");
    // With a UIManager and a component present, the component's own list decides. The count is
    // tested before it is raised: 3 is in the list and gives true, then 4 is not and gives false,
    // leaving 5.
    run.addComponent<FishCountManager>().m_fishCount = {3, 8};
    FishCountManager::setFishCount(3);
    EXPECT_TRUE(FishCountManager::game_isShoalOfFish());
    EXPECT_EQ(FishCountManager::s_fishCount(), 4);
    EXPECT_FALSE(FishCountManager::game_isShoalOfFish());
    EXPECT_EQ(FishCountManager::s_fishCount(), 5);
    destroyImmediate(ui);
}

TEST_F(FishTest, RoomFishCrossAndMoreAreCopiedWhenAllSwim) {
    SceneObject& room = SceneObject::create("Room");
    SceneObject& first = SceneObject::create("Fish", &room);
    SceneObject::create("LookA", &first);
    SceneObject::create("LookB", &first);
    first.setActive(false);
    // The room stays inactive while the fields below are filled, so the control starts with its
    // fish, path and times in place.
    room.setActive(false);
    auto& control = room.addComponent<FishModelControl>();
    control.fishList = {Ref<SceneObject>(first)};
    control.moveOffestPos = {{-5, 0, 0}, {5, 2, 1}};
    // Equal minimum and maximum take the chance out of the timing: 0.1 s between fish and 1 s for
    // a crossing. The interval is much the shorter, so the next start comes while the first fish
    // still swims and a copy is needed.
    control.minIntervalTime = control.maxIntervalTime = 0.1f;
    control.minMoveTime = control.maxMoveTime = 1;
    room.setActive(true);
    world.step();
    EXPECT_EQ(control.swimming(), 1) << "the first fish starts at once";
    EXPECT_TRUE(first.activeSelf());
    // Either look may be chosen, so the test adds both flags and expects exactly one to be on.
    EXPECT_EQ(int(first.child(0)->activeSelf()) + int(first.child(1)->activeSelf()), 1) << "one look";
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_GT(control.fishList.size(), 1u) << "a copy swims beside the first";
    // Copies become children of the room and join fishList, so the two counts must agree.
    EXPECT_EQ(room.childCount(), static_cast<int>(control.fishList.size()));
    for (int i = 0; i < 100; ++i) world.step();
    // The path runs from x = -5 to x = 5; after many crossings the fish must still be within it.
    const float x = std::abs(first.localPosition().x);
    EXPECT_LE(x, 5.0f);
}

TEST_F(FishTest, AMissMarkerRemovesItself) {
    SceneObject& marker = SceneObject::create("Miss");
    auto& miss = marker.addComponent<FishMiss>();
    miss.m_vec3offsetBefore = {0, 1, 0};
    miss.init({2, 0, 0});
    EXPECT_EQ(marker.localPosition(), glm::vec3(2, 1, 0));
    // The marker reference must not be used once the object is destroyed, so a Ref, which turns
    // false at that moment, is what gets checked. The 95 steps have to cover 1.8 s, or about 0.019
    // s each; a shorter step would need more of them.
    Ref<SceneObject> alive(marker);
    for (int i = 0; i < 95; ++i) world.step();
    EXPECT_FALSE(alive) << "gone after 1.8 s";
}

}  // namespace
