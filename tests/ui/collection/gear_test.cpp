// Weapons, backpacks, companions and ships: buying and upgrading through
// their pay points, the counted weapon upgrades, the companion slots, the
// bonuses they add, the coins a fishing run holds and the ship's free-coin
// timer, through restarts with the calendar set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/storage/save_store.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/music_manager.h"
#include "ui/collection/gear_fixture.h"
#include "ui/collection/role_stage/ui_model_helper.h"

namespace {

// Counts the upgrade events for item 850 only, so events for other items do not disturb the
// numbers. The cast is unchecked and valid only because the function is registered under the tag
// of ItemUpgradeEvent.
int upgradeEvents = 0;
void countUpgrade(const EventSender&, GameEvent& e) {
    if (static_cast<ItemUpgradeEvent&>(e).itemId == 850) ++upgradeEvents;
}

// Five deals are made: one purchase for 100 and four upgrades for 10 each, leaving 860 of 1000
// coins. Each deal is paid for and answered with true, including those that only raise the count
// and not the level.
TEST_F(GearTest, WeaponUpgradesCountDealsWithinALevelThroughARestart) {
    items().AddItem(2, 1000);
    std::vector<bool> answers;
    auto answer = [&](bool ok) { answers.push_back(ok); };
    // Intelligent lets the deal choose for itself: it unlocks the weapon while it is not owned and
    // upgrades it afterwards, so the same call serves both steps.
    auto buy = [&] {
        GameHelper::dealPay(weapons().getEquipmentByItemID(850), DealReason::Intelligent, PayPosCustom::None,
                            answer);
    };
    EXPECT_EQ(weapons().getEquipmentByItemID(850)->bulletType(), 4) << "not owned: the first level's bullets";
    buy();
    EXPECT_EQ(count(850), 1);
    EXPECT_EQ(level(850), 1);
    buy();
    EXPECT_EQ(level(850), 2) << "level 1 needs one deal";

    // Cleared here because the counter is a global; only the two deals between adding and removing
    // the listener should count.
    upgradeEvents = 0;
    GameEventDispatcher::addListener(gameEventTag<ItemUpgradeEvent>(), countUpgrade);
    buy();
    buy();
    GameEventDispatcher::removeListener(gameEventTag<ItemUpgradeEvent>(), countUpgrade);
    EXPECT_EQ(level(850), 2) << "level 2 needs three deals";
    // The count starts at 1, so two finished deals read 3. The next deal is the third one, which
    // completes the level after the restart.
    EXPECT_EQ(weapons().getEquipmentUpgradeCount(850), 3);
    EXPECT_EQ(upgradeEvents, 2) << "a counted deal still tells the screens";
    // The key is the prefix followed by the item id 850, the level 2 and the owned count 1. Each
    // level and each number of copies therefore has its own counter, and changing this layout
    // would lose the counts already saved.
    EXPECT_EQ(EquipmentManage::upgradeCountKey(850), "equipment_level_counts_85021");

    relaunchGear();
    buy();
    EXPECT_EQ(level(850), 3) << "the count survived the restart";
    EXPECT_EQ(weapons().getEquipmentUpgradeCount(850), 1) << "a new level counts from 1";
    EXPECT_EQ(weapons().getEquipmentByItemID(850)->bulletType(), 6);
    EXPECT_EQ(count(2), 1000 - 100 - 4 * 10);
    EXPECT_EQ(answers, std::vector<bool>(5, true));

    items().AddItem(850, 1);
    EXPECT_EQ(weapons().getEquipmentUpgradeCount(850), 1) << "a second copy counts under a new key";
    // Two copies are owned at this point, so the unlock has to set the count to 1 and not add to
    // it.
    weapons().getEquipmentByItemID(850)->dealSuccess(DealReason::Unlock, 1);
    EXPECT_EQ(count(850), 1) << "an unlock leaves exactly one";
}

TEST_F(GearTest, GearLookupsReadTheirListsSafely) {
    EquipmentConfig& slingshot = *weapons().getEquipmentByItemID(851);
    struct Case {
        int level, index, expected;
    };
    // Levels count from 1 here. Level 0 and levels without an entry give -1 instead of reading
    // outside the list.
    for (Case c : {Case{3, 1, 203}, {6, 0, 111}, {8, 0, 113}, {9, 0, -1}, {11, 0, -1}, {0, 0, -1}})
        EXPECT_EQ(slingshot.getPropertyDataByLevel(c.level, c.index), c.expected)
            << c.level << "/" << c.index;
    // The two lookups differ by one in how they count: level 7 counted from 0 is level 8 counted
    // from 1. Mixing them up would show the bonus of a neighbouring level.
    EXPECT_EQ(slingshot.getPropertyInfo(7, 0), slingshot.getPropertyDataByLevel(8, 0));
    EXPECT_EQ(weapons().getEquipmentByIndex(2).get(), &slingshot);
    // The order counts from 0 while the index counts from 1, so weapon 851 has index 2 and order
    // 1.
    EXPECT_EQ(weapons().getEquipmentOrder(851), 1);
    EXPECT_EQ(weapons().getNotBuyList(), (std::vector<int>{850, 851}));

    BackpackConfig& pouch = *backpacks().getBackpackConfigByItemID(501);
    EXPECT_EQ(backpacks().getBackpackConfigByIndex(2).get(), &pouch);
    EXPECT_EQ(pouch.getPayConfigIDUpgradeByLevel(9), 50102) << "the last entry for higher levels";
    // Backpack 500 has no lists, and both lookups answer -1. This is a different empty value from
    // the 0 that a hat returns for its missing upgrade price.
    EXPECT_EQ(backpacks().getBackpackConfigByItemID(500)->getPayConfigIDUpgradeByLevel(1), -1);
    EXPECT_EQ(backpacks().getBackpackConfigByItemID(500)->getPropertyDataByLevel(1, 0), -1);
    BackpackManager::syncBackpackByItemID(500);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::背包), 1);
    // Passing -1 clears the stored backpack to 0, so no earlier choice remains.
    BackpackManager::syncBackpackByItemID(-1);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::背包), 0);

    CompanionConfig& gull = *companions().getCompanionByItemID(1401);
    EXPECT_EQ(gull.getPayConfigIDUpgradeByLevel(9), 9);
    EXPECT_EQ(gull.getStarNumberByLevel(2), 1);
    EXPECT_EQ(gull.getStarNumberByLevel(7), 0);
    EXPECT_EQ(gull.getPropertyDataByLevel(2, 1), 3612);
    EXPECT_EQ(companions().getCompanionByIndex(3)->itemID, 1403);

    // No copy was added before this check, so owning the first ship does not depend on a purchase.
    EXPECT_TRUE(ships().getShipConfigByItemID(1300)->isGet()) << "the first ship is always owned";
    EXPECT_EQ(ships().getCurrentShip(), 1300);
    EXPECT_EQ(ships().getShipConfigByItemID(1301)->getPropertyDataByLevel(1, 0), 0);
    EXPECT_EQ(ships().getShipConfigByItemID(1301)->getPayConfigIDUpgradeByLevel(1), -1);
}

