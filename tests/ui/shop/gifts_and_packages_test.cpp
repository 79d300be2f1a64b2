/*
 * Checks that gifts, packages and prop pages follow their config tables and that what the player
 * owns or has claimed is worked out correctly. Each fixture packs its tables first and then starts
 * the manager or tells it of an update. Tests buy or claim through the managers and read the
 * outcome back from the inventory's counts and levels. Free claims are kept in a saved string, so
 * they are checked across a reload and a relaunch, while a package's ownership is derived from the
 * items it contains.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/save_store.h"
#include "foundation/values/game_data_manager.h"
#include "meta/game_helper.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/gifts/gift_manager.h"
#include "ui/shop/offers/prop_page_manager.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/shop/prices/payment_manager.h"

namespace {

// Rewards are id_count pairs split by commas: 101_1,2_800 gives one of item 101 and 800 of item 2.
// Only 7005 has free rewards besides its paid ones.
constexpr const char* kGifts = R"(<ArrayOfGiftData>
  <GiftData><itemID>7001</itemID><ChargeId>1</ChargeId><Rewards>101_1,2_800</Rewards></GiftData>
  <GiftData><itemID>7004</itemID><ChargeId>1</ChargeId><Rewards>1_120</Rewards></GiftData>
  <GiftData><itemID>7005</itemID><ChargeId>1</ChargeId><Rewards>1_10</Rewards><FreeRewards>2_100,3_1</FreeRewards><BeHasRewardFree>1</BeHasRewardFree></GiftData>
</ArrayOfGiftData>)";

// The three lists run in parallel: in 120 the second entries give one of item 101 at level 3, the
// third 50 of item 1 with no level. Package 124 lists its own id, so buying it leaves a 124 in the
// inventory that marks it as owned.
constexpr const char* kPackages = R"(<ArrayOfPackageConfigUI>
  <PackageConfigUI><itemID>120</itemID><GiftItemID>100,101,1</GiftItemID><GiftItemCount>1,1,50</GiftItemCount><GiftLevel>1,3,0</GiftLevel></PackageConfigUI>
  <PackageConfigUI><itemID>122</itemID><GiftItemID>1,2,51</GiftItemID><GiftItemCount>5,5,5</GiftItemCount><GiftLevel>0,0,0</GiftLevel></PackageConfigUI>
  <PackageConfigUI><itemID>123</itemID><GiftItemID>3</GiftItemID><GiftItemCount>2</GiftItemCount><GiftLevel>0</GiftLevel></PackageConfigUI>
  <PackageConfigUI><itemID>124</itemID><GiftItemID>124,1</GiftItemID><GiftItemCount>1,20</GiftItemCount><GiftLevel>0,0</GiftLevel></PackageConfigUI>
</ArrayOfPackageConfigUI>)";

class GiftsTest : public MetaTest {
protected:
    GiftsTest() {
        packTable("PaymentChargeConfig",
                  "<ArrayOfPaymentChargeConfig><PaymentChargeConfig><ChargeID>1</ChargeID><Price>6</Price>"
                  "</PaymentChargeConfig></ArrayOfPaymentChargeConfig>");
        packTable("GiftData", kGifts);
        SceneObject::create("Payments").addComponent<PaymentManager>();
        startGifts();
    }
    void startGifts() { gifts = &SceneObject::create("Gifts").addComponent<GiftManager>(); }
    /// A new launch: a new inventory and a new gift manager.
    void relaunchGifts() {
        // The old manager goes first, so the new one can know of earlier claims only through the
        // save.
        destroyImmediate(gifts->object());
        relaunch();
        startGifts();
    }
    bool buy(int id) {
        // A refusal that never calls back also reads as false. The callback writes to this local,
        // so it must run before SetBuyGift returns.
        bool answer = false;
        gifts->SetBuyGift(id, [&](bool ok) { answer = ok; });
        return answer;
    }
    GiftManager* gifts = nullptr;
};

TEST_F(GiftsTest, ABoughtGiftGrantsItsItemsAndOnlyThe7005CanBeBoughtAgain) {
    EXPECT_FALSE(gifts->CheckGiftBuy(7001));
    EXPECT_TRUE(buy(7001));
    EXPECT_TRUE(gifts->CheckGiftBuy(7001));
    EXPECT_EQ(count(101), 1);
    EXPECT_EQ(count(2), 800);

    EXPECT_TRUE(buy(7005));
    EXPECT_EQ(count(7005), 1);
    EXPECT_FALSE(gifts->CheckGiftBuy(7005));

    // Read before the purchases, so the test depends on the rise alone: 10 for each of the two
    // 7004 bought.
    const int rate = GameDataManager::getVali(G_DataType::Coin_Add_Rate);
    buy(7004);
    buy(7004);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Coin_Add_Rate), rate + 20);
    // Both purchases of 7004 pay out, 120 twice, and 7005's paid reward adds 10.
    EXPECT_EQ(count(1), 240 + 10);
    EXPECT_FALSE(buy(9999)) << "a gift the table lacks";
}

TEST_F(GiftsTest, AFreeRewardIsClaimedOnceThroughRestartsAndReloads) {
    EXPECT_TRUE(gifts->CanFreeRewards(7005));
    EXPECT_FALSE(gifts->HasFreeRewards(7001));
    auto rewards = gifts->GetFreeRewards(7005);
    EXPECT_EQ(rewards, (std::vector<ItemData>{{2, 100}, {3, 1}}));
    EXPECT_EQ(count(2), 100);
    // The part after the underscore is the claim flag; the part before it is the count, still 0 as
    // the gift was claimed without being bought.
    EXPECT_EQ(SaveStore::current().getString("GiftSaveData7005"), "0_1");
    EXPECT_FALSE(gifts->CanFreeRewards(7005));

    gifts->OnCfgUpdateResult("GiftData");
    EXPECT_FALSE(gifts->CanFreeRewards(7005)) << "a reload reads the claimed flags again";
    relaunchGifts();
    EXPECT_FALSE(gifts->CanFreeRewards(7005));

    SaveStore::current().setString("GiftSaveData7005", "3");
    relaunchGifts();
    EXPECT_TRUE(gifts->CanFreeRewards(7005)) << "a bare count is not a claim";
}

class PackagesTest : public MetaTest {
protected:
    PackagesTest() {
        packTable("PackageAttr", kPackages);
        packages().OnCfgUpdateResult("PackageAttr");
    }
    PackageManager& packages() { return PackageManager::instance(); }
    bool owned(int id) { return packages().getPackage(id)->isGet(); }
};

TEST_F(PackagesTest, OwnershipComesFromTheContents) {
    EXPECT_TRUE(owned(122)) << "only currencies and fragments: nothing to check";
    EXPECT_FALSE(owned(120));
    items().AddItem(100, 1);
    items().AddItem(101, 1);
    items().UpgradeItemTo(101, 2);
    EXPECT_FALSE(owned(120)) << "101 is below its level 3";
    items().UpgradeItemTo(101, 3);
    EXPECT_TRUE(owned(120));

    EXPECT_FALSE(owned(124));
    // The deal is reported directly, with no payment, and hands out the contents: 20 of item 1 and
    // the 124 itself.
    packages().getPackage(124)->dealSuccess(DealReason::Unlock, 0);
    EXPECT_TRUE(owned(124));
    EXPECT_EQ(count(1), 20);

    packages().getPackage(123)->dealSuccess(DealReason::Unlock, 0);
    EXPECT_EQ(count(3), 2);
    EXPECT_FALSE(owned(123)) << "the lucky package is never owned";
    EXPECT_EQ(GameHelper::getListAvailableUnlock(packages()).size(), 1u) << "only 123 is left to buy";
}

TEST_F(PackagesTest, APurchaseRaisesLevelsAndOtherReasonsGrantNothing) {
    items().AddItem(101, 1);
    items().UpgradeItemTo(101, 5);
    // Role 101 stands at 5, above the package's 3, so it gains a copy but keeps its level; 100 is
    // new and arrives at 1.
    packages().getPackage(120)->dealSuccess(DealReason::Unlock, 0);
    EXPECT_EQ(count(101), 2);
    EXPECT_EQ(level(101), 5) << "never lowered";
    EXPECT_EQ(level(100), 1);
    EXPECT_EQ(count(1), 50);

    LogCapture log;
    packages().getPackage(120)->dealSuccess(DealReason::Upgrade, 0);
    EXPECT_EQ(count(1), 50);
    EXPECT_TRUE(log.contains("packageconfig 支付出现异常"));
    EXPECT_THROW(packages().getPackage(120)->getPayConfigIDQuickUpgrade(), NotImplementedError);
}

TEST_F(PackagesTest, PushesStayOffAndPayPositionsMap) {
    PackagePushManage::Show(TypePos::游戏到主菜单);
    EXPECT_EQ(PackagePushManage::s_listItem, nullptr);
    // Positions 1 to 7 map to 99 plus the position; the neighbours on both sides, 0 and 8, give
    // -1.
    for (auto [pos, pay] : {std::pair{1, 100}, {7, 106}, {0, -1}, {8, -1}})
        EXPECT_EQ(PackagePushManage::getPayPos(pos), pay) << pos;
}

TEST_F(PackagesTest, PropPagesParseTheirBundlesAndPreferGiftsOfTheLevel) {
    // In page 2's message x_1 has no numeric id and 2 has no count, so 3_4 and 101_1 remain. Page
    // 1 has no message and gets the default bundle.
    packTable("prop_page_config", R"(<ArrayOfPropPageConfig>
  <PropPageConfig><id>1</id><levelId>5</levelId></PropPageConfig>
  <PropPageConfig><id>2</id><levelId>5</levelId><type>3</type><message>x_1,2,3_4,101_1</message></PropPageConfig>
  <PropPageConfig><id>3</id><levelId>6</levelId><type>1</type><message>32_1</message></PropPageConfig>
  <PropPageConfig><id>4</id><levelId>6</levelId><type>9</type></PropPageConfig>
</ArrayOfPropPageConfig>)");
    PropPageManager::Init();
    const PropPageConfig* plain = PropPageManager::getPropConfig(1);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->items.size(), 3u) << "the default bundle";
    EXPECT_EQ(plain->items[2].itemId, 32);
    const PropPageConfig* role = PropPageManager::getPropConfig(2);
    ASSERT_EQ(role->items.size(), 2u) << "the bad entries are left out";

    // Pages 1 and 2 share level 5. An even pick between them would pass 20 draws by luck about
    // once in a million runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PropPageManager::getRandomPropConfig(5), role);
    EXPECT_EQ(PropPageManager::getRandomPropConfig(6)->id, 3);
    items().AddItem(32, 1);
    // With page 3 out, the pick goes to page 2 of level 5, not to page 4 of the level asked for.
    EXPECT_EQ(PropPageManager::getRandomPropConfig(6), role) << "a model page whose pet is owned drops out";
    EXPECT_TRUE(role->isValidate());
    items().AddItem(101, 1);
    EXPECT_FALSE(role->isValidate()) << "its role is owned";
    EXPECT_TRUE(plain->isValidate());
}

}  // namespace

namespace {

TEST_F(PackagesTest, TheModelListFollowsAnUpdate) {
    EXPECT_EQ(packages().IData().size(), 4u);
    // The new table replaces the old rows instead of merging with them, and a row with nothing but
    // an itemID still makes a package.
    packTable("PackageAttr",
              "<ArrayOfPackageConfigUI><PackageConfigUI><itemID>123</itemID>"
              "</PackageConfigUI></ArrayOfPackageConfigUI>");
    packages().OnCfgUpdateResult("PackageAttr");
    ASSERT_EQ(packages().IData().size(), 1u);
    EXPECT_EQ(packages().IData()[0]->Iitem().itemId, 123);
}

}  // namespace
