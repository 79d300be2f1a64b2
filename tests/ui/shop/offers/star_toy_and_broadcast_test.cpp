// The all-roles offer and the toy-card exchange show their data and buy
// nothing; the broadcast bar selects the lines of one id over another screen.
#include <gtest/gtest.h>

#include "engine/canvas/graphics/text.h"
#include "engine/scene/scene_object.h"
#include "meta/roles/role_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/lucky/ui_big_wheel_manager.h"
#include "ui/lucky/ui_broad_cast.h"
#include "ui/result/run_end_fixture.h"
#include "ui/shop/gifts/ui_buy_all_star.h"
#include "ui/shop/offers/toy_exchange_ui.h"

namespace {

using OffersTest = RunEndTest;

TEST_F(OffersTest, TheToyExchangeShowsTheCardsHeldAndNoCoupons) {
    // Items 201 and 204 appear as cards 1 and 4, while card 2, of which none is held, must read 0
    // and not stay blank.
    items->AddItem(201, 3);
    items->AddItem(204, 1);
    pooled_panels::show(ToyExchangeUI::c_name, 0);
    SceneObject* panel = manager->GetPanel(ToyExchangeUI::c_name);
    ASSERT_TRUE(panel);
    ToyExchangeUI& toys = *panel->getComponent<ToyExchangeUI>();
    EXPECT_EQ(toys.toyCard1Num->text, "3");
    EXPECT_EQ(toys.toyCard2Num->text, "0");
    EXPECT_EQ(toys.toyCard4Num->text, "1");
    for (const Ref<Text>* coupon : {&toys.Coupon5, &toys.Coupon15, &toys.Coupon30})
        EXPECT_EQ((*coupon)->text, "0");
    toys.OnExchange();
    EXPECT_EQ(count(201), 3) << "the exchange is not connected";
    toys.OnClose();
    EXPECT_NE(top(), ToyExchangeUI::c_name);
}

TEST_F(OffersTest, TheAllRolesBuyButtonNotesTheRolesHeldAgainAndBuysNothing) {
    RoleManager::instance().Initialize();
    const int roles = RoleManager::instance().getRoleCount();
    // The test compares the first two entries of the count list, so it needs at least two roles.
    ASSERT_GE(roles, 2);
    UIBuyAllStar::Show();
    ASSERT_EQ(top(), UIBuyAllStar::c_name);
    UIBuyAllStar& offer = *UIBuyAllStar::instance;
    EXPECT_FLOAT_EQ(offer.object().localPosition().z, UIBuyAllStar::kDepthZ);
    offer.onClickBuy();
    ASSERT_EQ(int(offer.m_allStarCount.size()), roles);
    const int firstHeld = offer.m_allStarCount[0];
    // The second role is added between the two clicks. Entry 1 must show the new count while entry
    // 0 keeps its value, which proves a recount in role order starting at kFirstRole.
    items->AddItem(UIBuyAllStar::kFirstRole + 1, 1);
    offer.onClickBuy();
    ASSERT_EQ(int(offer.m_allStarCount.size()), roles) << "counted again, not appended";
    EXPECT_EQ(offer.m_allStarCount[0], firstHeld);
    EXPECT_EQ(offer.m_allStarCount[1], count(UIBuyAllStar::kFirstRole + 1));
    EXPECT_EQ(top(), UIBuyAllStar::c_name) << "nothing is bought and the offer stays open";

    // It starts as true so that the false given to the callback can be told from no call at all. A
    // failed result leaves the offer open; closing is a separate step.
    bool answered = true;
    offer.m_callback = [&](bool ok) { answered = ok; };
    offer.OnBuyResult(false, 0, 0);
    EXPECT_EQ(top(), UIBuyAllStar::c_name);
    offer.OnClose();
    EXPECT_FALSE(answered);
    EXPECT_NE(top(), UIBuyAllStar::c_name);
}

TEST_F(OffersTest, TheBroadcastSelectsTheLinesOfItsIdAndShowsNone) {
    UIBigWheelManager& wheel = SceneObject::create("Wheel").addComponent<UIBigWheelManager>();
    // Anything the manager loaded when it was created is dropped, so the three lines below are the
    // whole table.
    wheel.bwBroadCastConfigList.clear();
    for (int id : {1, 2, 3})
        wheel.bwBroadCastConfigList.push_back({.id = id, .competition_version = id == 2 ? 5 : -1});
    UIBroadCast::Show(-1);
    UIBroadCast& bar = *UIBroadCast::instance;
    ASSERT_EQ(bar.m_listBroadConfig.size(), 2u);
    EXPECT_EQ(bar.m_listBroadConfig[1].id, 3) << "in table order";
    EXPECT_FALSE(bar.m_animatorTips->activeSelf());

    // Show() refills the bar that is already there, so the reference taken above stays good, and
    // the old lines must be replaced: one line now, not three.
    UIBroadCast::Show(5);
    ASSERT_EQ(bar.m_listBroadConfig.size(), 1u);
    EXPECT_EQ(bar.typeID, 5);
    UIBroadCast::Show(7);
    EXPECT_TRUE(bar.m_listBroadConfig.empty()) << "an id no line carries opens an empty bar";
    seconds(20);  // the waiting loop runs on and changes nothing
    EXPECT_FALSE(bar.m_animatorTips->activeSelf());

    // A sibling created later gets a higher index and is drawn over the bar, which gives
    // setToTop() something to undo.
    SceneObject& other = SceneObject::create("Other", bar.object().parent());
    EXPECT_GT(other.siblingIndex(), bar.object().siblingIndex());
    bar.setToTop();
    EXPECT_GT(bar.object().siblingIndex(), other.siblingIndex());
    UIBroadCast::Hide();
    // Hiding only deactivates the object, so the bar can still be read here and the next Show()
    // uses it again.
    EXPECT_FALSE(bar.object().activeSelf());
    EXPECT_TRUE(UIBroadCast::instance) << "kept for the next opening";
}

}  // namespace