// The ship costs 300 of the 400 coins. The later calls go straight to dealSuccess, the step after
// payment, so they charge nothing and only apply the result, with the second argument as the level
// to reach.
TEST_F(GearTest, BackpacksAndShipsAreBoughtAndUpgradedThroughARestart) {
    items().AddItem(2, 400);
    auto ok = [](bool) {};
    GameHelper::dealPay(ships().getShipConfigByItemID(1301), DealReason::Intelligent, PayPosCustom::None, ok);
    EXPECT_EQ(count(1301), 1);
    EXPECT_EQ(count(2), 100);
    backpacks().getBackpackConfigByItemID(501)->dealSuccess(DealReason::Unlock, 1);
    backpacks().getBackpackConfigByItemID(501)->dealSuccess(DealReason::QuickUpgrade, 5);
    ships().getShipConfigByItemID(1301)->dealSuccess(DealReason::Upgrade, 3);
    {
        // The capture covers only the refused deal. A reason that ships do not handle is logged
        // and changes nothing: the level 5 passed here must not replace the 3 set before, which is
        // checked after the restart.
        LogCapture log;
        ships().getShipConfigByItemID(1301)->dealSuccess(DealReason::Other, 5);
        EXPECT_TRUE(log.contains("支付失败"));
    }
    relaunchGear();
    EXPECT_TRUE(backpacks().getBackpackConfigByItemID(501)->isGet());
    EXPECT_EQ(level(501), 5);
    EXPECT_EQ(level(1301), 3);
}

