// The rating prompt shows once: opening it spends the first showing and the
// run that led to it, and rating is remembered across launches.
#include "ui/shop/host/evaluate_panel.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "ui/shop/shop_fixture.h"

namespace {

using EvaluatePanelTest = ShopTest;

TEST_F(EvaluatePanelTest, OpeningSpendsTheFirstShowingAndRatingIsKept) {
    EXPECT_TRUE(EvaluatePanel::HasFirstShowInGame());
    EXPECT_FALSE(EvaluatePanel::HasEvaluateGame());
    EvaluatePanel::beHasEnterGame = true;
    EvaluatePanel::Show(nullptr);
    EXPECT_FALSE(EvaluatePanel::beHasEnterGame);
    EXPECT_TRUE(EvaluatePanel::beShowEvaluatePanel);
    auto& panel = SceneObject::create("EvaluatePanel").addComponent<EvaluatePanel>();
    panel.OnClickToOK();
    relaunch();
    EXPECT_FALSE(EvaluatePanel::HasFirstShowInGame());
    EXPECT_TRUE(EvaluatePanel::HasEvaluateGame());
}

}  // namespace
