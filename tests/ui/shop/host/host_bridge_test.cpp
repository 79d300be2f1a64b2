// Adverts and host messages: what reaches the host, and what each answer or
// message grants, including answers and messages that are garbled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/host.h"
#include "engine/platform/host_desktop.h"
#include "engine/storage/save_store.h"
#include "foundation/values/calendar_day.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_orders.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/adverts/kwai_manager.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/host/iap_response.h"
#include "ui/shop/host/zb_messages.h"
#include "ui/shop/shop_fixture.h"

namespace {

/// Records requests; answers only when the test says so.
class RecordingHost : public Host {
public:
    void call(std::string_view method, const std::vector<std::string>& arguments) override {
        // Keeps the method and its first argument only, so ShowVideo with id 205 is stored as
        // "ShowVideo 205" and checks on calls cannot see later arguments.
        calls.push_back(std::string(method) + (arguments.empty() ? "" : " " + arguments.front()));
    }
    using Host::call;
    // Nothing arrives by itself: a test has to send each answer through answerVideo or message,
    // which lets it look at the state in between.
    void poll() override {}
    void onFocusChanged(bool) override {}
    std::vector<std::string> calls;
};

class HostBridgeTest : public ShopTest {
protected:
    // The host and sound hooks are in place before the managers are created, so whatever they do
    // at their start already meets the recorder. The object names matter too: the desktop host
    // tests find their targets by them.
    HostBridgeTest() {
        IAPRequest::setHost(&host);
        GameSound::isMusicOn = [this] { return soundOn; };
        GameSound::toggle = [this] { soundOn = !soundOn; };
        GameSound::pause = [this] { ++pauses; };
        GameSound::resume = [this] { ++resumes; };
        kwai = &SceneObject::create("KwaiManager").addComponent<KwaiManager>();
        response = &SceneObject::create("IAPResponse").addComponent<IAPResponse>();
        ads = &SceneObject::create("Adverts").addComponent<ADManager>();
        world.step();  // the advert manager starts
    }
    // The host pointer, the hooks and BeVideoShowing are static and outlive the fixture. The hooks
    // capture this, so leaving them set would let the next test call into a destroyed object.
    ~HostBridgeTest() override {
        IAPRequest::setHost(nullptr);
        GameSound::isMusicOn = nullptr;
        GameSound::toggle = nullptr;
        GameSound::pause = nullptr;
        GameSound::resume = nullptr;
        ADManager::BeVideoShowing = false;
    }
    /// The host's answer, as the engine delivers it: a message by method name.
    void answerVideo(const std::string& text) { kwai->object().sendMessage("OnVideoCallback", text); }
    // The host's JSON messages all enter through this one method, and the cmd field decides what
    // they do.
    void message(const std::string& json) { response->object().sendMessage("DoAdResult", json); }

