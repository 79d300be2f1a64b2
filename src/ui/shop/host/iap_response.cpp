/*
 * Takes text messages from the host and turns them into game actions. `DoAdResult` parses the
 * JSON, picks a handler by the path found in the raw text, and the helpers below read each member
 * through checks that throw `Malformed`, which `DoAdResult` catches and logs. Handlers therefore
 * read everything they need first and act last, so that a bad member leaves no half-applied
 * change. Redeem answers also depend on the code held by `IAPRequest`. Payment answers take their
 * own way through `OnPayResult`, which is plain text and not JSON.
 */
#include "ui/shop/host/iap_response.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "meta/game_helper.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/shop/adverts/ad_my_game_panel.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/host/iap_constant.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/host/zb_messages.h"

using nlohmann::json;

void IAPResponse::describe(Type<IAPResponse>& type) {
    type.field("testJson", &IAPResponse::testJson);
    type.field("testJson1", &IAPResponse::testJson1);
    type.method("DoAdResult", &IAPResponse::DoAdResult);
    type.method("OnPayResult", &IAPResponse::OnPayResult);
    type.method("SetScreenHeteromorphism", &IAPResponse::SetScreenHeteromorphism);
    type.method("SetControlManager", &IAPResponse::SetControlManager);
    // Two registered names lead to the same method; a scene or caller may use either.
    type.method("TestCallback", &IAPResponse::TestJson);
    type.method("TestJson", &IAPResponse::TestJson);
    type.method("TestJson1", &IAPResponse::TestJson1);
    type.method("TestJsonString", &IAPResponse::TestJsonString);
    type.method("TestPauseMusic", &IAPResponse::TestPauseMusic);
    type.method("TestResumeMusic", &IAPResponse::TestResumeMusic);
    type.method("CreateUserID", &IAPResponse::CreateUserID);
    type.method("ShowNativeAD", &IAPResponse::ShowNativeAD);
}
RIPPLE_TYPE(IAPResponse);

