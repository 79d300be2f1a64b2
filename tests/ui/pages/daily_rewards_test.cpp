// The sign-in week, the online-time steps and the lucky turntable: their day
// changes across launches, what they pay, and the screens that must not pay twice.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/values/calendar_day.h"
#include "foundation/values/online_clock.h"
#include "ui/pages/game_lucky_panel.h"
#include "ui/pages/login_data_manager.h"
#include "ui/pages/lucky_data_manager.h"
#include "ui/pages/online_reward_manager.h"
#include "ui/pages/online_reward_panel.h"
#include "ui/pages/seven_day_reward_ui.h"
#include "ui/shop/shop_fixture.h"

namespace {

constexpr CalendarTime kStart{2027, 3, 1, 9, 0, 0};

class DailyRewardsTest : public ShopTest {
protected:
    DailyRewardsTest() { Time::setCalendar(kStart); }
    ~DailyRewardsTest() override { dropManagers(); }

    /// A launch `days` after the first, at the same hour.
    void launchOnDay(int days) {
        dropManagers();
        relaunch();
        Time::setCalendar(Time::toSeconds(kStart) + days * 86400LL);
    }
    void dropManagers() {
        for (Component* c : {static_cast<Component*>(LoginDataManager::Instance.get()),
                             static_cast<Component*>(OnlineRewardManager::Instance.get()),
                             static_cast<Component*>(LuckyDataManager::Instance.get())})
            if (c) destroyImmediate(c->object());
    }
    GameLuckyPanel& makeLuckyPanel() {
        SceneObject& screen = SceneObject::create("GameLuckyPanel");
        screen.setActive(false);
        auto& panel = screen.addComponent<GameLuckyPanel>();
        panel.turntableTF = &SceneObject::create("Wheel", &screen);
        panel.costTipText = &SceneObject::create("Tip", &screen).addComponent<Text>();
        screen.setActive(true);
        return panel;
    }
    /// Plays `seconds` step by step; the set calendar moves with the steps.
    void playSeconds(int seconds) {
        for (int step = 0; step < seconds * 50; ++step) world.step();
    }
};

TEST_F(DailyRewardsTest, TheSignInWeekMovesOnOnlyAfterADayWasCollected) {
    LoginDataManager* signIn = &LoginDataManager::Get();
    EXPECT_EQ(signIn->TodayLoginIndex(), 1);
    EXPECT_FALSE(signIn->CheckHasLogin());
    signIn->SetLogin(*signIn->GetLoginDay(1), false);
    EXPECT_TRUE(signIn->CheckHasLogin());

    launchOnDay(0);
    EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 1) << "the same day offers nothing new";
    EXPECT_TRUE(LoginDataManager::Get().CheckHasLogin());

    // Days 2 and 3 on the next two days, then ten days away: day 4 is next.
    for (int day = 1; day <= 2; ++day) {
        launchOnDay(day);
        signIn = &LoginDataManager::Get();
        EXPECT_EQ(signIn->TodayLoginIndex(), day + 1);
        signIn->SetLogin(*signIn->GetLoginDay(day + 1), false);
    }
    launchOnDay(12);
    EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 4);
    launchOnDay(13);
    EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 4) << "an uncollected day stays offered";
    EXPECT_FALSE(LoginDataManager::Get().CheckHasLogin());
}

TEST_F(DailyRewardsTest, AfterDaySevenComesDayOneAndADoubledDayPaysTwice) {
    SaveStore::current().setInt(LoginDataManager::kTodayKey, 7);
    SaveStore::current().setInt(LoginDataManager::kCollectedKey, 6);
    LoginDataManager& signIn = LoginDataManager::Get();
    signIn.loginDataList = {{7, {{2, 100}}}};
    const int coins = count(2);
    const std::vector<ItemData> granted = signIn.SetLogin(*signIn.GetLoginDay(7), true);
    EXPECT_EQ(count(2), coins + 200);
    EXPECT_EQ(granted, std::vector<ItemData>{ItemData(2, 200)});
    EXPECT_EQ(signIn.GetLoginDay(3), nullptr);

    launchOnDay(1);
    EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 1);
    // The same day of the next year is a new day.
    LoginDataManager::Get().SetLogin(*LoginDataManager::Get().GetLoginDay(1), false);
    launchOnDay(366);
    EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 2);
}

