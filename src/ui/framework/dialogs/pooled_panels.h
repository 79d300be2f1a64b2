// Opening and closing pooled panels for the dialogs of this folder, through
// the helper facade's pooled-panel calls.
#pragma once

#include <string>

namespace pooled_panels {
/// Opens `name` at `depth` with a local scale of 1; nothing without a manager.
void show(const std::string& name, int depth);
void hide(const std::string& name, bool destroy);
/// The current top panel's depth; 0 without a manager.
int topDepth();
/// Opens `name` above every panel shown (and `extra` higher still), so that
/// the models a panel below shows stay behind it too.
void showAbove(const std::string& name, int extra = 0);
}  // namespace pooled_panels
