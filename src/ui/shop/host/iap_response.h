// The host's JSON messages ("DoAdResult"), dispatched by the paths found in
// their text: remote switches, advert results, redeem-code results, native
// adverts; and, in every message, sound pause and resume.
//
// A message that is not JSON, or whose members have the wrong types, is
// logged and dropped whole: it grants and switches nothing. The pause and
// resume checks still run on its text.
//
// A component on an object named "IAPResponse" that survives scene loads.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "ui/shop/adverts/ad_types.h"

class IAPResponse : public Component {
public:
    static void describe(Type<IAPResponse>& type);

    /// The first one created.
    static inline Ref<IAPResponse> Shared;

    /// Test messages, set on the scene object.
    std::string testJson;
    std::string testJson1;

    void DoAdResult(const std::string& json);
    /// The host's answer to a money payment: "1" paid, anything else refused.
    void OnPayResult(const std::string& result);
    void SetScreenHeteromorphism(const std::string& text);
    /// "true" turns the test switch of the remote switches on; anything else off.
    void SetControlManager(const std::string& text);
    void TestJson(const std::string& ignored);
    void TestJson1();
    void TestJsonString();
    void TestPauseMusic();
    void TestResumeMusic();
    void CreateUserID();
    void ShowNativeAD();

    /// Answers the next open-advert result; nothing sets it at present.
    void ADCallBack(ADResultCallback callback) { adCallback = std::move(callback); }

private:
    void onCreated() override;
    void onDestroyed() override;

    ADResultCallback adCallback;
};
