// Every meta-game manager starts on an empty, cut-short or garbled table and
// on garbled stored values: it logs, answers safely and leaves the inventory
// as it was.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/storage/save_store.h"
#include "meta/collection/addition_manager.h"
#include "meta/fishing/fish_manager.h"
#include "meta/game_helper.h"
#include "meta/pay/calls_manager.h"
#include "meta/pay/vip_manager.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/home/scene_data_manager.h"
#include "ui/meta/boss_system.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/gifts/gift_manager.h"
#include "ui/shop/offers/prop_page_manager.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/shop/vip/vip_inf_imp.h"

namespace {

struct Table {
    const char* name;
    const char* row;    ///< the record's element name
    const char* field;  ///< an integer field, garbled in the bad row
};

// The test builds the root tag as "ArrayOf" plus the row name, so VipMessage gives
// ArrayOfVipMessage. A wrong name here would test a table that no manager reads, or a root it does
// not know.
constexpr Table kTables[] = {
    {"additionCfg", "AdditionItem", "id"},        {"VipCfg", "VipMessage", "level"},
    {"GiftData", "GiftData", "itemID"},           {"PackageAttr", "PackageConfigUI", "itemID"},
    {"prop_page_config", "PropPageConfig", "id"}, {"callsItemsAttrs", "CallsItem", "ID"},
    {"redpaperAttrs", "RedPaperItem", "ID"},      {"redpaperDistanceAttrs", "RedPaperDistance", "ID"},
    {"BossAttr", "BossConfig", "index"},          {"SeaCardCfg", "SeaCardData", "itemID"},
    {"SceneAttrs", "SceneAttr", "sceneID"},       {"FishAttr", "FishConfig", "itemID"},
};

// Reloads all the managers for each broken text, not just the owner of the table, so trouble that
// one table causes in another manager shows up too.
class BrokenTablesTest : public MetaTest {
protected:
    /// Every manager loads its table again, as at a launch or an update.
    void startAll() {
        AdditionManager::instance().OnCfgUpgradeResult("additionCfg");
        VIPManager::Init(std::make_shared<VIPInfImp>());
        PackageManager::instance().LoadConfig();
        PropPageManager::Init();
        CallsManager::instance().Initialize();
        BossSystem::instance().OnCfgUpdateResult("BossAttr");
        FishManager::instance().LoadConfig();
        // These three managers are components, so they need a scene object to live on. It is
        // destroyed at once, which makes the next round create them afresh instead of piling up
        // copies.
        SceneObject& holder = SceneObject::create("Managers");
        holder.addComponent<GiftManager>();
        holder.addComponent<SeaCardDataManager>();
        holder.addComponent<SceneDataManager>();
        destroyImmediate(holder);
    }
    /// Every manager answers its everyday questions.
    void ask() {
        // The answers are thrown away: what matters is that each call returns, even with no rows
        // to answer from. The test judges the outcome by the log and the inventory.
        AdditionManager::instance().CalcCoinResult(100);
        VIPManager::getBuyMessage();
        GameHelper::getListAvailableUnlock(PackageManager::instance());
        PropPageManager::getRandomPropConfig(1);
        CallsManager::instance().getCallsInterValWithClear(true);
        CallsManager::instance().getRedIntervalWithClear(false);
        // Receives the reward amount, and within this function hides the count() that the tests
        // use to read the inventory.
        int count = 0;
        CallsManager::instance().getRandomRedPaperReward(0, count);
        BossSystem::instance().getRewardItem(2);
        FishManager::instance().getFishConfigByFishID(1);
    }
};

TEST_F(BrokenTablesTest, EveryManagerStartsOnABrokenTableAndTheInventoryStays) {
    // Odd amounts, so that a reward granted by mistake or a reset to zero would change a number
    // checked below.
    items().AddItem(2, 1234);
    items().AddItem(100, 1);
    for (const Table& table : kTables) {
        const std::string root = std::string("ArrayOf") + table.row;
        // Four ways to fail: no text at all, a file cut inside a closing tag, a letter where an
        // integer belongs, and a well-formed table without rows. With 12 tables this makes 48
        // rounds. Each table keeps its last text, the one without rows, while the following ones
        // are tested.
        const std::string rows[] = {
            "",
            "<" + root + "><" + table.row + "><" + table.field + ">1</",
            "<" + root + "><" + table.row + "><" + table.field + ">x</" + table.field + "></" + table.row +
                "></" + root + ">",
            "<" + root + "></" + root + ">",
        };
        for (const std::string& text : rows) {
            packTable(table.name, text);
            // Made anew each round and before the managers start, so a message from an earlier
            // round cannot satisfy the check. Even the well-formed empty table has to be reported
            // by name.
            LogCapture log;
            startAll();
            ask();
            EXPECT_TRUE(log.contains(table.name)) << table.name << ": the log names the table";
            EXPECT_EQ(count(2), 1234) << table.name;
            EXPECT_EQ(count(100), 1) << table.name;
        }
    }
}

// The tables are good here and only the saved strings are bad. Each must read as if nothing had
// been saved: the free gift is still open, the card reward not taken, the build index 0 and the
// current scene the first.
TEST_F(BrokenTablesTest, GarbledStoredValuesReadAsDefaults) {
    packTable("GiftData",
              "<ArrayOfGiftData><GiftData><itemID>7005</itemID><BeHasRewardFree>1</BeHasRewardFree>"
              "<FreeRewards>2_10</FreeRewards></GiftData></ArrayOfGiftData>");
    packTable("SeaCardCfg",
              "<ArrayOfSeaCardData><SeaCardData><itemID>4001</itemID></SeaCardData></ArrayOfSeaCardData>");
    // The bad strings are stored before the managers are created, so there is no moment at which a
    // manager could have seen good values instead.
    SaveStore& store = SaveStore::current();
    store.setString("GiftSaveData7005", "a_b");
    store.setString("CardDatasSaving4001", "_");
    store.setString("SceneDataSave5001_0_BuildIndex", "lots");
    store.setString("Screen_CurScreenID", "home");
    SceneObject& holder = SceneObject::create("Managers");
    auto& gifts = holder.addComponent<GiftManager>();
    auto& cards = holder.addComponent<SeaCardDataManager>();
    EXPECT_TRUE(gifts.CanFreeRewards(7005));
    EXPECT_FALSE(cards.GetCardData(4001)->beRewardGet);
    packTable("SceneAttrs",
              R"(<ArrayOfSceneAttr><SceneAttr><sceneID>5001</sceneID><sceneBuildList><SceneBuildData>
  <buildDataList><BuildData><buildCost><itemID>2</itemID><count>1</count></buildCost></BuildData></buildDataList>
  </SceneBuildData></sceneBuildList></SceneAttr></ArrayOfSceneAttr>)");
    // Added last because its table is packed just above; scene 5001 has to exist for its stored
    // "lots" to be read as a build index.
    auto& homes = holder.addComponent<SceneDataManager>();
    EXPECT_EQ(homes.GetScreenAttr(5001)->sceneBuildList[0].buildIndex, 0);
    EXPECT_EQ(homes.CurSceneIndex(), 0);
}

}  // namespace