// There are three slots, filled from the front, with -1 for an empty one. When they are full, a
// new companion takes the last slot. Choosing one that is already carried is refused, so no
// companion can stand in two slots.
TEST_F(GearTest, CompanionSlotsKeepTheCarriedFirstAndForgetLostRows) {
    EXPECT_EQ(companions().getCurrentItemIDs(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(companions().getCurrentFighting(), 0);
    EXPECT_TRUE(companions().setCurrentItemID(1401));
    EXPECT_TRUE(companions().setCurrentItemID(1402));
    EXPECT_TRUE(companions().setCurrentItemID(1403));
    EXPECT_EQ(companions().getCurrentItemIDs(), (std::vector<int>{1401, 1402, 1403}));
    EXPECT_TRUE(companions().setCurrentItemID(1404));
    EXPECT_EQ(companions().getCurrentItemIDs(), (std::vector<int>{1401, 1402, 1404}))
        << "the third is replaced";
    EXPECT_FALSE(companions().setCurrentItemID(1401));
    // Emptying the first slot moves the others forward: 1402 and 1404 close the gap and the -1
    // goes to the end.
    companions().setCurrentItemIDByIndex(0, -1);
    EXPECT_EQ(companions().getCurrentItemIDs(), (std::vector<int>{1402, 1404, -1}));

    items().AddItem(1402, 1);
    items().UpgradeItemTo(1402, 2);
    EXPECT_EQ(companions().getCurrentFighting(), 20 + 2) << "level 2 of both bonuses; 1404 has none";

    relaunchGear();
    EXPECT_EQ(companions().getCurrentItemIDs(), (std::vector<int>{1402, 1404, -1}));
    // The new table contains only 1404, as if the row of 1402 had been dropped while the save
    // still names it.
    packTable("CompanionAttr", R"(<ArrayOfCompanionConfig>
  <CompanionConfig><index>1</index><itemID>1404</itemID></CompanionConfig></ArrayOfCompanionConfig>)");
    companions().LoadConfig();
    // The capture starts after the table is loaded, so the message about 1402 has to come from
    // reading the slots. That read also moves 1404 to the front.
    LogCapture log;
    EXPECT_EQ(companions().getCurrentItemIDs(), (std::vector<int>{1404, -1, -1}))
        << "a lost row empties its slot";
    EXPECT_TRUE(log.contains("1402"));
    EXPECT_EQ(companions().getCurrentFighting(), 0);
}

// The role has bonuses of its own. They are calculated separately and subtracted, so the expected
// values hold only what the gear adds, such as 0.10 + 0.05 + 0.20 = 0.35 for coins.
TEST_F(GearTest, TheCarriedGearAddsItsBonusesAtItsLevel) {
    items().AddItem(850, 1);
    items().UpgradeItemTo(850, 3);
    items().AddItem(501, 1);
    GameDataManager::setVal(G_DataType::Weapon_Id, 0);
    GameDataManager::setVal(G_DataType::背包, 1);
    GameDataManager::setVal(G_DataType::Ship_ID, 0);
    const AdditionManager& bonuses = AdditionManager::instance();
    const AdditionCount role = bonuses.CalcCount(false, false, false, false, false);  // the role's own rows
    const AdditionCount all = bonuses.CalcCount(false, true, false, true, true);
    EXPECT_FLOAT_EQ(all.coinAddRateValue - role.coinAddRateValue, 0.10f + 0.05f + 0.20f)
        << "weapon, backpack, ship";
    EXPECT_FLOAT_EQ(all.scoreAddRateValue - role.scoreAddRateValue, 0.10f);
    EXPECT_FLOAT_EQ(all.dropAddRateValue - role.dropAddRateValue, 0.05f);
    EXPECT_FLOAT_EQ(all.bulletCrazy, 2);
    // -1 means no weapon is carried. The ship is still selected, but the second flag is now false,
    // which keeps its 0.20 out, so the total equals the role's own rate.
    GameDataManager::setVal(G_DataType::Weapon_Id, -1);
    GameDataManager::setVal(G_DataType::背包, 9);  // a backpack the table lacks adds nothing
    EXPECT_FLOAT_EQ(bonuses.CalcCount(false, false, false, true, true).coinAddRateValue,
                    role.coinAddRateValue);
    EXPECT_FLOAT_EQ(bonuses.CalcCountShipByLevel(5).bulletNumbers, 1);
}

// Each case starts with 120 coins and may collect 30 in the run. Leaving a run that began returns
// 120 + 30 = 150, leaving earlier returns the 120, and a crash returns only the 120 put in. After
// the panel has paid, nothing more may come back; paidOut itself adds no coins here, hence 0.
TEST_F(GearTest, AFishingRunGivesItsCoinsBackExactlyOnce) {
    struct Case {
        const char* name;
        bool began;  ///< the run's display took the start coins
        bool paid;   ///< the game-over panel paid the coins back
        bool crash;  ///< the game ended instead of going back to the menu
        int expected;
    };
    for (Case c : {Case{"left from the pause panel", true, false, false, 150},
                   Case{"left before it began", false, false, false, 120},
                   Case{"paid back by the game-over panel", true, true, false, 0},
                   Case{"the game ended mid-run", true, false, true, 120}}) {
        // Adds the difference to 120, so the wallet starts the same whatever the previous case
        // left in it.
        items().AddItem(2, 120 - count(2));
        GameDataManager::setVal(G_DataType::Coin_Collection, 0);
        ships().initFishCoin();
        // The whole wallet moves into the run, so coins can only return through one of the paths
        // below.
        EXPECT_EQ(count(2), 0) << c.name;
        if (c.began) {
            ships().UseStartCoins();
            GameDataManager::addVal(G_DataType::Coin_Collection, 30);
        }
        if (c.paid) ships().paidOut();
        if (!c.crash) ships().leaveRun();
        relaunchGear();
        ships().UseLastCoins();
        // The second call must find nothing left to give. The restart and both calls also run for
        // the cases that left normally, where a purse that was not cleared would pay twice.
        ships().UseLastCoins();
        EXPECT_EQ(count(2), c.expected) << c.name;
    }
    // The ship screen puts some coins aside; leaving before the run shows gives them back.
    items().AddItem(2, -count(2));
    ships().setStartCoins(80);
    // Leaving twice must still give 80, not 160, so the first call has to clear the coins put
    // aside.
    ships().leaveRun();
    ships().leaveRun();
    EXPECT_EQ(count(2), 80);
}

TEST_F(GearTest, TheFreeCoinTimerRunsThroughARestartAndAClockSetBack) {
    ShipTimeSystem& timer = ShipTimeSystem::instance();
    std::string label;
    EXPECT_FALSE(timer.showReadyTime(label));
    EXPECT_EQ(label, "02:30");
    // A tick is 100 ns, so 1,495,000,000 ticks are 149.5 s. Half a second remains, and the label
    // rounds it up to 00:01, so it does not show zero while the coins are still locked.
    SaveStore::current().setString("shipTime", std::to_string(ShipTimeSystem::nowTicks() - 1'495'000'000));
    EXPECT_FALSE(timer.showReadyTime(label));
    EXPECT_EQ(label, "00:01") << "149.5 s of 150";

    at(0);
    // The answer is ignored; the call lets the timer see second 0, from which the times below are
    // counted. The wait runs to 150, the coins stay ready until just before 450, and at 450 the
    // next wait begins.
    timer.showReadyTime(label);
    relaunchGear();
    at(150);
    EXPECT_TRUE(timer.showReadyTime(label));
    EXPECT_EQ(label, "可领取");
    at(449);
    EXPECT_TRUE(timer.showReadyTime(label));
    at(450);
    EXPECT_FALSE(timer.showReadyTime(label)) << "300 s ready, then a new wait";
    EXPECT_EQ(label, "02:30");
    timer.showAllTime(label);
    EXPECT_EQ(label, "02:30");

    // The stored start now lies in the future. Subtracting it would give a negative elapsed time
    // and a wait of over an hour, so the timer takes the present moment as its new start and is
    // ready 150 s later.
    at(-3600);
    EXPECT_FALSE(timer.showReadyTime(label));
    EXPECT_EQ(label, "02:30") << "a clock set back starts the wait again, not an hour longer";
    at(-3600 + 150);
    EXPECT_TRUE(timer.showReadyTime(label));

    // A stored time that is not a number is treated like a missing one: the full wait begins, and
    // the log names the key.
    SaveStore::current().setString("shipTime", "yesterday");
    LogCapture log;
    EXPECT_FALSE(timer.showReadyTime(label));
    EXPECT_EQ(label, "02:30");
    EXPECT_TRUE(log.contains("shipTime"));
}

// Level 1 is the moment of the unlock, so it plays the unlock sound, and higher levels play the
// upgrade sound. Weapon, backpack and companion each have their own pair, which the stage must
// choose by the kind of item shown.
TEST_F(GearTest, TheModelStageSoundsTheShownGearsUnlockAtItsFirstLevelAndItsUpgradeAfter) {
    SceneObject& holder = SceneObject::create("Music");
    AudioSource& ui = holder.addComponent<AudioSource>();
    MusicManager& music = holder.addComponent<MusicManager>();
    music.uiAduio = &ui;
    // Clips that are not there: the sound asked for names itself in the log.
    music.equipmentUnlock = {{"sounds/none/weapon_unlock.wav"}};
    music.equipmentUpgrade = {{"sounds/none/weapon_upgrade.wav"}};
    music.backpackUnlock = {{"sounds/none/backpack_unlock.wav"}};
    music.backpackUpgrade = {{"sounds/none/backpack_upgrade.wav"}};
    music.companionUnlock = {{"sounds/none/companion_unlock.wav"}};
    music.companionUpgrade = {{"sounds/none/companion_upgrade.wav"}};
    UIModelHelper& stage = SceneObject::create("Stage").addComponent<UIModelHelper>();
    world.step();
    struct Case {
        int itemId;
        int level;
        const char* sound;
    } cases[] = {
        {851, 1, "weapon_unlock"},    {851, 2, "weapon_upgrade"},    {501, 1, "backpack_unlock"},
        {501, 3, "backpack_upgrade"}, {1401, 1, "companion_unlock"}, {1401, 2, "companion_upgrade"},
    };
    for (const Case& c : cases) {
        // The stage must show the item before its level changes, because it sounds only the gear
        // on display. The capture opens after that, so the path it finds belongs to the level
        // change.
        stage.init(items().GetItem(c.itemId), false);
        LogCapture log;
        items().UpgradeItemTo(c.itemId, c.level);
        EXPECT_TRUE(log.contains(std::string("sounds/none/") + c.sound + ".wav"))
            << c.itemId << " at level " << c.level;
    }
}

}  // namespace
