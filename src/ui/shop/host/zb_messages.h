// The JSON messages of the host protocol. A request is a path (`cmd`) and its
// `data`, written whole by `ToJson`; the answers the host sends are read into
// the response records by the message receiver. Nothing sends the requests at
// present: they fix the form a host reads.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/shop/adverts/ad_my_game_panel.h"

struct ZbRequest {
    std::string cmd;
};

struct ZbADRequeseData_Android {
    std::string advId, userData, tag;
};

/// An advert request; of its four arguments the type and the rewards id are not sent.
struct ZbADRequest : ZbRequest {
    ZbADRequest(const std::string& type, const std::string& advId, const std::string& userData,
                const std::string& rewardsId);
    ZbADRequeseData_Android data;
    std::string ToJson() const;
};

struct ZbADRequestData {
    ZbADRequestData(std::string type, std::string userData, std::string rewardsId, std::string advId)
        : type(std::move(type)),
          userData(std::move(userData)),
          rewardsId(std::move(rewardsId)),
          advId(std::move(advId)) {}
    std::string type, userData, rewardsId, advId;
    std::string ToJson() const;
};

/// An analytics event: "commonEvent" and the event's text.
struct ZbAction : ZbRequest {
    explicit ZbAction(const std::string& event);
    std::array<std::string, 2> data;
    std::string ToJson() const;
};

/// A consume log of four texts, in order.
struct ZbConsume : ZbRequest {
    ZbConsume(std::string a, std::string b, std::string c, std::string d);
    std::array<std::string, 4> data;
    std::string ToJson() const;
};

struct ZbCDKeyData {
    std::string userId, cdkStr, channelId;
};

/// A redeem code, with the player's id.
struct ZbCDKey : ZbRequest {
    explicit ZbCDKey(const std::string& cdkStr);
    ZbCDKeyData data;
    std::string ToJson() const;
};

struct ZbClickAndCloseData {
    std::string advId, userData;
};

struct ZbClickAndCloseRequest : ZbRequest {
    ZbClickAndCloseRequest(const std::string& cmd, const std::string& advId, const std::string& userData);
    ZbClickAndCloseData data;
    std::string ToJson() const;
};

struct ZbVersionRequest : ZbRequest {
    ZbVersionRequest();
    int data = 2;
    std::string ToJson() const;
};

/// A web page the host opens. The interactive-advert page's address is the
/// host's configuration; the game holds none.
struct ZbWebViewData {
    std::string url;
    std::string isForcePortrait = "false";
};

struct ZbWebView : ZbRequest {
    explicit ZbWebView(const std::string& url);
    ZbWebViewData data;
    std::string ToJson() const;
};

struct ZbResponse {
    std::string cmd;
};

struct ZbResponseData_Android {
    int code = 0;
    std::string msg, advId, userData;
};

struct ZbADResponse : ZbResponse {
    ZbResponseData_Android data;
};

struct ZbNativeData {
    int code = 0;
    std::string msg;
    NativeData nativeData;
    std::string advId, userData;
};

struct ZbNativeADResponse : ZbResponse {
    ZbNativeData data;
};

struct ZbCDKeyRewardData {
    int goodsid = 0;
    int count = 0;
};

struct ZbCDKeyResponseData {
    std::string code;
    std::vector<ZbCDKeyRewardData> data;  ///< the host sends a list
};

struct ZbCDKeyResponse : ZbResponse {
    ZbCDKeyResponseData data;
};

struct ZbVersionResponse : ZbResponse {
    int data = 0;
};

struct ZbResponseData {
    int code = 0;
    std::string type, message, userData, rewardsId;
};
