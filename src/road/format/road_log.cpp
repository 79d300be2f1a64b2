/*
 * Sends each line to the installed sink, or to the engine's console when there is none.
 */
#include "road/format/road_log.h"

#include "engine/core/log.h"

namespace road_log {
namespace {

// Built on first use, so a line logged during static initialisation already finds it.
Sink& sink() {
    static Sink current;
    return current;
}

void write(Level level, std::string_view line) {
    // Calling an empty std::function would throw.
    if (sink())
        sink()(level, line);
    else
        Console::write(level == Level::Error     ? LogLevel::Error
                       : level == Level::Warning ? LogLevel::Warning
                                                 : LogLevel::Info,
                       line);
}

}  // namespace

void setSink(Sink s) { sink() = std::move(s); }
void info(std::string_view line) { write(Level::Info, line); }
void warning(std::string_view line) { write(Level::Warning, line); }
void error(std::string_view line) { write(Level::Error, line); }

}  // namespace road_log
