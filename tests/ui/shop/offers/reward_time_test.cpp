/*
 * Drives timed rewards by moving the calendar by hand and checks what is paid, saved and shown.
 * Table rows with the same version form a group, and each group keeps two saved values: the
 * position of its current entry and the moment that entry is ready. Reading the moment starts a
 * wait if none is stored; collecting pays the entry, moves the position on and starts the next
 * wait from the time of collection. The later tests put buttons over the same manager, so they
 * depend on the same calendar and saved values.
 */
#include "ui/shop/offers/reward_time_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "foundation/values/online_clock.h"
#include "foundation/values/player_utils.h"
#include "meta/time_manager.h"
#include "ui/shop/shop_fixture.h"

namespace {

// Group 1 cycles three entries; group 2 is one entry; group 3 has a garbled reward.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfRewardTimeItem>
  <RewardTimeItem><version>1</version><time>60</time><stringReward>2_500#1_500</stringReward></RewardTimeItem>
  <RewardTimeItem><version>1</version><time>300</time><stringReward>2_800</stringReward></RewardTimeItem>
  <RewardTimeItem><version>1</version><time>900</time><stringReward>1_20</stringReward></RewardTimeItem>
  <RewardTimeItem><version>2</version><time>120</time><stringReward>3_1</stringReward></RewardTimeItem>
  <RewardTimeItem><version>3</version><time>0</time><stringReward>2_100#abc#4_x</stringReward></RewardTimeItem>
</ArrayOfRewardTimeItem>)";

// Calendar time in seconds; the tests write expected moments as offsets from it.
constexpr int64_t kStart = 1'780'000'000;

class RewardTimeTest : public ShopTest {
protected:
    // The calendar is fixed before the table is loaded, so no wait can start from the real clock.
    RewardTimeTest() {
        Time::setCalendar(kStart);
        load(kTable);
    }
    // Can be called again inside a test: init() then replaces the groups with those of the new
    // table.
    void load(const char* table) {
        packTable("RewardTimeAttr", table);
        manager().init();
    }
    RewardTimeManager& manager() { return RewardTimeManager::instance(); }
    // The key must match the saved one letter for letter, with its spelling as it stands. A
    // missing key reads as 0, the same as the first position, so HasKey is needed to tell them
    // apart.
    int position(int version) { return PlayerUtils::GetInt("RwardTimeItem_" + std::to_string(version), 0); }
    void at(int64_t seconds) { Time::setCalendar(kStart + seconds); }
};

TEST_F(RewardTimeTest, AGroupCyclesItsEntriesAndEachWaitStartsAtCollection) {
    EXPECT_EQ(manager().getDateTimeByVersion(1), kStart + 60) << "the first read stores the wait";
    relaunch();
    at(30);
    EXPECT_EQ(manager().getDateTimeByVersion(1), kStart + 60) << "a restart does not restart the wait";
    std::string tip;
    EXPECT_TRUE(manager().collect(1, &tip).empty());
    EXPECT_EQ(tip, "时间未到,暂时无法领取!");
    EXPECT_EQ(count(2), 0);

    at(60);
    // The first entry is 2_500#1_500, item and count split by an underscore and items by a hash,
    // so coins and diamonds each rise by 500 and the tip has a line for each.
    manager().collect(1, &tip);
    EXPECT_EQ(tip, "恭喜您获得:金币X500\n钻石X500\n");
    EXPECT_EQ(count(2), 500);
    EXPECT_EQ(count(1), 500);
    EXPECT_EQ(position(1), 1);
    // The new wait is 300, the time of the entry now current, counted from the collection at 60.
    EXPECT_EQ(manager().getDateTimeByVersion(1), kStart + 60 + 300);

    at(60 + 300);
    manager().collect(1, nullptr);
    // The second entry adds 800 coins, 1300 in all, and the third 20 diamonds, 520 in all. The
    // position goes 1, 2 and back to 0.
    at(60 + 300 + 900);
    manager().collect(1, nullptr);
    EXPECT_EQ(position(1), 0);
    EXPECT_EQ(count(2), 1300);
    EXPECT_EQ(count(1), 520);
}