TEST_F(DailyRewardsTest, TheSignInScreenPaysOnceADayWhicheverButtonIsPressed) {
    SceneObject& screen = SceneObject::create("LoginPanel_new");
    screen.setActive(false);
    auto& ui = screen.addComponent<SevenDayRewardUI>();
    ui.curRewardShow = &SceneObject::create("Today", &screen);
    ui.btnLogin = &SceneObject::create("Login", &screen);
    ui.hasLogin = &SceneObject::create("Collected", &screen);
    ui.btnWatchVideo = &SceneObject::create("Double", &screen);
    screen.setActive(true);
    EXPECT_TRUE(ui.btnLogin->activeSelf());
    EXPECT_FALSE(ui.hasLogin->activeSelf());

    const int coins = count(2);
    const int firstDay = LoginDataManager::defaultWeek().front().rewardData.front().count;
    ui.OnClickToLogin();
    ui.OnClickToLogin();
    ui.OnClickToWatchVideo();
    ui.OnClickToVIP();
    ui.OnClose();
    EXPECT_EQ(count(2), coins + firstDay);
    EXPECT_FALSE(ui.btnLogin->activeSelf());
    EXPECT_FALSE(ui.btnWatchVideo->activeSelf());
    EXPECT_TRUE(ui.hasLogin->activeSelf());
}

TEST_F(DailyRewardsTest, OnlineStepsPayWhenTheirTimeIsReachedAndCarryTimeWithinADay) {
    OnlineRewardManager& online = OnlineRewardManager::Get();
    online._onlineRewards = {{60, 5}, {300, 10}};
    playSeconds(59);
    EXPECT_EQ(online.OnlineRewardDiamonds(), 0);
    playSeconds(1);
    EXPECT_EQ(online.OnlineRewardDiamonds(), 5);
    const int diamonds = count(1);
    online.GetOnlineReward(true);
    EXPECT_EQ(count(1), diamonds + 15) << "the video pays three times";
    online.GetOnlineReward(false);
    EXPECT_EQ(count(1), diamonds + 15) << "a second press in the same frame pays nothing";
    EXPECT_EQ(online.OnlineTime(), 0);

    // 40 s into the second step, quit and come back the same day.
    playSeconds(40);
    world.quit();
    launchOnDay(0);
    OnlineRewardManager& again = OnlineRewardManager::Get();
    again._onlineRewards = {{60, 5}, {300, 10}};
    EXPECT_EQ(again.OnlineRewardIndex(), 1);
    EXPECT_EQ(again.OnlineTime(), 40);
    playSeconds(400);
    EXPECT_EQ(again.OnlineTime(), 300) << "never more than the step's time";
    again.GetOnlineReward(false);
    EXPECT_FALSE(again.BeHasOnlineReward());
    playSeconds(1);
    const int afterAll = count(1);
    again.GetOnlineReward(false);
    EXPECT_EQ(count(1), afterAll) << "nothing is left to pay today";

    launchOnDay(-1);  // the clock set back a day: still today, all of it paid
    EXPECT_EQ(OnlineRewardManager::Get().OnlineRewardIndex(), 2);
    launchOnDay(1);
    EXPECT_EQ(OnlineRewardManager::Get().OnlineRewardIndex(), 0);
    EXPECT_EQ(OnlineRewardManager::Get().OnlineTime(), 0);
    SaveStore::current().setString(OnlineRewardManager::kStartKey, "yesterday-ish");
    launchOnDay(1);
    EXPECT_EQ(OnlineRewardManager::Get().OnlineRewardIndex(), 0) << "an unreadable start is another day";

    EXPECT_EQ(OnlineRewardLabel::countDownText(3725), "01:02:05");
    EXPECT_EQ(OnlineRewardLabel::countDownText(0), "领取奖励");
}

