/*
 * Sends both message levels through one replaceable function, or to standard error with a level
 * tag while that function is empty.
 */
#include "road/geometry/road_log.h"

#include <cstdio>

namespace {
std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}
void emit(const char* level, std::string_view text) {
    if (sink()) {
        sink()(text);
        return;
    }
    // A string_view need not end in a zero byte, so its length goes in as the precision.
    std::fprintf(stderr, "%s %.*s\n", level, static_cast<int>(text.size()), text.data());
}
}  // namespace

void roadLogError(std::string_view text) { emit("[road error]", text); }
void roadLogWarning(std::string_view text) { emit("[road warning]", text); }

std::function<void(std::string_view)> setRoadLogSink(std::function<void(std::string_view)> s) {
    auto previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}
