// The road library's log. Lines go to the process log sink, which the engine
// (or a test) may replace; by default errors go to standard error.
#pragma once

#include <functional>
#include <string_view>

namespace road_log {

enum class Level { Info, Error };

/// Receives every line of the road library. Empty restores the default sink.
using Sink = std::function<void(Level, std::string_view)>;

void setSink(Sink sink);
void info(std::string_view line);
void error(std::string_view line);

}  // namespace road_log