// Online time is counted by the steps: the calendar set back or forward
// while playing neither takes time away nor gives any.
TEST_F(DailyRewardsTest, AKilledSessionKeepsItsOnlineTimeUpToTheLastMinute) {
    OnlineRewardManager& online = OnlineRewardManager::Get();
    online._onlineRewards = {{300, 5}};
    playSeconds(130);
    dropManagers();  // killed: no quit
    relaunch();
    OnlineRewardManager& again = OnlineRewardManager::Get();
    again._onlineRewards = {{300, 5}};
    EXPECT_GE(again.OnlineTime(), 120);
    EXPECT_LE(again.OnlineTime(), 130);
}

TEST_F(DailyRewardsTest, OnlineTimeCountsTheStepsWhateverTheCalendarDoes) {
    OnlineRewardManager& online = OnlineRewardManager::Get();
    online._onlineRewards = {{60, 5}, {300, 10}};
    playSeconds(30);
    Time::setCalendar(Time::calendarSeconds() - 7200);
    playSeconds(1);
    EXPECT_EQ(online.OnlineTime(), 31);
    Time::setCalendar(Time::calendarSeconds() + 7200 * 2);
    playSeconds(1);
    EXPECT_EQ(online.OnlineTime(), 32);
    EXPECT_EQ(online.OnlineRewardDiamonds(), 0);
    playSeconds(28);
    EXPECT_EQ(online.OnlineRewardDiamonds(), 5);
}

// The sign-in is a day's: setting the calendar back (or the time zone) signs
// in nothing, coming back to the latest day neither, and a year later to
// the day is a new day.
TEST_F(DailyRewardsTest, TheSignInTakesNoDayTwiceWhereverTheCalendarIsSet) {
    LoginDataManager::Get().SetLogin(*LoginDataManager::Get().GetLoginDay(1), false);
    for (int day : {-1, -30, 0, -400}) {
        SCOPED_TRACE(day);
        launchOnDay(day);
        EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 1);
        EXPECT_TRUE(LoginDataManager::Get().CheckHasLogin());
    }
    launchOnDay(365);
    EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 2);
    EXPECT_FALSE(LoginDataManager::Get().CheckHasLogin());

    // A save of an older version holds the day of the year it signed in.
    LoginDataManager::Get().SetLogin(*LoginDataManager::Get().GetLoginDay(2), false);
    SaveStore::current().setInt(LoginDataManager::kDayKey,
                                60);  // 2028-02-29, the day of 365 days after kStart
    SaveStore::current().deleteKey(calendar_day::kLatestKey);
    launchOnDay(365);
    EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 2) << "the same day in the older form";
    launchOnDay(366);
    EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 3);
}

// A calendar once far ahead: the sign-in of that day holds the days before it
// for about a day of play, then the calendar is believed and the days count
// from it again, each paying once.
TEST_F(DailyRewardsTest, ACalendarOnceFarAheadHoldsTheSignInForADayOfPlayNotUntilItsDate) {
    auto play = [](double seconds) {
        SaveStore& store = SaveStore::current();
        store.setInt(OnlineClock::kKey, store.getInt(OnlineClock::kKey) + static_cast<int>(seconds));
    };
    launchOnDay(400);
    LoginDataManager::Get().SetLogin(*LoginDataManager::Get().GetLoginDay(1), false);
    launchOnDay(1);
    EXPECT_TRUE(LoginDataManager::Get().CheckHasLogin()) << "at once, a day before the claim pays nothing";
    play(calendar_day::kCorrectedAfter - 3600);
    launchOnDay(1);
    EXPECT_TRUE(LoginDataManager::Get().CheckHasLogin());
    play(3600);
    launchOnDay(1);
    ASSERT_FALSE(LoginDataManager::Get().CheckHasLogin()) << "a day of play later the calendar is believed";
    EXPECT_EQ(LoginDataManager::Get().TodayLoginIndex(), 2);
    LoginDataManager::Get().SetLogin(*LoginDataManager::Get().GetLoginDay(2), false);
    launchOnDay(1);
    EXPECT_TRUE(LoginDataManager::Get().CheckHasLogin()) << "and that day pays once";
    launchOnDay(0);
    EXPECT_TRUE(LoginDataManager::Get().CheckHasLogin()) << "a day back from it neither";
    launchOnDay(2);
    EXPECT_FALSE(LoginDataManager::Get().CheckHasLogin());
}

