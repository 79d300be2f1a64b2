// What the device says of itself.
#pragma once

namespace systemInfo {
/// The device's memory in megabytes.
int memoryMegabytes();
}  // namespace systemInfo