namespace {

/// A message member of the wrong shape; the message is dropped.
struct Malformed {
    // The reason, written to the log when the message is dropped.
    std::string what;
};

// The result refers into `object`, so it must not outlive the parsed message. Checking the shape
// first keeps the JSON library from throwing its own exceptions, which `DoAdResult` does not
// catch.
const json& member(const json& object, const char* name) {
    if (!object.is_object() || !object.contains(name)) throw Malformed{fmt::format("no member '{}'", name)};
    return object.at(name);
}

// An integer that fits an int as it stands; one that does not is refused, not cut.
int integer(const json& value, const char* name) {
    // A number written as 1.0 or "1" is refused as well: only a JSON integer passes.
    if (!value.is_number_integer()) throw Malformed{fmt::format("'{}' is not an integer", name)};
    // The parser keeps numbers from 0 up as unsigned and negative ones as signed, so each kind is
    // compared in its own type. 2147483648 is refused, while -2147483648 still fits.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                          : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw Malformed{fmt::format("'{}' does not fit", name)};
    return static_cast<int>(value.get<int64_t>());
}

std::string textOf(const json& value, const char* name) {
    if (!value.is_string()) throw Malformed{fmt::format("'{}' is not a text", name)};
    return value.get<std::string>();
}

void remoteSwitches(const json& message) {
    const json& copInfo = member(member(message, "data"), "copInfo");
    // `copInfo` is a text that itself holds JSON, so it needs a second parse. With `false` as the
    // last argument a bad text yields a discarded value instead of an exception.
    json inner = json::parse(textOf(copInfo, "copInfo"), nullptr, false);
    if (inner.is_discarded() || !inner.is_object()) throw Malformed{"'copInfo' does not hold a JSON object"};
    // A missing switch becomes an empty text, but one that is present and not a text drops the
    // message. All four are read before `SetCopControl`, so either all are passed on or none.
    auto optional = [&](std::string_view key) {
        const std::string name(key);
        return inner.contains(name) ? textOf(inner.at(name), name.c_str()) : std::string();
    };
    const std::string freeMall = optional(COP_Key::free_mall);
    const std::string rewardAd = optional(COP_Key::b_reward_ad);
    const std::string popRatios = optional(COP_Key::ad_pop_interstitial_ratios);
    const std::string rewardRatios = optional(COP_Key::ad_reward_interstitial_ratios);
    Log::d("CopCpntrol = free_mall " + freeMall + " b_reward_ad " + rewardAd +
           " ad_pop_interstitial_ratios " + popRatios + " ad_reward_interstitial_ratios " + rewardRatios);
    if (ControlManager* controls = ControlManager::Instance())
        controls->SetCopControl(freeMall, rewardAd, popRatios, rewardRatios);
}

/// The most a redeem code grants of one item, all its entries together.
constexpr int64_t kMostRedeemed = 1'000'000;
/// The count of levels passed: progress, never redeemed.
constexpr int kPassedLevelsItem = 1150;

// A count of goods a code grants: whole, from 1 up to the ceiling.
int redeemedCount(const json& value) {
    // Checked before `get`, so that a text or a fraction ends as `Malformed`.
    if (!value.is_number_integer()) throw Malformed{"'count' is not an integer"};
    // Read wide: a count past 32 bits is refused, not cut. The reader keeps 0 and up unsigned.
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<uint64_t>() >= 1 && value.get<uint64_t>() <= static_cast<uint64_t>(kMostRedeemed)
            : value.get<int64_t>() >= 1 && value.get<int64_t>() <= kMostRedeemed;
    if (!inRange) throw Malformed{fmt::format("'count' {} is outside 1 to {}", value.dump(), kMostRedeemed)};
    // The ceiling of 1,000,000 is well inside an int, so this cast loses nothing.
    return static_cast<int>(value.get<int64_t>());
}

// Works in three stages: use up the waiting code, read and total the rewards, then pass them to
// `ControlManager`. The code is gone after the first stage, so an answer that is refused or
// malformed uses it up too.
void cdKeyResult(const json& message) {
    // An answer grants only for a code that waits for one, and only once.
    if (IAPRequest::takePendingCdKey().empty()) throw Malformed{"a redeem answer, but no code was sent"};
    const json& data = member(message, "data");
    // The status is the text "1", unlike the integer `code` of advert messages; an integer here
    // drops the answer. Any other text is a refusal, and the player gets a tip.
    if (textOf(member(data, "code"), "code") != "1") {
        Log::d("CDKey Error");
        if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip("兑换码错误，请重新输入");
        return;
    }
    const json& rewards = member(data, "data");
    if (!rewards.is_array()) throw Malformed{"'data.data' is not an array"};
    // Read whole before anything is granted. The entries of one item are
    // added up, and the total, not each entry, meets the ceiling.
    std::vector<int> goodsid;
    // Runs parallel to `goodsid`: the same index is the same item, so both must grow together.
    std::vector<int64_t> total;
    for (const json& reward : rewards) {
        const int id = integer(member(reward, "goodsid"), "goodsid");
        const int n = redeemedCount(member(reward, "count"));
        // An item the inventory does not know would open an empty reward card.
        if (ItemManager::instance && !ItemManager::instance->find(id))
            throw Malformed{fmt::format("'goodsid' {} is no item", id)};
        // Progress is earned by playing: a code never grants it.
        if (id == kPassedLevelsItem) {
            // Only this entry is skipped, while an unknown item drops the whole answer.
            Log::w(fmt::format("IAPResponse: a redeem code may not grant item {}; left out", id));
            continue;
        }
        auto at = std::find(goodsid.begin(), goodsid.end(), id);
        if (at == goodsid.end()) {
            goodsid.push_back(id);
            total.push_back(n);
        } else {
            int64_t& sum = total[static_cast<size_t>(at - goodsid.begin())];
            // Two entries of 600,000 for one item would make 1,200,000 and are held at 1,000,000.
            // The total is cut to the ceiling, whereas a single entry above it is refused.
            sum = std::min<int64_t>(sum + n, kMostRedeemed);
        }
    }
    // Reached with an empty list, or with one that names only the passed-levels item.
    if (goodsid.empty()) throw Malformed{"a redeem answer that grants nothing"};
    // Narrowing to int is exact because no total exceeds the ceiling.
    std::vector<int> count(total.begin(), total.end());
    auto joined = [](const std::vector<int>& v) {
        std::vector<std::string> parts;
        for (int x : v) parts.push_back(std::to_string(x));
        return text::join(parts, ",");
    };
    Log::d(joined(goodsid) + "||" + joined(count));
    if (ControlManager* controls = ControlManager::Instance()) controls->GetCDKeyReward(goodsid, count);
}

}  // namespace

void IAPResponse::onCreated() {
    // A later component leaves the first one registered.
    if (!Shared) Shared = this;
}

void IAPResponse::onDestroyed() {
    // Only the registered component clears the reference, so destroying a second one does not
    // unregister the first.
    if (Shared.get() == this) Shared = nullptr;
}

