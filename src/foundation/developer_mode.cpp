/*
 * Holds one process-wide switch, off until setEnabled turns it on.
 */
#include "foundation/developer_mode.h"

namespace developer_mode {
namespace {
bool on = false;
}
bool enabled() { return on; }
void setEnabled(bool value) { on = value; }
}  // namespace developer_mode