    RecordingHost host;
    // Sound can only be toggled, not set, so code that restores it must know whether it was on
    // before.
    bool soundOn = true;
    int pauses = 0, resumes = 0;
    KwaiManager* kwai = nullptr;
    IAPResponse* response = nullptr;
    ADManager* ads = nullptr;
};

TEST_F(HostBridgeTest, AdvertIdsFollowTheirSites) {
    // The id is a 2 followed by the site plus one, padded to two digits: site 0 gives 01 and so
    // 201, site 100 gives 101 and so 2101. Adding the site to 201 would give 301 for the last.
    EXPECT_EQ(IAPRequest::videoAdvertId(0), "201");
    EXPECT_EQ(IAPRequest::videoAdvertId(9), "210");
    EXPECT_EQ(IAPRequest::videoAdvertId(21), "222");
    EXPECT_EQ(IAPRequest::videoAdvertId(100), "2101");
    ads->ShowWatchVideo(VideoSite::MainPanelFreeVideo, nullptr);
    ads->ShowAD(ADSite::AD_SeaReportPanel);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ShowVideo 205", "ShowInterstitial 103"}));
}

TEST_F(HostBridgeTest, RequestsAreWrittenAsTheHostReadsThem) {
    // Requests are compared as whole strings, so a renamed key, another key order or a number sent
    // as text fails the test.
    EXPECT_EQ(ZbADRequest("1", "205", "FreeReliveVideo", "7").ToJson(),
              R"({"cmd":"/c/openAdv","data":{"advId":"205","tag":"","userData":"FreeReliveVideo"}})")
        << "type and rewards id are not sent";
    // ZbAction puts commonEvent before the name it is given; ZbConsume below uses the same cmd but
    // sends its four values as they stand.
    EXPECT_EQ(ZbAction("gameLevelStart").ToJson(),
              R"({"cmd":"/c/megadataServer","data":["commonEvent","gameLevelStart"]})");
    EXPECT_EQ(ZbConsume("a", "b", "c", "d").ToJson(),
              R"({"cmd":"/c/megadataServer","data":["a","b","c","d"]})");
    EXPECT_EQ(ZbVersionRequest().ToJson(), R"({"cmd":"/c/setVersion","data":2})");
    // The first argument becomes the cmd itself, unlike the requests above, which have a fixed
    // one.
    EXPECT_EQ(ZbClickAndCloseRequest("1", "2", "3").ToJson(),
              R"({"cmd":"1","data":{"advId":"2","userData":"3"}})");
    const std::string id = IAPRequest::GetUserID();
    EXPECT_EQ(ZbCDKey("GIFT").ToJson(),
              R"({"cmd":"/c/useCdkey","data":{"cdkStr":"GIFT","channelId":"","userId":")" + id + R"("}})");
    EXPECT_EQ(ZbWebView("u").ToJson(),
              R"({"cmd":"/c/zbWebView","data":{"isForcePortrait":"false","url":"u"}})");
    IAPRequest::CallAndroidConsumeLog("x", "y", "z");
    IAPRequest::CallAndroid("OpenWeb", "{}");
    // Exactly these two calls reached the host: building a request with ToJson sends nothing.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ZbConsumeLog x", "OpenWeb {}"}));
}

TEST_F(HostBridgeTest, OnlyASuccessfulVideoGrantsAndEveryAnswerRestoresTheSound) {
    // Only the exact text 1 is a success. 1.0 would pass if parsing stopped at the dot, and the
    // long number does not fit in 32 bits, so it must be refused without a throw that escapes.
    struct Case {
        const char* answer;
        bool grants;
    } cases[] = {{"1", true}, {"0", false},   {"5", false},   {"6", false},
                 {"", false}, {"1.0", false}, {"yes", false}, {"99999999999999", false}};
    // The totals run on through the loop because all cases share one inventory, so each refused
    // answer is also checked against the coins already granted.
    int expectedCoins = 0, expectedCount = 0;
    for (const Case& c : cases) {
        bool continued = false;
        ads->SetShowWatchVideo(VideoSite::FreeCoinVideo, false, [&] { continued = true; });
        EXPECT_TRUE(ADManager::BeVideoShowing);
        EXPECT_FALSE(soundOn) << "muted while the video plays";
        answerVideo(c.answer);
        if (c.grants) {
            expectedCoins += 500;
            expectedCount += 1;
        }
        EXPECT_TRUE(soundOn) << c.answer;
        EXPECT_EQ(continued, c.grants) << c.answer;
        EXPECT_EQ(count(2), expectedCoins) << c.answer;
        EXPECT_EQ(ads->GetVideoWatchTime(VideoSite::FreeCoinVideo, true), expectedCount) << c.answer;
        EXPECT_FALSE(ADManager::BeVideoShowing) << c.answer;
        EXPECT_FALSE(kwai->hasPendingVideo()) << c.answer;
    }
    EXPECT_EQ(Faults::count(), 0) << "no garbled answer escapes as a fault";
}

TEST_F(HostBridgeTest, SoundOffBeforeAVideoStaysOffAndALateAnswerOnlyRestores) {
    // With the sound off beforehand, restoring by a plain toggle would switch it on.
    soundOn = false;
    ads->ShowWatchVideo(VideoSite::FreeCoinVideo, nullptr);
    answerVideo("1");
    EXPECT_FALSE(soundOn);
    // A second request replaces the first; its requester never hears back.
    soundOn = true;
    std::vector<std::string> heard;
    kwai->ShowVideo("212", [&](ADResult) { heard.push_back("first"); });
    kwai->ShowVideo("212", [&](ADResult) { heard.push_back("second"); });
    answerVideo("1");
    // The first answer used up the waiting request, so this one finds nobody to call.
    answerVideo("1");
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(soundOn);
}

TEST_F(HostBridgeTest, TheDailyLimitRefusesBeforeAnyVideo) {
    // Three videos at 10 each give the 30 of item 1 and use up the day's limit for this site.
    for (int i = 0; i < 3; ++i) {
        ads->SetShowWatchVideo(VideoSite::FreeDiamondVideo, false, nullptr);
        answerVideo("1");
    }
    EXPECT_EQ(count(1), 30);
    // Taken before the fourth request, so an unchanged size proves that the refusal came before
    // the host was asked.
    const size_t asked = host.calls.size();
    ads->SetShowWatchVideo(VideoSite::FreeDiamondVideo, false, nullptr);
    EXPECT_EQ(host.calls.size(), asked) << "over the limit: no video";
    // The task site plays past its limit and still counts.
    for (int i = 0; i < 4; ++i) {
        ads->SetShowWatchVideo(VideoSite::TaskWatchVideo, false, nullptr);
        answerVideo("1");
    }
    EXPECT_EQ(ads->GetVideoWatchTime(VideoSite::TaskWatchVideo, true), 4);
    // A site left out shares the first one's count.
    ads->SetShowWatchVideo(VideoSite::SettlePopAD, false, nullptr);
    answerVideo("1");
    EXPECT_EQ(ads->GetVideoWatchTime(VideoSite::FreeReliveVideo, true), 1);
}

TEST_F(HostBridgeTest, DailyCountsResetOnANewDayThroughARelaunchAndAClockSetBack) {
    // Plays one launch. The old advert manager is destroyed before the relaunch, and the clock is
    // set before the new one takes its first step, so that its start sees the given date. The
    // member ads is replaced, so later lines talk to the new manager.
    auto launchAt = [&](CalendarTime when) {
        destroyImmediate(ads->object());
        relaunch();
        Time::setCalendar(when);
        ads = &SceneObject::create("Adverts").addComponent<ADManager>();
        world.step();
    };
    // The fixture started the adverts at the real date; this test's days begin afresh.
    SaveStore::current().deleteKey(calendar_day::kLatestKey);
    // If the real date stayed saved and lay after the test's days, the first launch would look
    // like a clock set back and start no new day.
    SaveStore::current().deleteKey(ADManager::kSaveDaysKey);
    launchAt({2026, 3, 10, 9, 0, 0});
    // Unlike the video counts, this number is cleared at each start, even on the same day, so the
    // next launch must read 0 and not 4.
    TreasureBoxManager::Instance()->setWatchVideoToGetSpecialBoxNum(4);
    ads->SetShowWatchVideo(VideoSite::FreeCoinVideo, false, nullptr);
    answerVideo("1");

    launchAt({2026, 3, 10, 23, 59, 0});
    EXPECT_EQ(ads->GetVideoWatchTime(VideoSite::FreeCoinVideo, true), 1) << "same day: kept";
    EXPECT_EQ(TreasureBoxManager::Instance()->WatchVideoToGetSpecialBoxNum(), 0) << "reset at every start";

    // Just 61 seconds after the last launch, yet a new day: the calendar date decides, not the
    // time that has passed.
    launchAt({2026, 3, 11, 0, 0, 1});
    EXPECT_EQ(ads->GetVideoWatchTime(VideoSite::FreeCoinVideo, true), 0) << "a new day";
    // Puts a 1 in the new day's count, so a wrong reset in the next launches would be visible.
    ads->SetShowWatchVideo(VideoSite::FreeCoinVideo, false, nullptr);
    answerVideo("1");

    // The latest day seen is what is kept. If the 9th replaced the 11th here, returning to the
    // 11th would count as a new day and hand out the daily limit again.
    launchAt({2026, 3, 9, 12, 0, 0});  // the clock set back a day starts no new day
    EXPECT_EQ(ads->GetVideoWatchTime(VideoSite::FreeCoinVideo, true), 1);
    launchAt({2026, 3, 11, 12, 0, 0});  // and nor does coming back to the latest
    EXPECT_EQ(ads->GetVideoWatchTime(VideoSite::FreeCoinVideo, true), 1);

    launchAt({2027, 3, 11, 12, 0, 0});  // the same day a year later is a new day
    EXPECT_EQ(ads->GetVideoWatchTime(VideoSite::FreeCoinVideo, true), 0);
    ads->SetShowWatchVideo(VideoSite::FreeCoinVideo, false, nullptr);
    answerVideo("1");
    launchAt({2027, 3, 11, 13, 0, 0});
    EXPECT_EQ(ads->GetVideoWatchTime(VideoSite::FreeCoinVideo, true), 1);
}

TEST_F(HostBridgeTest, InterstitialsShareACoolDownFromTheAnswer) {
    ads->ShowAD(ADSite::AD_GamePausePanel);
    ads->ShowAD(ADSite::AD_GamePausePanel);
    EXPECT_EQ(host.calls.size(), 2u) << "both reach the host before an answer";
    // The cool-down starts with this answer, not with the requests, so the next ShowAD is dropped.
    kwai->object().sendMessage("OnInterstitialCallback", std::string("1"));
    ads->ShowAD(ADSite::AD_GamePausePanel);
    EXPECT_EQ(host.calls.size(), 2u);
    // One step more than 3000, which is enough to leave the cool-down behind.
    world.run(60 * 50 + 1);
    ads->ShowAD(ADSite::AD_GamePausePanel);
    EXPECT_EQ(host.calls.size(), 3u);

    ads->setEnterGameTimes(2);
    // Cleared by hand so that only the number of game entries decides: 2 is too few, 3 is enough.
    ads->cd_time = 0;
    EXPECT_FALSE(ads->HasVideoByEnterGame());
    ads->setEnterGameTimes(3);
    EXPECT_TRUE(ads->HasVideoByEnterGame());
    // HasVideoByEnterGame is not a pure question: when it returns true it has also asked the host
    // for the interstitial.
    EXPECT_EQ(host.calls.back(), "ShowInterstitial 107");
}

TEST_F(HostBridgeTest, RemoteSwitchesTurnOnAndStayOn) {
    ControlManager& controls = *ControlManager::Instance();
    controls.SetCopControl("1", "", "", "");
    EXPECT_TRUE(controls.BeFreeMall());
    EXPECT_FALSE(controls.BeRewardADInMainMenu());
    // A later 0 does not turn the free mall off again. The ratio list ends at the first entry that
    // is no number: x stops it, so the 7 behind it is lost as well.
    controls.SetCopControl("0", "1", "3;5;x;7", "");
    EXPECT_TRUE(controls.BeFreeMall());
    EXPECT_TRUE(controls.BeRewardADInMainMenu());
    EXPECT_EQ(controls.adPopIntersitialRatios(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(controls.CheckADRewardIntersitial(ADReward::视频复活));
}

TEST_F(HostBridgeTest, TheHostsLaunchMessageSwitchesTheFreeMallAndTheHubAdvertOn) {
    // copInfo is JSON held as text inside JSON, so it is parsed a second time, and its switches
    // are the text 1, not the number.
    message(
        R"({"cmd":"/c/channelInfoResult","data":{"copInfo":"{\"free_mall\":\"1\",\"b_reward_ad\":\"1\"}"}})");
    EXPECT_TRUE(ControlManager::Instance()->BeFreeMall());
    EXPECT_TRUE(ControlManager::Instance()->BeRewardADInMainMenu());
}

TEST_F(HostBridgeTest, GarbledMessagesGrantAndSwitchNothingButStillPauseTheSound) {
    // Most of these are well-formed JSON with one wrong type: an object where text is due, a
    // numeric code, a goodsid as text, a fractional count. Where a good entry stands beside a bad
    // one, the good one must not be granted either.
    const char* garbled[] = {
        "not json /c/useCdkey /c/pauseSound",
        R"({"cmd":"/c/channelInfoResult","data":{"copInfo":{"free_mall":"1"}}})",
        R"({"cmd":"/c/channelInfoResult","data":{"copInfo":"{\"free_mall\":1}"}})",
        R"({"cmd":"/c/channelInfoResult","data":{"copInfo":"free_mall=1"}})",
        R"({"cmd":"/c/channelInfoResult"})",
        R"({"cmd":"/c/useCdkey","data":{"code":1,"data":[{"goodsid":2,"count":500}]}})",
        R"({"cmd":"/c/useCdkey","data":{"code":"1","data":[{"goodsid":2,"count":500},{"goodsid":"1","count":9}]}})",
        R"({"cmd":"/c/useCdkey","data":{"code":"1","data":{"goodsid":2,"count":500}}})",
        R"({"cmd":"/c/useCdkey","data":{"code":"1","data":[{"goodsid":2,"count":5.5}]}})",
        R"({"cmd":"/c/openAdvResult","data":{"code":"1"}})",
        R"({"cmd":"/c/openNativeAdvResult","data":[]})",
        R"({"cmd":"/c/useCdkey","data":{"code":"1","data":[{"goodsid":2,"count":500}]})",  // cut short
    };
    LogCapture log;
    for (const char* text : garbled) {
        IAPRequest::SendZbCDKeyRequest("GIFT2027");  // each answer finds a code waiting
        message(text);
    }
    // Drops a code that the last text may have left waiting, so the good answer below is matched
    // with its own request.
    IAPRequest::takePendingCdKey();
    EXPECT_EQ(count(2), 0);
    EXPECT_EQ(count(1), 0);
    EXPECT_FALSE(ControlManager::Instance()->BeFreeMall());
    // At least one warning for each text; a text may log more than one.
    EXPECT_EQ(log.count(LogLevel::Warning) >= std::size(garbled), true);
    // The first text is no JSON at all, yet its /c/pauseSound still works, while the /c/useCdkey
    // beside it does nothing.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(Faults::count(), 0);

