// Requests to the host application: adverts, leaving the game, analytics,
// and the player's id. The host is attached by the application at launch;
// without one (tools, tests) an advert request fails at once.
#pragma once

#include <string>
#include <string_view>

#include "ui/shop/adverts/ad_types.h"

class Host;

class IAPRequest {
public:
    /// Not owned; null detaches.
    static void setHost(Host* host) { host_ = host; }
    static Host* host() { return host_; }

    /// Shows an advert. Videos and interstitials answer through `resultCallback`;
    /// banners never answer; splash and url adverts do nothing and never answer.
    /// `userData` and `rewardsId` are not passed on.
    static void OpenAD(AdType type, const std::string& advId, const std::string& userData,
                       ADResultCallback resultCallback, const std::string& rewardsId);
    /// The advert id of a rewarded video at `site`: "2" and site + 1 in at least two digits.
    static std::string videoAdvertId(int site);
    /// The advert id of an interstitial at `site`: "10" and the site.
    static std::string interstitialAdvertId(int site);

    /// Asks the host to take a money payment for pay point `payId` under order
    /// `orderId`; the answer arrives as "OnPayResult" on the host's message
    /// object, as "RESULT ORDER PAYID" (RESULT 1 for paid). Nothing without a host.
    static void Pay(int orderId, int payId, float money);
    /// Asks the host about an order an earlier session left open; answered the same way.
    static void PayQuery(int orderId, int payId);
    static void ExiGame();
    /// Any host method with one text (a request's JSON).
    static void CallAndroid(std::string_view method, const std::string& request);
    /// The host's consume log, three texts.
    static void CallAndroidConsumeLog(const std::string& a, const std::string& b, const std::string& c);
    /// Analytics: logged on the desktop only.
    static void SendActionLog(std::string_view action);
    /// The version report to the host; the desktop host takes none.
    static void SetZbVersion() {}
    /// The store's rating page; the desktop host has none.
    static void Review() {}
    static void MoreGame() {}
    static void OpenWeb() {}
    static void SendCoinConsume(bool isDiamond, int count, std::string_view reason);
    /// Redeem-code request: nothing is sent, but the code waits for its
    /// answer, and only an answer to a waiting code grants anything.
    static void SendZbCDKeyRequest(std::string_view cdkStr);
    /// The code waiting for its answer, which it takes away; empty when none waits.
    static std::string takePendingCdKey();
    /// The player's id (16 lowercase hex digits) from "UserID", made and saved on first need.
    static std::string GetUserID();

    static constexpr std::string_view kUserIdKey = "UserID";

private:
    static inline Host* host_ = nullptr;
    static inline std::string pendingCdKey_;
};
