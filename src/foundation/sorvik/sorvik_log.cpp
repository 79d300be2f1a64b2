/*
 * Completes the message gathered in strBuild: adds the time if asked, shows it in the tool view,
 * then writes it to Console.
 */
#include "foundation/sorvik/sorvik_log.h"

#include <chrono>
#include <ctime>

#include "engine/core/log.h"
#include "foundation/sorvik/sorvik_tool_view.h"

namespace {

/// "mm:ss.ffff" of the local time now.
std::string localMinutesSeconds() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Keeps the microseconds within the second and drops the last two digits: 1234567 becomes
    // 234567, then 2345.
    auto tenThousandths = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000 / 100;
    return fmt::format("{:02}:{:02}.{:04}", local.tm_min, local.tm_sec, tenThousandths);
}

}  // namespace

void SorvikLog::finish(Kind kind) {
    if (hasTime) strBuild += "[时间: " + localMinutesSeconds() + "]";
    SorvikToolView::Log(strBuild);
    switch (kind) {
        case Kind::Info:
            // Information and warning lines both depend on the Debug level being enabled; errors
            // are written regardless, and the tool view has received all three by now.
            if (Console::enabled(LogLevel::Debug)) Console::write(LogLevel::Info, strBuild);
            break;
        case Kind::Warning:
            if (Console::enabled(LogLevel::Debug)) Console::write(LogLevel::Warning, strBuild);
            break;
        case Kind::Error:
            Console::write(LogLevel::Error, strBuild);
            break;
    }
}
