/*
 * Shapes requests for the host as JSON text. A constructor fixes the command path and copies its
 * arguments into `data`; `ToJson` then writes whatever the record holds at that moment. Records
 * with a path share one envelope helper, while ZbADRequestData writes its four fields flat, with
 * no path around them.
 */
#include "ui/shop/host/zb_messages.h"

#include <nlohmann/json.hpp>

#include "ui/shop/host/iap_constant.h"
#include "ui/shop/host/iap_request.h"

using nlohmann::json;

namespace {
// The JSON library turns a braced list of string-led pairs into an object, which gives the
// callers' lists their keys. `dump` throws on text that is not valid UTF-8.
std::string message(const std::string& cmd, json data) {
    return json{{"cmd", cmd}, {"data", std::move(data)}}.dump();
}
}  // namespace

ZbADRequest::ZbADRequest(const std::string&, const std::string& advId, const std::string& userData,
                         const std::string&) {
    cmd = IAPConstantAndroid::AD_CMD_REQUEST;
    data = {advId, userData, ""};
}

std::string ZbADRequest::ToJson() const {
    return message(cmd, {{"advId", data.advId}, {"userData", data.userData}, {"tag", data.tag}});
}

std::string ZbADRequestData::ToJson() const {
    return json{{"type", type}, {"userData", userData}, {"rewardsId", rewardsId}, {"advId", advId}}.dump();
}

ZbAction::ZbAction(const std::string& event) {
    cmd = IAPConstantAndroid::CONSUME_CMD;
    // Uses the same path as ZbConsume; the array's length, two texts against four, and their order
    // tell the messages apart.
    data = {std::string(IAPConstantAndroid::ZB_EVNT), event};
}

std::string ZbAction::ToJson() const { return message(cmd, data); }

ZbConsume::ZbConsume(std::string a, std::string b, std::string c, std::string d) {
    cmd = IAPConstantAndroid::CONSUME_CMD;
    data = {std::move(a), std::move(b), std::move(c), std::move(d)};
}

std::string ZbConsume::ToJson() const { return message(cmd, data); }

ZbCDKey::ZbCDKey(const std::string& cdkStr) {
    cmd = IAPConstantAndroid::CDKEY_REQUEST;
    data = {IAPRequest::GetUserID(), cdkStr, ""};
}

std::string ZbCDKey::ToJson() const {
    return message(cmd, {{"userId", data.userId}, {"cdkStr", data.cdkStr}, {"channelId", data.channelId}});
}

ZbClickAndCloseRequest::ZbClickAndCloseRequest(const std::string& command, const std::string& advId,
                                               const std::string& userData) {
    cmd = command;
    data = {advId, userData};
}

std::string ZbClickAndCloseRequest::ToJson() const {
    return message(cmd, {{"advId", data.advId}, {"userData", data.userData}});
}

ZbVersionRequest::ZbVersionRequest() { cmd = IAPConstantAndroid::VER_CMD_REQUEST; }

// `data` goes out as a bare number: "data":2.
std::string ZbVersionRequest::ToJson() const { return message(cmd, data); }

ZbWebView::ZbWebView(const std::string& url) {
    cmd = IAPConstant::CMD_OPENWEB;
    data.url = url;
}

std::string ZbWebView::ToJson() const {
    // `isForcePortrait` is a text, so it is written quoted, not as a JSON boolean.
    return message(cmd, {{"url", data.url}, {"isForcePortrait", data.isForcePortrait}});
}
