// The older gift screen on the game's template: its logo takes an egg picture
// whole and centred, its purchase button sells nothing, and its close button
// puts the screen away.
#include "ui/shop/gifts/gif_ui.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/hud/hud_fixture.h"
#include "ui/shop/gifts/gift_controller.h"

namespace {

class GifPanelTest : public HudTest {};

TEST_F(GifPanelTest, TheLogoShowsTheEggPictureCentredAndClosingPutsTheScreenAway) {
    pooled_panels::show(GifUI::c_name, 0);
    SceneObject* panel = manager->GetPanel(GifUI::c_name);
    ASSERT_NE(panel, nullptr);
    GifUI* screen = panel->getComponentInChildren<GifUI>();
    GiftController* egg = panel->getComponentInChildren<GiftController>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(egg, nullptr);
    ASSERT_TRUE(egg->spLogo) << "the template wires the logo";
    RectTransform* rect = egg->spLogo->object().getComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    rect->pivot = glm::vec2(0, 1);

    egg->SetSprite("pet_3");
    EXPECT_EQ(egg->spLogo->sprite, "petegg/pet_3");
    EXPECT_EQ(rect->pivot, glm::vec2(0.5f));

    const int coins = items->GetItem(2).Count();
    screen->OnBuyGif();
    EXPECT_EQ(items->GetItem(2).Count(), coins);
    EXPECT_TRUE(panel->activeInHierarchy()) << "buying changes nothing";
    screen->OnClose();
    EXPECT_FALSE(panel->activeInHierarchy());
}

}  // namespace
