// The screens' side of the start-up switches (see foundation/boot/boot_hooks.h).
#include "foundation/boot/boot_hooks.h"
#include "ui/collection/role_manager.h"
#include "ui/shop/control_manager.h"

namespace {

const bool kLinked = [] {
    // The boot object's test values: both switches on, five ratios of 50 each.
    BootHooks::forceAdvertSwitches = [] {
        if (ControlManager* switches = ControlManager::Instance())
            switches->SetCopControl("1", "1", "50;50;50;50;50", "50;50;50;50;50");
    };
    BootHooks::setCurrentRole = [](int itemID) { RoleManager::instance().setCurRoleID(itemID); };
    return true;
}();

}  // namespace
