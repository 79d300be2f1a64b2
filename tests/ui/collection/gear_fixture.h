// The collection fixture with the gear: a catalogue that also holds weapons,
// backpacks, companions, ships and fragments, small gear tables, their prices
// and bonus rows, and a relaunch that loads every gear manager again.
#pragma once

#include <string>

#include "engine/core/time.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "ui/collection/collection_fixture.h"

// The tables refer to one another by id: gear rows name items from the catalogue, bonus rows
// through their property lists and price rows through their pay ids. GearTest packs them, sets the
// clock and calls relaunchGear(), which opens a new inventory and has the gear managers load them.
// Derived fixtures add or replace tables and then relaunch or reload, since packing alone changes
// nothing a manager has already read. The managers are reached through their shared instances, so
// the constructor's reload is also what replaces the rows an earlier test left behind.
inline constexpr const char* kGearItems = R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name><spriteName>icon/gem</spriteName></Item>
  <Item><itemId>2</itemId><name>金币</name><spriteName>icon/coin</spriteName></Item>
  <Item><itemId>31</itemId><name>小螃蟹</name><tag>pet</tag></Item>
  <Item><itemId>51</itemId><name>螃蟹碎片</name><tag>fragment</tag></Item>
  <Item><itemId>100</itemId><name>溜溜</name><tag>role</tag></Item>
  <Item><itemId>500</itemId><name>帆布小包</name><tag>backpack</tag></Item>
  <Item><itemId>501</itemId><name>贝壳腰包</name><tag>backpack</tag></Item>
  <Item><itemId>850</itemId><name>泡泡水枪</name><tag>equipment</tag></Item>
  <Item><itemId>851</itemId><name>贝壳弹弓</name><tag>equipment</tag></Item>
  <Item><itemId>1300</itemId><name>小木筏</name><tag>ship</tag></Item>
  <Item><itemId>1301</itemId><name>香蕉船</name><tag>ship</tag></Item>
  <Item><itemId>1401</itemId><name>海鸥阿飞</name><tag>companion</tag></Item>
  <Item><itemId>1402</itemId><name>寄居蟹壳壳</name><tag>companion</tag></Item>
  <Item><itemId>1403</itemId><name>海豚蓝蓝</name><tag>companion</tag></Item>
  <Item><itemId>1404</itemId><name>海龟慢慢</name><tag>companion</tag></Item>
</ArrayOfItem>)";

/// Weapon 850 needs 1, 3, 1, 1 deals at levels 1 to 4; 851 has two stages of bonuses.
inline constexpr const char* kWeapons = R"(<ArrayOfEquipmentConfig>
  <EquipmentConfig><equipmentID>850</equipmentID><index>1</index><strUpgradeCount>1,3,1,1</strUpgradeCount>
    <unlockPayConfigId>85000</unlockPayConfigId><upgradePayConfigID>85001,85002,85003,85004</upgradePayConfigID>
    <strBulletType>4,5,6,7,8</strBulletType><propertyInfo>3000,3000,3000,3000,3000,3001,3001,3001,3001,3001,9,9,9,9,9,9,9,9,9,9</propertyInfo></EquipmentConfig>
  <EquipmentConfig><equipmentID>851</equipmentID><index>2</index><maxEvolution>1</maxEvolution>
    <propertyInfo>101,102,103,104,105,201,202,203,204,205,301,302,303,304,305,401,402,403,404,405#111,112,113</propertyInfo></EquipmentConfig>
</ArrayOfEquipmentConfig>)";

// The rows are out of index order: 501 with index 2 comes before 500 with index 1. The property
// list of 501 is five times the 5% coin bonus, then five times the 5% drop bonus; 500 has neither
// bonuses nor prices.
inline constexpr const char* kBackpacks = R"(<ArrayOfBackpackConfig>
  <BackpackConfig><index>2</index><itemID>501</itemID><propertyInfo>3500,3500,3500,3500,3500,3501,3501,3501,3501,3501</propertyInfo>
    <upgradePayConfigID>50101,50102</upgradePayConfigID></BackpackConfig>
  <BackpackConfig><index>1</index><itemID>500</itemID></BackpackConfig>
</ArrayOfBackpackConfig>)";

/// Three levels each: bonus 0 then bonus 1, with fighting values 10, 20, 30 and 1, 2, 3.
inline constexpr const char* kCompanions = R"(<ArrayOfCompanionConfig>
  <CompanionConfig><index>1</index><itemID>1401</itemID><maxLevel>3</maxLevel><starNumber>1,1,2</starNumber>
    <upgradePayID>7,8,9</upgradePayID><property>3601,3602,3603,3611,3612,3613</property></CompanionConfig>
  <CompanionConfig><index>2</index><itemID>1402</itemID><maxLevel>3</maxLevel><property>3601,3602,3603,3611,3612,3613</property></CompanionConfig>
  <CompanionConfig><index>3</index><itemID>1403</itemID><maxLevel>3</maxLevel></CompanionConfig>
  <CompanionConfig><index>4</index><itemID>1404</itemID><maxLevel>3</maxLevel></CompanionConfig>
</ArrayOfCompanionConfig>)";

