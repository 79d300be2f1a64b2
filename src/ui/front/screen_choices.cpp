/*
 * Answers the selected role's id, or 0 without a facade.
 */
#include "meta/screen_choices.h"

#include "ui/front/kq_ui_interface.h"

int ScreenChoices::selectedRole() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    return facade ? facade->GetSelectedRoleId() : 0;
}
