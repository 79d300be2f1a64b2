// The level map's pages, the level result's coin payout, the reward rows the
// level screens share, and the hub run that opens level 2.
#include <gtest/gtest.h>

#include "engine/animation/tween_player.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "levels_fixture.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/reward_row.h"
#include "ui/levels/map/ui_map_manager.h"
#include "ui/levels/ui_game_result.h"
#include "ui/levels/ui_model_level_show_panel.h"

namespace {

// fromLevel is the number of levels before the page, so a page with 20 starts at level 21.
MapInfo page(const char* name, int fromLevel) {
    MapInfo info;
    info.Name = name;
    info.fromLevel = fromLevel;
    return info;
}

class LevelMapTest : public LevelsTest {
protected:
    // Loads the table before creating the manager, because the number of usable pages depends on
    // the levels in it. The pages are set by hand and start after levels 0, 20 and 40.
    UIMapManager& pages(int rows) {
        start(rows);
        UIMapManager& manager = SceneObject::create("Map").addComponent<UIMapManager>();
        manager.maps = {page("LevelMap1", 0), page("LevelMap2", 20), page("LevelMap3", 40)};
        return manager;
    }
};

TEST_F(LevelMapTest, TheNextLevelChoosesItsPageAndPagesPastTheTableStayOff) {
    UIMapManager& map = pages(45);
    EXPECT_EQ(map.mapCount(), 3);
    // The page is that of the next level: 19 passed makes level 20 next, still on the first page,
    // while 20 passed makes it 21, on the second. 60 lies past the 45 levels and stays on the last
    // page.
    for (auto [passed, page] : {std::pair{0, 0}, {19, 0}, {20, 1}, {25, 1}, {40, 2}, {60, 2}})
        EXPECT_EQ(map.mapIndexFor(passed), page) << "passed " << passed;
    // A copy takes the index, so the manager's own pages stay as they were for the second half of
    // the test.
    MapInfo last = map.maps[2];
    last.setIndex(2);
    EXPECT_TRUE(map.isMaxLevel(last));

    // With 25 levels the third page holds none: the second is the last, and holds the rest.
    UIMapManager& shorter = SceneObject::create("Map2").addComponent<UIMapManager>();
    shorter.maps = map.maps;
    packTable("ModelLevelData", table(25));
    // Reads the newly packed table into the existing level manager; the second map manager then
    // counts its pages against 25 levels, and the page that starts after 40 drops out.
    levels->LoadConfig();
    EXPECT_EQ(shorter.mapCount(), 2);
    EXPECT_EQ(shorter.mapIndexFor(40), 1);
    MapInfo second = shorter.maps[1];
    second.setIndex(1);
    EXPECT_TRUE(shorter.isMaxLevel(second));
}

TEST(LevelResultCoinsTest, EscrowedCoinsComeBackWholeAndOnlyTheRestEarnsTheBonus) {
    // Multiplies before dividing, so the integer arithmetic keeps the fifth: 100 gives 1200 / 10 =
    // 120.
    const auto bonus20 = [](int coins) { return coins * 12 / 10; };
    struct Case {
        int collected, escrowed, total, bonus;
    };
    // With 1100 collected and 1000 escrowed, 100 is left to earn the bonus: 120 + 1000 = 1120, of
    // which 20 is bonus. With 0 collected and 500 escrowed the rest would be negative; it counts
    // as nothing, and the 500 come back unchanged.
    for (Case c :
         {Case{100, 0, 120, 20}, Case{1100, 1000, 1120, 20}, Case{0, 500, 500, 0}, Case{0, 0, 0, 0}}) {
        const UIGameResult::CoinPayout paid = UIGameResult::payout(c.collected, c.escrowed, bonus20);
        EXPECT_EQ(paid.total, c.total) << c.collected << " with " << c.escrowed << " escrowed";
        EXPECT_EQ(paid.bonus, c.bonus) << c.collected << " with " << c.escrowed << " escrowed";
    }
}

TEST_F(LevelsTest, ARewardRowGrowsFromItsFirstCellAndHidesWhatItDoesNotNeed) {
    start(1);
    SceneObject& rowParent = SceneObject::create("Row");
    SceneObject& first = SceneObject::create("Cell", &rowParent);
    // The first cell's own place is the row's origin. With a step of 120 the cells stand at x
    // -100, 20 and 140, all at the same y of 5.
    first.setLocalPosition({-100, 5, 0});
    std::vector<Ref<RewardItemUI>> row{&first.addComponent<RewardItemUI>()};

    // Item 2 is listed twice and still gets two cells: entries are shown one by one and not merged
    // by id.
    reward_row::fill(
        row, {ItemManager::CloneItem(2, 10), ItemManager::CloneItem(1, 2), ItemManager::CloneItem(2, 1)}, 120,
        "x{0}");
    ASSERT_EQ(row.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(row[i]->object().parent(), &rowParent);
        EXPECT_TRUE(row[i]->object().activeSelf());
        EXPECT_FLOAT_EQ(row[i]->object().localPosition().x, -100 + 120.0f * float(i));
        EXPECT_FLOAT_EQ(row[i]->object().localPosition().y, 5);
    }
    // A shorter list keeps the extra cells in the row and only switches them off, so a later,
    // longer list can use them again.
    reward_row::fill(row, {ItemManager::CloneItem(2, 10)}, 120, "x{0}");
    EXPECT_TRUE(row[0]->object().activeSelf());
    EXPECT_FALSE(row[1]->object().activeSelf());
    EXPECT_FALSE(row[2]->object().activeSelf());
    // A level with fewer stars has no list for a row: the row shows nothing.
    reward_row::fill(row, {}, 120, "x{0}");
    EXPECT_FALSE(row[0]->object().activeSelf());
}

TEST_F(LevelsTest, OnlyTheFirstHubRunThatEndsOpensLevelTwo) {
    start(3);
    ModelLevelManager::OnHubRunEnded();
    EXPECT_EQ(count(1150), 1);
    ModelLevelManager::OnHubRunEnded();
    EXPECT_EQ(count(1150), 1);
    // Raises the count to 2 by another way, to show that the end of a hub run adds only when no
    // level has been passed, whatever the count is by then.
    items->AddItem(1150, 1);
    ModelLevelManager::OnHubRunEnded();
    EXPECT_EQ(count(1150), 2);
}

}  // namespace

