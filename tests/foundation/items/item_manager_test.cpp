/*
 * Runs an item manager over a small catalogue and a real save, and checks counts, levels, payments
 * and the events they raise. A change goes to the manager, is stored in the save and is then
 * announced through the dispatcher, where the fixture writes it down as short text. A launch is
 * played by destroying the manager, reopening the save and making a new manager, so what survives
 * must have come from the save. The payment test goes further and looks at the database file
 * alone.
 */
#include "foundation/items/item_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/foundation_fixture.h"
#include "foundation/tables/md5_code.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"

namespace {

// Two rows test the loading: item 2 carries a count of 999 that must not reach the player, and the
// last row repeats id 2 under another name. Two items share the tag "role" for the lookup by tag.
constexpr const char* kItems = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name><spriteName>xr_zuanshi</spriteName><quality>3</quality></Item>
  <Item><itemId>2</itemId><name>金币</name><spriteName>xr_jinbi</spriteName><Count>999</Count></Item>
  <Item><itemId>31</itemId><name>小水獭</name><tag>pet</tag></Item>
  <Item><itemId>100</itemId><name>浪花</name><tag>role</tag></Item>
  <Item><itemId>101</itemId><name>小狐</name><tag>role</tag></Item>
  <Item><itemId>2</itemId><name>重复</name></Item>
</ArrayOfItem>)";

// Holds the current manager and listens to both item events. `inside` lets a test act during an
// announcement.
class ItemTest : public FoundationTest {
protected:
    ItemTest() {
        // The table must be in the content folder before the first manager is made.
        packTable("items", kItems);
        launch();
        GameEventDispatcher::addListener(gameEventTag<ItemCountChangeEvent>(),
                                         OnGameEvent(this, &ItemTest::heard));
        GameEventDispatcher::addListener(gameEventTag<ItemUpgradeEvent>(),
                                         OnGameEvent(this, &ItemTest::heard));
    }
    // The dispatcher outlives the fixture, so listeners that point to it have to go.
    ~ItemTest() override {
        GameEventDispatcher::removeListener(gameEventTag<ItemCountChangeEvent>(),
                                            OnGameEvent(this, &ItemTest::heard));
        GameEventDispatcher::removeListener(gameEventTag<ItemUpgradeEvent>(),
                                            OnGameEvent(this, &ItemTest::heard));
    }
    /// A new manager on a freshly opened save, as at a launch.
    void launch() {
        // The old manager goes first: a second one beside it would stay inert, and the old one
        // would be left with a closed save.
        if (manager) destroyImmediate(manager->object());
        restart();
        manager = &SceneObject::create("Items").addComponent<ItemManager>();
    }
    ItemManager& items() { return *manager; }
    // Registered as a plain listener under two tags, so the casts find out which event came.
    void heard(const EventSender& sender, GameEvent& evt) {
        EXPECT_TRUE(sender.empty());
        if (auto* count = dynamic_cast<ItemCountChangeEvent*>(&evt)) {
            // Stored before it is announced.
            EXPECT_EQ(PlayerUtils::GetString("itemNum" + std::to_string(count->itemId), ""),
                      MD5Code::Encode(std::to_string(items().GetItem(count->itemId).Count())));
            // Adding 100 of item 2 reads "2+100"; spending 10 of it without a log entry reads
            // "2-10 use nolog".
            events.push_back(fmt::format("{}{:+}{}{}", count->itemId, count->nums,
                                         count->isConsume ? " use" : "", count->needSendLog ? "" : " nolog"));
        } else if (auto* up = dynamic_cast<ItemUpgradeEvent*>(&evt)) {
            events.push_back(fmt::format("{} level {}", up->itemId, items().GetItem(up->itemId).Level()));
        }
        // Comes after the event is written down, so changes made in here are listed behind their
        // cause.
        if (inside) inside(evt);
    }

    ItemManager* manager = nullptr;
    std::vector<std::string> events;
    std::function<void(GameEvent&)> inside;
};

