// The prompt to become a VIP on the game's template: asked for below depth 0
// it stands 500 above the top screen, its message names the privilege in its
// colours, and only a paid answer closes it.
#include "ui/shop/vip/vip_purchase_ui.h"

#include "engine/canvas/graphics/text.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/hud/hud_fixture.h"
#include "ui/pages/online_reward_panel.h"

namespace {

class VIPPurchaseUITest : public HudTest {};

TEST_F(VIPPurchaseUITest, ItStandsAboveTheTopScreenNamesThePrivilegeAndClosesOnlyWhenPaid) {
    pooled_panels::show(OnlineRewardPanel::PanelName, 120);
    VIPPurchaseUI::Show("黄金VIP", -1);
    ASSERT_TRUE(VIPPurchaseUI::instance);
    VIPPurchaseUI& prompt = *VIPPurchaseUI::instance;
    EXPECT_EQ(manager->GetTopPanel(), &prompt.object());
    EXPECT_EQ(manager->GetTopPanelZ(), 620);
    EXPECT_EQ(prompt.labVipName->text, "黄金VIP");
    EXPECT_EQ(prompt.message->text,
              "[77574D]您当前未获得该特权，\n是否升级为[-][D90303]黄金VIP[-][77574D]?[-]");
    const Text::Coloured shown = Text::parseColourTags(prompt.message->text, glm::vec4(1));
    EXPECT_EQ(shown.text, "您当前未获得该特权，\n是否升级为黄金VIP?");
    prompt.ShowPage("白银VIP");
    EXPECT_EQ(prompt.labVipName->text, "白银VIP");
    prompt.OnPayResult(false);
    EXPECT_TRUE(prompt.object().activeInHierarchy()) << "a refused purchase leaves it open";
    prompt.OnPayResult(true);
    EXPECT_FALSE(prompt.object().activeInHierarchy());
    VIPPurchaseUI::Show("黄金VIP", 40);
    EXPECT_TRUE(prompt.object().activeInHierarchy());
    prompt.OnClickCloseButton();
    EXPECT_FALSE(prompt.object().activeInHierarchy());
}

}  // namespace
