#include "engine/platform/host_desktop.h"

#include <csignal>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace {

constexpr float kStepSeconds = 0.02f;

std::string hostMessage(std::string_view command, nlohmann::json data = nullptr) {
    nlohmann::json message = {{"cmd", command}};
    if (!data.is_null()) message["data"] = std::move(data);
    return message.dump();
}

}  // namespace

DesktopHost::DesktopHost() : DesktopHost(Options()) {}

DesktopHost::DesktopHost(Options options) : options_(std::move(options)) {}

void DesktopHost::send(std::string object, std::string method, std::string argument) {
    outbox_.push_back({{std::move(object), std::move(method), std::move(argument)}});
}

std::string DesktopHost::outcomeText() const { return std::to_string(static_cast<int>(outcome_)); }

void DesktopHost::call(std::string_view method, const std::vector<std::string>& arguments) {
    std::vector<std::string> request{std::string(method)};
    request.insert(request.end(), arguments.begin(), arguments.end());
    requests_.push_back(request);
    std::string first = arguments.empty() ? std::string() : arguments.front();
    Console::debug("host: {}({})", method, first);

    if (method == "ShowVideo") {
        videos_.push_back({first, options_.cardSteps});
    } else if (method == "ShowInterstitial") {
        send(options_.advertReceiver, "OnInterstitialCallback", outcomeText());
    } else if (method == "Pay" || method == "PayQuery") {
        // No store here: a money payment succeeds at once, as a video does, and
        // so an order asked about again (after the game died behind the
        // payment) was paid. The answer names the order and its pay point.
        const std::string order = arguments.size() > 0 ? arguments[0] : std::string();
        const std::string payId = arguments.size() > 1 ? arguments[1] : std::string();
        HostMessage answer{options_.messageReceiver, "OnPayResult", "1 " + order + " " + payId};
        if (method == "Pay" && !ledger_.empty()) {
            {
                std::ofstream ledger(ledger_, std::ios::app);
                ledger << order << " " << payId << "\n";
            }
            if (onPaymentTaken_) onPaymentTaken_();
        }
        if (method == "Pay" && paySteps_ > 0) {
            payments_.emplace_back(std::move(answer), paySteps_);
        } else {
            outbox_.push_back({std::move(answer)});
        }
    } else if (method == "ExitGame") {
        exitRequested_ = true;
    }
    // Banners, logs and anything else: nothing to show and nothing to answer.
}

void DesktopHost::poll() {
    if (!switchesSent_) {
        switchesSent_ = true;
        nlohmann::json switches = {{"free_mall", options_.freeMall},
                                   {"b_reward_ad", options_.rewardAdvertInMainMenu},
                                   {"ad_pop_interstitial_ratios", options_.popupInterstitialRatios},
                                   {"ad_reward_interstitial_ratios", options_.rewardInterstitialRatios}};
        // The phone's host sends the switches as a JSON text inside the message.
        outbox_.push_front({{options_.messageReceiver, "DoAdResult",
                             hostMessage("/c/channelInfoResult", {{"copInfo", switches.dump()}})}});
    }

    // Messages queued before this step go out now, in order; the receiver may
    // make new requests, which are answered at a later poll.
    std::deque<Outgoing> ready;
    ready.swap(outbox_);
    // One payment sheet at a time: when it closes the money is taken, and its answer goes out.
    if (!payments_.empty() && --payments_.front().second <= 0) {
        ready.push_back({std::move(payments_.front().first)});
        payments_.pop_front();
    }

    if (!videos_.empty()) {
        Video& video = videos_.front();
        if (video.stepsLeft-- <= 0) {
            ready.push_back({{options_.advertReceiver, "OnVideoCallback", outcomeText()}});
            videos_.pop_front();
        }
    }
    if (videos_.empty()) {
        card_.reset();
    } else {
        const Video& video = videos_.front();
        card_ = HostCard{"广告", "这里会播放视频广告（" + video.advertId + "）",
                         static_cast<float>(video.stepsLeft + 1) * kStepSeconds};
    }

    std::deque<Outgoing> waiting;
    for (Outgoing& out : ready) {
        if (deliver(out.message)) continue;
        if (++out.waited < options_.deliverySteps) {
            waiting.push_back(std::move(out));
        } else {
            Console::warning("host: dropped {}.{}: no such object", out.message.object, out.message.method);
        }
    }
    // Still first next step, before anything sent meanwhile.
    outbox_.insert(outbox_.begin(), std::make_move_iterator(waiting.begin()),
                   std::make_move_iterator(waiting.end()));
}

void DesktopHost::onFocusChanged(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    send(options_.messageReceiver, "DoAdResult", hostMessage(focused ? "/c/resumeSound" : "/c/pauseSound"));
}
