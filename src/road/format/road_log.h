// The road library's log: lines go to the engine's log unless a sink (a
// test, a tool) takes them instead.
#pragma once

#include <functional>
#include <string_view>

namespace road_log {

enum class Level { Info, Warning, Error };

/// Receives every line of the road library. Empty restores the default sink.
using Sink = std::function<void(Level, std::string_view)>;

void setSink(Sink sink);
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

}  // namespace road_log