    IAPRequest::SendZbCDKeyRequest("GIFT2027");
    // One cmd may name two commands, and both take effect: the items are granted and the sound
    // resumes.
    message(
        R"({"cmd":"/c/useCdkey /c/resumeSound","data":{"code":"1","data":[{"goodsid":2,"count":500},{"goodsid":40,"count":1}]}})");
    EXPECT_EQ(count(2), 500);
    EXPECT_EQ(count(40), 1);
    EXPECT_EQ(resumes, 1);
    IAPRequest::SendZbCDKeyRequest("GIFT2027");
    message(R"({"cmd":"/c/useCdkey","data":{"code":"0"}})");
    EXPECT_TRUE(log.contains("CDKey Error"));
    EXPECT_EQ(count(2), 500);
}

TEST_F(HostBridgeTest, ARedeemOfNothingOrOfNoItemIsRefusedWhole) {
    LogCapture log;
    // The expected log text ties each refusal to its reason, so an answer turned down for
    // something else fails the test. In the second answer the 5 of item 2 are valid but are held
    // back because of the unknown id beside them.
    const struct {
        const char* answer;
        const char* why;
    } refused[] = {
        {R"({"cmd":"/c/useCdkey","data":{"code":"1","data":[{"goodsid":2,"count":0}]}})",
         "'count' 0 is outside"},
        {R"({"cmd":"/c/useCdkey","data":{"code":"1","data":[{"goodsid":2,"count":5},{"goodsid":987654,"count":1}]}})",
         "'goodsid' 987654 is no item"},
    };
    for (const auto& [answer, why] : refused) {
        IAPRequest::SendZbCDKeyRequest("GIFT2027");
        message(answer);
        EXPECT_TRUE(log.contains(why)) << answer;
    }
    EXPECT_EQ(count(2), 0);
    EXPECT_EQ(Faults::count(), 0);
}