TEST_F(ItemTest, AFreshInstallationOwnsNothingAndCountsItsLaunches) {
    EXPECT_EQ(ItemManager::instance.get(), manager);
    EXPECT_EQ(items().getItems().size(), 5u) << "the second id 2 is skipped";
    EXPECT_EQ(items().GetItem(2).name, "金币");
    for (const auto& [id, item] : items().getItems()) {
        EXPECT_EQ(item.Count(), 0) << id << ": the stored count wins over the table's";
        EXPECT_EQ(item.Level(), 1) << id;
    }
    // The fixture's constructor has already launched once.
    EXPECT_EQ(PlayerUtils::GetInt("item_config_load_times", 0), 1);
    EXPECT_FALSE(ItemManager::IsFristLoadItemConfig());
    launch();
    EXPECT_EQ(PlayerUtils::GetInt("item_config_load_times", 0), 2);
    // Launches stop counting at the largest int, never wrapping back to a first load.
    PlayerUtils::Save("item_config_load_times", std::numeric_limits<int>::max());
    launch();
    EXPECT_EQ(PlayerUtils::GetInt("item_config_load_times", 0), std::numeric_limits<int>::max());
    EXPECT_FALSE(ItemManager::IsFristLoadItemConfig());
    ASSERT_NE(items().getItemsByTag("role"), nullptr);
    EXPECT_EQ(items().getItemsByTag("role")->size(), 2u);
    // A tag that no item has gives null, not an empty list.
    EXPECT_EQ(items().getItemsByTag("skin"), nullptr);

    auto& second = SceneObject::create("More").addComponent<ItemManager>();
    EXPECT_EQ(ItemManager::instance.get(), manager) << "a second manager stays inert";
    EXPECT_TRUE(second.object().keptAcrossLoads());
}

TEST_F(ItemTest, CountsChangeStoreAndAnnounceThemselves) {
    items().AddItem(ItemID::Coin, 100);
    EXPECT_TRUE(items().UseItem(ItemID::Coin, 30));
    // 100 - 30 leaves 70, so 71 is refused, and the list below shows no event for it.
    EXPECT_FALSE(items().UseItem(ItemID::Coin, 71));
    EXPECT_TRUE(items().UseItemWithoutLog(ItemID::Coin, 10));
    // A negative amount is not checked against the count: 60 - 100 gives -40, and it is announced
    // as a use.
    items().AddItem(ItemID::Coin, -100);
    EXPECT_EQ(events, (std::vector<std::string>{"2+100", "2-30 use", "2-10 use nolog", "2-100 use"}));
    EXPECT_EQ(items().GetItem(2).Count(), -40);

    items().UpgradeItem(31, 2);
    // `UpgradeItem` adds levels, 1 + 2 = 3, while `UpgradeItemTo` sets one, so this call changes
    // nothing but still raises its event.
    items().UpgradeItemTo(31, 3);
    EXPECT_EQ(events.back(), "31 level 3") << "raised although the level did not change";
    launch();
    // The game keeps no count below zero: one read back is damage, and counts as none.
    EXPECT_EQ(items().GetItem(2).Count(), 0);
    EXPECT_EQ(save->notice(), SaveNotice::DamagedValue);
    EXPECT_EQ(items().GetItem(31).Level(), 3);
    // Items with a count of 0 are left out, even item 31 at level 3. An entry is id, count and
    // level, so five of item 1 at level 1 read "1_5_1,".
    EXPECT_EQ(items().GetItemDataString(), "");
    items().AddItem(1, 5);
    EXPECT_EQ(items().GetItemDataString(), "1_5_1,");
}

