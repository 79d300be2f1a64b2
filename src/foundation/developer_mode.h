// Whether the program runs for a developer (`--developer`). The developer
// harnesses placed in scenes act only then.
#pragma once

namespace developer_mode {
bool enabled();
void setEnabled(bool on);
}  // namespace developer_mode
