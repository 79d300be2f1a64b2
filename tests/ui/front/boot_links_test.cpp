// The start-up switches reach the screens through hooks the screens fill in.
#include "foundation/boot/boot_hooks.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "front_fixture.h"
#include "meta/roles/role_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/shop/adverts/control_manager.h"

namespace {
using BootLinksTest = FrontTest;
}  // namespace

TEST_F(BootLinksTest, TheHooksReachTheSwitchesTheRoleAndTheLoadingView) {
    // Linked into the program, not left empty.
    ASSERT_TRUE(BootHooks::forceAdvertSwitches);
    ASSERT_TRUE(BootHooks::setCurrentRole);
    ASSERT_TRUE(BootHooks::showLoadingView);

    ControlManager* switches = ControlManager::Instance();
    ASSERT_TRUE(switches);
    switches->SetCopControl("0", "0", "", "");
    BootHooks::forceAdvertSwitches();
    EXPECT_TRUE(switches->BeFreeMall());
    EXPECT_TRUE(switches->BeRewardADInMainMenu());
    EXPECT_EQ(switches->adPopIntersitialRatios(), std::vector<int>(5, 50));
    ControlManager::DestorySingleton();  // the next test makes its own

    packTable("roleAttrs", R"(<ArrayOfRoleAttr>
  <RoleAttr><itemID>100</itemID><showIndex>1</showIndex></RoleAttr>
  <RoleAttr><itemID>102</itemID><showIndex>2</showIndex></RoleAttr>
</ArrayOfRoleAttr>)");
    RoleManager::instance().Initialize();
    BootHooks::setCurrentRole(102);
    EXPECT_EQ(RoleManager::instance().curRoleID(), 102);

    BootHooks::showLoadingView();  // no interface yet: nothing to show, nothing breaks
    UIManager& manager = panels();
    SceneObject& loading = SceneObject::create("Loading", manager.UIRoot.get());
    loading.setActive(false);
    SceneObject& deeper = SceneObject::create("Loading", &SceneObject::create("Other", manager.UIRoot.get()));
    deeper.setActive(false);
    BootHooks::showLoadingView();
    EXPECT_TRUE(loading.activeSelf());
    EXPECT_FALSE(deeper.activeSelf()) << "only the root's own child";
}
