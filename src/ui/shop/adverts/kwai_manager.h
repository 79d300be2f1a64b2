// Adverts shown by the host: videos, interstitials and banners. The game's
// sound is off while a video or interstitial plays; the host's answer
// ("OnVideoCallback" or "OnInterstitialCallback", an `ADResult` as decimal
// text) switches it back on and ends the request.
//
// A component on an object named "KwaiManager" that survives scene loads;
// the host addresses its answers to that name.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "ui/shop/adverts/ad_types.h"

class KwaiManager : public Component {
public:
    static void describe(Type<KwaiManager>& type);

    /// The first one created.
    static inline Ref<KwaiManager> instance;

    /// Mutes the game and asks the host for the video `point`; a newer
    /// request replaces an unanswered callback, which then never runs.
    void ShowVideo(const std::string& point, ADResultCallback callback);
    void ShowInterstitial(const std::string& point, ADResultCallback callback);
    void ShowBanner(const std::string& point);
    void HideBanner();

    /// The host's answers. A text that is not a decimal integer counts as a failure.
    void OnVideoCallback(const std::string& result);
    void OnInterstitialCallback(const std::string& result);

    bool hasPendingVideo() const { return static_cast<bool>(VideoCallback); }

private:
    void onCreated() override;
    void onDestroyed() override;
    void muteForAdvert();
    /// Sound back on when this request muted it; then the pending callback of its kind.
    void answer(const std::string& result, ADResultCallback& pendingCallback, const char* runLog);

    ADResultCallback VideoCallback;
    ADResultCallback InterstitialCallback;
    bool beMusicOn = false;
};
