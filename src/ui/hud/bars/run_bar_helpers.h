// What the run's button bars (skills, props) share: the alert of a refused
// tap, whether the run is running, and a cool-down's fill.
#pragma once

#include <string>

namespace run_bar {
/// A floating alert tip; nothing without a panel manager.
void alert(const std::string& tip);
/// The run is in its running state (no run: false).
bool running();
/// `left` / `whole`, 0 when `whole` is not above 0.
inline float fill(float left, float whole) { return whole > 0 ? left / whole : 0; }
/// A cool-down's seconds: empty at 0 or less, else the whole number nearest.
std::string seconds(float left);
}  // namespace run_bar
