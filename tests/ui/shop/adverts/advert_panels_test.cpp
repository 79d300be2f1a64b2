// The question before an advert and the native-advert panel, without the
// panel manager: the components answer and fill themselves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/graphics/text.h"
#include "engine/scene/scene_object.h"
#include "ui/shop/adverts/ad_my_game_panel.h"
#include "ui/shop/adverts/ad_tip_panel.h"
#include "ui/shop/host/iap_response.h"
#include "ui/shop/shop_fixture.h"

namespace {

using AdvertPanelsTest = ShopTest;

// Show is static and reaches the panel made here. The first button pressed uses up the callback,
// so the later OK adds no second answer, and a new Show is needed before a press counts again.
TEST_F(AdvertPanelsTest, TheTipAnswersOnceWithTheButtonPressed) {
    SceneObject& panel = SceneObject::create("ADTipPanel");
    auto& tip = panel.addComponent<ADTipPanel>();
    tip.m_tipText = &SceneObject::create("Tip", &panel).addComponent<Text>();
    std::vector<bool> answers;
    ADTipPanel::Show("观看视频领取奖励？", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(tip.m_tipText->text, "观看视频领取奖励？");
    panel.sendMessage("OnClickCancel");
    panel.sendMessage("OnClickOK");  // no callback left
    ADTipPanel::Show("再看一次？", [&](bool ok) { answers.push_back(ok); });
    panel.sendMessage("OnClickOK");
    // False comes from the cancelled first question and true from the second. The OK pressed
    // between them left no trace.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(AdvertPanelsTest, ANativeAdvertMessageFillsItsPanel) {
    SceneObject& panel = SceneObject::create("ADMyGame");
    auto& advert = panel.addComponent<ADMyGamePanel>();
    advert.m_title = &SceneObject::create("Title", &panel).addComponent<Text>();
    advert.m_content = &SceneObject::create("Content", &panel).addComponent<Text>();
    auto& response = SceneObject::create("IAPResponse").addComponent<IAPResponse>();
    // The host's answer arrives as JSON text. Its cmd picks the handler, and nativeData supplies
    // the title and description while advId sits one level above it.
    response.DoAdResult(R"({"cmd":"/c/openNativeAdvResult","data":{"code":1,"advId":"301","nativeData":)"
                        R"({"title":"浪花小游戏","desc":"一起来冲浪","url":"","targetTitle":"去看看"}}})");
    EXPECT_EQ(advert.m_title->text, "浪花小游戏");
    EXPECT_EQ(advert.m_content->text, "一起来冲浪");
    EXPECT_EQ(advert.advId(), "301");
    // The title is a number where a text is expected. The whole message is refused, so even its
    // valid advId of 302 does not replace 301.
    response.DoAdResult(
        R"({"cmd":"/c/openNativeAdvResult","data":{"code":1,"advId":"302","nativeData":{"title":5}}})");
    EXPECT_EQ(advert.advId(), "301") << "a garbled advert is dropped";
}

}  // namespace
