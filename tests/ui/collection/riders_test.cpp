/*
 * Checks the rider manager: how it loads its table, which rider is carried, who is owned and how
 * upgrades are counted. The fixture packs two usable rows and a repeated one, then announces the
 * table by name, which makes the shared manager load it. Rows come from that table, while the
 * carried rider is saved and outlives a relaunch, so a saved id may have no row.
 */
#include "meta/roles/rider_manager.h"

#include <gtest/gtest.h>

#include "foundation/events/game_event_dispatcher.h"
#include "meta/roles/rider.h"
#include "ui/collection/collection_fixture.h"

namespace {

class RidersTest : public CollectionTest {
protected:
    RidersTest() {
        packTable("riderAttrCfg", R"(<ArrayOfRider>
  <Rider><itemId>930</itemId><skillId>8</skillId><additionId>5,6,x</additionId><upgradePayConfigId>71,72</upgradePayConfigId>
    <propertyInfosStr>1,2,3,4,5,6,7,8,9,10</propertyInfosStr><strUpgradeCount>1,q,3</strUpgradeCount></Rider>
  <Rider><itemId>931</itemId><skillId>9</skillId><minLevel>2</minLevel></Rider>
  <Rider><itemId>930</itemId><skillId>99</skillId></Rider>
</ArrayOfRider>)");
        riders().OnCfgUpdate("riderAttrCfg");
    }
    RiderManager& riders() { return RiderManager::instance(); }
};

TEST_F(RidersTest, RowsAnswerByNumberOrIdAndReadTheirListsSafely) {
    ASSERT_EQ(riders().getRiderCount(), 2) << "the repeated 930 is left out";
    EXPECT_EQ(riders().getRider(0), riders().getRider(930));
    Rider& dolphin = *riders().getRider(930);
    EXPECT_EQ(dolphin.skillId, 8);
    // Levels count from 0 in this list, so level 1 reads the second entry. The x at level 2 and
    // level 7 beyond the end both give 0.
    EXPECT_EQ(dolphin.getAddtionIDByLevel(1), 6);
    EXPECT_EQ(dolphin.getAddtionIDByLevel(2), 0) << "not a number";
    EXPECT_EQ(dolphin.getAddtionIDByLevel(7), 0);
    EXPECT_EQ(dolphin.getUpgradePayConfigIDByLevel(2), 72);
    // Each bonus takes five entries, so level 0 of bonus 1 reads the sixth, 6.
    EXPECT_EQ(dolphin.getPropertyInfosIDByLevel(0, 1), 6);
    // The q is dropped, not stored as 0, so 3 moves up to the second place.
    EXPECT_EQ(dolphin.upgradeCounts, (std::vector<int>{1, 3}));
    EXPECT_THROW(dolphin.getMaxLevel(), NotImplementedError);
    EXPECT_THROW(dolphin.Iitem(), NotImplementedError);
    EXPECT_EQ(dolphin.getRebornMaxCount(), 0);
}

TEST_F(RidersTest, TheCarriedRiderIsStoredAndAnnouncedOncePerChange) {
    // The listener is a function pointer without captures, so it reports through statics.
    static int changes;
    static int previous;
    changes = 0;
    void (*onChange)(const EventSender&, GameEvent&) = [](const EventSender&, GameEvent& e) {
        ++changes;
        previous = static_cast<OnRiderEquipChangeEvent&>(e).preEquipId;
    };
    GameEventDispatcher::addListener(gameEventTag<OnRiderEquipChangeEvent>(), onChange);
    EXPECT_EQ(riders().curRiderSkillID(), -1);
    riders().setCurRiderId(931);
    riders().setCurRiderId(931);
    GameEventDispatcher::removeListener(gameEventTag<OnRiderEquipChangeEvent>(), onChange);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(previous, -1);
    relaunch();
    // The rider comes back from the save after the restart, with no call to set it again.
    EXPECT_EQ(riders().curRiderId(), 931);
    EXPECT_EQ(riders().curRiderSkillID(), 9);
    riders().setCurRiderId(935);
    EXPECT_EQ(riders().curRiderSkillID(), -1) << "a rider without a row";
}

TEST_F(RidersTest, OwnershipAndTheUpgradeCounter) {
    EXPECT_FALSE(riders().isAllRiderGot());
    riders().UnLockAllRider();
    EXPECT_TRUE(riders().isAllRiderGot());
    EXPECT_EQ(level(931), 2);

    items().UpgradeItemTo(930, 2);
    riders().setRiderUpgradeCount(930, 4);
    EXPECT_EQ(riders().getRiderUpgradeCount(930), 4);
    // The count belongs to a level: the 4 stored at level 2 no longer applies at level 3, where
    // counting restarts at 1.
    items().UpgradeItemTo(930, 3);
    EXPECT_EQ(riders().getRiderUpgradeCount(930), 1) << "a new level counts again";
}

TEST_F(RidersTest, AnEmptyTableLeavesNoRiders) {
    packTable("riderAttrCfg", "<ArrayOfRider/>");
    // The packed table is already empty here, so a count still at 2 shows that another table's
    // name triggers no reload.
    riders().OnCfgUpdate("rideUrlrCfg");
    EXPECT_EQ(riders().getRiderCount(), 2);
    riders().OnCfgUpdate("riderAttrCfg");
    EXPECT_EQ(riders().getRiderCount(), 0);
}

}  // namespace