TEST_F(HostBridgeTest, TheDesktopHostsSwitchesAndAnswersArriveByName) {
    DesktopHost desktop;
    // Stands in for the engine's delivery: the target is found by object name, and false tells the
    // host that no such object exists.
    desktop.setReceiver([](const HostMessage& m) {
        SceneObject* target = SceneObject::find(m.object);
        if (target) target->sendMessage(m.method, m.argument);
        return target != nullptr;
    });
    IAPRequest::setHost(&desktop);
    // The first poll delivers the host's launch message, which turns both switches on.
    desktop.poll();
    EXPECT_TRUE(ControlManager::Instance()->BeFreeMall());
    EXPECT_TRUE(ControlManager::Instance()->BeRewardADInMainMenu());

    auto watch = [&] {
        ads->SetShowWatchVideo(VideoSite::FreeCoinVideo, false, nullptr);
        // The bound of 200 polls makes a host that never answers fail the checks below instead of
        // hanging the test.
        for (int step = 0; step < 200 && ADManager::BeVideoShowing; ++step) desktop.poll();
    };
    // The failure comes first, while the count is still 0, so a wrongly granted reward cannot hide
    // behind the later 500.
    desktop.setAdvertOutcome(AdvertOutcome::Fail);
    watch();
    EXPECT_FALSE(ADManager::BeVideoShowing);
    EXPECT_TRUE(soundOn);
    EXPECT_EQ(count(2), 0);
    desktop.setAdvertOutcome(AdvertOutcome::Success);
    watch();
    EXPECT_TRUE(soundOn);
    EXPECT_EQ(count(2), 500);
}

