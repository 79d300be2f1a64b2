// The road's drops and the distance mission: drop windows and their pacing,
// the once-a-run card, box contents by row, the server wait with its single
// delivery, and the pet mission.
#include <array>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/random.h"
#include "hud_fixture.h"
#include "meta/collection/collectible_contracts.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/goals/random_mission_manager.h"
#include "ui/hud/item_drop_mgr.h"

namespace {

// Exercises ItemDropMgr through its static calls and the one component the fixture creates.
// LevelInit starts a run and settles whether a card may drop; run time, set by hand instead of
// waited for, then opens drop windows that IsDropProp and Decide use up. Opened boxes report to an
// Opener, either at once or after the wait for the server. MissionTest checks
// RandomMissionManager's distance goals on its own.
class ItemDropTest : public HudTest {
protected:
    ItemDropTest() {
        // The screens' door answers that the run runs.
        SceneObject::create("Facade").addComponent<KqUIInterface>();
        drops = &SceneObject::create("ItemDropMgr").addComponent<ItemDropMgr>();
    }
    /// Lets the manager see run time `seconds`.
    void runTime(float seconds) {
        // The step after the new value lets the manager's update notice it before the test asks.
        DynamicData::setRunTime(seconds);
        steps(1);
    }
    ItemDropMgr* drops = nullptr;
};

/// Records the deliveries of box opens.
struct Opener : IOpenTresureBox {
    std::vector<std::vector<Item>> got;
    // Each call is kept whole, so the size of got counts deliveries, which is how the tests catch
    // a double one.
    void GetItems(const std::vector<Item>& itemArr) override { got.push_back(itemArr); }
    void SendCardToServer() override {}
};

TEST_F(ItemDropTest, RunsAreCountedAndTheFirstRunAlwaysAllowsOneCard) {
    ItemDropMgr::LevelInit();
    EXPECT_EQ(save->getInt(ItemDropMgr::kRunCountKey), 1);
    EXPECT_EQ(ItemDropMgr::ownBox(), 1);
    EXPECT_TRUE(ItemDropMgr::canDropCardCurRun);
    // Asking spends the run's one card, so the second call answers false although nothing else has
    // changed.
    EXPECT_TRUE(ItemDropMgr::IsReplaceToCard());
    EXPECT_FALSE(ItemDropMgr::IsReplaceToCard()) << "a card replaces one drop a run";

    // From the eighth run on a card is allowed in about 31 % of the runs.
    ItemDropMgr::runGameCount = 7;
    int allowed = 0;
    constexpr int kRuns = 2000;
    for (int i = 0; i < kRuns; ++i) {
        ItemDropMgr::LevelInit();
        allowed += ItemDropMgr::canDropCardCurRun;
    }
    // The spread of such a share over 2000 runs is about 0.01, so the 0.04 margin leaves nearly
    // four deviations for chance.
    EXPECT_NEAR(allowed / double(kRuns), 0.31, 0.04);
    EXPECT_EQ(save->getInt(ItemDropMgr::kRunCountKey), 7 + kRuns);

    // The count stops at the largest int, its odds at the floor.
    ItemDropMgr::runGameCount = std::numeric_limits<int>::max();
    // One more run would overflow a signed int, so the count has to stay where it is.
    ItemDropMgr::LevelInit();
    EXPECT_EQ(save->getInt(ItemDropMgr::kRunCountKey), std::numeric_limits<int>::max());
    save->setInt(ItemDropMgr::kRunCountKey, -40);
    // A second manager is created just to read the saved count; it does so on creation, without a
    // step.
    SceneObject::create("Drops").addComponent<ItemDropMgr>();
    EXPECT_EQ(ItemDropMgr::runGameCount, 0) << "a count below zero reads as none";
}

TEST_F(ItemDropTest, WindowsOpenAtGrowingIntervalsAndCloseOnADrop) {
    ItemDropMgr::LevelInit();
    // The whole weight lies on prop 0, which takes chance out of the timing checks.
    drops->randomPropProb = {1, 0, 0};  // every window gives prop 0
    runTime(29.9f);
    EXPECT_EQ(ItemDropMgr::IsDropProp(), ItemDropMgr::kNoProp);
    runTime(30);
    // CanGenerate looks without using the window up; the IsDropProp call after it takes the prop
    // and closes it.
    EXPECT_TRUE(ItemDropMgr::CanGenerate());
    EXPECT_EQ(ItemDropMgr::IsDropProp(), 0);
    EXPECT_FALSE(ItemDropMgr::CanGenerate());
    runTime(89.9f);
    EXPECT_FALSE(ItemDropMgr::CanGenerate()) << "the second window waits 60 s";
    // Windows open at 30, then 30 + 60 = 90, 90 + 90 = 180, 180 + 120 = 300 and 300 + 120 = 420
    // seconds.
    runTime(90);
    EXPECT_EQ(ItemDropMgr::IsDropProp(), 0);
    runTime(180);
    EXPECT_EQ(ItemDropMgr::IsDropProp(), 0);  // then 90
    runTime(300);
    EXPECT_EQ(ItemDropMgr::IsDropProp(), 0);  // then 120, again and again
    runTime(419);
    EXPECT_FALSE(ItemDropMgr::CanGenerate());
    runTime(420);
    EXPECT_TRUE(ItemDropMgr::CanGenerate());

    // A draw past every prop's share leaves the window open for the next line.
    drops->randomPropProb = {0, 0, 0};
    EXPECT_EQ(ItemDropMgr::IsDropProp(), ItemDropMgr::kNoProp);
    EXPECT_TRUE(ItemDropMgr::CanGenerate());
}

TEST_F(ItemDropTest, WithoutAManagerNothingDrops) {
    // Destroyed at once, not at the end of a step, so the static calls below already find no
    // manager.
    destroyImmediate(drops->object());
    EXPECT_FALSE(ItemDropMgr::IsDropBox());
    EXPECT_EQ(ItemDropMgr::IsDropProp(), ItemDropMgr::kNoProp);
    EXPECT_EQ(ItemDropMgr::Decide(5).slot, -1);
}

TEST_F(ItemDropTest, ADecisionTakesOneSlotAndMayBecomeTheRunsCard) {
    ItemDropMgr::LevelInit();  // first run: a card is allowed
    // At 100 the window is certain to give a box; the 0 further down leaves the window to the
    // props.
    drops->colllectTreatureProb = 100;
    runTime(30);
    const DropDecision first = ItemDropMgr::Decide(4);
    EXPECT_TRUE(first.box);
    EXPECT_GE(first.slot, 0);
    EXPECT_LT(first.slot, 4);
    EXPECT_TRUE(first.card);
    EXPECT_EQ(first.pickupIndex(), 9);

    drops->colllectTreatureProb = 0;
    drops->randomPropProb = {0, 0, 1};
    runTime(90);
    const DropDecision second = ItemDropMgr::Decide(4);
    EXPECT_EQ(second.prop, 2);
    // The first decision spent the run's card, so this drop stays a prop.
    EXPECT_FALSE(second.card);
    EXPECT_EQ(second.pickupIndex(), 12);
    EXPECT_EQ(ItemDropMgr::Decide(4).slot, -1) << "the window is closed";
}

TEST_F(ItemDropTest, WeightRowsDrawTheirShares) {
    std::map<int, int> seen;
    constexpr int kDraws = 4000;
    // The weights give index 1 a share of 60 in 100 and index 2 the other 40; indexes of weight
    // zero must not turn up, hence just two keys.
    for (int i = 0; i < kDraws; ++i) ++seen[ItemDropMgr::GetDropItemID({0, 60, 40, 0, 0, 0})];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1] / double(kDraws), 0.6, 0.03);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ItemDropMgr::GetDropItemID({100, 0, 0}), 0);
    EXPECT_EQ(ItemDropMgr::GetDropItemID({0, 0, 0}), 0) << "past the row's total";
}