// Ship 1300 lists four runs of five ids, 3700 to 3703, and has no unlock price; it is also the
// ship in use when no valid choice is stored. Ship 1301 is unlocked through price 130100.
inline constexpr const char* kShips = R"(<ArrayOfShipConfig>
  <ShipConfig><itemID>1300</itemID><index>1</index><propertyInfo>3700,3700,3700,3700,3700,3701,3701,3701,3701,3701,3702,3702,3702,3702,3702,3703,3703,3703,3703,3703</propertyInfo></ShipConfig>
  <ShipConfig><itemID>1301</itemID><index>2</index><unlockPayID>130100</unlockPayID></ShipConfig>
</ArrayOfShipConfig>)";

// Companion 1401 at level 2 takes 3602 and 3612, so its fighting values are 20 and 2. Weapon ids
// such as 9 and 101 have no row here; a test that needs their effect has to add one.
inline constexpr const char* kGearBonuses = R"(<ArrayOfAdditionItem>
  <AdditionItem><id>3000</id><coinAdd>10%</coinAdd></AdditionItem>
  <AdditionItem><id>3001</id><scoreAdd>10%</scoreAdd></AdditionItem>
  <AdditionItem><id>3500</id><coinAdd>5%</coinAdd></AdditionItem>
  <AdditionItem><id>3501</id><dropAdd>5%</dropAdd></AdditionItem>
  <AdditionItem><id>3601</id><fighting>10</fighting></AdditionItem>
  <AdditionItem><id>3602</id><fighting>20</fighting></AdditionItem>
  <AdditionItem><id>3603</id><fighting>30</fighting></AdditionItem>
  <AdditionItem><id>3611</id><fighting>1</fighting></AdditionItem>
  <AdditionItem><id>3612</id><fighting>2</fighting></AdditionItem>
  <AdditionItem><id>3613</id><fighting>3</fighting></AdditionItem>
  <AdditionItem><id>3700</id><coinAdd>20%</coinAdd><bulletSpeeds>1</bulletSpeeds></AdditionItem>
  <AdditionItem><id>3701</id><bulletAngles>5</bulletAngles></AdditionItem>
  <AdditionItem><id>3702</id><bulletCrazy>2</bulletCrazy></AdditionItem>
  <AdditionItem><id>3703</id><bulletNumbers>1</bulletNumbers></AdditionItem>
</ArrayOfAdditionItem>)";

// Unlocking weapon 850 costs 100 coins, its first three upgrade prices are 10 each, and ship 1301
// costs 300. A buyInFragmentId of -1 means that no fragment can pay. The gear tables also name ids
// without a row here, such as 85004 and 50101, so a test that pays through one must pack its price
// first.
inline constexpr const char* kGearPrices = R"(<ArrayOfPayConfigItem>
  <PayConfigItem><id>85000</id><priceInCoin>100</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
  <PayConfigItem><id>85001</id><priceInCoin>10</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
  <PayConfigItem><id>85002</id><priceInCoin>10</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
  <PayConfigItem><id>85003</id><priceInCoin>10</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
  <PayConfigItem><id>130100</id><priceInCoin>300</priceInCoin><buyInFragmentId>-1</buyInFragmentId></PayConfigItem>
</ArrayOfPayConfigItem>)";

// A fixed start for the clock keeps timer results the same on every run and independent of the
// machine's own time.
inline constexpr CalendarTime kGearNoon{2027, 3, 1, 12, 0, 0};

class GearTest : public CollectionTest {
protected:
    GearTest() {
        Time::setCalendar(kGearNoon);
        // Replaces the smaller catalogue given to CollectionTest, so items found only there, such
        // as role 101, do not exist in gear tests. Fragment 51 also gets the name that the egg
        // panel's label shows.
        packTable("items", kGearItems);
        packTable("equipmentattrs", kWeapons);
        packTable("BackpackAttrs", kBackpacks);
        packTable("CompanionAttr", kCompanions);
        packTable("ShipAttr", kShips);
        packTable("additionCfg", kGearBonuses);
        packTable("payCfg", kGearPrices);
        // Comes last because loading reads the tables packed above.
        relaunchGear();
    }
    // The payment state is reached through a static call and outlives the fixture, so it is reset
    // here for the next test.
    ~GearTest() override { GameHelper::resetPayment(); }

    /// A new launch: a new inventory and save, every gear table loaded again.
    void relaunchGear() {
        // Comes first so that the managers load against the new inventory. Values stored earlier
        // survive it: the egg tests rely on their timer and pack turn carrying over.
        relaunch();
        PayConfigTable::reload();
        GameHelper::resetPayment();
        // Prices and bonuses are reloaded before the gear whose rows name them. The manager
        // instances live on through a relaunch, so each one has to be told to load again.
        AdditionManager::instance().OnCfgUpgradeResult("additionCfg");
        weapons().loadEquipmentAttrs();
        backpacks().LoadConfig();
        companions().LoadConfig();
        ships().loadingConfig();
        ships().forgetRun();
    }
    /// Seconds after noon on the test's day.
    static void at(int64_t seconds) { Time::setCalendar(Time::toSeconds(kGearNoon) + seconds); }

    static EquipmentManage& weapons() { return EquipmentManage::instance(); }
    static BackpackManager& backpacks() { return BackpackManager::instance(); }
    static CompanionManager& companions() { return CompanionManager::instance(); }
    static ShipManager& ships() { return ShipManager::instance(); }
};
