// The repeated boss's treasure: each box pays its row of the boss-reward table
// in turn and keeps what it paid in the shooting result's slot; a boss's tap
// target changes colour as its time runs out.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/ui_image.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/fights/click_item.h"
#include "ui/hud/fights/game_run_boss_ui.h"
#include "ui/hud/hud_fixture.h"
#include "ui/meta/boss_system.h"
#include "ui/result/end/game_over_shoot_ui.h"

namespace {

// Plays boss boxes through GameRunTipsUI::PlayBossBoxAnimation and reads the outcome from
// GameRunBossUI's static s_bossIndex and s_bossCount and from the inventory totals. The fixture
// packs a four-row reward table, has BossSystem load it, and resets those statics before and after
// each test, because they outlive the world. The ClickItem test stands apart: it steps a bare
// World and calls the marker's Updata by hand.
class BossBoxTest : public HudTest {
protected:
    BossBoxTest() {
        // Rewards are item_count pairs joined by #, so row 1 pays 200 of item 2 and 1 of item 1.
        packTable("BossAttr", R"(<ArrayOfBossConfig>
  <BossConfig><index>0</index><rewards>2_100</rewards></BossConfig>
  <BossConfig><index>1</index><rewards>2_200#1_1</rewards></BossConfig>
  <BossConfig><index>2</index><rewards>1_2</rewards></BossConfig>
  <BossConfig><index>3</index><rewards>1_3</rewards></BossConfig>
</ArrayOfBossConfig>)");
        // Must follow packTable, which only writes the file; this call makes BossSystem take up
        // the new rows.
        BossSystem::instance().OnCfgUpdateResult(std::string(BossSystem::c_name));
        GameRunBossUI::s_bossIndex = 0;
        GameRunBossUI::s_bossCount.clear();
        tips = &SceneObject::create("Tips").addComponent<GameRunTipsUI>();
    }
    ~BossBoxTest() override {
        GameRunBossUI::s_bossIndex = 0;
        GameRunBossUI::s_bossCount.clear();
    }
    GameRunTipsUI* tips = nullptr;
};

}  // namespace

TEST_F(BossBoxTest, EachBoxPaysItsRowAndTheFifthAddsIntoTheFirstSlot) {
    const int coins = items->GetItem(2).Count(), diamonds = items->GetItem(1).Count();
    for (int box = 0; box < 4; ++box) tips->PlayBossBoxAnimation();
    EXPECT_EQ(GameRunBossUI::s_bossIndex, 4);
    ASSERT_EQ(GameRunBossUI::s_bossCount.size(), 4u);
    using Row = std::vector<std::pair<int, int>>;
    EXPECT_EQ(GameRunBossUI::s_bossCount[0], (Row{{2, 100}}));
    EXPECT_EQ(GameRunBossUI::s_bossCount[1], (Row{{2, 200}, {1, 1}}));
    EXPECT_EQ(GameRunBossUI::s_bossCount[3], (Row{{1, 3}}));
    // Coins come from rows 0 and 1, 100 + 200; diamonds from rows 1, 2 and 3, 1 + 2 + 3.
    EXPECT_EQ(items->GetItem(2).Count() - coins, 300);
    EXPECT_EQ(items->GetItem(1).Count() - diamonds, 6);

    tips->PlayBossBoxAnimation();  // row 0 again, into slot 0
    ASSERT_EQ(GameRunBossUI::s_bossCount.size(), 4u);
    // The repeat raises the pair already in the slot to 100 + 100 instead of appending a second
    // pair.
    EXPECT_EQ(GameRunBossUI::s_bossCount[0], (Row{{2, 200}}));
    EXPECT_EQ(items->GetItem(2).Count() - coins, 400);
}

TEST_F(BossBoxTest, TheSlotCountsOverFourBossesWhateverTheTablesLength) {
    packTable("BossAttr", R"(<ArrayOfBossConfig>
  <BossConfig><index>0</index><rewards>2_100</rewards></BossConfig>
  <BossConfig><index>1</index><rewards>1_1</rewards></BossConfig>
  <BossConfig><index>2</index><rewards>1_2</rewards></BossConfig>
</ArrayOfBossConfig>)");
    BossSystem::instance().OnCfgUpdateResult(std::string(BossSystem::c_name));
    for (int box = 0; box < 4; ++box) tips->PlayBossBoxAnimation();
    using Row = std::vector<std::pair<int, int>>;
    EXPECT_EQ(GameRunBossUI::s_bossCount[3], (Row{{2, 100}})) << "slot 3 of three rows is row 0";
    tips->PlayBossBoxAnimation();  // the fifth: slot 0, row 0 again (not 4 mod 3)
    // Taking row 1 here would have left a {1, 1} pair beside {2, 100}.
    EXPECT_EQ(GameRunBossUI::s_bossCount[0], (Row{{2, 200}}));
}

TEST(ClickItemTest, AMarkerTurnsRedThenYellowThenReportsItselfSpent) {
    World world;
    ImageUtil::Clear();
    ImageUtil::AddSprite(std::string(ClickItem::kRedSprite), "ui/red");
    ImageUtil::AddSprite(std::string(ClickItem::kYellowSprite), "ui/yellow");
    SceneObject& marker = SceneObject::create("Marker");
    UiImage& image = marker.addComponent<UiImage>();
    image.setSprite("ui/white");
    ClickItem& item = marker.addComponent<ClickItem>();
    // With three seconds to live, the samples fall just before 1 s and just after 1, 2 and 3 s.
    item.lifeTime = 3;
    struct Case {
        double at;
        const char* sprite;
        bool shown;
    };
    double now = 0;
    for (Case c : {Case{0.9, "ui/white", true},
                   {1.1, "ui/red", true},
                   {2.1, "ui/yellow", true},
                   {3.1, "ui/yellow", false}}) {
        // The clock carries over between cases, so each one steps just the time since the last
        // sample.
        for (; now < c.at; now += Time::kStep) world.step();
        item.Updata();
        EXPECT_EQ(image.sprite, c.sprite) << c.at;
        // The last case keeps the yellow sprite: running out shows in isShow, not in a further
        // colour.
        EXPECT_EQ(item.isShow, c.shown) << c.at;
    }
    ImageUtil::Clear();
}