TEST_F(ItemTest, UnknownIdsChangeNothing) {
    LogCapture log;
    items().AddItem(99999, 1);
    items().UpgradeItem(99999, 1);
    EXPECT_TRUE(log.contains("Don't have item with id :99999"));
    EXPECT_TRUE(events.empty());
    // An unknown id gives an `Item` with default texts and a count of 0, not a failure, so callers
    // can show it.
    Item unknown = items().GetItem(99999);
    EXPECT_EQ(unknown.name, "物品名称");
    EXPECT_EQ(unknown.spriteName, "xr_zuanshi");
    EXPECT_EQ(unknown.tag, "");
    EXPECT_EQ(unknown.Count(), 0);
    EXPECT_TRUE(log.contains("item of : 物品名称_and id is_99999 cout str is null"));
    EXPECT_FALSE(items().UseItem(99999, 1));
}

TEST_F(ItemTest, ACountStopsAtTheLargestIntAndComesBackThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    items().AddItem(ItemID::Coin, kMost - 5);
    // The plain sum would be 5 above the largest int; the count stops there and does not wrap to a
    // negative number.
    items().AddItem(ItemID::Coin, 10);
    EXPECT_EQ(items().GetItem(ItemID::Coin).Count(), kMost);
    items().AddItem(ItemID::Coin, kMost);
    EXPECT_EQ(items().GetItem(ItemID::Coin).Count(), kMost);
    launch();
    EXPECT_EQ(items().GetItem(ItemID::Coin).Count(), kMost);
    EXPECT_TRUE(items().UseItem(ItemID::Coin, 1));
    EXPECT_EQ(items().GetItem(ItemID::Coin).Count(), kMost - 1);
    // The largest count is a valid stored value and must not be taken for damage on reading.
    EXPECT_EQ(save->notice(), SaveNotice::None);
}

TEST_F(ItemTest, ClonesAreDetachedCopies) {
    items().AddItem(1, 7);
    Item copy = ItemManager::CloneItem(1, 5);
    // The clone takes its count from the argument, not from the 7 owned, and its level is 0 where
    // an owned item starts at 1.
    EXPECT_EQ(copy.Count(), 5);
    EXPECT_EQ(copy.Level(), 0);
    EXPECT_EQ(copy.name, "钻石");
    EXPECT_EQ(copy.quality, 3);
    EXPECT_EQ(items().GetItem(1).Count(), 7);
    GameDataManager::Initialize();
    GameDataManager::ResetInGame();
    GameDataManager::addCostItem(1, 2);
    // The second cost adds to the first, 2 + 3 = 5, on a copy, so the 7 owned stay as they are.
    GameDataManager::addCostItem(1, 3);
    EXPECT_EQ(GameDataManager::getCostItems().at(1).Count(), 5);
    EXPECT_EQ(items().GetItem(1).Count(), 7);
}

TEST_F(ItemTest, EveryChangeAnnouncesItsOwnValuesEvenWhenListenersChangeItemsAgain) {
    inside = [&](GameEvent& evt) {
        auto* count = dynamic_cast<ItemCountChangeEvent*>(&evt);
        // The test for id 2 also ends the recursion: the reward raises an event for item 1, which
        // gives no further reward.
        if (count && count->itemId == 2) items().AddItem(1, 1);  // a reward for spending coins
    };
    std::vector<std::string> late;
    struct Late {
        std::vector<std::string>* seen;
        void on(const EventSender&, GameEvent& evt) {
            auto& count = static_cast<ItemCountChangeEvent&>(evt);
            seen->push_back(fmt::format("{}:{}", count.itemId, count.nums));
        }
    } lateListener{&late};
    // Registered after the fixture's own listener, so the nested change reaches it before the
    // outer one does. If both changes shared one event object, it would see the values of item 1
    // twice.
    GameEventDispatcher::addListener(gameEventTag<ItemCountChangeEvent>(),
                                     OnGameEvent(&lateListener, &Late::on));
    items().AddItem(2, 50);
    // The listener is a local variable, so it must be taken out before the test returns.
    GameEventDispatcher::removeListener(gameEventTag<ItemCountChangeEvent>(),
                                        OnGameEvent(&lateListener, &Late::on));
    EXPECT_EQ(events, (std::vector<std::string>{"2+50", "1+1"}));
    EXPECT_EQ(late, (std::vector<std::string>{"1:1", "2:50"})) << "the later listener sees the outer change";
}