TEST_F(DailyRewardsTest, TheTurntableDrawsByTodaysWeightsAndTheFirstSpinEverIsSlotSix) {
    LuckyDataManager& lucky = LuckyDataManager::Get();
    EXPECT_EQ(lucky.StartLucky(), LuckyDataManager::kFirstPrizeSlot);
    const std::vector<LuckyData> three = {{0, 2, 1, {10}}, {1, 2, 1, {0}}, {2, 2, 1, {30}}};
    EXPECT_EQ(LuckyDataManager::pick(three, 1, 10), 0);
    EXPECT_EQ(LuckyDataManager::pick(three, 1, 11), 2);
    EXPECT_EQ(LuckyDataManager::GetLuckyDataRate({0, 0, 0, {5, 7, 9}}, 1), 7)
        << "a day's first spin reads entry 1";
    EXPECT_EQ(LuckyDataManager::GetLuckyDataRate({0, 0, 0, {5, 7, 9}}, 8), 9);
    EXPECT_EQ(lucky.GetLuckyData(42).index, lucky.LuckyDataList.front().index);

    lucky.luckyCostData = {{0, {2, 10}}, {1, {2, 20}}, {2, {2, 50}}};
    struct Case {
        int spins, cost;
    } cases[] = {{0, 10}, {1, 20}, {2, 50}, {9, 50}};
    for (const Case& c : cases) {
        lucky.setCurLuckyTimes(c.spins);
        EXPECT_EQ(lucky.GetLuckyCostData().count, c.cost) << c.spins;
    }
    lucky.setVideoFreeTimes(3);
    launchOnDay(1);
    EXPECT_EQ(LuckyDataManager::Get().CurLuckyTimes(), 0);
    EXPECT_EQ(LuckyDataManager::Get().VideoFreeTimes(), 0);
    EXPECT_EQ(LuckyDataManager::Get().GetFreeTimes(), 1);
}

TEST_F(DailyRewardsTest, TheWheelAlwaysSettlesAndTheSpinsLeftStopAtNone) {
    GameLuckyPanel& panel = makeLuckyPanel();

    // Slot 0 less 22 degrees is a negative target, and 0.25 s steps jump over a 6 degree window.
    for (float target : {-22.0f, 0.0f, 337.0f, 200.0f}) {
        panel.ClearLuckyData();
        panel.luckyIndex = 0;
        panel.targetAngle = target;
        panel.beStartLuckying = true;
        int frames = 0;
        while (panel.beStartLuckying && frames < 2000) {
            panel.turn(0.25f);
            ++frames;
        }
        EXPECT_FALSE(panel.beStartLuckying) << target;
        const float wrapped = std::fmod(target + 360.0f, 360.0f);
        EXPECT_NEAR(panel.turntableTF->localEulerAngles().z, wrapped, 0.01f) << target;
    }

    LuckyDataManager::Get().setCurLuckyTimes(LuckyDataManager::Get().MaxLuckyTimesDaily + 3);
    panel.RefreshCost();
    EXPECT_EQ(panel.costTipText->text, "您今天还有0次抽奖机会");
}

}  // namespace

// The prize is owed from the draw: it is paid in the step of the tap, with
// the spin's price, so a game closed while the wheel turns keeps both.
TEST_F(DailyRewardsTest, ASpinPaysItsPrizeAtTheTapAndOnlyShowsItWhenTheWheelStops) {
    GameLuckyPanel& panel = makeLuckyPanel();
    const LuckyData& prize = LuckyDataManager::Get().GetLuckyData(LuckyDataManager::kFirstPrizeSlot);
    const int before = count(prize.itemID);
    panel.OnClickToStart();  // the first spin ever: free, on slot 6
    ASSERT_TRUE(panel.beStartLuckying);
    EXPECT_EQ(count(prize.itemID), before + prize.itemNum);
    for (int frames = 0; panel.beStartLuckying && frames < 2000; ++frames) panel.turn(0.25f);
    EXPECT_FALSE(panel.beStartLuckying);
    EXPECT_EQ(count(prize.itemID), before + prize.itemNum) << "paid once";
}
