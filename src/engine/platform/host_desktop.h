// The host on a desktop, standing in for the phone's. It contacts nobody.
// A video advert is a plain card shown for three seconds, during which input
// is blocked; an interstitial is answered at the next step without a card.
// Every request that expects an answer gets exactly one, in a later step.
// A message whose object is not there yet (the first scene still loading) is
// tried again each step for a while, as the phone's host only speaks once the
// game is up.
// At the first step it sends the remote switches; on focus changes it sends
// sound pause and resume.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/host.h"

/// The answer the desktop gives to adverts, as the host's result codes.
enum class AdvertOutcome : int { Fail = 0, Success = 1 };

/// What the canvas draws while a video advert stands in: a plain card over
/// the whole screen.
struct HostCard {
    std::string title;      ///< "广告" (advert)
    std::string detail;     ///< Says a video would play here, with the advert id.
    float secondsLeft = 0;  ///< Counts down from 3 to 0.
};

class DesktopHost : public Host {
public:
    struct Options {
        /// Scene object that receives "OnVideoCallback" and "OnInterstitialCallback".
        std::string advertReceiver = "KwaiManager";
        /// Scene object that receives "DoAdResult" messages (JSON).
        std::string messageReceiver = "IAPResponse";
        /// The remote switches sent at launch: the free mall and the hub's
        /// reward advert are on.
        std::string freeMall = "1";
        std::string rewardAdvertInMainMenu = "1";
        std::string popupInterstitialRatios;
        std::string rewardInterstitialRatios;
        int cardSteps = 150;      ///< 3 s of 0.02 s steps
        int deliverySteps = 500;  ///< Steps a message waits for its object (10 s) before it is dropped.
    };

    DesktopHost();
    explicit DesktopHost(Options options);

    void call(std::string_view method, const std::vector<std::string>& arguments) override;
    using Host::call;
    void poll() override;
    void onFocusChanged(bool focused) override;
    bool blocksInput() const override { return card_.has_value(); }
    bool exitRequested() const override { return exitRequested_; }

    /// The card to draw, or nothing.
    const std::optional<HostCard>& card() const { return card_; }
    /// How later adverts end (scripts set this); Success by default.
    void setAdvertOutcome(AdvertOutcome outcome) { outcome_ = outcome; }
    /// Steps a money payment's sheet stands before its answer comes (scripts
    /// set this, to end a game behind it); 0 by default: the next poll.
    void setPaymentSheetSteps(int steps) { paySteps_ = steps < 0 ? 0 : steps; }
    /// A store's own record, outside the game: each money payment asked is
    /// written to `path` ("ORDER PAYID" lines) as the money is taken, and then
    /// `taken` runs, before anything else of its step (scripts kill the game or
    /// cut the power there, and check that no payment taken lacks its goods).
    void setPaymentLedger(std::string path, std::function<void()> taken = {}) {
        ledger_ = std::move(path);
        onPaymentTaken_ = std::move(taken);
    }
    /// A message as the phone's host would send it unasked (a redeem answer, a
    /// late result), delivered at the next poll like every other; for scripts
    /// that play a host which misbehaves.
    void inject(HostMessage message) { outbox_.push_back({std::move(message)}); }
    /// Every request made so far, for tests and scripts: method, then arguments.
    const std::vector<std::vector<std::string>>& requests() const { return requests_; }

private:
    struct Video {
        std::string advertId;
        int stepsLeft;
    };

    /// A message and the steps it has waited for its object.
    struct Outgoing {
        HostMessage message;
        int waited = 0;
    };

    void send(std::string object, std::string method, std::string argument = {});
    std::string outcomeText() const;

    Options options_;
    AdvertOutcome outcome_ = AdvertOutcome::Success;
    bool switchesSent_ = false;
    bool exitRequested_ = false;
    bool focused_ = true;
    int paySteps_ = 0;
    /// Payment answers waiting for their sheet to close, with the steps left.
    std::deque<std::pair<HostMessage, int>> payments_;
    std::string ledger_;
    std::function<void()> onPaymentTaken_;
    std::deque<Video> videos_;     ///< The front one is on the card.
    std::deque<Outgoing> outbox_;  ///< Delivered at the next poll.
    std::optional<HostCard> card_;
    std::vector<std::vector<std::string>> requests_;
};
