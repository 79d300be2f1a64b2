/*
 * Wraps the panel manager and the run facade for the button bars, so that a missing one means no
 * alert or not running.
 */
#include "ui/hud/bars/run_bar_helpers.h"

#include "engine/core/text_format.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/kq_ui_interface.h"

namespace run_bar {
void alert(const std::string& tip) {
    if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip(tip);
}

bool running() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    return facade && facade->IsGameRunState();
}

// 2.6 gives 3, while 0 gives an empty string, which blanks the label once a cool-down ends.
std::string seconds(float left) { return left <= 0 ? std::string() : text::format("{0:N0}", left); }
}  // namespace run_bar