TEST_F(HostBridgeTest, TheDesktopHostTakesAMoneyPaymentOnceInALaterStep) {
    DesktopHost desktop;
    desktop.setReceiver([](const HostMessage& m) {
        SceneObject* target = SceneObject::find(m.object);
        if (target) target->sendMessage(m.method, m.argument);
        return target != nullptr;
    });
    IAPRequest::setHost(&desktop);
    PayConfigItem price;
    price.id = 12300;
    price.priceInMoney = 6;
    int answers = 0;
    // A success adds 1 and a failure 100, so a total of 1 means one success and no failure; both
    // together would read 101.
    GameHelper::dealPay(
        40, price, PayPosCustom::None, [&answers](bool ok) { answers += ok ? 1 : 100; }, 1, 0);
    EXPECT_EQ(answers, 0) << "money waits for the host";
    desktop.poll();
    EXPECT_EQ(answers, 1);
    desktop.poll();
    // Sent past the desktop host, straight to the pay code, with the id of the payment already
    // settled; the callback must not run a second time.
    GameHelper::OnPayResult(true, 1, 12300);  // a repeated answer finds no payment open
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(PayOrders::openOrders().empty());
}

TEST_F(HostBridgeTest, ThePlayersIdIsMadeOnceAndKept) {
    const std::string id = IAPRequest::GetUserID();
    ASSERT_EQ(id.size(), 16u);
    // No character lies outside the set, so the id is 16 lowercase hex digits.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    relaunch();
    EXPECT_EQ(IAPRequest::GetUserID(), id);
}

}  // namespace

