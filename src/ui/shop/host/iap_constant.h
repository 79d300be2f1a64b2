// The paths and names of the host protocol. `IAPConstantAndroid` is the one
// the game and its host speak; `IAPConstant` holds the paths of the protocol
// before it, which nothing reads any more but a host may still send.
#pragma once

#include <string_view>

// Compile-time texts that name commands and analytics events exchanged with the host.
// `IAPResponse::DoAdResult` looks for some of them anywhere in a message's text, so a path that is
// part of another would match both. It takes its advert, version and redeem paths from
// `IAPConstantAndroid`, but `PAUSE_SOUND` and `RESUME_SOUND` from this struct, so those two must
// stay in step with the host.
struct IAPConstant {
    static constexpr std::string_view ZB_VERSION_NAME = "01";
    static constexpr std::string_view AD_CMD_REQUEST = "/adv/openAdv";
    static constexpr std::string_view AD_CMD_RESULT = "/adv/advShowResult";
    static constexpr std::string_view VER_CMD_REQUEST = "setVersion";
    static constexpr std::string_view VER_CMD_RESPONSE = "/c/channelInfoResult";
    static constexpr std::string_view PAUSE_SOUND = "/c/pauseSound";
    static constexpr std::string_view RESUME_SOUND = "/c/resumeSound";
    static constexpr std::string_view CMD_REVIEW = "/d/openReview";
    static constexpr std::string_view CMD_MOREGAME = "/c/openZbMoreGame";
    static constexpr std::string_view CMD_OPENWEB = "/c/zbWebView";
};

// Slashed entries are paths; plain ones such as `gameCoinAdd` are bare names without a path.
struct IAPConstantAndroid {
    static constexpr std::string_view VER_CMD_REQUEST = "/c/setVersion";
    static constexpr std::string_view VER_CMD_RESPONSE = "/c/channelInfoResult";
    // This is the beginning of `AD_CMD_RESULT`, so a substring search for it also finds every
    // advert result.
    static constexpr std::string_view AD_CMD_REQUEST = "/c/openAdv";
    static constexpr std::string_view AD_CMD_RESULT = "/c/openAdvResult";
    static constexpr std::string_view CDKEY_REQUEST = "/c/useCdkey";
    // Request and response share one path: only the direction of the message tells them apart.
    static constexpr std::string_view CDKEY_RESPONSE = "/c/useCdkey";
    static constexpr std::string_view CONSUME_CMD = "/c/megadataServer";
    static constexpr std::string_view CONSUME_COIN_ADD = "gameCoinAdd";
    static constexpr std::string_view CONSUME_COIN_LOST = "gameCoinLost";
    static constexpr std::string_view ZB_EVNT = "commonEvent";
    static constexpr std::string_view LEVEL_START = "gameLevelStart";
    static constexpr std::string_view LEVEL_COMPLETE = "gameLevelComplete";
    static constexpr std::string_view OPEN_NATIVE_AD = "/c/openNativeAdvResult";
    static constexpr std::string_view CLICK_NATIVE_AD = "/c/clickNativeAdvResult";
    static constexpr std::string_view CLOSE_NATIVE_AD = "/c/closeNativeAdvResult";
    static constexpr std::string_view CLOSE_AD = "/c/closeNativeAdv";
    static constexpr std::string_view CLICK_AD = "/c/clickNativeAdv";
};