TEST_F(ItemDropTest, BoxContentsFollowTheBoxesCollected) {
    struct Case {
        int boxes;
        int row;
    };
    // The cases sit on the row edges: 5 is still row 0 and 6 starts row 1, 25 is still row 4 and
    // 26 starts row 5. A count as far out as 10000 falls back to row 0.
    for (Case c : {Case{0, 0}, Case{5, 0}, Case{6, 1}, Case{25, 4}, Case{26, 5}, Case{10000, 0}}) {
        GameDataManager::setVal(G_DataType::Box, c.boxes);
        EXPECT_EQ(drops->boxRow(drops->TresureBoxDropTable1), c.row) << c.boxes << " boxes";
    }

    Opener opener;
    GameDataManager::setVal(G_DataType::Box, 5);
    // The contents are drawn by chance, so many boxes are opened and each is held to the two
    // amounts row 0 may give.
    for (int i = 0; i < 40; ++i) drops->OpenTresureBox(&opener);
    ASSERT_EQ(opener.got.size(), 40u);
    for (const auto& got : opener.got) {
        EXPECT_EQ(got[0].itemId, 2);
        EXPECT_TRUE(got[0].Count() == 50 || got[0].Count() == 100) << got[0].Count();
    }
    opener.got.clear();
    // Even an empty box reports once, with item 0, so the receiver still gets its answer.
    drops->OpenTresureBoxRed(&opener);
    drops->OpenTresureBoxCalls(&opener);
    ASSERT_EQ(opener.got.size(), 2u);
    EXPECT_EQ(opener.got[0][0].itemId, 0) << "red-packet boxes hold nothing";
    EXPECT_EQ(opener.got[1][0].itemId, 0);
}

