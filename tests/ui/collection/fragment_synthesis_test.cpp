// Fragment synthesis: the cells share out the fragments held over the price,
// and the button takes the price from the inventory and moves the model on at
// once, or does nothing when the model's state or the fragments do not allow it.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/scene/scene_object.h"
#include "gear_fixture.h"
#include "meta/game_helper_enums.h"
#include "ui/collection/ui_fragment_synthesis.h"
#include "ui/framework/widgets/reward_item_ui.h"

namespace {

// A synthesis screen with four reward cells is built by hand and driven with one companion from
// the gear tables. init() binds the model and the kind of purchase, Refresh() redraws the cells
// and OnClickGet() tries the purchase. The tests read labels and icon tints for the display, and
// fragment counts and the model's level for the purchase.
constexpr int kFragment = 51, kGull = 1401;

class FragmentSynthesisTest : public GearTest {
protected:
    FragmentSynthesisTest() {
        SceneObject& screen = SceneObject::create("Synthesis");
        panel = &screen.addComponent<UIFragmentSynthesis>();
        for (int i = 0; i < 4; ++i) {
            SceneObject& cell = SceneObject::create("Cell", &screen);
            RewardItemUI& reward = cell.addComponent<RewardItemUI>();
            reward.m_icon = &cell.addComponent<UiImage>();
            reward.m_labNum = &SceneObject::create("Count", &cell).addComponent<Text>();
            panel->m_listReward.emplace_back(&reward);
        }
        // The price is set straight on the panel: ten of fragment 51, with no row in the price
        // table behind it.
        panel->m_payItem.buyInFragmentId = kFragment;
        panel->m_payItem.priceInFragment = 10;
    }
    std::string label(int i) { return panel->m_listReward[size_t(i)]->m_labNum->text; }
    // Reads the red channel alone, which is enough to tell a lit icon (1) from a greyed one (0.8).
    float tint(int i) { return panel->m_listReward[size_t(i)]->m_icon->color.x; }

    UIFragmentSynthesis* panel = nullptr;
};

TEST_F(FragmentSynthesisTest, CellsShareTheFragmentsHeldAndGreyTheRest) {
    std::shared_ptr<IPayData> gull = companions().getCompanionByItemID(kGull);
    items().AddItem(kFragment, 7);
    panel->init(gull, TypeButtonPay::Unlock);
    // A price of 10 over four cells comes to at most 3 a cell, so 7 fragments fill them as 3, 3, 1
    // and none.
    EXPECT_EQ(label(0), "X3");
    EXPECT_EQ(label(1), "X3");
    EXPECT_EQ(label(2), "X1");
    EXPECT_EQ(label(3), "");
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(tint(i), 1) << "cell " << i;
    EXPECT_FLOAT_EQ(tint(3), 0.8f);

    items().AddItem(kFragment, -7);
    panel->Refresh();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(label(i), "") << "cell " << i;
        EXPECT_FLOAT_EQ(tint(i), 0.8f);
    }
}

TEST_F(FragmentSynthesisTest, UnlockTakesThePriceOnceAndTooFewFragmentsChangeNothing) {
    std::shared_ptr<IPayData> gull = companions().getCompanionByItemID(kGull);
    items().AddItem(kFragment, 9);
    panel->init(gull, TypeButtonPay::Unlock);
    panel->OnClickGet();
    EXPECT_EQ(count(kFragment), 9) << "one short of the price";
    EXPECT_FALSE(gull->isGet());

    // 9 + 16 = 25, and the unlock takes 10. The 15 left would pay again, so the next click is
    // refused because the model is owned, not for want of fragments.
    items().AddItem(kFragment, 16);
    panel->OnClickGet();
    EXPECT_EQ(count(kFragment), 15);
    EXPECT_TRUE(gull->isGet());
    EXPECT_EQ(level(kGull), gull->getMinLevel());
    panel->OnClickGet();
    EXPECT_EQ(count(kFragment), 15) << "an owned model is not unlocked again";

    // An id of -1 means that no fragment item can pay, so the upgrade is refused even with 15 of
    // item 51 in hand.
    panel->m_payItem.buyInFragmentId = -1;
    panel->init(gull, TypeButtonPay::Upgrade);
    panel->OnClickGet();
    EXPECT_EQ(level(kGull), gull->getMinLevel()) << "no fragment item, no upgrade";
}

TEST_F(FragmentSynthesisTest, QuickUpgradeGoesToTheTopInOneStepAndNoneDoesNothing) {
    std::shared_ptr<IPayData> gull = companions().getCompanionByItemID(kGull);
    // Adding the companion's own item makes it owned without a purchase, which an upgrade needs.
    items().AddItem(kGull, 1);
    items().AddItem(kFragment, 30);
    panel->init(gull, TypeButtonPay::None);
    panel->OnClickGet();
    EXPECT_EQ(count(kFragment), 30);

    panel->init(gull, TypeButtonPay::QuickUpgrade);
    panel->OnClickGet();
    // The companion table caps 1401 at level 3. One price covers the whole climb, so 30 fragments
    // become 20, and those 20 would still pay for another if the level allowed it.
    EXPECT_EQ(level(kGull), gull->getMaxLevel());
    EXPECT_EQ(count(kFragment), 20);
    panel->OnClickGet();
    EXPECT_EQ(count(kFragment), 20) << "at the top there is nothing to upgrade";
}

}  // namespace
