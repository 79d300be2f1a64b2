// The push panel, without the panel manager: a new player's panel offers the
// current role with its sales line, and with the role at its top level and
// nothing else to offer it is still the role.
#include "ui/shop/push_ui.h"

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "ui/collection/role_attr.h"
#include "ui/collection/role_manager.h"
#include "ui/front/collectible_contracts.h"
#include "ui/meta/meta_fixture.h"
#include "ui/shop/push_manager.h"

namespace {

class PushPanelTest : public MetaTest {
protected:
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
    panel->init(PushPageType::Normal, PushType::Random, -1, false, false);
    EXPECT_EQ(panel->m_type, PushType::Role);
    ASSERT_TRUE(panel->m_payData);
    EXPECT_EQ(panel->m_payData->Iitem().itemId, 100);
    EXPECT_EQ(panel->m_labelMessage->text, "升级溜溜");
    EXPECT_TRUE(panel->isGuid()) << "a new player's first role at level 1";

    items().UpgradeItemTo(100, 2);
    panel->init(PushPageType::Normal, PushType::Random, -1, false, false);
    EXPECT_EQ(panel->m_type, PushType::Role);
    EXPECT_EQ(panel->m_labelMessage->text, "溜溜满级");
    EXPECT_FALSE(panel->isGuid());
}

}  // namespace
