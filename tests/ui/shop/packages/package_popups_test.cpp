// The package popups: a package the table does not list shows as not owned
// and sells nothing.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "meta/game_helper.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/shop/packages/ui_package_basic.h"
#include "ui/shop/packages/ui_package_offer.h"
#include "ui/shop/shop_fixture.h"

namespace {

TEST_F(ShopTest, APackageWithoutARowShowsNotOwnedAndSellsNothing) {
    packTable("PackageAttr", R"(<ArrayOfPackageConfigUI>
  <PackageConfigUI><itemID>121</itemID><GiftItemID>2</GiftItemID><GiftItemCount>1</GiftItemCount><GiftLevel>0</GiftLevel><unlockPayID>12100</unlockPayID></PackageConfigUI>
</ArrayOfPackageConfigUI>)");
    // The table holds package 121 alone, and neither popup below is for that package, so their
    // lookups find no row.
    PackageManager::instance().LoadConfig();
    // The pending payment is shared state; it is emptied first so that a request seen later could
    // only come from the clicks below.
    GameHelper::resetPayment();
    SceneObject& screen = SceneObject::create("Popup");
    SceneObject& notOwned = SceneObject::create("NotOwned", &screen);
    // The mark starts hidden, so it can only be visible later because init() showed it.
    notOwned.setActive(false);
    auto& role = screen.addComponent<UIPackageRole>();
    role.m_objectIsNotGet = {Ref<SceneObject>(&notOwned)};
    role.init(PayPosCustom::None, nullptr, nullptr, 0);
    EXPECT_TRUE(notOwned.activeSelf());
    role.OnClickBuy();
    EXPECT_FALSE(GameHelper::pendingPayment().payData) << "no request for a package that does not exist";

    auto& fifth = SceneObject::create("Fifth").addComponent<UIPackageFifth>();
    // This popup is clicked without init(), so the buy handler has to cope with having no package
    // at all.
    fifth.OnClickBuy();
    EXPECT_FALSE(GameHelper::pendingPayment().payData);
    EXPECT_FALSE(fifth.m_isBuy);
}

// A package drawn at random is offered as the backpack screen's.
TEST_F(ShopTest, ARandomPackageIsOfferedAtTheBackpackScreen) {
    // The popup is made before the call, and its own m_payPos is read afterwards to see which
    // screen the manager passed.
    auto& role = SceneObject::create("UIPackageRole").addComponent<UIPackageRole>();
    PackageManager::instance().ShowRandom1(120);
    EXPECT_EQ(role.m_payPos, PayPosCustom::背包界面);
}

}  // namespace