TEST_F(RewardTimeTest, AOneEntryGroupWaitsAgainAndListenersHearEveryCollection) {
    int heard = 0;
    // The listener holds a reference to a local, so it has to be removed before the test returns;
    // the manager lives on.
    const int id = manager().addListener([&] { ++heard; });
    // This read starts the wait at kStart, which makes the group ready at 120.
    manager().getDateTimeByVersion(2);
    at(120);
    manager().collect(2, nullptr);
    EXPECT_EQ(position(2), 0);
    EXPECT_FALSE(manager().isReady(2));
    at(240);
    EXPECT_TRUE(manager().isReady(2));
    // The second collection still pays, so item 3 reaches 2 while heard stays at 1.
    manager().removeListener(id);
    manager().collect(2, nullptr);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(count(3), 2);
}

TEST_F(RewardTimeTest, TheReadyTimeIsStoredAsCalendarTextAndTheWaitRunsWithTheGameClosed) {
    Time::setCalendar(Time::toSeconds({2027, 3, 4, 9, 5, 7}));
    manager().getDateTimeByVersion(2);
    // 9:05:07 plus 120 seconds is 9:07:07, and the parts are written without leading zeros.
    EXPECT_EQ(PlayerUtils::GetString("reward_timeItemButton2", ""), "2027-3-4 9:7:7");
    relaunch();
    Time::setCalendar(Time::toSeconds({2027, 3, 4, 9, 7, 7}));
    EXPECT_TRUE(manager().isReady(2)) << "two minutes of calendar, none of them played";
    manager().collect(2, nullptr);
    EXPECT_EQ(count(3), 1);
    EXPECT_EQ(PlayerUtils::GetString("reward_timeItemButton2", ""), "2027-3-4 9:9:7");
}

