// The push panel, without the panel manager: a new player's panel offers the
// current role with its sales line, and with the role at its top level and
// nothing else to offer it is still the role.
#include "ui/shop/offers/push_ui.h"

#include <gtest/gtest.h>

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/offers/push_manager.h"

namespace {

class PushPanelTest : public MetaTest {
protected:
    // The roles are loaded and role 100 is handed out before any panel is filled, since init()
    // chooses its offer from what the player holds. The label is attached by hand because the
    // panel is built without a prefab, and the tests read the sales line from it.
    PushPanelTest() {
        packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><maxLevel>2</maxLevel></RoleAttr>
</ArrayOfRoleAttr>)");
        packTable("pushNoticeCfg", R"(<ArrayOfPushNotice>
  <PushNotice><message>升级溜溜</message><itemId>100</itemId><level>1</level></PushNotice>
  <PushNotice><message>溜溜满级</message><itemId>100</itemId><level>2</level></PushNotice>
</ArrayOfPushNotice>)");
        RoleManager::instance().Initialize();
        PushManager::pushNotices.clear();
        PushManager::Initialize();
        items().AddItem(100, 1);
        panel = &SceneObject::create("PushPanel").addComponent<PushUI>();
        panel->m_labelMessage = &SceneObject::create("Message", &panel->object()).addComponent<Text>();
    }
    PushUI* panel = nullptr;
};

TEST_F(PushPanelTest, TheRoleIsOfferedBelowItsTopLevelAndStillWhenNothingElseIsLeft) {
    // Random is only what the caller asks for; init() settles the real kind and leaves it in
    // m_type, here Role.
    panel->init(PushPageType::Normal, PushType::Random, -1, false, false);
    EXPECT_EQ(panel->m_type, PushType::Role);
    ASSERT_TRUE(panel->m_payData);
    EXPECT_EQ(panel->m_payData->Iitem().itemId, 100);
    EXPECT_EQ(panel->m_labelMessage->text, "升级溜溜");
    EXPECT_TRUE(panel->isGuid()) << "a new player's first role at level 1";

    // The table gives maxLevel 2, so this puts the role at its top. No backpack is on offer in
    // this fixture, so the panel comes back to the role, now with the notice written for level 2.
    items().UpgradeItemTo(100, 2);
    panel->init(PushPageType::Normal, PushType::Random, -1, false, false);
    EXPECT_EQ(panel->m_type, PushType::Role);
    EXPECT_EQ(panel->m_labelMessage->text, "溜溜满级");
    EXPECT_FALSE(panel->isGuid());
}

// A hint drawn for the page pops in again from its own size, each time the page is filled.
TEST_F(PushPanelTest, TheHintShownPopsInAgainFromItsOwnSize) {
    SceneObject& hint = SceneObject::create("Hint", &panel->object());
    // The hint starts hidden and its tween does not play on enable, so a scale above 1 can only
    // come from the panel showing it and starting the pop.
    hint.setActive(false);
    TweenPlayer& pop = hint.addComponent<TweenPlayer>();
    pop.kind = TweenKind::Scale;
    pop.to = glm::vec3(2);
    pop.playOnEnable = false;
    // With a single hint in the list the draw has one possible result.
    panel->m_listTips = {&hint};
    panel->init(PushPageType::Normal, PushType::Random, -1, false, false);
    ASSERT_TRUE(hint.activeSelf());
    for (int step = 0; step < 20; ++step) world.step();
    EXPECT_GT(hint.localScale().x, 1.2f) << "the pop plays";
    // The pop is cut off while the hint is larger than 1.2. Without going back to 1 first, the
    // next pop would start from the enlarged size, and the hint would no longer show its own
    // scale.
    panel->Refresh();
    EXPECT_FLOAT_EQ(hint.localScale().x, 1.0f) << "set back to its own size and played again";
}

// A role already at its top level, and one backpack in the catalogue.
class PushOfferTest : public InventoryTest {
protected:
    PushOfferTest()
        : InventoryTest(R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item><Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>100</itemId><name>溜溜</name><tag>role</tag></Item>
  <Item><itemId>500</itemId><name>小书包</name><tag>backpack</tag></Item>
</ArrayOfItem>)") {
        packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex><maxLevel>2</maxLevel></RoleAttr>
</ArrayOfRoleAttr>)");
        packTable("BackpackAttrs", R"(<ArrayOfBackpackConfig>
  <BackpackConfig><index>1</index><itemID>500</itemID><minLevel>1</minLevel><maxLevel>2</maxLevel></BackpackConfig>
</ArrayOfBackpackConfig>)");
        RoleManager::instance().Initialize();
        BackpackManager::instance().LoadConfig();
        PushManager::pushNotices.clear();
        items().AddItem(100, 1);
        // Level 2 equals the role's maxLevel, so the role has no upgrade to sell and the search
        // moves on to backpacks. The notices stay cleared, as these tests look at the kind and the
        // item and not at the message.
        items().UpgradeItemTo(100, 2);
        panel = &SceneObject::create("PushPanel").addComponent<PushUI>();
        panel->m_labelMessage = &SceneObject::create("Message", &panel->object()).addComponent<Text>();
    }
    // The backpack manager is a shared instance that outlives the fixture. It is given an empty
    // table so that item 500 does not turn up in a later test, such as the one above that expects
    // the role when nothing else is left.
    ~PushOfferTest() override {
        packTable("BackpackAttrs", "<ArrayOfBackpackConfig/>");
        BackpackManager::instance().LoadConfig();
    }
    // The same panel is filled again each time, so a kind or pay item left from the previous offer
    // would show up as a wrong result.
    void offer() { panel->init(PushPageType::Normal, PushType::Random, -1, false, false); }
    PushUI* panel = nullptr;
};

TEST_F(PushOfferTest, ARoleAtItsTopLevelLeadsToABagToBuyThenToUpgradeThenBackToTheRole) {
    offer();
    EXPECT_EQ(panel->m_type, PushType::Backpack) << "not owned yet";
    ASSERT_TRUE(panel->m_payData);
    EXPECT_EQ(panel->m_payData->Iitem().itemId, 500);

    items().AddItem(500, 1);
    offer();
    EXPECT_EQ(panel->m_type, PushType::Backpack) << "owned, below its top level";
    ASSERT_TRUE(panel->m_payData);
    EXPECT_EQ(panel->m_payData->Iitem().itemId, 500);

    // The bag's path through the three offers is: not owned, owned at level 1 of 2, then level 2
    // of 2. Only the last leaves no bag to sell, and the role is offered although it is at its top
    // too.
    items().UpgradeItemTo(500, 2);
    offer();
    EXPECT_EQ(panel->m_type, PushType::Role) << "nothing left to offer";
    ASSERT_TRUE(panel->m_payData);
    EXPECT_EQ(panel->m_payData->Iitem().itemId, 100);
}

}  // namespace
