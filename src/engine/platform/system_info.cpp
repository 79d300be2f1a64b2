/*
 * Passes on the figure SDL reports for system RAM.
 */
#include "engine/platform/system_info.h"

#include <SDL2/SDL_cpuinfo.h>

namespace systemInfo {
int memoryMegabytes() { return SDL_GetSystemRAM(); }
}  // namespace systemInfo
