#include "run/core/graphics/quality_manager.h"

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/platform/system_info.h"
#include "engine/scene/scene_object.h"

namespace {
/// Memory (MB) from which a device plays at the normal level.
constexpr int kNormalMemory = 600;
/// Screen widths (pixels) below which, and above which, an unknown device gets the low and the high level.
constexpr int kNarrowScreen = 500;
constexpr int kWideScreen = 1000;
/// The desktop draws at the window's size; its screen width stands in for the phone's.
constexpr int kDesktopWidth = 720;
}  // namespace

void QualityManager::describe(Type<QualityManager>&) {}
RIPPLE_TYPE(QualityManager);

QualityManager::Choice QualityManager::choose(int memoryMB, int screenWidth) {
    if (memoryMB >= kNormalMemory) return {2, false};
    if (memoryMB >= 0) return {0, true};
    Console::info("screenWid:{}", screenWidth);
    if (screenWidth < kNarrowScreen) return {1, true};
    return {screenWidth > kWideScreen ? 3 : 2, false};
}

void QualityManager::onStart() {
    if (!object().parent()) object().keepAcrossLoads();
    // The step runs 50 times a second on any display and the desktop never sleeps the screen.
    const int memory = systemInfo::memoryMegabytes();
    Console::info("QualitySettings.currentLevel:{}", currentLevel);
    Console::info("SystemInfo.systemMemorySize:{}", memory);
    const Choice choice = choose(memory, kDesktopWidth);
    currentLevel = choice.level;
    isLow = choice.isLow;
    Console::info("QualitySettings.currentLevel:{}, {}", currentLevel, isLow);
}