// A redeem answer grants only for a code that waits for one, once, and only
// counts from 1 to a ceiling: a forged host gives nothing and takes nothing.
TEST_F(HostBridgeTest, ARedeemAnswerGrantsOnlyForAWaitingCodeOnceAndInSaneCounts) {
    const std::string answer =
        R"({"cmd":"/c/useCdkey","data":{"code":"1","data":[{"goodsid":2,"count":500}]}})";
    // A stock to start from makes a loss visible as well as a gain: a negative count that got
    // through would lower the 1000.
    items().AddItem(2, 1000);
    // The waiting code is static state, so one left from earlier is taken away before testing an
    // answer that nobody asked for.
    IAPRequest::takePendingCdKey();
    LogCapture log;
    message(answer);  // no code was ever sent
    EXPECT_EQ(count(2), 1000);

    IAPRequest::SendZbCDKeyRequest("GIFT2027");
    message(answer);
    // The first answer used up the waiting code, so its repeat adds nothing: 1000 plus 500 stays
    // 1500.
    message(answer);  // the same answer again
    EXPECT_EQ(count(2), 1500);

    // 4294967796 is 2 to the 32nd plus 500 and would turn into a harmless-looking 500 if cut to 32
    // bits; 1000001 is one above the ceiling. The loop variable hides the fixture's count(), so
    // the stock is checked after the loop.
    for (const char* count : {"-400", "0", "4294967796", "1000001", "9223372036854775807"}) {
        SCOPED_TRACE(count);
        IAPRequest::SendZbCDKeyRequest("GIFT2027");
        message(std::string(R"({"cmd":"/c/useCdkey","data":{"code":"1","data":[{"goodsid":2,"count":)") +
                count + "}]}}");
    }
    EXPECT_EQ(count(2), 1500);
    EXPECT_EQ(Faults::count(), 0);
}