void IAPResponse::DoAdResult(const std::string& text) {
    Log::d("IAPResponse :" + text);
    // A parse failure gives a discarded value; it is turned into `Malformed` inside the `try`, so
    // it takes the same way out as a bad member.
    json message = json::parse(text, nullptr, false);
    try {
        if (message.is_discarded()) throw Malformed{"not JSON"};
        // The first path found wins, and it may stand anywhere in the text, even inside a member's
        // value. The order of these branches matters for a message that holds two paths.
        if (text::contains(text, IAPConstantAndroid::VER_CMD_RESPONSE)) {
            remoteSwitches(message);
        } else if (text::contains(text, IAPConstantAndroid::AD_CMD_RESULT)) {
            const int code = integer(member(member(message, "data"), "code"), "code");
            // A click is not the end of an advert, so the callback keeps waiting; any other code
            // uses it up.
            if (code != static_cast<int>(ADResult::Click) && adCallback) {
                ADResultCallback callback = std::move(adCallback);
                // Cleared before the call, so a callback that registers a new one through
                // `ADCallBack` does not have it wiped afterwards.
                adCallback = nullptr;
                callback(static_cast<ADResult>(code));
            }
        } else if (text::contains(text, IAPConstantAndroid::CDKEY_RESPONSE)) {
            cdKeyResult(message);
        } else if (text::contains(text, IAPConstantAndroid::OPEN_NATIVE_AD)) {
            const json& data = member(message, "data");
            // Any other code is ignored without a log line. For 1, all the texts read below must
            // be present, or the panel is not opened.
            if (integer(member(data, "code"), "code") == 1) {
                const json& native = member(data, "nativeData");
                NativeData content;
                content.title = textOf(member(native, "title"), "title");
                content.desc = textOf(member(native, "desc"), "desc");
                content.url = textOf(member(native, "url"), "url");
                content.targetTitle = textOf(member(native, "targetTitle"), "targetTitle");
                ADMyGamePanel::Show(content, textOf(member(data, "advId"), "advId"));
            }
        }
    } catch (const Malformed& fault) {
        Log::w("IAPResponse: message dropped, " + fault.what);
    }

    if (text::contains(text, IAPConstant::PAUSE_SOUND)) {
        Log::d("IAPResponse:  PauseSound ");
        GameSound::Pause();
    }
    // A separate test, not an `else`: a message holding both paths pauses and then resumes, so
    // resume has the last word.
    if (text::contains(text, IAPConstant::RESUME_SOUND)) {
        Log::d("IAPResponse:  ResumeSound ");
        GameSound::Resume();
    }
}

void IAPResponse::SetScreenHeteromorphism(const std::string& text) { Log::d("heteromorphism ：" + text); }

void IAPResponse::SetControlManager(const std::string& text) {
    // The comparison is exact, so "True" or "1" turns the switch off.
    if (ControlManager* controls = ControlManager::Instance()) controls->beTestControl = text == "true";
}

// The stored text goes through the real dispatcher, so its effects are real too. The argument is
// ignored.
void IAPResponse::TestJson(const std::string&) { DoAdResult(testJson); }

void IAPResponse::TestJson1() { DoAdResult(testJson1); }

// Only logs the JSON that would be built; nothing is sent.
void IAPResponse::TestJsonString() { Log::d("Request = " + ZbClickAndCloseRequest("1", "2", "3").ToJson()); }

void IAPResponse::TestPauseMusic() { GameSound::Pause(); }

void IAPResponse::TestResumeMusic() { GameSound::Resume(); }

// Called for its side effect: an id is made and saved if there is none yet.
void IAPResponse::CreateUserID() { IAPRequest::GetUserID(); }

void IAPResponse::ShowNativeAD() {
    Log::d("测试原生广告");
    ADMyGamePanel::Show(NativeData(), "");
}

void IAPResponse::OnPayResult(const std::string& result) {
    // "RESULT ORDER PAYID": an answer that does not name its order and pay point settles nothing.
    const std::vector<std::string_view> parts = text::split(result, ' ');
    // With a part count other than three both numbers stay empty, so the test below stops before
    // it reads `parts[0]`.
    std::optional<int> order = parts.size() == 3 ? text::parseInt(parts[1]) : std::nullopt;
    std::optional<int> payId = parts.size() == 3 ? text::parseInt(parts[2]) : std::nullopt;
    // "1 42 7" reports order 42 at pay point 7 as paid, and "0 42 7" as refused. "1 0 7" is
    // dropped because orders start at 1, and so is "2 42 7", which is neither answer.
    if (!order || !payId || *order < 1 || (parts[0] != "1" && parts[0] != "0")) {
        Log::w("OnPayResult: an answer without its order is dropped: " + result);
        return;
    }
    GameHelper::OnPayResult(parts[0] == "1", *order, *payId);
}
