// The gear, egg, privilege and dialogue managers start on an empty, cut-short
// or garbled table and on garbled stored values: they log the cause, answer
// safely and leave the inventory as it was.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/values/player_utils.h"
#include "meta/levels/speak_system.h"
#include "meta/pets/pet_reward_manager.h"
#include "ui/collection/gear_fixture.h"
#include "ui/collection/pets/open_egg_ui.h"
#include "ui/tasks/privilege_manage.h"

namespace {

// Each test damages a table or stored values, has the live managers load again through startAll(),
// puts routine questions to them, and then checks the log and the inventory. The item catalogue is
// never damaged, so the items given in the fixture's constructor must keep their counts and level
// whatever happens to the gear tables. Answers are mostly ignored in ask(): getting through the
// calls and leaving the inventory unchanged is what counts. The stored-value test also relaunches
// first, so that the managers meet the garbled text as they would at a launch.
struct Table {
    const char* name;
    const char* row;    ///< the record's element name
    const char* field;  ///< an integer field, garbled in the bad row
};

// A table added here also needs its loader in startAll(); otherwise nothing logs its name and the
// test fails.
constexpr Table kTables[] = {
    {"equipmentattrs", "EquipmentConfig", "equipmentID"},
    {"BackpackAttrs", "BackpackConfig", "itemID"},
    {"CompanionAttr", "CompanionConfig", "itemID"},
    {"ShipAttr", "ShipConfig", "itemID"},
    {"petEggRewardPackConfig", "EggRewardPack", "itemId"},
    {"roleEggRewardPackConfig", "EggRewardPack", "itemId"},
    {"privilegeattrs", "PrivilegeItem", "ID"},
    {"LuckyAtts", "LuckyReward", "ID"},
    {"speaksItemsAttrs", "SpeakItem", "ID"},
    {"speakModelLevels", "SpeakModelLevel", "ID"},
};

/// Whether a message names `table` for a cause, not only as the plain table it read.
bool names(const LogCapture& log, const std::string& table) {
    // Tables packed as plain text log a notice that the file is not encrypted, and it carries the
    // table's name. Counting that notice would let a table pass although its damage was never
    // reported.
    for (const LogCapture::Entry& entry : log.entries())
        if (entry.text.find(table) != std::string::npos &&
            entry.text.find("文件没有加密") == std::string::npos)
            return true;
    return false;
}

class GearBrokenTablesTest : public GearTest {
protected:
    // Runs after the base constructor has loaded sound tables. Coins, a weapon at level 3 and a
    // companion in use give expectInventoryIntact() its figures to compare with.
    GearBrokenTablesTest() {
        items().AddItem(2, 1234);
        items().AddItem(850, 1);
        items().UpgradeItemTo(850, 3);
        items().AddItem(1402, 1);
        companions().setCurrentItemID(1402);
        weapons().setCurEquipmentItemID(850);
    }
    /// Every manager loads its tables again, as at a launch or an update.
    void startAll() {
        weapons().loadEquipmentAttrs();
        backpacks().LoadConfig();
        companions().LoadConfig();
        ships().loadingConfig();
        PrivilegeManage::instance().Initialize();
        LuckyMananger::instance().LoadConfig();
        SpeakSystem::instance().Initialize();
        // The egg manager and the panel share one temporary object, destroyed at the end so that
        // repeated calls do not pile up. Initialize() has to come before the panel draws.
        SceneObject& holder = SceneObject::create("Eggs");
        holder.addComponent<PetRewardManager>().Initialize();
        auto& panel = holder.addComponent<OpenEggUI>();
        panel.init({OpenEggFrom::Exchange_Pet, 31, 51, 10, 0});
        // The result is ignored, since a damaged table may leave no pack to give. Anything wrongly
        // paid out would show up in the inventory check.
        panel.openTen();
        panel.init({OpenEggFrom::Role_Fragment, 31, 51, 10, 0});
        panel.OnClickLotteryTen();
        destroyImmediate(holder);
    }
    /// Every manager answers its everyday questions.
    void ask() {
        GameHelper::getListAvailableUpgrade(weapons());
        GameHelper::getListAvailableUnlock(backpacks());
        GameHelper::getListAvailableUnlock(ships());
        // The weapon may be gone when its own table is the damaged one, so it is looked up again
        // and tested for null.
        if (auto weapon = weapons().getEquipmentByItemID(850)) {
            weapon->bulletType();
            weapon->getPropertyDataByLevel(3, 3);
        }
        companions().getCurrentFighting();
        AdditionManager::instance().CalcCount(false, true, false, true, true);
        LuckyMananger::instance().getCurLuckyReward();
        SpeakSystem::instance().isVisit(2001);
        std::string label;
        ShipTimeSystem::instance().showReadyTime(label);
    }
    void expectInventoryIntact(const std::string& what) {
        EXPECT_EQ(count(2), 1234) << what;
        EXPECT_EQ(count(850), 1) << what;
        EXPECT_EQ(level(850), 3) << what;
        EXPECT_EQ(count(1402), 1) << what;
    }
};

TEST_F(GearBrokenTablesTest, EveryManagerStartsOnABrokenTableAndTheInventoryStays) {
    for (const Table& table : kTables) {
        // For ShipAttr the root is ArrayOfShipConfig around a ShipConfig record, built from the
        // row name in kTables.
        const std::string root = std::string("ArrayOf") + table.row;
        const std::string open = "<" + root + "><" + table.row + ">";
        const std::string close = std::string("</") + table.row + "></" + root + ">";
        // In order: no text at all, a record cut off inside a closing tag, a letter where an
        // integer belongs, and a well-formed table without rows. Even the last must be logged.
        const std::string texts[] = {
            "",
            open + "<" + table.field + ">1</",
            open + "<" + table.field + ">x</" + table.field + ">" + close,
            "<" + root + "></" + root + ">",
        };
        for (const std::string& text : texts) {
            packTable(table.name, text);
            // A new capture for each text keeps a message from an earlier round from satisfying
            // this one.
            LogCapture log;
            startAll();
            ask();
            // Tables already visited stay empty and may log again in later rounds, so the check
            // asks for this table's own name.
            EXPECT_TRUE(names(log, table.name)) << table.name << " '" << text << "': the log names the table";
            expectInventoryIntact(std::string(table.name) + " '" + text + "'");
        }
        packTable(table.name, "<" + root + "></" + root + ">");
    }
    // This table has a single root object instead of a list of records, so the ArrayOf pattern
    // above cannot build its texts.
    for (const std::string& text : {std::string(""), std::string("<OpenEggConfig><roleEggPrice>1,")}) {
        packTable("openEggConfig", text);
        LogCapture log;
        startAll();
        EXPECT_TRUE(names(log, "openEggConfig")) << text;
        expectInventoryIntact("openEggConfig");
    }
}

TEST_F(GearBrokenTablesTest, RowsWithLevelsOrPagesAtTheLargestIntAreLeftOutAndTheOthersServe) {
    // The sound row stands beside the hostile one to show that a refusal drops one row and not the
    // whole table.
    struct Hostile {
        const char* table;
        const char* row;  ///< the record's element name
        const char* key;  ///< its key field
        int sound, hostile;
        const char* fields;  ///< of the hostile row
    };
    // 2147483647 is the largest 32-bit int, so adding even 1 to it overflows, which is undefined
    // behaviour in C++. A negative maxLevel and a minLevel of 9 above the default top are refused
    // as well.
    constexpr Hostile kCases[] = {
        {"equipmentattrs", "EquipmentConfig", "equipmentID", 850, 851,
         "<maxEvolution>2147483647</maxEvolution>"},
        {"equipmentattrs", "EquipmentConfig", "equipmentID", 850, 851, "<maxLevel>2147483647</maxLevel>"},
        {"equipmentattrs", "EquipmentConfig", "equipmentID", 850, 851, "<index>2147483647</index>"},
        {"equipmentattrs", "EquipmentConfig", "equipmentID", 850, 851, "<maxLevel>-3</maxLevel>"},
        {"CompanionAttr", "CompanionConfig", "itemID", 1401, 1402, "<maxLevel>2147483647</maxLevel>"},
        {"CompanionAttr", "CompanionConfig", "itemID", 1401, 1402, "<index>2147483647</index>"},
        {"ShipAttr", "ShipConfig", "itemID", 1300, 1301, "<maxLevel>2147483647</maxLevel>"},
        {"ShipAttr", "ShipConfig", "itemID", 1300, 1301, "<minLevel>9</minLevel>"},
    };
    for (const Hostile& c : kCases) {
        // The last case, for example, yields ship 1300 with index 1, followed by ship 1301 whose
        // only other field is minLevel 9.
        const std::string rows = fmt::format(
            "<ArrayOf{0}><{0}><{1}>{2}</{1}><index>1</index></{0}><{0}><{1}>{3}</{1}>{4}</{0}></ArrayOf{0}>",
            c.row, c.key, c.sound, c.hostile, c.fields);
        packTable(c.table, rows);
        LogCapture log;
        startAll();
        ask();
        EXPECT_TRUE(log.contains(fmt::format("{}: {} names levels", c.table, c.hostile))) << rows;
        // Copied into a std::string so that the comparisons below go by content; == on two const
        // char pointers would compare addresses.
        const std::string table = c.table;
        auto loaded = [&](int id) {
            if (table == "equipmentattrs") return weapons().getEquipmentByItemID(id) != nullptr;
            if (table == "CompanionAttr") return companions().getCompanionByItemID(id) != nullptr;
            // Serves ShipAttr without testing the name, so a case for another table needs its own
            // branch above.
            return ships().getShipConfigByItemID(id) != nullptr;
        };
        EXPECT_TRUE(loaded(c.sound)) << rows;
        // The sound tables loaded this id earlier in the same process, so a null here also shows
        // that loading replaces the old rows.
        EXPECT_FALSE(loaded(c.hostile)) << rows;
        // In the companion cases the refused row is 1402, which is owned and in use; losing its
        // row must not cost the player the item.
        expectInventoryIntact(rows);
    }
}

TEST_F(GearBrokenTablesTest, GarbledStoredValuesReadAsDefaults) {
    SaveStore& store = SaveStore::current();
    const char* garbled = "%%§";
    for (const char* key : {"cur_equipment_itemID", "cur_backpack_itemID", "companion_itemID_0",
                            "companion_itemID_1", "ship__current_itemID", "ShipManager_lastCoints_",
                            "open_egg_ui_time_free", "c_role_egg_reward_pack_id", "c_egg_reward_pack_id_31",
                            "luckyManager_cur", "privilege_coin", "equipment_level_counts_85031"})
        PlayerUtils::Save(key, garbled);
    store.setString("shipTime", garbled);
    store.setString("shipTime0", garbled);
    // The garbled text has to be in the save before this call, because the relaunch is where the
    // managers read it back.
    relaunchGear();
    startAll();
    ask();
    // The constructor had put weapon 850 and companion 1402 in use. Garbled choices read as -1,
    // meaning none, while the ship falls back to 1300.
    EXPECT_EQ(weapons().getCurEquipmentItemID(), -1);
    EXPECT_EQ(backpacks().getCurBackpackItemID(), -1);
    EXPECT_EQ(companions().getCurrentItemIDs(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(ships().getCurrentShip(), 1300);
    EXPECT_EQ(weapons().getEquipmentUpgradeCount(850), 1);
    EXPECT_EQ(LuckyMananger::instance().m_curRewardID(), 0);
    EXPECT_EQ(PrivilegeManage::getPrivilegeAward().coinNumber, 0);
    // The stored coin figure is garbled, so using it must add nothing: the check below still
    // expects 1234 coins.
    ships().UseLastCoins();
    expectInventoryIntact("garbled values");
    std::string label;
    EXPECT_FALSE(ShipTimeSystem::instance().showReadyTime(label));
    // The label is filled in even though the call answers false.
    EXPECT_EQ(label, "02:30");
}

}  // namespace