// A redeem answer's entries of one item are added up and the total meets the
// ceiling; an answer with nothing to grant and the count of levels passed
// give nothing.
TEST_F(HostBridgeTest, ARedeemAnswerIsCappedPerItemAndNeverGrantsProgress) {
    // Sends a fresh code before each answer, because an answer without a waiting code would be
    // refused before its entries mattered.
    auto redeem = [&](const std::string& entries) {
        IAPRequest::SendZbCDKeyRequest("GIFT2027");
        message(R"({"cmd":"/c/useCdkey","data":{"code":"1","data":[)" + entries + "]}}");
    };
    LogCapture log;
    std::string many;
    // The sum is 3,000,000,000, more than a signed 32-bit number holds, so adding up must neither
    // overflow nor pass the ceiling. The total is cut to 1,000,000 and not refused, and item 1
    // still gets its 30.
    for (int i = 0; i < 3000; ++i) many += std::string(i ? "," : "") + R"({"goodsid":2,"count":1000000})";
    redeem(many + R"(,{"goodsid":1,"count":30})");
    EXPECT_EQ(count(2), 1000000) << "3,000 entries of a million are one million";
    EXPECT_EQ(count(1), 30);

    redeem("");
    redeem(R"({"goodsid":1150,"count":1000000})");
    // Item 1150 is left out without spoiling the rest, unlike an unknown id: the 5 of item 1
    // arrive and make 35.
    redeem(R"({"goodsid":1150,"count":40},{"goodsid":1,"count":5})");
    EXPECT_EQ(count(1150), 0) << "progress is never redeemed";
    EXPECT_EQ(count(1), 35);
    EXPECT_EQ(count(2), 1000000);
    EXPECT_EQ(Faults::count(), 0);
}
