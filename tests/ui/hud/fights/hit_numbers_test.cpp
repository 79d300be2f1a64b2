// The numbers over a hit: an enemy's damage in text, a critical hit in the
// run's sprite digits, each written by its own component of the popup.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "ui/framework/widgets/ui_number.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/hud_fixture.h"

namespace {

class HitNumbersTest : public HudTest {
protected:
    HitNumbersTest() {
        tips = &SceneObject::create("Tips").addComponent<GameRunTipsUI>();
        tips->m_enemyText = TemplateRef("UI/Hud/EnemyNumber");
        tips->m_crit = TemplateRef("UI/Hud/CritNumber");
    }
    GameRunTipsUI* tips = nullptr;
};

TEST_F(HitNumbersTest, EachPopupShowsTheNumberItWasGiven) {
    tips->ShowNumberEnemy(-7, glm::vec3(100, 200, 0));
    tips->ShowNumberFlyingCrit(125, glm::vec3(100, 200, 0));
    ASSERT_EQ(tips->object().childCount(), 2u);
    const Text* damage = tips->object().child(0)->getComponentInChildren<Text>();
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->text, "-7");
    // The critical hit lays one digit sprite per character, the sign first.
    const UINumber* crit = tips->object().child(1)->getComponentInChildren<UINumber>();
    ASSERT_NE(crit, nullptr);
    std::string sprites;
    for (const auto& digit : crit->m_listSprite)
        if (digit && digit->object().activeSelf()) sprites += digit->sprite + " ";
    EXPECT_EQ(sprites, "hud/num_+ hud/num_1 hud/num_2 hud/num_5 ");
}

}  // namespace