TEST_F(ItemDropTest, ACardForAFullCollectionWaitsForTheServerAndIsDeliveredOnce) {
    items->AddItem(201, 15);
    // All the weight is on the second entry, so every box draws one card 201, of which 15 are
    // already held.
    drops->TresureBoxItemTable = {"0", "201_1"};
    drops->TresureBoxDropTable1 = {{0, 100}};

    Opener opener;
    drops->OpenTresureBox(&opener);
    EXPECT_TRUE(opener.got.empty());
    seconds(1.9);
    EXPECT_TRUE(opener.got.empty());
    // 1.9 + 0.2 = 2.1 s, just past the two-second wait.
    seconds(0.2);
    ASSERT_EQ(opener.got.size(), 1u) << "the client decides after 2 s";
    const int card = opener.got[0][0].itemId;
    // Any of the four cards may be delivered, so the check is a range, not a fixed id.
    EXPECT_TRUE(card >= 201 && card <= 204) << card;
    drops->ServerCallback(true);
    EXPECT_EQ(opener.got.size(), 1u) << "a late answer is ignored";

    drops->OpenTresureBox(&opener);
    // A refusal from the server ends the wait with a delivery too, and at once.
    drops->ServerCallback(false);
    EXPECT_EQ(opener.got.size(), 2u);
    // Three seconds outlast the wait, so a timer still running would show up as a third delivery.
    seconds(3);
    EXPECT_EQ(opener.got.size(), 2u) << "no fallback after the answer";
}

class MissionTest : public HudTest {
protected:
    MissionTest() { mission = &SceneObject::create("Mission").addComponent<RandomMissionManager>(); }
    RandomMissionManager* mission = nullptr;
};

TEST_F(MissionTest, ThePetMissionIsWonOnceAtItsDistance) {
    GameDataManager::setVal(G_DataType::Distance_Game, 12.7f);
    mission->Initialize();
    EXPECT_EQ(mission->curMissionType, RandomMissionType::Doudou);
    // The goal is 3000 beyond the start, whose fraction is dropped: 12.7 counts as 12.
    EXPECT_EQ(mission->targetDistance, 3012);

    mission->UpdateDistance(3011.9f);
    EXPECT_EQ(mission->curMissionType, RandomMissionType::Doudou);
    // Reaching the goal exactly wins, while 3011.9 did not; the win adds the pet to the inventory.
    mission->UpdateDistance(3012);
    EXPECT_EQ(mission->curMissionType, RandomMissionType::None);
    EXPECT_EQ(items->GetItem(30).Count(), 1);

    mission->Initialize();
    EXPECT_EQ(mission->curMissionType, RandomMissionType::None) << "the pet is owned";
    mission->GetRandomMission();
    EXPECT_GE(int(mission->curMissionType), 2);
    // A drawn goal lies 200 to under 500 past the same start of 12.
    EXPECT_GE(mission->targetDistance, 200 + 12);
    EXPECT_LT(mission->targetDistance, 500 + 12);
}

}  // namespace
