// The screens' side of the start-up switches (see foundation/boot/boot_hooks.h).
#include "engine/scene/scene_object.h"
#include "foundation/boot/boot_hooks.h"
#include "meta/roles/role_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/shop/adverts/control_manager.h"

namespace {

const bool kLinked = [] {
    // The boot object's test values: both switches on, five ratios of 50 each.
    BootHooks::forceAdvertSwitches = [] {
        if (ControlManager* switches = ControlManager::Instance())
            switches->SetCopControl("1", "1", "50;50;50;50;50", "50;50;50;50;50");
    };
    BootHooks::setCurrentRole = [](int itemID) { RoleManager::instance().setCurRoleID(itemID); };
    BootHooks::showLoadingView = [] {
        UIManager* panels = UIManager::instance.get();
        SceneObject* root = panels ? panels->UIRoot.get() : nullptr;
        SceneObject* loading = root ? root->findChild("Loading") : nullptr;
        if (loading && !loading->activeSelf()) loading->setActive(true);
    };
    return true;
}();

}  // namespace
