/*
 * Drives the desktop host by calling `poll` by hand and checks what its receiver gets: the
 * switches at launch, advert answers, sound messages, and the dropping of a message nobody takes.
 * The fixture's receiver appends to `received`, and `steps` polls and then empties that buffer, so
 * a test sees just the messages since its last call. Requests go in through `call` and their
 * answers come out of a later poll. Tests of later messages therefore call `steps()` once first,
 * to get the launch message out of the way.
 */
#include "engine/platform/host_desktop.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Collects what the host delivers, step by step.
class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() {
        // Returning true tells the host that the message was taken; a receiver that returns false
        // makes it wait.
        host.setReceiver([this](const HostMessage& m) {
            received.push_back(m);
            return true;
        });
    }
    /// Runs `count` steps; returns the messages of those steps.
    std::vector<HostMessage> steps(int count = 1) {
        for (int i = 0; i < count; ++i) host.poll();
        std::vector<HostMessage> delivered;
        // Swapping with an empty vector also clears `received` for the next call.
        delivered.swap(received);
        return delivered;
    }

    DesktopHost host;
    std::vector<HostMessage> received;
};

}  // namespace

TEST_F(DesktopHostTest, SendsTheRemoteSwitchesAtLaunch) {
    std::vector<HostMessage> first = steps();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].object, "IAPResponse");
    EXPECT_EQ(first[0].method, "DoAdResult");
    auto message = nlohmann::json::parse(first[0].argument);
    EXPECT_EQ(message["cmd"], "/c/channelInfoResult");
    // The switches come as a JSON text inside the message.
    ASSERT_TRUE(message["data"]["copInfo"].is_string());
    auto switches = nlohmann::json::parse(message["data"]["copInfo"].get<std::string>());
    // A missing switch reads as null here, so it fails this check too.
    for (const char* name :
         {"free_mall", "b_reward_ad", "ad_pop_interstitial_ratios", "ad_reward_interstitial_ratios"})
        EXPECT_TRUE(switches[name].is_string()) << name;
    EXPECT_EQ(switches["free_mall"], "1");
    EXPECT_EQ(switches["b_reward_ad"], "1");
    EXPECT_TRUE(steps(10).empty());  // once only
}

TEST_F(DesktopHostTest, AVideoIsAThreeSecondCardThatBlocksInputThenOneAnswer) {
    steps();
    host.call("ShowVideo", {"205"});
    EXPECT_FALSE(host.blocksInput());  // nothing happens inside the call
    int shownSteps = 0;
    std::vector<HostMessage> answers;
    // 400 steps run well past the card's 150, so a second answer would show up as well.
    for (int step = 0; step < 400; ++step) {
        for (const HostMessage& m : steps()) answers.push_back(m);
        if (host.blocksInput()) {
            ++shownSteps;
            ASSERT_TRUE(host.card());
            EXPECT_NE(host.card()->detail.find("205"), std::string::npos);
            // The step's messages are gathered before this check, so an answer sent in the card's
            // last visible step would fail.
            EXPECT_TRUE(answers.empty()) << "answered while the card still shows";
        }
    }
    EXPECT_EQ(shownSteps, 150);  // 3 s of 0.02 s steps
    EXPECT_FALSE(host.card());
    EXPECT_EQ(answers, (std::vector<HostMessage>{{"KwaiManager", "OnVideoCallback", "1"}}));
}

TEST_F(DesktopHostTest, EveryRequestIsAnsweredOnceInALaterStep) {
    steps();
    // With this outcome the adverts answer "0" instead of "1".
    host.setAdvertOutcome(AdvertOutcome::Fail);
    host.call("ShowInterstitial", {"103"});
    host.call("ShowBanner", {"300"});
    host.call("ShowVideo", {"201"});
    host.call("ShowVideo", {"202"});  // a second video waits for the first card
    EXPECT_TRUE(received.empty());
    // The banner is recorded as a request but sends no message, neither here nor in the steps
    // below.
    EXPECT_EQ(steps(), (std::vector<HostMessage>{{"KwaiManager", "OnInterstitialCallback", "0"}}));
    // Two cards of 150 steps, one after the other, take about 300, so 400 covers both answers.
    std::vector<HostMessage> later = steps(400);
    EXPECT_EQ(later, (std::vector<HostMessage>{{"KwaiManager", "OnVideoCallback", "0"},
                                               {"KwaiManager", "OnVideoCallback", "0"}}));
    EXPECT_EQ(host.requests().size(), 4u);
    EXPECT_EQ(host.requests()[0], (std::vector<std::string>{"ShowInterstitial", "103"}));
}

TEST_F(DesktopHostTest, FocusChangesPauseAndResumeSound) {
    steps();
    host.onFocusChanged(false);
    host.onFocusChanged(false);  // no change, no message
    std::vector<HostMessage> paused = steps();
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_NE(paused[0].argument.find("/c/pauseSound"), std::string::npos);
    host.onFocusChanged(true);
    std::vector<HostMessage> resumed = steps();
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_NE(resumed[0].argument.find("/c/resumeSound"), std::string::npos);
}

TEST_F(DesktopHostTest, AMessageWaitsForItsObjectThenGivesUp) {
    DesktopHost::Options options;
    // Five refused polls stay within this limit and both messages survive; the twenty further down
    // go past it.
    options.deliverySteps = 10;
    DesktopHost early(options);
    bool loaded = false;
    std::vector<HostMessage> got;
    early.setReceiver([&](const HostMessage& m) {
        if (!loaded) return false;
        got.push_back(m);
        return true;
    });
    early.call("ShowInterstitial", {"107"});
    for (int step = 0; step < 5; ++step) early.poll();
    EXPECT_TRUE(got.empty());
    loaded = true;
    early.poll();
    ASSERT_EQ(got.size(), 2u);  // in order: the switches, then the answer
    EXPECT_EQ(got[0].method, "DoAdResult");
    EXPECT_EQ(got[1].method, "OnInterstitialCallback");

    LogCapture log;
    loaded = false;
    early.call("ShowInterstitial", {"107"});
    for (int step = 0; step < 20; ++step) early.poll();
    loaded = true;
    early.poll();
    // Once dropped, the answer does not come late, even though the receiver takes messages again.
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(log.contains("dropped KwaiManager.OnInterstitialCallback"));
}

TEST_F(DesktopHostTest, ExitGameAsksToClose) {
    EXPECT_FALSE(host.exitRequested());
    host.call("ExitGame", {""});
    // The request shows at once, without a poll in between.
    EXPECT_TRUE(host.exitRequested());
}