TEST_F(RewardTimeTest, ACalendarSetBackNeverMakesTheWaitLongerNorPaysTwice) {
    manager().getDateTimeByVersion(2);
    // The stored moment is kStart + 120. With the calendar two hours back that would mean a wait
    // of 7,320 seconds, so it is cut to the entry's own 120 from the new time.
    Time::setCalendar(kStart - 7'200);
    EXPECT_EQ(manager().getDateTimeByVersion(2), kStart - 7'200 + 120) << "at most the entry's wait";
    EXPECT_FALSE(manager().isReady(2));
    Time::setCalendar(kStart - 7'200 + 120);
    EXPECT_TRUE(manager().isReady(2));
    manager().collect(2, nullptr);
    // The first call has already moved the ready moment 120 seconds on, so a second one at the
    // same instant finds the group waiting.
    manager().collect(2, nullptr);
    EXPECT_EQ(count(3), 1) << "the next entry waits its own time from the collection";

    // A save of an earlier version holds the online clock's moment: what was left of it carries on.
    SaveStore::current().setInt(OnlineClock::kKey, 1000);
    PlayerUtils::Save("reward_timeItemButton2", std::to_string(1050));
    EXPECT_EQ(manager().getDateTimeByVersion(2), Time::calendarSeconds() + 50);
}

TEST_F(RewardTimeTest, AStoredPositionBeyondAShortenedGroupWrapsAndAMissingGroupGivesNothing) {
    PlayerUtils::Save("RwardTimeItem_1", 7);
    const RewardTimeItem* entry = manager().getRewardTimeItemByVersion(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->time, 300) << "7 mod 3";
    // In C++ -2 % 3 is -2, which is no valid index; the position has to be brought up to 1, again
    // the entry of 300.
    PlayerUtils::Save("RwardTimeItem_1", -2);
    EXPECT_EQ(manager().getRewardTimeItemByVersion(1)->time, 300);

    EXPECT_EQ(manager().getRewardTimeItemByVersion(9), nullptr);
    at(100000);
    EXPECT_TRUE(manager().collect(9, nullptr).empty());
    // Moving on a group that does not exist must not write a position for it.
    manager().AddRewardTimeItemByVersion(9);
    EXPECT_FALSE(PlayerUtils::HasKey("RwardTimeItem_9"));
}

TEST_F(RewardTimeTest, BadRewardsAndBadTablesAreLoggedAndTheRestWorks) {
    LogCapture log;
    const RewardTimeItem* entry = manager().getRewardTimeItemByVersion(3);
    ASSERT_NE(entry, nullptr);
    // Of 2_100#abc#4_x only the first part is a readable item and count; the other two are dropped
    // and the entry stays usable.
    ASSERT_EQ(entry->rewardItems().size(), 1u);
    EXPECT_EQ(entry->rewardItems()[0].itemId, 2);
    EXPECT_TRUE(log.contains("'abc'"));

    PlayerUtils::Save("reward_timeItemButton1", "tomorrow");
    EXPECT_EQ(manager().getDateTimeByVersion(1), kStart + 60) << "an unreadable ready time starts the wait";

    // The tables are in turn valid but without rows, cut off inside a tag, and empty. In each case
    // the groups loaded before must go as well.
    for (const char* table : {"<?xml version=\"1.0\"?><ArrayOfRewardTimeItem></ArrayOfRewardTimeItem>",
                              "<?xml version=\"1.0\"?><ArrayOfRewardTimeItem><RewardTimeItem><versi", ""}) {
        load(table);
        EXPECT_TRUE(manager().groups().empty()) << table;
        EXPECT_TRUE(log.contains("RewardTimeAttr: no rows"));
    }
}

}  // namespace

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/ui_timer.h"
#include "ui/shop/offers/reward_time_item_button.h"

namespace {

TEST_F(RewardTimeTest, AButtonShowsItsGroupAndHidesItselfWithoutOne) {
    SceneObject& ready = SceneObject::create("Ready");
    SceneObject& holder = SceneObject::create("Button");
    // The fields are filled while the holder is inactive, because the button reads its version and
    // lists when it is activated.
    holder.setActive(false);
    auto& button = holder.addComponent<RewardTimeItemButton>();
    button.m_version = 2;
    button.m_listNotShow = {Ref<SceneObject>(ready)};
    holder.setActive(true);
    EXPECT_FALSE(ready.activeSelf()) << "waiting";
    at(120);
    // The button notices the end of the wait in its own update, so moving the calendar alone
    // changes nothing on screen.
    world.step();
    EXPECT_TRUE(ready.activeSelf()) << "ready";
    // The click is sent by method name, as the scene does it, so renaming the handler would break
    // it without a compile error.
    holder.sendMessage("OnClickGetReward");
    EXPECT_EQ(count(3), 1);
    EXPECT_FALSE(ready.activeSelf()) << "the next wait has begun";

    // A cell for each item of the entry, copied from the first, spaced along x.
    SceneObject& gift = SceneObject::create("Gift");
    gift.setActive(false);
    SceneObject& cell = SceneObject::create("Cell", &gift);
    cell.setLocalPosition({10, 5, 0});
    auto& giftButton = gift.addComponent<RewardTimeItemButton>();
    giftButton.m_version = 1;
    giftButton.m_FoffsetX = 100;
    giftButton.m_listReward = {Ref<RewardItemUI>(cell.addComponent<RewardItemUI>())};
    gift.setActive(true);
    ASSERT_EQ(giftButton.m_listReward.size(), 2u) << "2_500#1_500";
    // The copy sits one offset from the first cell, 10 + 1 * 100 = 110, with y and z unchanged.
    EXPECT_EQ(giftButton.m_listReward[1]->object().localPosition(), glm::vec3(110, 5, 0));
    EXPECT_EQ(giftButton.m_listReward[1]->object().parent(), &gift);

    SceneObject& orphanHolder = SceneObject::create("Orphan");
    orphanHolder.setActive(false);
    orphanHolder.addComponent<RewardTimeItemButton>().m_version = 9;
    orphanHolder.setActive(true);
    EXPECT_FALSE(orphanHolder.activeSelf());
}

TEST_F(RewardTimeTest, TheReadyTweensWaitRewoundAndPlayWhenTheWaitEnds) {
    SceneObject& holder = SceneObject::create("Button");
    holder.setActive(false);
    SceneObject& label = SceneObject::create("Time", &holder);
    auto& timer = label.addComponent<UITimer>();
    timer.m_textTime = label.addComponent<Text>();
    SceneObject& glow = SceneObject::create("Glow", &holder);
    auto& tween = glow.addComponent<TweenPlayer>();
    tween.kind = TweenKind::Scale;
    tween.to = glm::vec3(1.2f);
    // The tween repeats without end, so the check after sixty steps does not depend on its length.
    tween.loops = -1;
    tween.loopType = LoopType::Yoyo;
    auto& button = holder.addComponent<RewardTimeItemButton>();
    button.m_version = 2;
    button.m_timer = timer;
    // The tweens are gathered from beneath this object, which is why Glow, a child of the holder,
    // is the one entry in m_animation.
    button.m_objectAnimation = holder;
    holder.setActive(true);
    ASSERT_EQ(button.m_animation.size(), 1u);
    world.step();
    EXPECT_FALSE(tween.tween().isPlaying()) << "rewound while waiting";
    at(120);
    for (int i = 0; i < 60; ++i) world.step();
    EXPECT_TRUE(tween.tween().isPlaying());
}

}  // namespace