namespace {

// The description's entrance plays from its start each time it opens, and a close puts back what a
// half-played entrance had moved.
TEST_F(LevelsTest, TheDescriptionsEntranceStartsAgainAndCloseRewindsIt) {
    SceneObject& panel = SceneObject::create("ModelLevelShowPanel");
    UI_ModelLevelShowPanel& show = panel.addComponent<UI_ModelLevelShowPanel>();
    SceneObject& part = SceneObject::create("Part", &panel);
    SceneObject& slide = SceneObject::create("Slide", &part);
    part.setActive(false);  // so the tween is set up before it is first enabled
    TweenPlayer& tween = slide.addComponent<TweenPlayer>();
    tween.to = glm::vec3(100, 0, 0);
    // With this off, enabling the part does not start the tween, so any movement below comes from
    // OnEnablef.
    tween.playOnEnable = false;
    part.setActive(true);
    show.m_listObjectPlay = {&part};
    // Counts each world step as 0.02 seconds: pass(0.5f) runs about 25 steps and pass(0.1f) about
    // 5.
    auto pass = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) world.step();
    };
    show.OnEnablef();
    pass(0.5f);
    // Only the parent is in the play list, so movement here shows that the entrance also reaches
    // tweens on children. The bounds are loose so that the test does not depend on the easing
    // curve.
    EXPECT_GT(slide.localPosition().x, 10.0f);
    show.OnDisablef();
    EXPECT_FLOAT_EQ(slide.localPosition().x, 0.0f) << "a close puts the entrance back";
    show.OnEnablef();
    pass(0.1f);
    EXPECT_LT(slide.localPosition().x, 50.0f) << "the entrance plays from its start again";
}

}  // namespace
