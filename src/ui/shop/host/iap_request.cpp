/*
 * Turns game requests into named host calls whose arguments are all texts, and hands adverts to
 * `KwaiManager` instead of the host. The state is static: the attached host, and one redeem code
 * that waits until `IAPResponse` takes it. Payment calls return nothing here, since their answer
 * comes back later as a separate message.
 */
#include "ui/shop/host/iap_request.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/platform/host.h"
#include "engine/storage/save_store.h"
#include "foundation/logs/log.h"
#include "ui/shop/adverts/kwai_manager.h"

// Site 0 gives "201" and site 11 gives "212"; from site 99 on the number takes three digits,
// "2100".
std::string IAPRequest::videoAdvertId(int site) { return fmt::format("2{:02}", site + 1); }

// The site is neither raised by one nor padded: 3 gives "103", 12 gives "1012".
std::string IAPRequest::interstitialAdvertId(int site) { return fmt::format("10{}", site); }

void IAPRequest::OpenAD(AdType type, const std::string& advId, const std::string&,
                        ADResultCallback resultCallback, const std::string&) {
    Log::d(fmt::format("OpenAD {} {}", static_cast<int>(type), advId));
    KwaiManager* kwai = KwaiManager::instance.get();
    if (!kwai) {
        Log::w("OpenAD: no advert manager; " + advId + " fails");
        // The callback runs before `OpenAD` returns, so the caller's state must be ready by then.
        // Other advert types stay silent here as well.
        if (resultCallback && (type == AdType::video || type == AdType::interstitial))
            resultCallback(ADResult::Fail);
        return;
    }
    switch (type) {
        case AdType::interstitial:
            kwai->ShowInterstitial(advId, std::move(resultCallback));
            break;
        case AdType::banner:
            kwai->ShowBanner(advId);
            break;
        case AdType::video:
            kwai->ShowVideo(advId, std::move(resultCallback));
            break;
        case AdType::splash:
        case AdType::url:
            break;
    }
}

void IAPRequest::Pay(int orderId, int payId, float money) {
    // Order 7, pay point 3 and 1.5 travel as "7", "3" and "1.5".
    if (host_) host_->call("Pay", {std::to_string(orderId), std::to_string(payId), fmt::format("{}", money)});
}

void IAPRequest::PayQuery(int orderId, int payId) {
    if (host_) host_->call("PayQuery", {std::to_string(orderId), std::to_string(payId)});
}

void IAPRequest::ExiGame() {
    if (host_) host_->call("ExitGame", {std::string()});
}

void IAPRequest::CallAndroid(std::string_view method, const std::string& request) {
    if (host_) host_->call(method, {request});
}

void IAPRequest::CallAndroidConsumeLog(const std::string& a, const std::string& b, const std::string& c) {
    if (host_) host_->call("ZbConsumeLog", {a, b, c});
}

void IAPRequest::SendActionLog(std::string_view action) { Log::d(action); }

void IAPRequest::SendCoinConsume(bool isDiamond, int count, std::string_view reason) {
    // The sign of `count` picks the label: above zero is a gain, zero or less is spending.
    Log::d(fmt::format("{}   {}    {}    {}", count > 0 ? "产出" : "消耗", isDiamond ? "钻石" : "金币", count,
                       reason));
}

void IAPRequest::SendZbCDKeyRequest(std::string_view cdkStr) {
    // An empty code leaves an earlier one waiting; any other replaces it, as only one can wait.
    if (cdkStr.empty()) return;
    // No redeem service is reachable from the game; the host would carry it.
    pendingCdKey_ = std::string(cdkStr);
}

// Reading and clearing are one step, so a second answer finds nothing waiting.
std::string IAPRequest::takePendingCdKey() { return std::exchange(pendingCdKey_, std::string()); }

std::string IAPRequest::GetUserID() {
    SaveStore& store = SaveStore::current();
    std::string id = store.getString(kUserIdKey);
    if (id.empty()) {
        static constexpr char kHex[] = "0123456789abcdef";
        for (int i = 0; i < 16; ++i) id += kHex[Random::range(0, 16)];
        // Saved at once, so that the next launch finds the same id.
        store.setString(kUserIdKey, id);
        store.save();
    }
    Log::d("UserID " + id);
    return id;
}