TEST_F(ItemTest, UseItemsSpendsAllOrNothingCountingRepeatedIds) {
    items().AddItem(2, 10);
    items().AddItem(1, 3);
    events.clear();
    // Each entry alone fits into the 10 owned, but 6 + 6 = 12 does not, so amounts for the same id
    // have to be summed before the check.
    EXPECT_FALSE(items().UseItems({ItemManager::CloneItem(2, 6), ItemManager::CloneItem(2, 6)}));
    // The first entry could be paid. It must not be, because the second asks for 11 of 10.
    EXPECT_FALSE(items().UseItems({ItemManager::CloneItem(1, 1), ItemManager::CloneItem(2, 11)}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(items().GetItem(2).Count(), 10);
    // 4 + 6 spends exactly the 10 owned, which is allowed.
    EXPECT_TRUE(items().UseItems(
        {ItemManager::CloneItem(2, 4), ItemManager::CloneItem(2, 6), ItemManager::CloneItem(1, 3)}));
    EXPECT_EQ(items().GetItem(2).Count(), 0);
    EXPECT_EQ(items().GetItem(1).Count(), 0);
}

// A payment is a calm moment: the goods it spent and bought reach the save file
// itself, not only its log, so a power cut right after loses neither.
TEST_F(ItemTest, APaymentReachesTheFileItselfAndNotOnlyItsLog) {
    const std::string key = PlayerUtils::storedKey("itemNum2");
    // The stored count of item 2 in the save file alone, as a power cut leaves it.
    auto countInTheFile = [&] {
        TempFolder copy;
        std::filesystem::copy_file(save->path(), copy / "save.db");
        sqlite3* db = nullptr;
        sqlite3_open_v2((copy / "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        std::string value = "none";
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &statement, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // The statement goes first, since SQLite will not close a connection that still has one
        // open.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    };
    items().AddItem(2, 500);
    save->commitStep();
    EXPECT_NE(countInTheFile(), save->text(key)) << "a gift is only in the log until a calm moment";
    save->beginStep();
    EXPECT_TRUE(items().UseItem(2, 120));
    save->commitStep();
    EXPECT_EQ(items().GetItem(2).Count(), 380);
    // Spending makes the commit carry the change into the file, and the earlier gift of 500 goes
    // with it.
    EXPECT_EQ(countInTheFile(), save->text(key));
    items().AddItem(2, 500);
    save->beginStep();
    // The same must hold for a payment made of a list of items.
    EXPECT_TRUE(items().UseItems({ItemManager::CloneItem(2, 80)}));
    save->commitStep();
    EXPECT_EQ(countInTheFile(), save->text(key));
}

TEST(GameUtil, RateBands) {
    struct Case {
        std::vector<int> rates;
        int p, expected;
    };
    // The rates are widths laid end to end: 10, 20 and 30 cover 0 to 59. 15 is past the first 10
    // and falls in the second band, index 1, and 59 is the last value of index 2. A value of 60, a
    // negative one or an empty list gives 0.
    for (const Case& c : {Case{{10, 20, 30}, 15, 1}, Case{{10, 20, 30}, 5, 0}, Case{{10, 20, 30}, 59, 2},
                          Case{{10, 20, 30}, 60, 0}, Case{{10, 20, 30}, -3, 0}, Case{{}, 4, 0}})
        EXPECT_EQ(GameUtil::GetIDByRateArray(c.rates, c.p), c.expected) << c.p;
}

TEST_F(ItemTest, PagesAreNewUntilEntered) {
    EXPECT_TRUE(GameUtil::isFirstEnterPage("LevelMap"));
    GameUtil::SaveEnterPage("LevelMap");
    // Only the save is reopened here, so the answer must come from what was stored.
    restart();
    EXPECT_FALSE(GameUtil::isFirstEnterPage("LevelMap"));
}

}  // namespace
