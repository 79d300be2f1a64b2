// Messages of the road library. They go to the standard error stream; a
// test may capture them instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>

void roadLogError(std::string_view text);
void roadLogWarning(std::string_view text);
/// Replaces the output of both; an empty function restores the default. Returns the previous one.
std::function<void(std::string_view)> setRoadLogSink(std::function<void(std::string_view)> sink);
