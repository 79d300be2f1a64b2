/*
 * Sends advert requests to the host and brings its answers back to the caller. Showing a video or
 * interstitial mutes the music, stores the callback and calls the host; the matching callback
 * method then passes the result text to answer, which restores the music and runs the callback.
 * Videos and interstitials have separate callbacks but share beMusicOn. Banners neither mute nor
 * answer.
 */
#include "ui/shop/adverts/kwai_manager.h"

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/platform/host.h"
#include "foundation/logs/log.h"
#include "ui/shop/host/iap_request.h"

void KwaiManager::describe(Type<KwaiManager>& type) {
    type.method("OnVideoCallback", &KwaiManager::OnVideoCallback);
    type.method("OnInterstitialCallback", &KwaiManager::OnInterstitialCallback);
}
RIPPLE_TYPE(KwaiManager);

void KwaiManager::onCreated() {
    // The first manager created stays the instance; later ones don't replace it.
    if (!instance) instance = this;
}

void KwaiManager::onDestroyed() {
    if (instance.get() == this) instance = nullptr;
}

void KwaiManager::muteForAdvert() {
    if (GameSound::IsMusicOn()) {
        // Remembers that the music was on before the advert. If the player had it off, the flag
        // stays false and answer leaves the sound alone.
        beMusicOn = true;
        GameSound::Toogle();
    }
}

void KwaiManager::ShowVideo(const std::string& point, ADResultCallback callback) {
    muteForAdvert();
    // Stored before the host is called, because without a host the answer arrives inside this same
    // call. A new request replaces a callback still waiting.
    VideoCallback = std::move(callback);
    if (Host* host = IAPRequest::host()) {
        host->call("ShowVideo", {point});
    } else {
        Log::w("ShowVideo: no host to show the advert");
        // Failing through the normal answer path restores the music and tells the caller, who
        // therefore gets the callback before ShowVideo returns.
        OnVideoCallback(std::to_string(static_cast<int>(ADResult::Fail)));
    }
}

void KwaiManager::ShowInterstitial(const std::string& point, ADResultCallback callback) {
    muteForAdvert();
    InterstitialCallback = std::move(callback);
    if (Host* host = IAPRequest::host()) {
        host->call("ShowInterstitial", {point});
    } else {
        Log::w("ShowInterstitial: no host to show the advert");
        OnInterstitialCallback(std::to_string(static_cast<int>(ADResult::Fail)));
    }
}

void KwaiManager::ShowBanner(const std::string& point) {
    if (Host* host = IAPRequest::host()) host->call("ShowBanner", {point});
}

void KwaiManager::HideBanner() {
    if (Host* host = IAPRequest::host()) host->call("HideBanner");
}

void KwaiManager::OnVideoCallback(const std::string& result) {
    Log::d("OnVideoCallback ->" + result);
    answer(result, VideoCallback, "执行视频广告回调");
}

void KwaiManager::OnInterstitialCallback(const std::string& result) {
    answer(result, InterstitialCallback, "执行插屏广告回调");
}

void KwaiManager::answer(const std::string& result, ADResultCallback& pendingCallback, const char* runLog) {
    // Done before the callback check, so the music comes back even when nobody waits for the
    // result. Clearing the flag keeps a repeated answer from toggling the sound again.
    if (beMusicOn) {
        beMusicOn = false;
        GameSound::Toogle();
    }
    if (!pendingCallback) return;
    ADResult code = ADResult::Fail;
    if (auto value = text::parseInt(result)) {
        // "1" becomes Success and "5" Click. A number without a named result is passed on as it
        // is, while text that isn't a number counts as Fail.
        code = static_cast<ADResult>(*value);
    } else {
        Log::w("advert answer '" + result + "' is not a result code; taken as a failure");
    }
    Log::d(runLog);
    // Cleared first: the callback may ask for the next advert.
    ADResultCallback callback = std::move(pendingCallback);
    pendingCallback = nullptr;
    callback(code);
}
